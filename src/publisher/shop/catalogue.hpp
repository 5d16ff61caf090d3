#pragma once

#include "engine/core/reflect.hpp"

#include <string>
#include <vector>

// What the shop is told by content. `Items` and `ShopStructureScriptable` are assets, read with `LoadRecord`.

namespace Zarnik::Shop {

enum class Label { Common };
ENUM_NAMES(Label, Common)

enum class PaymentType { Coins };
ENUM_NAMES(PaymentType, Coins)

struct ItemConfig {
    /// What the player's ownership is saved under.
    std::string id;
    /// A caption.
    std::string name;
    /// The address of its template.
    std::string preview3D;
    double price = 0;
    /// An item is owned once its amount is the maximum, so one that starts there is a default.
    int baseAmount = 0;
    int maxAmount = 1;
    std::vector<Label> tags;
    RECORD(ItemConfig, id, name, preview3D, price, baseAmount, maxAmount, tags)
};

struct Items {
    std::vector<ItemConfig> items;
    RECORD(Items, items)
};

struct Page {
    PaymentType paymentType = PaymentType::Coins;
    RECORD(Page, paymentType)
};

struct Category {
    /// A caption.
    std::string title;
    Page page;
    RECORD(Category, title, page)
};

struct ShopStructure {
    /// The address of the screen's template.
    std::string screen;
    std::vector<Category> categories;
    RECORD(ShopStructure, screen, categories)
};

struct ShopStructureScriptable {
    ShopStructure shopStructure;
    RECORD(ShopStructureScriptable, shopStructure)
};

}  // namespace Zarnik::Shop
