/*
 * Shows the sample's level, soft value and login state, and lets buttons change the first two. The
 * buttons write to the save system and OnUpdate reads the values back into the labels, so the
 * screen holds no copy that could go stale.
 */
#include "backend/samples/connected_screen.hpp"

#include "backend/samples/cloud_settings_ui.hpp"
#include "backend/samples/example_main_canvas.hpp"
#include "backend/samples/example_save_system.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/label.hpp"

#include <algorithm>

using namespace Corvith::TavrinExample::ExampleSaveSystem;
using Zarnik::Tavrin::Managers::TavrinManager;

DESCRIBE(ConnectedScreen) {
    FIELDS(_levelText, _softText, _loginText, _settingsUI);
    OPERATIONS(OnLevelPlus, OnLevelMinus, OnSoftPlus, OnSoftMinus, OnLeaderboardClicked);
}

void ConnectedScreen::Show() {
    GetObject().SetActive(true);
    // Runs at each showing, so the panel picks up a login state that changed meanwhile.
    _settingsUI->Init();
}

void ConnectedScreen::Hide() { GetObject().SetActive(false); }

// Reads the login state from the manager without a test, so one must exist while the screen
// updates.
void ConnectedScreen::OnUpdate() {
    _loginText->text = TavrinManager::Instance()->IsLoggedIn() ? "Logged in" : "Not logged in";
    _levelText->text = "Level " + std::to_string(GetCurrentLevel());
    _softText->text = "Soft " + std::to_string(GetCurrentSoft());
}

void ConnectedScreen::OnLevelPlus() { SetCurrentLevel(GetCurrentLevel() + 1); }

// The level stops at 0: from 0 the difference is -1, and the larger of -1 and 0 is stored.
void ConnectedScreen::OnLevelMinus() { SetCurrentLevel(std::max(GetCurrentLevel() - 1, 0)); }

void ConnectedScreen::OnSoftPlus() { SetCurrentSoft(GetCurrentSoft() + 1); }

void ConnectedScreen::OnSoftMinus() { SetCurrentSoft(std::max(GetCurrentSoft() - 1, 0)); }

void ConnectedScreen::OnLeaderboardClicked() { ExampleMainCanvas::Instance()->LeaderboardUI->Show(); }
