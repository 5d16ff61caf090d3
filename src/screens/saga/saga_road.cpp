/*
 * Finds the arc of the road that a point lies on, then turns the point's angle from that arc's tip
 * into a canvas offset and a heading.
 */
#include "screens/saga/saga_road.hpp"

#include <cmath>

namespace SagaRoad {

Place PlaceAt(int stage, float stagesOn) {
    constexpr float kRadius = ((kSwing * kSwing) + (kStageLength * kStageLength)) / (2 * kSwing);
    const auto start = static_cast<float>(stage % kStagesPerWave);
    const float along = start + stagesOn;
    // A bend is two stages long, with its tip in the middle.
    const float bend = std::floor(along / 2);
    // Stage 0 with -1.42 stages gives bend -1 and a remainder of -1, so the comparison with 0
    // still picks the left.
    const float side = static_cast<int>(bend) % 2 == 0 ? 1 : -1;
    const float tip = (2 * bend) + 1;
    const float angle = (along - tip) * std::asin(kStageLength / kRadius);
    const engine::Vec2 inTown{side * (kSwing - (kRadius * (1 - std::cos(angle)))),
                              ((tip - start) * kStageLength) + (kRadius * std::sin(angle))};
    return {inTown * kCanvasUnits, -side * glm::degrees(angle)};
}

}  // namespace SagaRoad
