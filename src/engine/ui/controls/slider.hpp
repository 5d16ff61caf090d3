#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/action.hpp"
#include "engine/ui/controls/control.hpp"

namespace engine {

class Image;

/// A number that the player sets by pressing or dragging along a track, from left to right.
class Slider : public Control, public IDragHandler {
public:
    REFLECT(Slider, Control)

    Slider() { pressedScale = 1; }

    /// Writing it tells nobody; `SetValue` does.
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    /// Its `fillAmount` follows the value. May be none.
    Handle<Image> fill;
    /// It travels the width of its parent, which is then the track. May be none.
    Handle<Object> knob;
    Action onValueChanged;
    Event<float> valueChanged;

    /// Clamps the number, and reports it if it is a change.
    void SetValue(float wanted);
    /// The value's place in its range, from 0 to 1.
    float Fraction() const;

private:
    float DragThreshold() const override { return 0; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void Show() override;
    /// How far along the track a screen point is.
    std::optional<float> FractionAt(Vec2 point) const;

    /// Keeps a knob that was taken off centre from jumping under the pointer.
    float _grabOffset = 0;
};

}  // namespace engine
