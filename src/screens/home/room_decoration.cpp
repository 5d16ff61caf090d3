/*
 * Restores a room from the save record, unlocks its pieces one by one and handles the moment it is
 * full. `lastUnlockedFurnitureIndex` ties the methods together: pieces up to it are placed, the
 * one after it is next, and -1 means an empty room. The last piece makes MoveOn advance the record
 * at once, while Celebrate shows the effects and the clear screen over the old room.
 * HomeDecoration creates the room from its template and starts the restoring.
 */
#include "screens/home/room_decoration.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/templates.hpp"
#include "engine/ui/controls/button.hpp"
#include "foundation/save/game_data_meta.hpp"
#include "frameworks/screens/ui_frame.hpp"
#include "screens/home/customize_furniture_ui.hpp"
#include "screens/home/furniture.hpp"
#include "screens/home/home_decoration_manager.hpp"
#include "screens/home/pet_manager.hpp"
#include "screens/menu/effects_panel.hpp"

using namespace engine;

namespace {

constexpr float kWinEffectDelay = 1;
constexpr float kClearScreenDelay = 1.5F;

}  // namespace

DESCRIBE(RoomDecoration) {
    INJECTED(_GameDataMeta, _uiFrame);
    FIELDS(furnitures, roomPet, roomPetRvObject, roomPetRvButton);
    STATE(lastUnlockedFurnitureIndex);
}

// A piece's place in this list is its index in the save record, so reordering the pieces in the
// template would change what a saved room shows.
void RoomDecoration::OnLoaded() { furnitures = GetObject().GetAllInChildren<Furniture>(); }

void RoomDecoration::OnStart() {
    if (!_GameDataMeta) Log::Info("injection failed");
    if (_GameDataMeta->CheckIfHavePet()) {
        PetManager::sharedInstance()->SpawnRoomPet(roomPet);
        ShowPetRv(false);
    } else {
        roomPetRvButton->clicked.Add(
            {HomeDecorationManager::sharedInstace().Get(), &HomeDecorationManager::OnClickGetPet});
    }
}

void RoomDecoration::LoadRoom() {
    lastUnlockedFurnitureIndex = _GameDataMeta->GetCurrentFurniture();
    Log::Info("loading room");
    for (int index = 0; index < std::ssize(furnitures); ++index) {
        const bool unlocked = index <= lastUnlockedFurnitureIndex;
        // Only placed pieces have a saved spot. With a last index of 2, pieces 0, 1 and 2 are put
        // in place and the rest stay locked.
        if (unlocked) furnitures[index]->SetFurnitureLocation(_GameDataMeta->GetFurniturePos(index));
        furnitures[index]->SetFurniture(unlocked);
    }
}

Handle<Furniture> RoomDecoration::GetNextFurnitureToUnlock() const {
    if (!IsFull()) return furnitures[lastUnlockedFurnitureIndex + 1];
    Log::Error("all furnitures in this room are unlocked");
    return nullptr;
}

void RoomDecoration::LoadPlaceHolders() {
    if (const auto next = GetNextFurnitureToUnlock()) next->ShowPlaceHolders(true);
    ShowPaintButtons(false);
}

void RoomDecoration::HidePlaceHolders() {
    if (const auto next = GetNextFurnitureToUnlock()) next->ShowPlaceHolders(false);
    ShowPaintButtons(true);
}

// A placed piece's paint button floats where the next piece's spots may be: it would hide a spot and take its tap.
void RoomDecoration::ShowPaintButtons(bool shown) {
    // The second bound covers a saved index beyond the pieces this room has.
    for (int index = 0; index <= lastUnlockedFurnitureIndex && index < std::ssize(furnitures); ++index) {
        if (furnitures[index]->variationsButton) furnitures[index]->variationsButton->SetActive(shown);
    }
}

