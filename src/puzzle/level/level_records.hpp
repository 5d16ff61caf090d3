#pragma once

#include "engine/core/math.hpp"
#include "foundation/tables/json_manager.hpp"

// The rows of the level-design tables, and the texts inside them. Member names are the stored keys.

struct ItemConfigInfoJsonData : JsonBaseData {
    /// Its number of cubes.
    int count = 0;
    /// Of its template, under the content folder.
    std::string path;
    int width = 0;
    int hight = 0;
    int length = 0;
    std::string typeShape;

    RECORD(ItemConfigInfoJsonData, id, count, path, width, hight, length, typeShape)
};

struct LevelInfoJsonData : JsonBaseData {
    /// The truck's size, as "X_Y_Z".
    std::string car;
    /// What the customer's card shows.
    int itemCount = 0;
    /// `LevelEntry` texts, joined by commas.
    std::string item;

    RECORD(LevelInfoJsonData, id, car, itemCount, item)
};

struct SimpleOnboardingLevelInfoJsonData : LevelInfoJsonData {
    RECORD(SimpleOnboardingLevelInfoJsonData, id, car, itemCount, item)
};

struct HardOnboardingLevelInfoJsonData : LevelInfoJsonData {
    RECORD(HardOnboardingLevelInfoJsonData, id, car, itemCount, item)
};

struct CarVarietyLevelData : LevelInfoJsonData {
    RECORD(CarVarietyLevelData, id, car, itemCount, item)
};

/// A generated level as the save file caches it; its id is empty.
using LevelInfoAAA = LevelInfoJsonData;

/// One item of a level: "id_x_y_z_spin_fixed". The cell and the turn matter only when it is fixed in the truck.
struct LevelEntry {
    /// Nothing unless it has an id and five whole numbers.
    static std::optional<LevelEntry> Parse(std::string_view text);
    std::string ToString() const;

    /// The last number: a fixed item stands in the truck from the start, and a spare waits on the shelf like any other
    /// but lies beyond the load, which fills the truck without it. The customers' card counts the spares too.
    static constexpr int kFixed = 1;
    static constexpr int kSpare = 2;

    std::string id;
    engine::Int3 cell{0};
    int spin = 0;
    int fixed = 0;
};

/// Reads "X_Y_Z". Nothing unless a truck of that size exists.
std::optional<engine::Int3> ParseTruckSize(std::string_view text);
std::string TruckSizeText(engine::Int3 size);

/// The fields between the separators, empty ones included.
std::vector<std::string> SplitText(std::string_view text, char separator);
