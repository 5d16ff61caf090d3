/*
 * Fills the shop with skins and answers its questions about money from the saved gold. Waking does
 * the whole set-up: it loads both records, initializes the shop, then installs Balance and Pay as
 * its handlers. Both ignore the payment type, so each price is in gold.
 */
#include "screens/shop/shop_manager.hpp"

#include "engine/scene/templates.hpp"
#include "foundation/boot/pre_loader.hpp"
#include "foundation/events/event_center.hpp"
#include "foundation/save/progress.hpp"
#include "publisher/shop/shop.hpp"

#include <algorithm>

using namespace engine;
using namespace Zarnik::Shop;

namespace {

constexpr int kSkinCategory = 0;

double Balance(PaymentType /*type*/) { return Progress::Gold(); }

bool Pay(PaymentType /*type*/, double price) {
    const int balance = Progress::Gold();
    if (price > balance) return false;
    // AddGold takes a difference: balance 500 and price 120 give 380 - 500 = -120.
    Progress::AddGold(static_cast<int>(balance - price) - balance);
    EventCenter::Broadcast(EGameEvent::UpdateGameInfoLevel);
    return true;
}

}  // namespace

DESCRIBE(ShopManager) { FIELDS(structure, itemList); }

void ShopManager::OnWake() {
    if (Instance().Get() != this) {
        // A duplicate leaves here, before it could initialize the shop again.
        GetObject().Destroy();
        return;
    }
    std::vector<ItemConfig> skins = LoadRecord<Items>(itemList).items;
    // Only skins tagged Common stay.
    std::erase_if(
        skins, [](const ItemConfig& item) { return std::ranges::count(item.tags, Zarnik::Shop::Label::Common) == 0; });
    Shop::Initialize(LoadRecord<ShopStructureScriptable>(structure).shopStructure, {{kSkinCategory, skins}});

    GetObject().KeepAcrossScenes();
    // Both end with this component.
    *Shop::askForCurrency = {this, &Balance};
    *Shop::askToPay = {this, &Pay};
    if (!PreLoader::abTestsConfig->UseShop) StartRoutine(SelectDefaultSkin());
}

Routine ShopManager::SelectDefaultSkin() {
    co_await Until(&Shop::IsInit);
    Shop::SetToDefaultItem(kSkinCategory);
}
