#pragma once

#include "engine/scene/component.hpp"

#include <optional>
#include <vector>

namespace engine {
class Label;
}

namespace Zarnik::Shop {

class ShopTile;

/// One category on shelves, under a stage that shows the item in focus. A tap on an owned item selects it; one for
/// sale is bought from the stage. `Shop` makes and destroys it.
class ShopScreen : public engine::Component {
public:
    REFLECT(ShopScreen, engine::Component)

    void Buy();
    void Close();

private:
    void OnWake() override;
    void Open(std::optional<int> category);
    void Focus(int item);
    void Refresh();

    engine::Handle<engine::Label> _title;
    engine::Handle<engine::Label> _name;
    engine::Handle<ShopTile> _stage;
    engine::Handle<engine::Object> _shelves;
    engine::Handle<ShopTile> _tileTemplate;
    /// Each plays by itself when it is activated.
    engine::Handle<engine::Object> _arrival;
    engine::Handle<engine::Object> _celebration;
    engine::Handle<engine::Object> _refusal;

    std::vector<engine::Handle<ShopTile>> _tiles;
    int _category = 0;
    int _focus = 0;
};

}  // namespace Zarnik::Shop
