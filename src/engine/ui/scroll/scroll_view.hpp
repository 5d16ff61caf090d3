#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/pointer_handlers.hpp"

namespace engine {

/// Moves a child that is larger than its own rectangle, by drag and by wheel, on real time. The content coasts
/// after a drag and stretches at its ends; code may also move or tween it. Its object needs a `Mask`, and a graphic
/// to catch the pointer between the content's.
class ScrollView : public Component, public IDragHandler, public IWheelHandler {
public:
    REFLECT(ScrollView, Component)

    /// One that is smaller than the view rests at the side where its pivot is.
    Handle<Object> content;
    bool horizontal = false;
    bool vertical = true;
    bool elastic = true;
    bool inertia = true;
    /// How far a notch of the wheel moves it.
    float wheelStep = 180;

    /// 0 shows the content's left or bottom end, 1 its right or top end.
    Vec2 NormalizedPosition() const;
    /// These bring the content's layout up to date, clamp the number, and stop any movement.
    void SetHorizontalPosition(float normalized) { SetPosition(0, normalized); }
    void SetVerticalPosition(float normalized) { SetPosition(1, normalized); }

    /// In the view's units a second.
    Vec2 Velocity() const { return _velocity; }
    bool IsDragging() const { return _isDragging; }
    void StopMovement();

    void OnGrab(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _isDragging = false; }

private:
    void OnLoaded() override;
    void OnDisable() override;
    void OnWheel(const PointerEvent& event) override;
    void OnLateUpdate() override;

    /// The content's local positions between which it covers the view.
    Rect Range() const;
    Vec2 ContentPosition() const;
    /// Only along the axes that scroll.
    void MoveContent(Vec2 position);
    void SetPosition(int axis, float normalized);
    void Coast(float seconds);

    Vec2 _velocity{0};
    /// What the wheel has asked for and the content has not travelled yet.
    Vec2 _wheelToGo{0};
    bool _isDragging = false;
    /// From the pointer to the content, as they were when the drag began.
    Vec2 _grabOffset{0};
    Vec2 _lastPosition{0};
};

/// On a scroll view inside another: a drag that begins across its own axis goes to the outer one.
class NestedScroll : public Component, public IDragHandler {
public:
    REFLECT(NestedScroll, Component)

    /// The nearest scroll view above, when there is none.
    Handle<ScrollView> parent;

private:
    Handle<Object> HandOver(const PointerEvent& event) const override;
};

}  // namespace engine
