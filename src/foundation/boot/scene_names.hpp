/*
 * Holds the names by which scenes are loaded, such as by PreLoader.
 */
#pragma once

namespace SceneNames {

inline constexpr const char* kBoot = "Boot";
inline constexpr const char* kPuzzle = "mainScene";
inline constexpr const char* kMenu = "MainMenu";
inline constexpr const char* kHome = "HomeDecoration";

}  // namespace SceneNames
