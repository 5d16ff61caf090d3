#pragma once

#include "foundation/save/game_data_meta.hpp"
#include "scenarios/hud_scenario.hpp"
#include "screens/home/home_decoration_manager.hpp"
#include "screens/home/room_decoration.hpp"

namespace playtest {

/// A scenario that visits the home.
class HomeScenario : public HudScenario {
protected:
    static constexpr const char* kOpenPackage = "HomeDecorationManager.OnClickOpenPackage";
    static constexpr const char* kExit = "HomeDecorationManager.GoBackToMainMenu";
    static constexpr const char* kPetOffer = "RoomDecoration.roomPetRvButton";

    /// Before the boot: these members of the save record, as JSON without its braces.
    void PrepareRecord(std::string_view members);
    /// Launches straight into the home, with such a record.
    void Visit(std::string_view members);

    void PackAllButTheGoldenItem();
    /// Opens the package on offer, and waits for the placeholders.
    void OpenPackage();
    /// Taps the arrow over that placeholder of the next piece.
    void TapSpot(int spot);
    void Furnish(int spot = 0);
    void OpenGiftAndLeave();

    static bool StandsOn(const Furniture& piece, int spot);
    /// The save record as it is stored, and not as the game holds it.
    static engine::Json Stored(std::string_view member);
    static HomeDecorationManager& Controller() { return *HomeDecorationManager::sharedInstace(); }
    static RoomDecoration& Room() { return *Find<RoomDecoration>(); }
};

}  // namespace playtest
