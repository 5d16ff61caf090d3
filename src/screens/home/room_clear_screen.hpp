#pragma once

#include "engine/scene/object.hpp"
#include "frameworks/screens/ui_screen.hpp"

#include <optional>

class GameDataMeta;
class GiftManager;

namespace Ostrel::UIFramework {
class UIFrame;
}

/// Congratulates on a full room or home. Its one button leads to the gift, whose exit leaves the scene.
class RoomClearScreen : public Ostrel::UIFramework::UIScreen<> {
public:
    REFLECT(RoomClearScreen, UIScreen)

    enum class Cleared { Room, FirstHome, LaterHome };

    /// A cleared room's gift is due from the frame that moves the save record on to the frame that grants it, and
    /// a visit while it is due begins with this screen. The preference holds the choice plus one.
    static constexpr const char* kGiftDueKey = "RoomGiftDue";
    static void OweGift(Cleared choice);
    static std::optional<Cleared> DueGift();

    void SetText(Cleared choice);
    /// Works once.
    void OnclickOpenGift();

    engine::Handle<engine::Object> roomClearText;
    /// Tells of the rent, which only the menu pays.
    engine::Handle<engine::Object> houseClearTextfirst;
    engine::Handle<engine::Object> houseClearText;
    engine::Handle<engine::Object> hundredGoldText;
    engine::Handle<engine::Object> twoHundredGoldText;

private:
    /// The save record has moved on to the next room by then.
    int ChooseGift() const;

    engine::Handle<GiftManager> _giftManager;
    engine::Handle<GameDataMeta> _GameData;
    bool _giftOpened = false;
};
