#pragma once

#include "engine/scene/object.hpp"
#include "frameworks/screens/ui_screen.hpp"

class BlackoutFader;
class GameDataMeta;

/// Offers the packages of a golden item that was left on the shelf, for a video.
class GetGoldenItemScreen : public Ostrel::UIFramework::UIScreen<> {
public:
    REFLECT(GetGoldenItemScreen, UIScreen)

    void OnClickGetGoldenItemViaRV();
    void GetGoldenItem(bool success);
    /// Without the meta flow both go back to the customer, unless the second finds a home to begin.
    void OnClickLeaveToMainMenu();
    void OnClickLeaveToHomeDeco();

    engine::Handle<engine::Object> watchRVButton;
    engine::Handle<engine::Object> skipRVButton;
    engine::Handle<engine::Object> nextButton;
    engine::Handle<engine::Object> watchRVTitle;
    engine::Handle<engine::Object> gotRVTitle;

private:
    void OnOpening() override { ShowRewarded(false); }
    void OnOpened() override;
    void ShowRewarded(bool rewarded);

    engine::Handle<GameDataMeta> _GameData;
    engine::Handle<BlackoutFader> _BlackoutFader;
};
