/*
 * Moves the content by changing its local position, directly during a drag and otherwise in
 * OnLateUpdate. OnBeginDrag fixes the offset between pointer and content, OnDrag applies it, and
 * late updates meanwhile measure the content's speed. After the drag, Coast spends that speed and
 * what the wheel still owes, and brings the content back into its range. NestedScroll only decides
 * whether a drag about to begin should go to an outer view.
 */
#include "engine/ui/scroll/scroll_view.hpp"

#include "engine/core/clock.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout/layout.hpp"

#include <cmath>

namespace engine {
namespace {

// Rates of exponential decay, a second.
constexpr float kFriction = 2.4F;
constexpr float kFrictionPastEnd = 30;
constexpr float kSpringBack = 12;
constexpr float kWheelEase = 18;
constexpr float kSpeedSmoothing = 24;

constexpr float kStillSpeed = 8;
constexpr float kCloseEnough = 0.25F;
/// How much of the pointer's movement the content follows just past its end.
constexpr float kGive = 0.55F;

/// The share of a distance that is covered in that time.
float Covered(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

/// Gives ever less, and never more than the view's length.
Vec2 Stretched(Vec2 pull, Vec2 view) { return pull * kGive / (1.0F + glm::abs(pull) * kGive / view); }

Vec2 PullFor(Vec2 stretch, Vec2 view) { return stretch / kGive / glm::max(1.0F - glm::abs(stretch) / view, 0.01F); }

Vec2 Clamped(Vec2 position, const Rect& range) { return glm::clamp(position, range.min, range.max); }

// At least 1, as both stretch formulas divide by it.
Vec2 LengthsOf(const Object& view) { return glm::max(view.Size(), 1.0F); }

}  // namespace

DESCRIBE(engine::ScrollView) {
    FIELDS(content, horizontal, vertical, elastic, inertia, wheelStep);
    STATE(_velocity, _isDragging);
}

DESCRIBE(engine::NestedScroll) { FIELDS(parent); }

void ScrollView::OnLoaded() {
    // Range compares the content's position with the view's own rectangle, which makes sense only
    // for a direct child.
    if (!content || content->Parent().Get() != &GetObject()) throw JsonError("content must be a child of the view");
}

void ScrollView::OnDisable() {
    _isDragging = false;
    StopMovement();
}

void ScrollView::StopMovement() { _velocity = _wheelToGo = Vec2(0); }

Vec2 ScrollView::ContentPosition() const { return {content->LocalPosition()}; }

Rect ScrollView::Range() const {
    const Rect view = GetObject().LocalRect();
    const Rect inside = content->LocalRect();
    const Vec2 scale(content->LocalScale());
    // With a view from 0 to 100 and an unscaled content from 0 to 300, the position may go from
    // -200 to 0.
    Rect range{view.max - inside.max * scale, view.min - inside.min * scale};
    const Vec2 rest = glm::mix(range.max, range.min, content->Pivot());
    for (int axis = 0; axis < 2; ++axis) {
        // A content smaller than the view puts min above max; one shared value makes the range fit
        // for clamping again.
        if (range.min[axis] > range.max[axis]) range.min[axis] = range.max[axis] = rest[axis];
    }
    return range;
}

void ScrollView::MoveContent(Vec2 position) {
    const Vec3 before = content->LocalPosition();
    const Vec3 after(horizontal ? position.x : before.x, vertical ? position.y : before.y, before.z);
    if (after != before) content->SetLocalPosition(after);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    // The range's upper end shows the content's left or bottom, so the count runs backwards. The
    // divisor is at least 1 because a content that cannot scroll has a range of no length.
    return (range.max - ContentPosition()) / glm::max(range.Size(), 1.0F);
}

void ScrollView::SetPosition(int axis, float normalized) {
    if (const Handle<Layout> layout = content->Get<Layout>(); layout && layout->IsEnabled()) layout->Rebuild();
    StopMovement();
    const Rect range = Range();
    Vec2 position = ContentPosition();
    position[axis] = Lerp(range.max[axis], range.min[axis], Clamp01(normalized));
    MoveContent(position);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // From where the pointer was before this move, so that a drag made of one long move still scrolls.
    const std::optional<Vec2> pointer = ScreenToLocal(GetObject(), event.position - event.delta);
    if (!pointer || !content) return;
    StopMovement();
    _isDragging = true;
    _lastPosition = ContentPosition();
    const Vec2 inRange = Clamped(_lastPosition, Range());
    // Kept as an unstretched pull, since OnDrag stretches the sum of pointer and offset anew.
    _grabOffset = inRange + PullFor(_lastPosition - inRange, LengthsOf(GetObject())) - *pointer;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<Vec2> pointer = ScreenToLocal(GetObject(), event.position);
    if (!pointer || !_isDragging) return;
    const Vec2 wanted = *pointer + _grabOffset;
    const Vec2 inRange = Clamped(wanted, Range());
    MoveContent(elastic ? inRange + Stretched(wanted - inRange, LengthsOf(GetObject())) : inRange);
}

void ScrollView::OnWheel(const PointerEvent& event) {
    if (_isDragging) return;
    // A view that does not scroll vertically takes the upright wheel sideways: a notch towards the
    // player, y = -1, counts as x = 1.
    const Vec2 notches = vertical ? event.wheel : Vec2(event.wheel.x - event.wheel.y, 0);
    _velocity = Vec2(0);
    _wheelToGo -= notches * wheelStep;
}

void ScrollView::OnLateUpdate() {
    const float seconds = Service<Clock>().RealDelta();
    if (!content || seconds <= 0) return;
    if (!_isDragging) return Coast(seconds);
    // Taken from the content and not the pointer, so the speed handed to Coast already allows for
    // the stretch and for locked axes.
    const Vec2 moved = ContentPosition() - std::exchange(_lastPosition, ContentPosition());
    _velocity = Lerp(_velocity, moved / seconds, Covered(kSpeedSmoothing, seconds));
}

void ScrollView::Coast(float seconds) {
    const Rect range = Range();
    Vec2 position = ContentPosition();
    if (_wheelToGo != Vec2(0)) {
        // A share of the rest would never use it up, so a small rest goes in one step.
        const Vec2 step = _wheelToGo * (glm::length(_wheelToGo) < kCloseEnough ? 1 : Covered(kWheelEase, seconds));
        const Vec2 inRange = Clamped(position, range);
        // Only the part of the step that fits in the range moves the content, but the whole step
        // is paid off below, so turning the wheel at an end stores up nothing.
        position += Clamped(inRange + step, range) - inRange;
        _wheelToGo -= step;
    }
    if (!inertia || glm::length(_velocity) < kStillSpeed) _velocity = Vec2(0);
    position += _velocity * seconds;

    const Vec2 inRange = Clamped(position, range);
    for (int axis = 0; axis < 2; ++axis) {
        const float pastEnd = position[axis] - inRange[axis];
        _velocity[axis] *= 1 - Covered(pastEnd == 0 ? kFriction : kFrictionPastEnd, seconds);
        const bool springs = elastic && std::abs(pastEnd) > kCloseEnough;
        // Without elasticity, or when almost there, the whole overshoot goes at once and the
        // content sits exactly on its end.
        position[axis] -= pastEnd * (springs ? Covered(kSpringBack, seconds) : 1);
    }
    MoveContent(position);
}

Handle<Object> NestedScroll::HandOver(const PointerEvent& event) const {
    const Object& object = GetObject();
    const Handle<ScrollView> own = object.Get<ScrollView>();
    const Handle<ScrollView> outer = parent || !object.Parent() ? parent : object.Parent()->GetInParents<ScrollView>();
    if (!own || !outer) return nullptr;
    const Vec2 travel = glm::abs(event.position - event.pressPosition);
    // A travel of 30 across and 10 up on a vertical view goes to the outer one. An exact diagonal
    // counts as vertical.
    const bool isOwn = travel.x > travel.y ? own->horizontal : own->vertical;
    return isOwn ? nullptr : &outer->GetObject();
}

}  // namespace engine
