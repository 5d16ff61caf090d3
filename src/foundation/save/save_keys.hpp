#pragma once

/// The keys of the save file.
namespace EDATA {

/// The number of the next level to play; 1 at first.
inline constexpr const char* Level = "Level";
/// The level counter that the HUD shows; 1 at first.
inline constexpr const char* CompleteLevel = "CompleteLevel";
/// Followed by a level's id: that level as it was generated.
inline constexpr const char* LevelConfig = "LevelConfig";
/// The coin balance.
inline constexpr const char* Gold = "Gold";
/// Coins that a won level earned, saved with its advance, and that no screen has paid into the balance yet.
inline constexpr const char* GoldOwed = "GoldOwed";
/// Whether the player has learnt to drag an item, to turn one, and to scroll the shelf.
inline constexpr const char* tutorial_ItemDrag = "tutorial_ItemDrag";
inline constexpr const char* tutorial_ItemClickOn = "tutorial_ItemClickOn";
inline constexpr const char* tutorial_Tiaodrag = "tutorial_Tiaodrag";

}  // namespace EDATA
