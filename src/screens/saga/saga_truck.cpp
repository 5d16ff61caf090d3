#include "screens/saga/saga_truck.hpp"

#include "engine/motion/tween.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/model_view.hpp"
#include "publisher/shop/shop.hpp"
#include "screens/saga/saga_road.hpp"

using namespace engine;
using Zarnik::Shop::Shop;

namespace {

constexpr int kTruckSkinCategory = 0;
/// It parks this many stages short of the mark. It is drawn under the mark it drives to, and over the one it has
/// passed, so it stands nearer the first: the one behind keeps its number and its tags in view.
constexpr float kParkingGap = 0.42F;
/// Turned a little further than the road, it shows more of its painted side.
constexpr float kOversteer = 1.3F;

}  // namespace

DESCRIBE(SagaTruck) { FIELDS(view, shadow); }

void SagaTruck::OnStart() {
    ShowChosenSkin();
    Shop::onHide->Add({this, &SagaTruck::ShowChosenSkin});
}

void SagaTruck::ShowChosenSkin() {
    if (const auto* skin = Shop::GetSelectedItem(kTruckSkinCategory)) view->subject = skin->Preview3D();
}

void SagaTruck::DriveTo(int stage, float delay, float seconds) {
    StandAt(stage, -kParkingGap - 1);
    TweenValue(*this, -kParkingGap - 1, -kParkingGap, seconds, [this, stage](float on) { StandAt(stage, on); })
        .SetDelay(delay)
        .SetEase(Ease::InOutSine);
}

void SagaTruck::StandAt(int stage, float stagesOn) {
    const SagaRoad::Place place = SagaRoad::PlaceAt(stage, stagesOn);
    GetObject().SetAnchoredPosition(place.offset);
    view->yaw = -place.heading * kOversteer;
    shadow->SetLocalEuler({0, 0, view->yaw});
}
