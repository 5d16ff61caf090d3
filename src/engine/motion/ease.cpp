/*
 * Maps a share of time to a share of progress. Evaluate settles both ends itself and picks a shape
 * for what lies between; Out and InOut derive the other forms from the "In" shape by mirroring it.
 * A new shape therefore has to reach 1 at 1, or its mirrored forms would jump.
 */
#include "engine/motion/ease.hpp"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158F;                 // gives a tenth
constexpr float kHalfOvershoot = kOvershoot * 1.525F;  // gives a tenth of the whole from half the way

// Each family is written once, as its "In" form.
using Shape = float (*)(float);

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return t * t * t * t; }
// At 0 this is still 2 to the power -10, about 0.001; Evaluate's early return makes the start
// exact.
float Expo(float t) { return std::exp2(10 * (t - 1)); }
float Back(float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }
float HalfBack(float t) { return t * t * ((kHalfOvershoot + 1) * t - kHalfOvershoot); }

float Elastic(float t) {
    constexpr float kPeriod = 0.3F;
    // The cosine is 1 at t = 1, so the swings, which grow with Expo, end exactly on the target.
    return Expo(t) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

/// Arcs of one parabola, each twice as wide as the one before; the last is cut off at its top.
float Bounce(float t) {
    constexpr float kFirstWidth = 1.0F / 11;
    constexpr float kGravity = 121.0F / 16;
    float start = 0;
    float width = kFirstWidth;
    // The arcs start at 0, 1/11, 3/11 and 7/11. The last would be 8/11 wide, so its top lies at
    // 7/11 + 4/11 = 1, where the height is 121/16 * (4/11)^2 = 1.
    while (t > start + width) {
        start += width;
        width *= 2;
    }
    return kGravity * (t - start) * (start + width - t);
}

float Out(Shape shape, float t) { return 1 - shape(1 - t); }
// Two half-size copies that meet at 0.5, the second turned about: Quad at 0.75 gives 1 - 0.25 / 2
// = 0.875.
float InOut(Shape shape, float t) { return t < 0.5F ? shape(2 * t) / 2 : 1 - shape(2 - 2 * t) / 2; }

}  // namespace

float Evaluate(Ease ease, float time) {
    // Written as a negation so that NaN also gives 0.
    if (!(time > 0)) return 0;
    if (time >= 1) return 1;
    switch (ease) {
        using enum Ease;
        case Linear:
        case Flash: return time;
        case InSine: return Sine(time);
        case OutSine: return Out(Sine, time);
        case InOutSine: return InOut(Sine, time);
        case InQuad:
        case InFlash: return Quad(time);
        case OutQuad:
        case OutFlash: return Out(Quad, time);
        case InOutQuad:
        case InOutFlash: return InOut(Quad, time);
        case InCubic: return Cubic(time);
        case OutCubic: return Out(Cubic, time);
        case InOutCubic: return InOut(Cubic, time);
        case InQuart: return Quart(time);
        case OutQuart: return Out(Quart, time);
        case InOutQuart: return InOut(Quart, time);
        case InExpo: return Expo(time);
        case OutExpo: return Out(Expo, time);
        case InOutExpo: return InOut(Expo, time);
        case InBack: return Back(time);
        case OutBack: return Out(Back, time);
        case InOutBack: return InOut(HalfBack, time);
        case InElastic: return Elastic(time);
        case OutElastic: return Out(Elastic, time);
        case InOutElastic: return InOut(Elastic, time);
        case InBounce: return Bounce(time);
        case OutBounce: return Out(Bounce, time);
        case InOutBounce: return InOut(Bounce, time);
        case Step: return 0;
    }
    return time;
}

}  // namespace engine
