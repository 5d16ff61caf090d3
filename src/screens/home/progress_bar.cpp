/*
 * Draws the row of rooms of the present home from the save record: finished rooms, the one being
 * furnished with its share, and those ahead. It keeps no state of its own, so UpdateProgressBar
 * must be called again whenever the record has changed.
 */
#include "screens/home/progress_bar.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "foundation/save/game_data_meta.hpp"
#include "screens/home/home_decoration_manager.hpp"

using namespace engine;

DESCRIBE(ProgressBar) {
    INJECTED(_GameData);
    FIELDS(completeSectionSprite, incompleteSectionSprite, fillSections, backGroundSections, milestones, roomNumber);
    FIELDS(milstoneInactive, milestoneActive, mileStoneFinished, deactivatedRoomNumberColor);
}

void ProgressBar::UpdateProgressBar() {
    const auto controller = HomeDecorationManager::sharedInstace();
    const bool celebrating = controller && controller->roomCleared;
    // One past the last index, so that during the celebration no room is current or ahead and the
    // whole row looks finished.
    const int current = celebrating ? GameDataMeta::kRoomsPerHome : _GameData->GetCurrentRoom();
    // The record holds the index of the last placed piece, -1 for none, hence the plus one. In a
    // room of six, index 2 gives 3 / 6 = 0.5. The cast keeps this from being a whole-number
    // division.
    const float furnished = static_cast<float>(_GameData->GetCurrentFurniture() + 1) / GameDataMeta::kFurniturePerRoom;

    for (int room = 0; room < GameDataMeta::kRoomsPerHome; ++room) {
        const bool finished = room < current;
        const bool ahead = room > current;
        // Finished rooms get no fill either, as their background sprite already shows them
        // complete.
        fillSections.at(room)->fillAmount = room == current ? furnished : 0;
        backGroundSections.at(room)->sprite = finished ? completeSectionSprite : incompleteSectionSprite;
        milestones.at(room)->sprite = finished ? mileStoneFinished : (ahead ? milstoneInactive : milestoneActive);
        roomNumber.at(room)->color = ahead ? deactivatedRoomNumberColor : Color();
    }
}
