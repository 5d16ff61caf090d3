#pragma once

#include "engine/core/color.hpp"
#include "engine/motion/tween.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class CanvasGroup;
class Label;
}  // namespace engine

/// One multiplier of the wheel, which lights up while the arrow points at it.
class BonusRVLabelScript : public engine::Component {
public:
    REFLECT(BonusRVLabelScript, engine::Component)

    void RefreshLabel();
    void Hilight(bool hilight);
    bool Covers(float arrowAngle) const { return min <= arrowAngle && arrowAngle <= max; }
    /// What a reward becomes with this multiplier.
    int Multiply(int coins) const;

    float multiplier = 1;
    engine::Handle<engine::Label> label;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Color normal;
    engine::Color hilite;
    /// The arrow's angles, in degrees, that count as this label.
    float min = 0;
    float max = 0;

private:
    void OnStart() override { RefreshLabel(); }
    void OnDestroy() override;

    engine::Tween scaleTween;
    engine::Tween unscaleTween;
    bool isHighlightedNow = false;
};
