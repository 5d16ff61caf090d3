/*
 * Writes the coin balance into a label when enabled, at start and after each shop payment; a
 * change of balance from elsewhere waits for the next of these.
 */
#include "screens/shop/shop_coin_counter.hpp"

#include "engine/ui/label.hpp"
#include "foundation/save/progress.hpp"
#include "publisher/shop/shop.hpp"

#include <fmt/core.h>

using Zarnik::Shop::Shop;

DESCRIBE(ShopCoinCounter) { FIELDS(_label); }

void ShopCoinCounter::OnStart() {
    Refresh();
    Shop::paymentSucceeded->Add({this, &ShopCoinCounter::OnPaid});
}

void ShopCoinCounter::OnDestroy() { Shop::paymentSucceeded->Remove({this, &ShopCoinCounter::OnPaid}); }

void ShopCoinCounter::Refresh() { _label->text = fmt::format("{}<sprite index=0>", Progress::Gold()); }
