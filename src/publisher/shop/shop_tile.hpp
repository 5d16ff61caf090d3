#pragma once

#include "engine/scene/component.hpp"

namespace engine {
class Label;
class ModelView;
}  // namespace engine

namespace Zarnik::Shop {

struct Item;

/// Shows one item: on the shelves, and large on the stage. Each part is active only in its state.
class ShopTile : public engine::Component {
public:
    REFLECT(ShopTile, engine::Component)

    void Show(const Item& item, bool hasFocus);

private:
    engine::Handle<engine::ModelView> _preview;
    engine::Handle<engine::Label> _price;
    engine::Handle<engine::Object> _forSale;
    engine::Handle<engine::Object> _selected;
    /// The stage has neither of these.
    engine::Handle<engine::Object> _owned;
    engine::Handle<engine::Object> _focus;
};

}  // namespace Zarnik::Shop
