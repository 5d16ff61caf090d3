/*
 * Builds a tile for each item of one category when the shop asks to show, and turns presses into
 * calls on `Shop`. `_focus` is an index into both `_tiles` and the shop's items, and may rest on
 * an item that is not owned, which the selection cannot. `Refresh` redraws from the shop's state
 * after each change.
 */
#include "publisher/shop/shop_screen.hpp"

#include "engine/scene/templates.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/label.hpp"
#include "publisher/shop/shop.hpp"
#include "publisher/shop/shop_tile.hpp"

using namespace engine;

DESCRIBE(Zarnik::Shop::ShopScreen) {
    FIELDS(_title, _name, _stage, _shelves, _tileTemplate, _arrival, _celebration, _refusal);
    STATE(_category, _focus);
    OPERATIONS(Buy, Close);
}

namespace Zarnik::Shop {

void ShopScreen::OnWake() { Shop::askToShow->Add({this, &ShopScreen::Open}); }

void ShopScreen::Open(std::optional<int> category) {
    // A screen is filled once; a further request would double its tiles.
    if (!_tiles.empty()) return;
    _category = category.value_or(0);
    _title->text = Shop::GetCategory(_category).title;
    for (const Item& item : Shop::GetItems(_category)) {
        const int index = static_cast<int>(_tiles.size());
        Object& tile = _tiles.emplace_back(Instantiate(_tileTemplate, _shelves))->GetObject();
        tile.name = item.config.id;
        tile.Get<Button>()->clicked.Add({this, [this, index] { Focus(index); }});
        if (item.isSelected) _focus = index;
    }
    Refresh();
}

void ShopScreen::Focus(int item) {
    _focus = item;
    Shop::Select(_category, item);
    // Switched off first, so that switching it on is a change even when it was active.
    _arrival->SetActive(false);
    _arrival->SetActive(true);
    Refresh();
}

void ShopScreen::Buy() {
    const PaymentType payment = Shop::GetCategory(_category).page.paymentType;
    // Tested here, so that `askToPay` is not called when the money falls short.
    const bool canAfford = (*Shop::askForCurrency)(payment) >= Shop::GetItems(_category)[_focus].config.price;
    const bool isBought = canAfford && Shop::Buy(_category, _focus);
    // Must come before the answer is shown, because it hides the refusal.
    Refresh();
    const Handle<Object> answer = isBought ? Instantiate(_celebration, _celebration->Parent()) : _refusal;
    answer->SetActive(true);
}

void ShopScreen::Close() { Shop::Hide(); }

void ShopScreen::Refresh() {
    _refusal->SetActive(false);
    const auto items = Shop::GetItems(_category);
    if (items.empty()) return;
    for (int item = 0; item < std::ssize(_tiles); ++item) _tiles[item]->Show(items[item], item == _focus);
    _stage->Show(items[_focus], true);
    _name->text = items[_focus].config.name;
}

}  // namespace Zarnik::Shop
