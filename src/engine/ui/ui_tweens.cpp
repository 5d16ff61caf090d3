/*
 * Each function picks one member of a UI component and passes it, with an end value and a
 * duration, to the general tween helpers.
 */
#include "engine/ui/ui_tweens.hpp"

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"

namespace engine {

Tween TweenColor(Graphic& graphic, Color to, float seconds) {
    return TweenField(graphic, &Graphic::color, to, seconds);
}

// Shares the `color` field with `TweenColor`, unlike the canvas group's fade.
Tween TweenFade(Graphic& graphic, float alpha, float seconds) {
    return TweenAlpha(graphic, &Graphic::color, alpha, seconds);
}

Tween TweenFade(CanvasGroup& group, float alpha, float seconds) {
    return TweenField(group, &CanvasGroup::alpha, alpha, seconds);
}

Tween TweenFill(Image& image, float amount, float seconds) {
    return TweenField(image, &Image::fillAmount, amount, seconds);
}

}  // namespace engine
