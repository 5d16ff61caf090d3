#pragma once

#include "packer/catalogue.hpp"

#include <string>
#include <vector>

// The level tables and solutions as they lie among the assets, read without the packer's writer.
namespace packer::committed {

struct Entry {
    const Item* item;
    Cell at;
    int turns;
    bool isSpare = false;
};

struct Step {
    int entry;
    int turns;
    Cell at;
};

struct Level {
    std::string table;
    int id;
    Cell truck;
    int itemCount;
    std::vector<Entry> shelf;
    std::vector<Entry> fixed;
    std::vector<Step> solution;

    std::string Name() const { return table + " " + std::to_string(id); }
};

std::vector<Level> ReadLevels(const Catalogue& catalogue);

// Throws when there is none.
const Item& FindItem(const Catalogue& catalogue, const std::string& name);

}  // namespace packer::committed
