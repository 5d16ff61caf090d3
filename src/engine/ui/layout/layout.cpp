/*
 * Sizes and places children once a frame, in the layout phase. `Pass` starts only at layouts that
 * no parent layout will reach; `Rebuild` gathers the children that take part and hands them to the
 * derived `Arrange`. That calls `Measure` on them, which rebuilds nested layouts first, so a
 * parent places children whose sizes are already settled.
 */
#include "engine/ui/layout/layout.hpp"

#include "engine/core/frame_loop.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/roster.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {
namespace {

/// A change smaller than this is rounding, and not worth invalidating a subtree for.
constexpr float kNegligible = 0.001F;

Layout* EnabledLayout(const Handle<Object>& object) {
    Layout* layout = object ? object->Get<Layout>().Get() : nullptr;
    return layout != nullptr && layout->IsEnabled() ? layout : nullptr;
}

bool TakesPart(const Object& child) {
    const Handle<LayoutItem> item = child.Get<LayoutItem>();
    return child.IsActive() && !(item && item->ignore);
}

}  // namespace

class Layout::Pass : public Tracked, public Roster<Layout> {
public:
    Pass() { Service<FrameLoop>().Add(Phase::Layout, {this, &Pass::Run}); }

private:
    void Run() const {
        for (Layout* layout : *this) {
            const Object& object = layout->GetObject();
            // A layout that takes part in an enabled parent layout is rebuilt from there. One with
            // `ignore` set is passed over by its parent, so it has to start here.
            const bool isRebuiltByParent = EnabledLayout(object.Parent()) != nullptr && TakesPart(object);
            if (!isRebuiltByParent) layout->Rebuild();
        }
    }
};

DESCRIBE(engine::LayoutItem) { FIELDS(ignore, flex, preferredWidth, preferredHeight, maxWidth); }

DESCRIBE(engine::Layout) { FIELDS(padding, align, fitWidth, fitHeight); }

void Layout::OnEnable() { Service<Pass>().Add(this); }

void Layout::OnDisable() { Service<Pass>().Remove(this); }

void Layout::Rebuild() {
    std::vector<Object*> children;
    children.reserve(GetObject().ChildList().size());
    for (const auto& child : GetObject().ChildList()) {
        if (TakesPart(*child)) children.push_back(child.get());
    }
    Arrange(children);
}

void Layout::Place(Object& child, Vec2 bottomLeft) {
    // A position refers to the object's origin, not its corner: a rectangle that begins at (-50,
    // -20) goes to (60, 30) to have its corner at (10, 10). Z is kept.
    const Vec3 position(bottomLeft - child.LocalRect().min, child.LocalPosition().z);
    if (glm::distance(position, child.LocalPosition()) > kNegligible) child.SetLocalPosition(position);
}

void Layout::Resize(Object& object, Vec2 size) {
    if (glm::distance(size, object.Size()) > kNegligible) object.SetSize(size);
}

void Layout::Measure(Object& child) {
    // A nested layout settles its own size, so the preferred sides of a `LayoutItem` on the same
    // object are not used.
    if (Layout* layout = EnabledLayout(&child)) return layout->Rebuild();
    const Handle<LayoutItem> item = child.Get<LayoutItem>();
    const Handle<Graphic> graphic = item ? child.Get<Graphic>() : nullptr;
    if (!graphic) return;
    Vec2 size = child.Size();
    // Width comes before height, because the height of wrapped text depends on it: text 300 wide
    // with a `maxWidth` of 200 is asked for its height at 200.
    if (item->preferredWidth) {
        size.x = graphic->PreferredSize().x;
        if (item->maxWidth > 0) size.x = std::min(size.x, item->maxWidth);
    }
    if (item->preferredHeight) size.y = graphic->PreferredSize(size.x).y;
    Resize(child, size);
}

// May resize the object, so an `Inner` taken earlier can be out of date and callers go on with the
// result. Content of 100 by 40 with padding of 10 all round asks for 120 by 60.
Rect Layout::FitAround(Vec2 content) {
    const Vec2 size = GetObject().Size();
    const Vec2 fitted = content + Vec2(padding.x + padding.z, padding.y + padding.w);
    Resize(GetObject(), {fitWidth ? fitted.x : size.x, fitHeight ? fitted.y : size.y});
    return Inner();
}

Rect Layout::Inner() const {
    const Rect rect = GetObject().LocalRect();
    // Y is up, so the bottom padding (w) belongs to `min` and the top (y) to `max`.
    return {rect.min + Vec2(padding.x, padding.w), rect.max - Vec2(padding.z, padding.y)};
}

}  // namespace engine
