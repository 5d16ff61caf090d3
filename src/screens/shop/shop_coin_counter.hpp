#pragma once

#include "engine/scene/component.hpp"

namespace engine {
class Label;
}
namespace Zarnik::Shop {
struct Page;
}

/// Shows the coin balance, as of when it appeared or the shop was last paid.
class ShopCoinCounter : public engine::Component {
public:
    REFLECT(ShopCoinCounter, engine::Component)

private:
    void OnEnable() override { Refresh(); }
    void OnStart() override;
    void OnDestroy() override;

    void OnPaid(const Zarnik::Shop::Page& /*page*/) { Refresh(); }
    void Refresh();

    engine::Handle<engine::Label> _label;
};
