#pragma once

/// The counters of the save file. Whatever is stored, a level reads as 1 or more, and no sum overflows.
namespace Progress {

int Level();
void SetLevel(int level);
int CompleteLevel();
void SetCompleteLevel(int level);
int Gold();
/// A negative amount spends; the caller checks the balance.
void AddGold(int amount);

}  // namespace Progress
