#pragma once

#include "engine/scene/object.hpp"
#include "engine/ui/controls/slider.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "screens/rewards/gamified_rv.hpp"
#include "screens/rewards/rv_button.hpp"

// What the HUD refers to in each of its panels.

/// Shown for as long as the scene is.
struct MainUiStartInfo {
    engine::Handle<engine::Object> rootGo;

    RECORD(MainUiStartInfo, rootGo)
};

/// Shown while a level is played.
struct MainUiGameInfo {
    engine::Handle<engine::Object> rootGo;
    engine::Handle<engine::Label> levelText;
    engine::Handle<engine::Label> goldText;
    /// The reset button.
    engine::Handle<engine::Object> brushxinBtn;
    /// The shelf's scroll position.
    engine::Handle<engine::Slider> slider;
    engine::Handle<engine::Image> progressBar;
    /// The share of the truck filled, written on the bar.
    engine::Handle<engine::Label> progressText;
    engine::Handle<engine::Object> nextBtn;
    engine::Handle<RVButton> skipBtn;
    /// The undo button.
    engine::Handle<engine::Object> chehuiItemBtn;
    /// The hints: drag an item; turn one; where that hint goes when there is a rotate button; scroll the shelf.
    engine::Handle<engine::Object> tutorialItemDragGo;
    engine::Handle<engine::Object> tutorialItemClickOnGo;
    engine::Handle<engine::Object> tutorialItemClickOnGoButton;
    engine::Handle<engine::Object> tutorialDraggingGo;
    /// The over-the-roof warning.
    engine::Handle<engine::Object> carRoofShengyin;
    /// The template of the coin popup, with a label named "count".
    engine::Handle<engine::Object> addGoldModel;
    engine::Handle<engine::Label> encouragementText;
    /// Said over an item that went back to the shelf by itself.
    engine::Handle<engine::Object> backOnShelfWord;

    RECORD(MainUiGameInfo, rootGo, levelText, goldText, brushxinBtn, slider, progressBar, progressText, nextBtn,
           skipBtn, chehuiItemBtn, tutorialItemDragGo, tutorialItemClickOnGo, tutorialItemClickOnGoButton,
           tutorialDraggingGo, carRoofShengyin, addGoldModel, encouragementText, backOnShelfWord)
};

/// Shown when a level is lost.
struct MainUiDieInfo {
    engine::Handle<engine::Object> rootGo;
    /// The backdrop and the button; a tap on either restarts at once.
    engine::Handle<engine::Object> diGo;
    engine::Handle<engine::Object> chongxinStart;

    RECORD(MainUiDieInfo, rootGo, diGo, chongxinStart)
};

/// Either of the two screens that count a won level's reward.
struct MainUiEndGameInfo {
    engine::Handle<engine::Object> rootGo;
    /// The continue button.
    engine::Handle<engine::Object> btnGo;
    engine::Handle<engine::Label> goldText;
    engine::Handle<engine::Image> progressBar;
    engine::Handle<engine::Label> progressBarText;
    /// On the new screen only.
    engine::Handle<engine::Label> progressStateText;
    /// What comes in, in turn: the title, the result, and the block with the continue button.
    engine::Handle<engine::Object> go1;
    engine::Handle<engine::Object> go2;
    engine::Handle<engine::Object> go3;
    /// On the new screen only.
    engine::Handle<GamifiedRV> GamifiedRv;

    RECORD(MainUiEndGameInfo, rootGo, btnGo, goldText, progressBar, progressBarText, progressStateText, go1, go2, go3,
           GamifiedRv)
};
