#pragma once

#include "engine/scene/component.hpp"

#include <optional>
#include <vector>

/// Opens the skin shop. As it starts it hides for good if the flags do not offer the shop where it is placed.
/// Otherwise it comes and goes with the customer screen or, where there is none, makes way for the shop.
class ShopButton : public engine::Component {
public:
    REFLECT(ShopButton, engine::Component)

    void OnClick();

private:
    void OnStart() override;
    void OnDestroy() override;

    bool IsOffered() const;
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    void OnShopShown(std::optional<int> /*category*/) { Hide(); }
    void SetShown(bool shown);

    /// Hidden and shown with it.
    std::vector<engine::Handle<engine::Object>> ItemsToDeacivate;
    /// It is on the meta flow's menu, all of which then makes way for the shop.
    bool IsOnCasualScreen = false;
    /// It is on the newer customer card.
    bool IsOnClientScreen = false;
};
