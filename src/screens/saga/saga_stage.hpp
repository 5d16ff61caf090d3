#pragma once

#include "engine/scene/object.hpp"

namespace engine {
class Image;
class Label;
}  // namespace engine

/// One numbered stop of the map. The map makes it and switches its looks.
class SagaStage : public engine::Component {
public:
    REFLECT(SagaStage, engine::Component)

    /// Shows the number, and moves the mark and the trail to where the road runs at that stage.
    void SetNumber(int number);
    /// Stages are not picked: the play button always starts the current one.
    void GoToGameScene() {}

    int StageNumber = 0;
    engine::Handle<engine::Label> label;
    /// The trail from this stage to the next, drawn by its fill amount.
    engine::Handle<engine::Image> loading;
    engine::Handle<engine::Object> gift;
    engine::Handle<engine::Object> hard;
    engine::Handle<engine::Object> superHard;
    /// Confetti.
    engine::Handle<engine::Object> confi;
    /// The looks of a stage to come, of the one to play and of one that was won.
    engine::Handle<engine::Object> next;
    engine::Handle<engine::Object> current;
    engine::Handle<engine::Object> passed;
    /// Holds all of the above but the trail.
    engine::Handle<engine::Object> mark;
};
