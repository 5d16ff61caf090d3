#pragma once

#include "playtest/level_player.hpp"
#include "puzzle/item/item_data.hpp"
#include "puzzle/level/scene_data.hpp"
#include "scenarios/scenario.hpp"

namespace playtest {

/// A scenario with the steps of a level's road: starting it, winning it and leaving its end screen.
class PuzzleScenario : public Scenario {
protected:
    using Item = engine::Handle<ItemData>;

    /// Makes it level 1 of the main table, from the next launch on. The table holds only it and its copies.
    void ProvideLevel(std::string_view size, std::initializer_list<std::string> entries, int copies = 1);
    /// Launches the puzzle scene. `flags` are members of `ABTestsConfig`; the player can still be prepared afterwards.
    void LaunchPuzzle(std::string_view flags = {});
    /// Waits until a customer offers a job.
    void WaitForOffer();
    /// Launches without customers and waits until that level is playable. `flags` are more of `ABTestsConfig`.
    void Play(int level = 1, std::string_view flags = {});
    /// Takes the job of the customer on offer, and waits until its level is playable.
    void TakeJob();
    /// Fills the truck by the level's known solution, which ends the level.
    void WinLevel();
    /// Waits for whichever end screen is in use, and takes the plain reward.
    void LeaveEndScreen();

    LevelPlayer Hand() { return LevelPlayer(Game()); }
    /// In the order of creation.
    static Item ItemAt(int index) { return LevelInPlay().itemDataList.at(index); }

    /// The entry of an item that is a full block of that size: on the shelf, or fixed in the truck.
    static std::string Block(int width, int height, int length);
    static std::string FixedBlock(engine::Int3 size, engine::Int3 cell, int spin = 0);
};

}  // namespace playtest
