#pragma once

#include "foundation/singletons/singleton.hpp"

/// The play state of the run. Nothing here is saved.
class GameData : public Singleton<GameData> {
public:
    REFLECT(GameData, Singleton<GameData>)

    /// Saves one of the tutorial keys of `EDATA` as done, and tells the HUD.
    static void CompleteTutorial(const char* key);

    /// The level that was asked for; `SceneData::sceneId` is the record that serves it.
    int levelId = 0;
    int nbAdsInLevel = 0;
    /// Turns by tap since the app started.
    int nbItemRotations = 0;

    /// The saved tutorial keys, as the HUD last read them: dragging, turning, and scrolling the shelf.
    bool tutorial_Itemdrag = false;
    bool tutorial_ItemClickOn = false;
    bool tutorial_Tiaodrag = false;
};
