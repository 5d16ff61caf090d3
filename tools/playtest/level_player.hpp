#pragma once

#include "engine/core/handle.hpp"
#include "playtest/driver.hpp"

class ItemData;
class SceneData;

namespace playtest {

/// The level in play; throws when there is none.
SceneData& LevelInPlay();
/// Whether there is a level and it takes moves.
bool IsLevelPlayable();
/// The cell of the item's corner in the truck's grid.
engine::Int3 CellOf(const ItemData& item);
/// A point of the screen at which a press picks the item, if there is one.
std::optional<engine::Vec2> PickPoint(const ItemData& item);

/// Taps the control that leads furthest towards a level from wherever play has left off, or presses Escape where no
/// control does. What waits for a tap elsewhere comes first: a booster's first-use card, and at home the spot for a
/// piece.
void StepTowardsALevel(Driver& driver);

/// A hand that plays the level under any of the controls. It reads the game to see what its moves did, and changes
/// it only through the pointer. What it cannot do throws `std::runtime_error`.
class LevelPlayer {
public:
    using Item = engine::Handle<ItemData>;

    explicit LevelPlayer(Driver& driver) : _driver(driver) {}

    void WaitUntilPlayable();
    /// Scrolls until the item can be picked, and gives the point that does.
    engine::Vec2 Reach(Item item);
    void Turn(Item item, int taps = 1);
    /// Lifts the item and steers its corner over a column, without letting go.
    void Hold(Item item, int x, int z);
    /// Steers on the item that this hand holds, still without letting go.
    void Steer(Item item, int x, int z);
    /// Holds it there, and drops it.
    void Place(Item item, int x, int z);
    /// Pulls an item out of the truck, back to the shelf.
    void TakeOut(Item item);

    /// Packs up to that many more items by the level's known solution, and says how many it did. It stops early
    /// when the level ends, even in the middle of a move.
    int Solve(int most = std::numeric_limits<int>::max());

private:
    void Lift(Item item);
    void MoveBy(engine::Vec2 pixels);
    void ScrollTowards(Item item);
    void WaitForRest(Item item);

    Driver& _driver;
    engine::Vec2 _pointer{0};
};

}  // namespace playtest
