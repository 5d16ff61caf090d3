#pragma once

#include "engine/scene/object.hpp"
#include "screens/home/room_clear_screen.hpp"

class Furniture;
class GameDataMeta;

namespace engine {
class Button;
}

/// One room: it restores the pieces already placed, unlocks the next, and moves the save record on when it is full.
/// A copy of its template lives for one visit.
class RoomDecoration : public engine::Component {
public:
    REFLECT(RoomDecoration, engine::Component)

    /// Shows the room as the save record has it.
    void LoadRoom();
    bool IsFull() const { return lastUnlockedFurnitureIndex + 1 >= std::ssize(furnitures); }
    /// None, with an error in the log, when the room is full.
    engine::Handle<Furniture> GetNextFurnitureToUnlock() const;
    void LoadPlaceHolders();
    void HidePlaceHolders();
    void UnlockNextFurniture(int spawnPosIndex);
    /// The offer never shows once the pet is bought.
    void ShowPetRv(bool flag);
    /// The win effect, then the screen that leads to the room's gift, which is owed until it is granted.
    void Celebrate(RoomClearScreen::Cleared choice);

    /// Every piece under it, in the order of the file, which is the order of unlocking.
    std::vector<engine::Handle<Furniture>> furnitures;
    engine::Handle<engine::Object> roomPet;
    engine::Handle<engine::Object> roomPetRvObject;
    engine::Handle<engine::Button> roomPetRvButton;

private:
    void OnLoaded() override;
    void OnStart() override;
    /// Moves the save record to the next room, or the next home.
    RoomClearScreen::Cleared MoveOn();
    void ShowPaintButtons(bool shown);
    engine::Routine Celebration(RoomClearScreen::Cleared choice);

    engine::Handle<GameDataMeta> _GameDataMeta;
    engine::Handle<Ostrel::UIFramework::UIFrame> _uiFrame;
    int lastUnlockedFurnitureIndex = -1;
};

/// A home: the templates of its rooms, of which a visit shows one.
class HomeDecoration : public engine::Component {
public:
    REFLECT(HomeDecoration, engine::Component)

    /// An index that names no room is logged and creates nothing.
    void LoadRoom(int roomIndex);

    std::vector<engine::Handle<RoomDecoration>> rooms;
    engine::Handle<RoomDecoration> currentLoadedRoom;
};
