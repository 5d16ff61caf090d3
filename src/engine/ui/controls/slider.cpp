/*
 * Turns a press or drag into a fraction of the track and that into a clamped value, which `Show`
 * puts back onto the fill and the knob.
 */
#include "engine/ui/controls/slider.hpp"

#include "engine/scene/object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"

namespace engine {

DESCRIBE(engine::Slider) { FIELDS(value, minValue, maxValue, fill, knob, onValueChanged); }

void Slider::SetValue(float wanted) {
    wanted = glm::clamp(wanted, minValue, maxValue);
    if (std::exchange(value, wanted) == wanted) return;
    onValueChanged.Invoke(wanted);
    valueChanged.Raise(wanted);
}

// An empty or reversed range gives 0 instead of a division by zero.
float Slider::Fraction() const { return maxValue > minValue ? Clamp01((value - minValue) / (maxValue - minValue)) : 0; }

std::optional<float> Slider::FractionAt(Vec2 point) const {
    const Object& track = knob ? *knob->Parent() : GetObject();
    const std::optional<Vec2> local = ScreenToLocal(track, point);
    if (!local || track.Size().x <= 0) return std::nullopt;
    return (local->x - track.LocalRect().min.x) / track.Size().x;
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    const bool isOnKnob = knob && event.over && event.over->IsUnder(*knob);
    // With the value at 0.5 and the knob taken at 0.53, `OnDrag` subtracts 0.03 and the value
    // stays. A press beside the knob has no offset and moves the value there at once.
    _grabOffset = isOnKnob ? FractionAt(event.position).value_or(Fraction()) - Fraction() : 0;
    if (!isOnKnob) OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const std::optional<float> fraction = FractionAt(event.position);
    if (fraction && IsInteractable()) SetValue(Lerp(minValue, maxValue, *fraction - _grabOffset));
}

void Slider::Show() {
    const float fraction = Fraction();
    if (fill) fill->fillAmount = fraction;
    // Only the horizontal anchors move, and only on a change.
    if (knob && knob->AnchorMin().x != fraction) {
        knob->SetAnchors({fraction, knob->AnchorMin().y}, {fraction, knob->AnchorMax().y});
    }
}

}  // namespace engine
