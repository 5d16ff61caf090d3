/*
 * Reads what a player could see and press from the canvases as they are drawn. One pass over the
 * graphics notes labels and controls, each with the screen point of its centre and whether
 * something in front takes the pointer there; a second pass gives the controls their texts.
 * FindControl takes such a reading and picks a control by any of several kinds of name.
 */
#include "playtest/screen_reader.hpp"

#include "engine/platform/input.hpp"
#include "engine/scene/action.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_list.hpp"
#include "engine/ui/controls/control.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/pointer_events.hpp"
#include "playtest/live_objects.hpp"

#include <algorithm>
#include <set>

using namespace engine;

namespace playtest {
namespace {

constexpr float kFaintest = 0.01F;

class ScreenReader {
public:
    // Good for one call, since the result is moved out.
    SeenScreen Read() {
        for (const CanvasLayer& layer : _layers) {
            for (const CanvasItem& item : layer.items) {
                if (item.graphic != nullptr && IsShown(item.placement)) Notice(item);
            }
        }
        // Waits until all labels are noted, because a control may be noticed before the label on
        // it. The first label in drawing order wins, even a covered one.
        for (SeenControl& control : _screen.controls) {
            const auto isItsOwn = [&](const Seen& label) { return label.object->IsUnder(*control.object); };
            const auto label = std::find_if(_screen.labels.begin(), _screen.labels.end(), isItsOwn);
            if (label != _screen.labels.end()) control.text = label->text;
        }
        return std::move(_screen);
    }

private:
    static bool IsShown(const Placement& placement) {
        // A zero column means that the graphic is scaled to nothing along its x or y axis.
        const bool flattened = Vec3(placement.toCanvas[0]) == Vec3(0) || Vec3(placement.toCanvas[1]) == Vec3(0);
        return placement.alpha >= kFaintest && !flattened;
    }

    // Only the centre counts: on a screen 1080 wide, an object 200 wide with its centre at x =
    // 1090 is not seen, though its left edge at 990 is.
    static std::optional<Seen> Locate(Object& object, const CanvasItem& item) {
        const Vec2 centre = object.LocalRect().Center();
        const std::optional<Vec2> point = ScreenPointOf(object, centre);
        if (!point || !Rect{{0, 0}, kScreenSize}.Contains(*point)) return std::nullopt;
        // The clip is in the space of the root canvas, so the centre is brought there before the
        // test.
        const Vec3 onCanvas = Canvas::RootOf(object)->GetObject().ToLocal(object.ToWorld({centre, 0}));
        if (item.placement.clip && !item.placement.clip->Contains(Vec2(onCanvas))) return std::nullopt;
        return Seen{.object = &object, .path = object.Path(), .point = *point};
    }

    void Notice(const CanvasItem& item) {
        Object& object = item.graphic->GetObject();
        if (const auto* label = dynamic_cast<const Label*>(item.graphic)) NoticeLabel(*label, item);
        // A control is seen through the first graphic on or under it.
        const Handle<Control> control = object.GetInParents<Control>();
        // The insert succeeds once for each control, so its later graphics are passed over, even
        // when the first one gave no entry.
        if (control && _noticed.insert(control.Get()).second) NoticeControl(*control, item);
    }

    void NoticeLabel(const Label& label, const CanvasItem& item) {
        std::optional<Seen> seen = Locate(label.GetObject(), item);
        if (!seen || label.text.empty() || label.color.a < kFaintest) return;
        seen->text = label.ShownText();
        // The label may not catch the pointer itself, so the search ends at it: it is covered only
        // if something in front of it catches the point.
        const CanvasItem* top = TopAt(seen->point, &item);
        seen->covered = top != &item;
        _screen.labels.push_back(*seen);
    }

    void NoticeControl(Control& control, const CanvasItem& item) {
        const std::optional<Seen> seen = Locate(control.GetObject(), item);
        if (!seen) return;
        SeenControl& noted = _screen.controls.emplace_back(SeenControl{*seen});
        const CanvasItem* top = TopAt(seen->point);
        // A hit on a child graphic still counts as the control's own, as long as no other control
        // lies between them.
        noted.covered = top == nullptr || top->graphic->GetObject().GetInParents<Control>().Get() != &control ||
                        !PointerEvents::TakesInput(&control.GetObject());
        noted.enabled = control.IsInteractable();
        ForEachField(control.Reflect(), [&](const Field& field, void* value) {
            // Value types are compared by address, so only fields of exactly this type give
            // handlers.
            if (&field.type() != &ValueTypeOf<Action>()) return;
            for (std::string& name : static_cast<const Action*>(value)->Names())
                noted.handlers.push_back(std::move(name));
        });
    }

    // The frontmost item that catches the pointer there; the search ends at `floor`.
    const CanvasItem* TopAt(Vec2 point, const CanvasItem* floor = nullptr) const {
        // Goes backwards, since what is listed later is drawn in front.
        for (auto layer = _layers.rbegin(); layer != _layers.rend(); ++layer) {
            for (auto item = layer->items.rbegin(); item != layer->items.rend(); ++item) {
                if (&*item == floor || layer->Hits(*item, point)) return &*item;
            }
        }
        return nullptr;
    }

    // Must not change during a reading: items are told apart by their address in these lists.
    std::vector<CanvasLayer> _layers = ListCanvases();
    std::set<const Component*> _noticed;
    SeenScreen _screen;
};

}  // namespace

// The added slashes make whole names match: "Panel/nextBtn" ends in "nextBtn" but not in "Btn".
bool Seen::HasPathEnding(std::string_view names) const { return ("/" + path).ends_with("/" + std::string(names)); }

SeenScreen ReadScreen() { return ScreenReader().Read(); }

// The name may be a path of fields that hold the control, a handler bound to it, the end of its
// object path, or its exact text.
std::optional<SeenControl> FindControl(std::string_view name) {
    const std::vector<const Object*> held = ObjectsHeldIn(name);
    std::vector<SeenControl> controls = ReadScreen().controls;
    std::erase_if(controls, [&](const SeenControl& control) {
        const bool isHeld = std::find(held.begin(), held.end(), control.object.Get()) != held.end();
        const bool isBound =
            std::find(control.handlers.begin(), control.handlers.end(), name) != control.handlers.end();
        return !isHeld && !isBound && !control.HasPathEnding(name) && control.text != name;
    });
    if (controls.empty()) return std::nullopt;
    // Where several match, a usable one goes before those drawn earlier. Without one the first
    // match is still returned, so a result does not mean that the control can be pressed.
    const auto usable = std::find_if(controls.begin(), controls.end(), std::mem_fn(&SeenControl::IsUsable));
    return usable != controls.end() ? *usable : controls.front();
}

}  // namespace playtest
