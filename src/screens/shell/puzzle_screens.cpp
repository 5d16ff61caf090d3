#include "screens/shell/puzzle_screens.hpp"

#include "frameworks/screens/ui_frame.hpp"
#include "screens/customers/client_manager.hpp"
#include "screens/shell/inventory_manager.hpp"
#include "screens/shell/level_manager.hpp"

using namespace engine;

DESCRIBE(PuzzleScreens) { INJECTED(_inventoryManager, _levelManager, _uiFrame); }

void PuzzleScreens::StartCustomers() { (*ClientManager::instance)->Init(); }

void PuzzleScreens::DealGoldenItem(SceneData& /*level*/) {}

LevelDifficultyTypes PuzzleScreens::LevelType() const { return _levelManager->currentlevelDifficultyType; }

void PuzzleScreens::AddStar(Vec3 /*worldPosition*/) {}

void PuzzleScreens::ShowMessage(const std::string& /*message*/) {}

void PuzzleScreens::PayCoins(int amount) { _inventoryManager->AddCoins(-amount); }

void PuzzleScreens::OfferCoins() {}
