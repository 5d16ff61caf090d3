#pragma once

#include "packer/level.hpp"

#include <string_view>
#include <vector>

namespace packer {

inline constexpr std::string_view kMainTable = "LevelInfoJsonData";
inline constexpr std::string_view kSimpleOnboardingTable = "SimpleOnboardingLevelInfoJsonData";
inline constexpr std::string_view kHardOnboardingTable = "HardOnboardingLevelInfoJsonData";
inline constexpr std::string_view kVarietyTable = "CarVarietyLevelData";
inline constexpr std::string_view kTables[] = {kMainTable, kSimpleOnboardingTable, kHardOnboardingTable, kVarietyTable};

// Every level of the game, table by table. This is where the difficulty curve is set.
std::vector<Plan> AllPlans();

}  // namespace packer
