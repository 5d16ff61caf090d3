/*
 * Shows the congratulation for a cleared room or home and opens the gift that goes with it.
 * OweGift notes the debt in the preferences and DueGift reads it back, so that it outlives the
 * visit. SetText picks the words, and a tap on the button has ChooseGift name the gift from the
 * save record, with the debt erased in the callback handed to the gift manager.
 */
#include "screens/home/room_clear_screen.hpp"

#include "engine/core/random.hpp"
#include "engine/platform/stores.hpp"
#include "foundation/boot/pre_loader.hpp"
#include "foundation/save/game_data_meta.hpp"
#include "foundation/save/progress.hpp"
#include "screens/gifts/gift_manager.hpp"

using namespace engine;

namespace {

/// The first gifts of the list hold boosters.
constexpr int kBoosterGifts = 3;
constexpr int kRoomGoldGift = 3;
constexpr int kHomeGoldGift = 4;
/// In the first home, room n gives a booster gift only after this many levels times n.
constexpr int kLevelsPerBoosterGift = 10;

}  // namespace

DESCRIBE(RoomClearScreen) {
    INJECTED(_giftManager, _GameData);
    FIELDS(roomClearText, houseClearTextfirst, houseClearText, hundredGoldText, twoHundredGoldText);
    OPERATIONS(OnclickOpenGift);
}

// Exactly one of the three headings shows. Without the meta flow a first home gets the same
// heading as a later one, since there is no rent to tell of.
void RoomClearScreen::SetText(Cleared choice) {
    const bool meta = PreLoader::abTestsConfig->GameMeta;
    const bool home = choice != Cleared::Room;
    const bool rentBegins = choice == Cleared::FirstHome && meta;
    roomClearText->SetActive(!home);
    houseClearTextfirst->SetActive(rentBegins);
    houseClearText->SetActive(home && !rentBegins);
    // With the meta flow the gift may hold anything, so no sum is promised.
    hundredGoldText->SetActive(!meta && !home);
    twoHundredGoldText->SetActive(!meta && home);
}

void RoomClearScreen::OweGift(Cleared choice) {
    // Stored from 1 to 3, so that 0 can stand for no gift due.
    Service<Preferences>().SetInt(kGiftDueKey, static_cast<int>(choice) + 1);
}

std::optional<RoomClearScreen::Cleared> RoomClearScreen::DueGift() {
    const int due = Service<Preferences>().GetInt(kGiftDueKey);
    // Other numbers count as no gift, so the cast below yields one of the three named values.
    if (due < 1 || due > static_cast<int>(Cleared::LaterHome) + 1) return std::nullopt;
    return static_cast<Cleared>(due - 1);
}

void RoomClearScreen::OnclickOpenGift() {
    if (std::exchange(_giftOpened, true)) return;
    // The key is deleted in the callback and not at the tap, so a visit cut short between the two
    // still leaves the gift due.
    _giftManager->OpenGift(ChooseGift(), [] { Service<Preferences>().DeleteKey(kGiftDueKey); });
}

int RoomClearScreen::ChooseGift() const {
    const int home = _GameData->GetCurrentHome(true);
    const int room = _GameData->GetCurrentRoom();
    if (!PreLoader::abTestsConfig->GameMeta) {
        // The record has already moved on, so a home just completed reads as room 0 with no piece
        // placed and at least one home behind it.
        const bool homeCompleted = home >= 1 && room == 0 && _GameData->GetCurrentFurniture() == -1;
        return homeCompleted ? kHomeGoldGift : kRoomGoldGift;
    }
    if (home > 0 || room == 0) return Service<Random>().Range(0, kBoosterGifts);
    // After the second room `room` is 2: up to level 20 it gives the gold gift, from level 21 gift
    // 1. The test for room 0 above keeps `room - 1` from falling below zero.
    return Progress::Level() <= room * kLevelsPerBoosterGift ? kRoomGoldGift : room - 1;
}
