#pragma once

/// The counters of the save file. Whatever is stored, a level reads as 1 or more, and no sum overflows.
namespace Progress {

int Level();
void SetLevel(int level);
int CompleteLevel();
void SetCompleteLevel(int level);
/// "Level" is the progress that the map, the boosters and the gifts go by, and the counter only shows it. A counter
/// left behind, by a damaged save say, is brought up to it and logged; the level is never taken back, since its
/// rewards have been paid.
void BringCounterInLine();
int Gold();
/// A negative amount spends; the caller checks the balance.
void AddGold(int amount);

/// A reward is owed from the frame of the move that earns it until a screen pays it, so that a quit in between loses
/// nothing and pays nothing twice. The start pays what no screen did.
int GoldOwed();
void OweGold(int amount);
/// Moves all that is owed into the balance, and gives the amount.
int PayGoldOwed();

}  // namespace Progress
