#pragma once

#include "engine/core/event.hpp"
#include "engine/core/runtime.hpp"
#include "publisher/shop/catalogue.hpp"

#include <map>
#include <optional>
#include <span>

namespace engine {
class Object;
}

namespace Zarnik::Shop {

/// A thing on sale, as the player has it. It lives until the shop is initialised again.
struct Item {
    /// Its template. Throws `AssetError`.
    engine::Handle<engine::Object> Preview3D() const;
    bool IsDefault() const { return config.baseAmount == config.maxAmount; }
    bool IsOwned() const { return amount >= config.maxAmount; }

    ItemConfig config;
    int amount = 0;
    bool isSelected = false;
};

/// The shop package: what is on sale, what the player owns and has selected, and the screen for it. The game keeps
/// the money, and answers `askForCurrency` and `askToPay`. Ownership and selection are in the save file.
class Shop {
public:
    using Links = std::map<int, std::vector<ItemConfig>>;

    /// Where the save holds no selection that the player owns, the category's default is selected.
    static void Initialize(const ShopStructure& structure, const Links& links);
    static bool IsInit();

    /// Without a category it opens at the first.
    static void Show(std::optional<int> category = std::nullopt);
    static void Hide();
    static bool ShopIsShowing();

    /// Null before `Initialize`.
    static const Item* GetSelectedItem(int category);
    /// -1 for what is not the shop's.
    static int GetCategoryIndex(const Item& item);
    static void SetToDefaultItem(int category);

    /// These throw for a category or an item that does not exist.
    static const Category& GetCategory(int category);
    static std::span<const Item> GetItems(int category);
    /// Does nothing for an item that is not owned.
    static void Select(int category, int item);
    /// Asks the game to pay, and selects what was bought. False when it would not, or the item is owned already.
    static bool Buy(int category, int item);

    static inline engine::RunLocal<engine::Delegate<double(PaymentType)>> askForCurrency;
    static inline engine::RunLocal<engine::Delegate<bool(PaymentType, double price)>> askToPay;
    static inline engine::RunLocal<engine::Event<std::optional<int>>> askToShow;
    static inline engine::RunLocal<engine::Event<>> onHide;
    static inline engine::RunLocal<engine::Event<const Page&>> paymentSucceeded;
    static inline engine::RunLocal<engine::Event<const Item&, bool>> selectionChanged;
};

}  // namespace Zarnik::Shop
