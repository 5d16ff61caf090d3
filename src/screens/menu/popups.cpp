/*
 * Runs the menu's small popups. The lives popup copies the count and the timer from the lives
 * manager as it updates; a gift goes to the manager first, then hearts fly to the header's counter
 * and the popup closes. The no-coins popup just closes from its button, and the support popup has
 * no behaviour of its own.
 */
#include "screens/menu/popups.hpp"

#include "engine/scene/object.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/label.hpp"
#include "frameworks/screens/ui_frame.hpp"
#include "screens/lives/lives_manager.hpp"
#include "screens/menu/effects_panel.hpp"
#include "screens/menu/inventory_panel.hpp"

using namespace engine;

namespace Game {

DESCRIBE(Game::MoreLivesNavBarScreen) {
    INJECTED(_uiFrame, _LivesManager);
    FIELDS(livesText, timerText);
    OPERATIONS(OnClickWatchRVForOneLife, OnClickRefillLivesByHardCurrency, OnClickClose);
}

void MoreLivesNavBarScreen::OnOpening() {
    referenceTimerText = _LivesManager->GetCurrentTimeText();
    OnUpdate();
}

void MoreLivesNavBarScreen::OnUpdate() {
    livesText->text = std::to_string(_LivesManager->GetCurrentLives());
    // With no label to mirror, the timer keeps the text it had.
    if (referenceTimerText) timerText->text = referenceTimerText->text;
}

void MoreLivesNavBarScreen::Give(int lives) {
    _LivesManager->AddLives(lives);
    const Handle<Label> counter = _uiFrame->GetScreen<InventoryPanel>()->livesCountText;
    // The hearts start where the timer stands, so its position is read before the popup closes.
    _uiFrame->GetScreen<EffectsPanel>()->DoHeartAnimation(lives, Vec2(timerText->GetObject().Position()),
                                                          &counter->GetObject(), nullptr);
    UI_Close();
}

DESCRIBE(Game::NoCoinsPopup) { FIELDS(okButton); }

void NoCoinsPopup::OnCreated() { okButton->clicked.Add({this, &NoCoinsPopup::UI_Close}); }

DESCRIBE(Game::SupportPopup) {}

}  // namespace Game