void RoomDecoration::UnlockNextFurniture(int spawnPosIndex) {
    const Handle<Furniture> furniture = GetNextFurnitureToUnlock();
    if (!furniture) return;

    // Must come before the increment, because it looks up the next piece from the index.
    // Afterwards it would reach the following piece and leave this one's spots on show.
    HidePlaceHolders();
    ++lastUnlockedFurnitureIndex;
    furniture->SetFurnitureLocation(spawnPosIndex);
    _GameDataMeta->SetFurniturePos(lastUnlockedFurnitureIndex, spawnPosIndex);
    furniture->UnlockFurnitureAnimation();

    if (IsFull()) {
        HomeDecorationManager::sharedInstace()->roomCleared = true;
        // MoveOn writes the record for the next room, so the last piece is not saved as an index
        // of its own. ProgressBar needs `roomCleared` from here on, as the record no longer
        // describes the room on the screen.
        Celebrate(MoveOn());
    } else {
        Log::Info("unlocked new furniture");
        _GameDataMeta->SetHomeDecoVars(lastUnlockedFurnitureIndex, GameDataMeta::kKeep, GameDataMeta::kKeep);
    }
}

RoomClearScreen::Cleared RoomDecoration::MoveOn() {
    GameDataMeta& data = *_GameDataMeta;
    // The spots, the pet and the paint choices belong to the room being left and must not carry
    // over to the next one.
    data.ClearFurniturePos();
    data.SetPetFlag(false);
    data.ResetCustomizablesInRoom();

    const int nextRoom = data.GetCurrentRoom() + 1;
    // In a home of five rooms, clearing room 3 leads to room 4, and clearing room 4 leads to room
    // 0 of the next home. Either way -1 marks the new room as empty.
    if (nextRoom < GameDataMeta::kRoomsPerHome) {
        Log::Info("room is cleared");
        data.SetHomeDecoVars(-1, nextRoom, GameDataMeta::kKeep);
        return RoomClearScreen::Cleared::Room;
    }
    Log::Info("home is cleared");
    data.SetHomeDecoVars(-1, 0, data.GetCurrentHome(true) + 1);
    // Reads the number just written, so 1 means that the first home was completed now.
    if (data.GetCurrentHome(true) > 1) return RoomClearScreen::Cleared::LaterHome;
    // The first rent period starts with the first home. Later homes leave the running period
    // alone, so finishing one does not lengthen the wait.
    data.ResetIncomeTime();
    return RoomClearScreen::Cleared::FirstHome;
}

void RoomDecoration::Celebrate(RoomClearScreen::Cleared choice) {
    // Noted before the routine starts, since that waits 2.5 seconds before the clear screen opens
    // and the player may leave in the meantime.
    RoomClearScreen::OweGift(choice);
    StartRoutine(Celebration(choice));
}

Routine RoomDecoration::Celebration(RoomClearScreen::Cleared choice) {
    co_await Seconds(kWinEffectDelay);
    _uiFrame->Open<Game::EffectsPanel>();
    _uiFrame->GetScreen<Game::EffectsPanel>()->DoWinEffect();
    co_await Seconds(kClearScreenDelay);
    HomeDecorationManager::sharedInstace()->customizeFurnitureUI->SwitchThisPanal(false);
    // The screen is opened first and fetched afterwards, so that SetText works on the one being
    // shown.
    _uiFrame->Open<RoomClearScreen>();
    _uiFrame->GetScreen<RoomClearScreen>()->SetText(choice);
}

void RoomDecoration::ShowPetRv(bool flag) { roomPetRvObject->SetActive(flag && !_GameDataMeta->CheckIfHavePet()); }

DESCRIBE(HomeDecoration) {
    FIELDS(rooms);
    STATE(currentLoadedRoom);
}

void HomeDecoration::LoadRoom(int roomIndex) {
    if (roomIndex < 0 || roomIndex >= std::ssize(rooms)) {
        // `currentLoadedRoom` keeps its former value in this case.
        Log::Error("Invalid room index");
        return;
    }
    currentLoadedRoom = Instantiate(rooms[roomIndex], &GetObject());
    currentLoadedRoom->LoadRoom();
}
