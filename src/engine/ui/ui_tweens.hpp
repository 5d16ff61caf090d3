#pragma once

#include "engine/motion/tween.hpp"

// Each tween's target is the component, which is what `KillTweens` wants.
namespace engine {

class CanvasGroup;
class Graphic;
class Image;

Tween TweenColor(Graphic& graphic, Color to, float seconds);
Tween TweenFade(Graphic& graphic, float alpha, float seconds);
Tween TweenFade(CanvasGroup& group, float alpha, float seconds);
Tween TweenFill(Image& image, float amount, float seconds);

}  // namespace engine
