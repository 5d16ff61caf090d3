// Which of the three hints a new player is shown. The puzzle saves a lesson as learnt when the player does it.

#include "screens/hud/main_ui.hpp"

#include "engine/platform/stores.hpp"
#include "foundation/boot/pre_loader.hpp"
#include "foundation/clock/tick.hpp"
#include "foundation/save/save_keys.hpp"
#include "puzzle/game/game_data.hpp"
#include "screens/hud/tutorial_hint.hpp"

using namespace engine;

namespace {

constexpr float kHintDelay = 1;

/// Brings the run's copy of a saved lesson up to date.
bool IsLearnt(bool& known, const char* key) {
    // Once the flag is true the save is not read again; while it is false each call asks the save,
    // where the default is not learnt.
    if (!known) known = Service<SaveFile>().Load(key, false);
    return known;
}

/// A quick player learns the lesson, or ends the level, before its hint is due.
template <class Show>
void ShowSoon(MainUi& hud, const bool& learnt, Show show) {
    // The flag is held by reference, so the callback sees its value when the delay ends and not
    // the one at the time of the call. It must therefore outlive the timer: the callers pass
    // fields of GameData, not locals.
    const auto showIfStillWanted = [&hud, &learnt, show] {
        if (!learnt && hud.IsPlaying()) show();
    };
    Tick::AddCallback({&hud, showIfStillWanted}, kHintDelay);
}

}  // namespace

void MainUi::UpdateTutorial() {
    // Short-circuiting schedules one unlearnt lesson at a time: with no rotate button and dragging
    // not yet learnt, CheckDragHint returns false, CheckTurnHint is not run and the scroll hint
    // waits too. With the button, turning comes first.
    const bool knowsBoth = PreLoader::abTestsConfig->RotateButton ? CheckTurnHint() && CheckDragHint()
                                                                  : CheckDragHint() && CheckTurnHint();
    if (knowsBoth) CheckScrollHint();
}

bool MainUi::CheckDragHint() {
    bool& learnt = GameData::instance().tutorial_Itemdrag;
    if (IsLearnt(learnt, EDATA::tutorial_ItemDrag)) {
        gameInfo.tutorialItemDragGo->SetActive(false);
    } else {
        ShowSoon(*this, learnt, [this] { gameInfo.tutorialItemDragGo->SetActive(true); });
    }
    return learnt;
}

bool MainUi::CheckTurnHint() {
    bool& learnt = GameData::instance().tutorial_ItemClickOn;
    if (IsLearnt(learnt, EDATA::tutorial_ItemClickOn)) {
        gameInfo.tutorialItemClickOnGo->SetActive(false);
        // The button's holder is hidden along with the hint, since ShowTurnHint may have moved the
        // hint under it.
        gameInfo.tutorialItemClickOnGoButton->SetActive(false);
    } else {
        ShowSoon(*this, learnt, [this] { ShowTurnHint(); });
    }
    return learnt;
}

void MainUi::CheckScrollHint() {
    bool& learnt = GameData::instance().tutorial_Tiaodrag;
    if (IsLearnt(learnt, EDATA::tutorial_Tiaodrag)) {
        gameInfo.tutorialDraggingGo->SetActive(false);
    } else {
        ShowSoon(*this, learnt, [this] { gameInfo.tutorialDraggingGo->SetActive(true); });
    }
}

void MainUi::ShowTurnHint() {
    const bool hasButton = PreLoader::abTestsConfig->RotateButton;
    Object& hint = *gameInfo.tutorialItemClickOnGo;
    hint.SetActive(true);
    if (hasButton) {
        hint.Get<TutorialHint>()->followsItem = false;
        // The new parent goes first, because an anchored position is measured within the parent;
        // zero then puts the hint on its anchor there.
        hint.SetParent(gameInfo.tutorialItemClickOnGoButton);
        hint.SetAnchoredPosition(Vec2(0));
    }
    gameInfo.tutorialItemClickOnGoButton->SetActive(hasButton);
}

void MainUi::HideHints() {
    for (const auto& hint : {gameInfo.tutorialItemDragGo, gameInfo.tutorialItemClickOnGo,
                             gameInfo.tutorialItemClickOnGoButton, gameInfo.tutorialDraggingGo}) {
        hint->SetActive(false);
    }
}
