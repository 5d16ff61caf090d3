/*
 * Shared steps for the home tests: they prepare the stored record, pack around the golden item,
 * and unpack and place furniture. The record is one JSON object in the preferences under the type
 * name of GameDataMeta, which PrepareRecord writes and Stored reads. Furnish joins OpenPackage and
 * TapSpot, which has to find the placeholders already on show.
 */
#include "scenarios/home_scenario.hpp"

#include "engine/platform/stores.hpp"
#include "engine/render/camera.hpp"
#include "foundation/boot/scene_names.hpp"
#include "screens/home/furniture.hpp"
#include "screens/home/furniture_place_holder.hpp"
#include "screens/home/golden_item_manager.hpp"

using namespace engine;

namespace playtest {

void HomeScenario::PrepareRecord(std::string_view members) {
    // Doubled braces are literal ones in fmt, so the members x and y become {x, y}, and no members
    // become {}.
    Service<Preferences>().SetString(GameDataMeta::Type().name, fmt::format("{{{}}}", members));
}

void HomeScenario::Visit(std::string_view members) {
    Launch(SceneNames::kHome);
    PrepareRecord(members);
    WaitUntil([] { return Offers(kExit) || Offers(kOpenPackage); }, "the home");
}

void HomeScenario::PackAllButTheGoldenItem() {
    int packed = 0;
    for (const Item& item : LevelInPlay().itemDataList) {
        // The counter moves only when an item is placed, so the last argument runs 0, 1, 2, 0
        // without a gap at the golden item.
        if (item != GoldenItemManager::sharedInstance()->goldenItem) Hand().Place(item, 0, packed++ % 3);
    }
}

void HomeScenario::OpenPackage() {
    Click(kOpenPackage);
    WaitUntil([] { return Controller().choosingPosition; }, "the placeholders");
    Game().Step();
}

void HomeScenario::TapSpot(int spot) {
    const Handle<Object> place = Room().GetNextFurnitureToUnlock()->spawnPositions.at(spot);
    const Vec3 tip = place->Get<FurniturePlaceHolder>()->arrow->Position();
    // Aims 0.6 above the arrow's position, turned into a point on the screen.
    Game().Tap(Vec2(Camera::Main()->WorldToScreenPoint(tip + kUp * 0.6F)));
    ASSERT_FALSE(Controller().choosingPosition) << place->Path();
}

void HomeScenario::Furnish(int spot) {
    OpenPackage();
    TapSpot(spot);
}

void HomeScenario::OpenGiftAndLeave() {
    Click("GiftPanal.openButton");
    Click("GiftPanal.exitButton");
    WaitUntil([] { return !HomeDecorationManager::sharedInstace(); }, "the end of the visit");
}

bool HomeScenario::StandsOn(const Furniture& piece, int spot) {
    // The distance allows for rounding in the float positions.
    return piece.model->IsActive() && glm::distance(piece.GetObject().Position(), Vec3(piece.spots.at(spot))) < 1e-3F;
}

Json HomeScenario::Stored(std::string_view member) {
    // The result of Find is dereferenced, so the member has to be in the stored record.
    return *Json::Parse(Service<Preferences>().GetString(GameDataMeta::Type().name)).Find(member);
}

}  // namespace playtest
