/*
 * Keeps the camera's focus and the ring of bends level with the part of the map that is on screen.
 * `OnStart` hands the town to a shared pass, which calls `FollowMap` in the layout phase. From
 * there data runs one way: the current stage's position gives a point on the ground, and that
 * point places the focus and then the bends.
 */
#include "screens/saga/saga_town.hpp"

#include "engine/core/frame_loop.hpp"
#include "screens/saga/new_saga_map.hpp"
#include "screens/saga/saga_road.hpp"
#include "screens/saga/saga_stage.hpp"

#include <cmath>

using namespace engine;

namespace {

constexpr Vec2 kScreenCentre{540, 960};
constexpr int kStagesPerBend = 2;

}  // namespace

/// Scroll views move in their late updates, and a town that followed any sooner would swim behind the marks.
class SagaTown::Pass : public Tracked {
public:
    Pass() { Service<FrameLoop>().Add(Phase::Layout, {this, &Pass::Run}); }

    Handle<SagaTown> town;

private:
    void Run() const {
        if (town) town->FollowMap();
    }
};

DESCRIBE(SagaTown) { FIELDS(focus, bends); }

// The pass holds a single town, so a later one takes the place of the one before.
void SagaTown::OnStart() { Service<Pass>().town = this; }

void SagaTown::FollowMap() {
    const Handle<NewSagaMap> map = NewSagaMap::Instance();
    if (!map || !map->currentStage) return;
    const Vec2 toCentre = kScreenCentre - Vec2(map->currentStage->GetObject().Position());
    // Nothing of it shows from the other pages.
    bends->SetActive(std::abs(toCentre.x) < (2 * kScreenCentre.x) - 1);

    const int ringStages = bends->ChildCount() * kStagesPerBend;
    // The ring needs an even number of bends: sides alternate from bend to bend, and an odd count
    // would swap left and right at the wrap.
    const float stageZ = static_cast<float>(map->currentStage->StageNumber % ringStages) * SagaRoad::kStageLength;
    const Vec2 ground = Vec2(0, stageZ) + (toCentre / SagaRoad::kCanvasUnits);
    focus->SetLocalPosition({ground.x, 0, ground.y});

    const float ringLength = static_cast<float>(ringStages) * SagaRoad::kStageLength;
    for (int i = 0; i < bends->ChildCount(); ++i) {
        const float tipZ = static_cast<float>((i * kStagesPerBend) + 1) * SagaRoad::kStageLength;
        // Picks the lap that brings the bend within half a ring of the focus. With a ring of 120
        // and the focus at 115, the bend with its tip at 10 gets round(0.875) = 1 lap and lies at
        // 130.
        const float laps = std::round((ground.y - tipZ) / ringLength);
        bends->Child(i)->SetLocalPosition({0, 0, tipZ + (laps * ringLength)});
    }
}
