/*
 * Fills a tile's widgets from one item and switches each state mark on or off, so one tile can be
 * shown again for another item or state.
 */
#include "publisher/shop/shop_tile.hpp"

#include "engine/scene/object.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/model_view.hpp"
#include "publisher/shop/shop.hpp"

#include <fmt/core.h>

DESCRIBE(Zarnik::Shop::ShopTile) { FIELDS(_preview, _price, _forSale, _selected, _owned, _focus); }

namespace Zarnik::Shop {

void ShopTile::Show(const Item& item, bool hasFocus) {
    _preview->subject = item.Preview3D();
    _price->text = fmt::format("{} <sprite index=0>", item.config.price);
    // An owned item that is not selected shows `_owned`; once selected, it shows `_selected`
    // instead.
    _forSale->SetActive(!item.IsOwned());
    _selected->SetActive(item.isSelected);
    if (_owned) _owned->SetActive(item.IsOwned() && !item.isSelected);
    if (_focus) _focus->SetActive(hasFocus);
}

}  // namespace Zarnik::Shop
