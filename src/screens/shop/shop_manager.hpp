#pragma once

#include "foundation/singletons/singleton_mb.hpp"
#include "publisher/shop/catalogue.hpp"

/// Joins the publisher's shop to the game: it stocks it with the truck skins, and pays from the coin balance.
/// The first one lives for the run and later ones destroy themselves. It reads the flags as it wakes, so it belongs
/// in the scenes after the boot.
class ShopManager : public SingletonMB<ShopManager> {
public:
    REFLECT(ShopManager, SingletonMB<ShopManager>)

private:
    void OnWake() override;

    static engine::Routine SelectDefaultSkin();

    /// The addresses of a `ShopStructureScriptable` and of the catalogue, an `Items`.
    std::string structure;
    std::string itemList;
};
