/*
 * Decides once, at start, whether the shop button stays, then ties its visibility to one of two
 * pairs of events. All showing and hiding ends in SetShown, which switches the button and its
 * listed items together. The subscriptions last until OnDestroy, so a hidden button can still be
 * shown again.
 */
#include "screens/shop/shop_button.hpp"

#include "foundation/boot/pre_loader.hpp"
#include "publisher/shop/shop.hpp"
#include "screens/customers/client_manager.hpp"

using namespace engine;
using Zarnik::Shop::Shop;

namespace {

Handle<Object> TopmostAncestor(Handle<Object> object) {
    while (object->Parent()) object = object->Parent();
    return object;
}

}  // namespace

DESCRIBE(ShopButton) {
    FIELDS(ItemsToDeacivate, IsOnCasualScreen, IsOnClientScreen);
    OPERATIONS(OnClick);
}

bool ShopButton::IsOffered() const {
    const ABTestsConfig& flags = *PreLoader::abTestsConfig;
    if (!flags.UseShop) return false;
    if (IsOnCasualScreen) return true;
    // With UseShop and ClientFeatureUIReTake on and GameMeta off, only a button marked
    // IsOnClientScreen passes.
    return !flags.GameMeta && (IsOnClientScreen || !flags.ClientFeatureUIReTake);
}

void ShopButton::OnStart() {
    if (!IsOffered()) {
        GetObject().SetActive(false);
        return;
    }
    // The root of the button's own hierarchy joins the list, so the whole menu goes with it.
    if (IsOnCasualScreen) ItemsToDeacivate.push_back(TopmostAncestor(&GetObject()));

    // Without the flag, the scene's customer screen still exists now but is about to destroy itself.
    if (PreLoader::abTestsConfig->ClientFeature && *ClientManager::instance) {
        ClientManager::OnShowClients->Add({this, &ShopButton::Show});
        ClientManager::OnHideClients->Add({this, &ShopButton::Hide});
    } else {
        Shop::askToShow->Add({this, &ShopButton::OnShopShown});
        Shop::onHide->Add({this, &ShopButton::Show});
    }
}

void ShopButton::OnDestroy() {
    // Removes both pairs, whichever was added, as the choice made at start is not stored.
    ClientManager::OnShowClients->Remove({this, &ShopButton::Show});
    ClientManager::OnHideClients->Remove({this, &ShopButton::Hide});
    Shop::askToShow->Remove({this, &ShopButton::OnShopShown});
    Shop::onHide->Remove({this, &ShopButton::Show});
}

void ShopButton::OnClick() { Shop::Show(); }

void ShopButton::SetShown(bool shown) {
    GetObject().SetActive(shown);
    for (const Handle<Object>& item : ItemsToDeacivate) item->SetActive(shown);
}
