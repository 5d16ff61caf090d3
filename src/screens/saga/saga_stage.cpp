#include "screens/saga/saga_stage.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "screens/saga/saga_road.hpp"

using namespace engine;

DESCRIBE(SagaStage) {
    FIELDS(label, loading, gift, hard, superHard, confi, next, current, passed, mark);
    STATE(StageNumber);
    OPERATIONS(GoToGameScene);
}

void SagaStage::SetNumber(int number) {
    StageNumber = number;
    label->text = std::to_string(number);
    const Vec2 from = SagaRoad::PlaceAt(number).offset;
    const Vec2 to = SagaRoad::PlaceAt(number, 1).offset;
    mark->SetAnchoredPosition(from);

    // The picture runs from the middle line up to the tip of a right-hand bend. The other three are its reflections.
    const bool leavesTip = number % 2 != 0;
    const Vec2 middle = (from + to) / 2.0F;
    Object& trail = loading->GetObject();
    trail.SetAnchoredPosition(middle);
    trail.SetLocalScale({middle.x > 0 ? 1 : -1, leavesTip ? -1 : 1, 1});
    loading->fill = leavesTip ? Fill::Downward : Fill::Upward;
}
