/*
 * Keeps the items, the selection and the open screen in one `State` service, and writes purchases
 * and selections to the save file. `Initialize` builds the items from the catalogue and the save;
 * from then on each change of selection goes through `SelectWhere`. A purchase is put to the game,
 * saved, selected and announced, in that order.
 */
#include "publisher/shop/shop.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/stores.hpp"
#include "engine/scene/templates.hpp"

#include <algorithm>

using namespace engine;

namespace Zarnik::Shop {
namespace {

struct State {
    bool isInit = false;
    ShopStructure structure;
    // An item's address is its identity here, so these vectors must not grow or shrink between two
    // calls of `Initialize`.
    std::map<int, std::vector<Item>> items;
    Handle<Object> screen;
};

std::string AmountKey(const ItemConfig& item) { return "Shop.Amount." + item.id; }

std::string SelectionKey(int category) { return fmt::format("Shop.Selected.{}", category); }

std::vector<Item> LoadItems(int category, const std::vector<ItemConfig>& configs) {
    const auto& save = Service<SaveFile>();
    const auto selected = save.Load<std::string>(SelectionKey(category));
    std::vector<Item> items;
    for (const ItemConfig& config : configs) {
        // A saved amount below the base is raised to it, so a default stays owned: with base 1 and
        // maximum 1, a saved 0 gives 1.
        Item& item = items.emplace_back(Item{config, std::max(config.baseAmount, save.Load<int>(AmountKey(config)))});
        item.isSelected = item.IsOwned() && config.id == selected;
    }
    // Reached when the saved id is unknown or its item is not owned. Each default is marked, and a
    // category without one has nothing selected.
    if (std::ranges::none_of(items, &Item::isSelected)) {
        for (Item& item : items) item.isSelected = item.IsDefault();
    }
    return items;
}

void SelectWhere(int category, FunctionRef<bool(const Item&)> isChosen) {
    std::vector<const Item*> changed;
    for (Item& item : Service<State>().items.at(category)) {
        // Items that keep their state are neither saved nor announced, so choosing the selected
        // item again does nothing.
        if (item.isSelected == isChosen(item)) continue;
        item.isSelected = !item.isSelected;
        if (item.isSelected) Service<SaveFile>().Save(SelectionKey(category), item.config.id);
        changed.push_back(&item);
    }
    // Only now, so that a handler finds the selection whole.
    for (const Item* item : changed) Shop::selectionChanged->Raise(*item, item->isSelected);
}

}  // namespace

Handle<Object> Item::Preview3D() const { return LoadTemplate(config.preview3D); }

void Shop::Initialize(const ShopStructure& structure, const Links& links) {
    auto& state = Service<State>();
    state.structure = structure;
    state.items.clear();
    for (const auto& [category, configs] : links) state.items[category] = LoadItems(category, configs);
    state.isInit = true;
}

bool Shop::IsInit() { return Service<State>().isInit; }

void Shop::Show(std::optional<int> category) {
    if (!IsInit() || ShopIsShowing()) return;
    auto& state = Service<State>();
    // The screen adds its listener to `askToShow` when it wakes, so it has to exist before the
    // event is raised.
    state.screen = Instantiate(state.structure.screen);
    askToShow->Raise(category);
}

void Shop::Hide() {
    if (!ShopIsShowing()) return;
    // The handle is emptied first, so `ShopIsShowing` is already false for whoever handles
    // `onHide`.
    std::exchange(Service<State>().screen, nullptr)->Destroy();
    onHide->Raise();
}

bool Shop::ShopIsShowing() { return static_cast<bool>(Service<State>().screen); }

const Item* Shop::GetSelectedItem(int category) {
    if (!Service<State>().items.contains(category)) return nullptr;
    const auto items = GetItems(category);
    const auto selected = std::ranges::find_if(items, &Item::isSelected);
    return selected != items.end() ? &*selected : nullptr;
}

int Shop::GetCategoryIndex(const Item& item) {
    for (const auto& [category, items] : Service<State>().items) {
        // Compared by address, so a copy of an item gives -1.
        if (std::ranges::any_of(items, [&](const Item& own) { return &own == &item; })) return category;
    }
    return -1;
}

void Shop::SetToDefaultItem(int category) {
    if (IsInit()) SelectWhere(category, [](const Item& item) { return item.IsDefault(); });
}

const Category& Shop::GetCategory(int category) { return Service<State>().structure.categories.at(category); }

std::span<const Item> Shop::GetItems(int category) { return Service<State>().items.at(category); }

void Shop::Select(int category, int item) {
    const Item& chosen = Service<State>().items.at(category).at(item);
    if (chosen.IsOwned()) SelectWhere(category, [&](const Item& other) { return &other == &chosen; });
}

bool Shop::Buy(int category, int item) {
    Item& wanted = Service<State>().items.at(category).at(item);
    const Page& page = GetCategory(category).page;
    // Ownership is tested first, so that the game is never asked to pay for an owned item.
    if (wanted.IsOwned() || !(*askToPay)(page.paymentType, wanted.config.price)) return false;
    Service<SaveFile>().Save(AmountKey(wanted.config), ++wanted.amount);
    // With a maximum of 3 and a base of 0, the first two purchases leave the selection alone, as
    // the item is owned only at 3.
    Select(category, item);
    paymentSucceeded->Raise(page);
    return true;
}

}  // namespace Zarnik::Shop
