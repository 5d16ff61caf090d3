#pragma once

#include "screens/menu/pages.hpp"

class LivesManager;

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Game {

/// Gives lives away, and mirrors the header's refill timer while it is shown.
class MoreLivesNavBarScreen : public NavBarScreen {
public:
    REFLECT(MoreLivesNavBarScreen, NavBarScreen)

    /// Despite their names, both are free.
    void OnClickWatchRVForOneLife() { Give(1); }
    void OnClickRefillLivesByHardCurrency() { Give(kRefill); }
    void OnClickClose() { UI_Close(); }

private:
    static constexpr int kRefill = 5;

    void OnOpening() override;
    void OnUpdate() override;
    void Give(int lives);

    engine::Handle<Ostrel::UIFramework::UIFrame> _uiFrame;
    engine::Handle<LivesManager> _LivesManager;
    engine::Handle<engine::Label> livesText;
    engine::Handle<engine::Label> timerText;
    engine::Handle<engine::Label> referenceTimerText;
};

class NoCoinsPopup : public Ostrel::UIFramework::UIScreen<> {
public:
    REFLECT(NoCoinsPopup, UIScreen)

private:
    void OnCreated() override;

    engine::Handle<engine::Button> okButton;
};

/// How to play, behind the settings' support button. All that it shows is in its template.
class SupportPopup : public Ostrel::UIFramework::UIScreen<> {
public:
    REFLECT(SupportPopup, UIScreen)
};

}  // namespace Game
