#pragma once

#include "engine/core/reflect.hpp"

/// What the puzzle and its screens tell each other through the `EventCenter`, with the arguments of each.
enum class EGameEvent {
    Scene_Clearance,         ///< the level is won
    Scene_RoundEnd,          ///< the level is lost
    GameInfoSlider,          ///< float: the shelf's scroll position
    UpdateUiProgressBar,     ///< bool can finish, float fill ratio, bool over the roof, Handle<ItemData> just rewarded
    UpdateGameInfoLevel,     ///< a level was loaded, or coins were spent
    GameData_DelayInit,      ///< all items of the level exist
    Update_Tutorial,         ///< a tutorial step may be done
    Input_IsCanHandleInput,  ///< bool: whether touches may act
    SceneLoadComplete,
    ClientSelected,    ///< a customer's level is loading
    Item_BackOnShelf,  ///< Handle<ItemData>: pulled out of the truck in the hand, it went back to the shelf by itself
};
ENUM_NAMES(EGameEvent, Scene_Clearance, Scene_RoundEnd, GameInfoSlider, UpdateUiProgressBar, UpdateGameInfoLevel,
           GameData_DelayInit, Update_Tutorial, Input_IsCanHandleInput, SceneLoadComplete, ClientSelected,
           Item_BackOnShelf)
