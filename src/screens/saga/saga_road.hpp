#pragma once

#include "engine/core/math.hpp"

/// The course of the map's road, which the marks and the truck on the canvas share with the town behind them.
///
/// It is a chain of equal arcs. Stages 0, 2, 4... lie on the middle line, 1, 5, 9... at the tips of its bends to the
/// right and 3, 7, 11... of those to the left. Models/Town/Map/bend.model.json and the trail's picture follow it.
namespace SagaRoad {

inline constexpr int kStagesPerWave = 4;
/// In the town's units: from stage to stage along z, and from the middle line to the tip of a bend.
inline constexpr float kStageLength = 10;
inline constexpr float kSwing = 7;
/// What one of those units measures on the canvas. The town is seen from above at a slant, which shortens z.
inline constexpr engine::Vec2 kCanvasUnits{40, 30};

struct Place {
    /// On the canvas, from the point of the middle line that is level with the stage.
    engine::Vec2 offset;
    /// In degrees to the right of straight on.
    float heading;
};

/// The place that lies `stagesOn` stages further along the road than the stage; behind it when negative.
Place PlaceAt(int stage, float stagesOn = 0);

}  // namespace SagaRoad
