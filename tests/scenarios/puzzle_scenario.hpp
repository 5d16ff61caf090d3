#pragma once

#include "playtest/level_player.hpp"
#include "puzzle/item/item_data.hpp"
#include "puzzle/level/scene_data.hpp"
#include "scenarios/scenario.hpp"

namespace playtest {

/// A scenario that goes straight into a level, without customers.
class PuzzleScenario : public Scenario {
protected:
    using Item = engine::Handle<ItemData>;

    /// Makes level 1 the only one of the main table, from the next launch on.
    void ProvideLevel(std::string_view size, std::initializer_list<std::string> entries);
    /// Launches at that level and waits until it is playable. `flags` are more members of `ABTestsConfig`.
    void Play(int level = 1, std::string_view flags = {});

    LevelPlayer Hand() { return LevelPlayer(Game()); }
    /// In the order of creation.
    static Item ItemAt(int index) { return LevelInPlay().itemDataList.at(index); }

    /// The entry of an item that is a full block of that size: on the shelf, or fixed in the truck.
    static std::string Block(int width, int height, int length);
    static std::string FixedBlock(engine::Int3 size, engine::Int3 cell, int spin = 0);
};

}  // namespace playtest
