#pragma once

#include "foundation/clock/date_time.hpp"
#include "foundation/save/data_framework.hpp"

class DataInspector;

/// The meta-game's save record, one for the run. Every setter saves it at once unless it says otherwise, and
/// throws for an index out of range. The field names are the stored keys.
class GameDataMeta : public Ostrel::DataFramework::BaseData {
public:
    REFLECT(GameDataMeta, Ostrel::DataFramework::BaseData)

    static constexpr int kFurniturePerRoom = 12;
    static constexpr int kRoomsPerHome = 4;
    static constexpr int kHomeDesigns = 2;
    static constexpr int kVariants = 3;
    /// For `SetHomeDecoVars`.
    static constexpr int kKeepFurniture = -2;
    static constexpr int kKeep = -1;

    void AdvanceLevel();
    /// The balance is the save file's "Gold"; `coins` only sums what passed through here.
    void AddCoins(int amount);
    int GetCoins() const;
    void AddStars(int amount);
    /// `type` is 1, 2 or 3.
    void AddBoosters(int type, int amount);

    int GetMaxLives() const { return maxLives; }
    int GetCurrentLives() const { return currentLives; }
    void AddLives(int val);
    DateTime GetDateWhenNeededAlife() const { return dateWhenNeededAlife; }
    void SetDateWhenNeededAlife(DateTime val);

    int GetLeaderBoardPastRank() const { return pastRank; }
    void SaveLeaderBoardRank(int rank);
    int GetLeaderBoardScore() const { return leaderboardScore; }
    void SaveLeaderBoardScore(int score);

    /// An invalid value is logged and leaves its field.
    void SetHomeDecoVars(int furniture, int room, int home);
    int GetCurrentFurniture() const { return furnitureCurrentIndex; }
    int GetCurrentRoom() const { return roomCurrentIndex; }
    /// The number of homes completed, or without `actuall` the design that the present one uses.
    int GetCurrentHome(bool actuall) const { return actuall ? homeCurrentIndex : homeCurrentIndex % kHomeDesigns; }
    /// Nothing is placed yet in a home of the first design: the moment at which the game takes the player home.
    bool IsAtStartOfHome() const {
        return furnitureCurrentIndex == -1 && roomCurrentIndex == 0 && GetCurrentHome(false) == 0;
    }
    void ResetIncomeTime();
    DateTime GetIncomeTime() const { return lastusageTime; }
    /// -1, with an error in the log, past the last slot.
    int GetFurniturePos(int index) const;
    void SetFurniturePos(int furnitureIndex, int posIndex);
    /// Does not save.
    void ClearFurniturePos();
    void EditAvailableFurniture(int value);
    int GetAvailableFurniture() const { return availableFurniture; }
    bool CheckIfHavePet() const { return petBought; }
    void SetPetFlag(bool flag);
    void ResetCustomizablesInRoom();
    /// Does not save.
    void UnlockCustomizable(int index);
    void ChangeCurrentCustomizable(int index);

    /// Not the level in play: that is `Progress::Level`.
    int currentlevel = 1;
    int coins = 0;
    int stars = 0;
    int booster1Count = 0;
    int booster2Count = 0;
    int booster3Count = 0;
    int maxLives = 5;
    int currentLives = 5;
    /// The moment from which the next life is counted.
    DateTime dateWhenNeededAlife;
    int pastRank = 17023;
    int leaderboardScore = 0;
    /// The last furniture placed in the room; -1 for none.
    int furnitureCurrentIndex = -1;
    int roomCurrentIndex = 0;
    int homeCurrentIndex = 0;
    /// For each furniture of the room, the placeholder that it stands on.
    std::vector<int> furniturePositions = std::vector<int>(kFurniturePerRoom);
    /// The start of the income period, in local time.
    DateTime lastusageTime;
    /// Packages waiting to be opened.
    int availableFurniture = 0;
    bool petBought = false;
    /// Which variants of the room's customisable furniture are unlocked, and which is chosen.
    std::vector<bool> unlockedCustomizanlesInRoom = std::vector<bool>(kVariants);
    int currentCustomizable = 0;

private:
    void OnLoaded() override;
    void OnSaved() override;
    void BringIntoRange();

    engine::Handle<DataInspector> _dataInspetcor;
};
