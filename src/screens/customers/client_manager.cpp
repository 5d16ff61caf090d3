/*
 * Decides which customer is on offer and what a skip or a choice costs. A skip uses up a free one
 * or goes through an ad, and then the next customer is drawn and passed to the card. A choice,
 * after an ad if it is a VIP, renews the skips, loads the customer's level and hides the screen.
 * Switching the object on or off also raises the show and hide events, through which others follow
 * the screen. `Init` has to come before any skip or choice, since it sets the counters.
 */
#include "screens/customers/client_manager.hpp"

#include "engine/core/random.hpp"
#include "engine/platform/stores.hpp"
#include "engine/ui/canvas_group.hpp"
#include "foundation/boot/pre_loader.hpp"
#include "foundation/events/event_center.hpp"
#include "publisher/brelkit.hpp"
#include "publisher/shop/shop.hpp"
#include "puzzle/level/gameplay_controller.hpp"
#include "screens/customers/client_ads.hpp"
#include "screens/customers/client_request.hpp"
#include "screens/home/golden_item_manager.hpp"

#include <algorithm>

using namespace engine;
using Zarnik::Shop::Shop;

namespace {

constexpr const char* kVipOddsKey = "CURRENT_ODD_VIP";

}  // namespace

DESCRIBE(ClientManager) {
    FIELDS(m_oddToVIP, m_clientRequest);
    STATE(m_currentClient, m_numberSkipBeforeRV, m_currentSkip, m_currentOddVIP, m_hasSkipedVIP, m_firstLaunch,
          m_isInit);
    OPERATIONS(SkipClient, SelectClient);
}

void ClientManager::OnWake() {
    *instance = this;
    Shop::askToShow->Add({this, &ClientManager::OnShopShown});
    Shop::onHide->Add({this, &ClientManager::OnShopHidden});
}

void ClientManager::OnStart() {
    // `Init` may have run before the first start; without this test the screen that it has just
    // shown would be hidden again.
    if (m_isInit) return;
    GetObject().SetActive(false);
    GetObject().Get<CanvasGroup>()->alpha = 0;
}

void ClientManager::OnEnable() {
    OnShowClients->Raise();
    Brelkit::ShowCrossPromo();
}

void ClientManager::OnDisable() {
    OnHideClients->Raise();
    Brelkit::HideCrossPromo();
}

void ClientManager::OnDestroy() {
    Shop::askToShow->Remove({this, &ClientManager::OnShopShown});
    Shop::onHide->Remove({this, &ClientManager::OnShopHidden});
}

void ClientManager::OnShopShown(std::optional<int> /*category*/) { GetObject().SetActive(false); }

void ClientManager::OnShopHidden() { GetObject().SetActive(true); }

void ClientManager::Init() {
    const ABTestsConfig& flags = *PreLoader::abTestsConfig;
    if (!flags.ClientFeature) {
        GetObject().Destroy();
        return;
    }
    m_firstLaunch = true;
    GetObject().Get<CanvasGroup>()->alpha = 1;
    m_currentOddVIP = m_oddToVIP;
    m_numberSkipBeforeRV = flags.ClientSkipRV;
    m_currentSkip = flags.ClientSkipRV;
    m_hasSkipedVIP = false;

    // The first customer is drawn as an ordinary one, without a roll for a VIP.
    NextClient(false);
    GetObject().SetActive(true);
    m_isInit = true;
    // The meta flow loads the scene anew for each level, so there the odds must outlive it.
    if (flags.GameMeta) {
        // A stored value is forced into range: with first odds of 10, a 0 becomes 1 and a 25
        // becomes 10. `std::clamp` needs `m_oddToVIP` to be at least 1.
        m_currentOddVIP = std::clamp(Service<Preferences>().GetInt(kVipOddsKey, m_oddToVIP), 1, m_oddToVIP);
    }
}

void ClientManager::ShowClientSelection(bool show) {
    GetObject().SetActive(show);
    NextClient();
}

void ClientManager::SkipClient() {
    if (m_currentSkip > 0) {
        // Counted down before the next customer is drawn, because the draw reads it: taking the
        // last free skip leaves 0, so the next card already shows the ad icon and cannot be a VIP.
        --m_currentSkip;
        AskForNexClient();
    } else {
        // The count stays at 0, so each further skip costs an ad too, until a level is chosen.
        ClientAds::Show(ClientAds::kSkip, {this, &ClientManager::AskForNexClient});
    }
}

void ClientManager::SelectClient() {
    if (m_currentClient.IsVIP) {
        ClientAds::Show(ClientAds::kVip, {this, &ClientManager::LoadScene});
    } else {
        LoadScene();
    }
}

void ClientManager::AskForNexClient() {
    // Must be set before `NextClient`, which then offers no further VIP until a level has been
    // chosen.
    if (m_currentClient.IsVIP) m_hasSkipedVIP = true;
    NextClient();
}

void ClientManager::NextClient() {
    // A VIP's job is paid for with an ad, so there is no VIP without one ready. With odds of 10
    // the roll wins on one number in ten; with odds of 1 it wins each time.
    const bool isLucky = ClientAds::IsReady() && Service<Random>().Range(0, m_currentOddVIP) == 0;
    NextClient(isLucky && m_currentSkip >= 1 && !m_hasSkipedVIP);
}

void ClientManager::NextClient(bool isVip) {
    const ABTestsConfig& flags = *PreLoader::abTestsConfig;
    m_currentClient = DrawClient(isVip);
    if (flags.HouseBuildMeta && !flags.GameMeta) {
        GoldenItemManager& golden = *GoldenItemManager::sharedInstance();
        if (golden.inGameCheckForGoldenItemRv) golden.ShowGetMissedItemRvWindow();
        golden.SwitchInGameHomeButton(true);
        // May replace the customer just drawn, so it has to come before the card is filled in.
        RestoreOrSaveClient(m_currentClient);
    }
    m_clientRequest->GoToNext(m_currentClient);
    m_clientRequest->ShowRvForSkip(m_currentSkip <= 0);
}

void ClientManager::LoadScene() {
    m_hasSkipedVIP = false;
    m_currentSkip = m_numberSkipBeforeRV;
    // An ordinary choice makes a VIP likelier and a VIP's sets the odds back. From 10, nine
    // ordinary choices in a row bring them down to 1, where they stay until a VIP is chosen.
    m_currentOddVIP = std::max(m_currentClient.IsVIP ? m_oddToVIP : m_currentOddVIP - 1, 1);
    Service<Preferences>().SetInt(kVipOddsKey, m_currentOddVIP);

    GameplayController::instance().LoadScene(m_currentClient.Level, m_firstLaunch);
    GetObject().SetActive(false);
    EventCenter::Broadcast(EGameEvent::ClientSelected);
    m_firstLaunch = false;
}
