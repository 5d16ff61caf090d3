#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

/// Anchors its object to the part of the screen that no notch or system bar covers.
class SafeArea : public engine::Component {
public:
    REFLECT(SafeArea, engine::Component)

    void Refresh();
    /// The game is letterboxed in its window, so all of its screen is safe.
    static engine::Rect GetSafeArea();
    void ApplySafeArea(const engine::Rect& area);

private:
    void OnWake() override { Refresh(); }

    engine::Rect LastSafeArea;
};
