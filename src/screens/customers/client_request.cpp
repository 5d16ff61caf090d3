/*
 * Shows a customer's job on the card and has two figures take turns. `GoToNext` changes the
 * figures first, so that `m_clientOne` is already the newcomer when it is dressed, and then fills
 * in the texts and icons. `ShowRvForSkip` sets up the skip button, and `OnUpdate` polls for an ad
 * only while one is lacking.
 */
#include "screens/customers/client_request.hpp"

#include "engine/motion/tween.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/label.hpp"
#include "foundation/boot/pre_loader.hpp"
#include "foundation/sound/ui_sound.hpp"
#include "screens/customers/client_ads.hpp"
#include "screens/customers/client_manager.hpp"
#include "screens/customers/client_model.hpp"

using namespace engine;

namespace {

constexpr Vec3 kWayOut{5, 0, 0};
constexpr float kWalkSeconds = 0.5F;
constexpr float kBubbleStartScale = 0.7F;

}  // namespace

DESCRIBE(ClientRequest) {
    FIELDS(m_bubble, m_nextButton, m_selectButton, m_furnitureAmountLabel, m_cashPriceLabel, m_VipImage, m_vipRvIcon,
           m_nextRvIcon, m_clientOne, m_clientTwo);
    STATE(m_endPositionScrolling, m_startPositionScrolling);
}

void ClientRequest::OnWake() {
    // The scene's own placing of the two figures gives the front and the waiting place; the way
    // out ends 5 units along x from the front.
    _frontPosition = m_clientOne->GetObject().LocalPosition();
    m_endPositionScrolling = _frontPosition + kWayOut;
    m_startPositionScrolling = m_clientTwo->GetObject().LocalPosition();
    SetEnabled(false);
}

void ClientRequest::GoToNext(const Client& client) {
    ChangeFigures();
    m_clientOne->ShuffleCharacter(client.IsVIP);
    m_VipImage->SetActive(client.IsVIP);
    m_vipRvIcon->SetActive(client.IsVIP);
    m_furnitureAmountLabel->text = fmt::format("x {}", client.ItemCount);
    m_cashPriceLabel->text = fmt::format("{} <sprite index=0>", client.Cash);

    // Set back for each customer: the last tween left it at 1, and growing from there to 1 would
    // show nothing.
    m_bubble->SetLocalScale(kBubbleStartScale);
    TweenScale(*m_bubble, 1, kWalkSeconds).SetEase(Ease::OutBack);
    PlayUiSound(client.IsVIP ? UiSound::Star : UiSound::Whoosh);
}

void ClientRequest::ChangeFigures() {
    const Handle<ClientModel> leaving = m_clientOne;
    // The figure and the place are captured by value. By the time the walk ends, `m_clientOne` is
    // the other figure, and going through the member would send the newcomer away.
    const auto waitOutOfSight = [leaving, start = m_startPositionScrolling] { leaving->WaitAt(start); };
    leaving->LeaveFor(m_endPositionScrolling, kWalkSeconds).OnComplete({leaving, waitOutOfSight});
    // After a quick skip this one is still on its way out.
    m_clientTwo->WaitAt(m_startPositionScrolling);
    m_clientTwo->StepUpTo(_frontPosition, kWalkSeconds);
    std::swap(m_clientOne, m_clientTwo);
}

void ClientRequest::ShowRvForSkip(bool showRvIcon) {
    const bool isAdReady = ClientAds::IsReady();
    m_nextRvIcon->SetActive(showRvIcon);
    // It waits for an ad even when the skip is free; `OnUpdate` then merely enables a button that
    // is enabled already.
    SetEnabled(!isAdReady);
    // Off in one case alone: the skip costs an ad and none is ready.
    m_nextButton->interactable = !showRvIcon || isAdReady;
}

void ClientRequest::OnUpdate() {
    if (!ClientAds::IsReady()) return;
    m_nextButton->interactable = true;
    SetEnabled(false);
}

DESCRIBE(ClientVersionSwitcher) { FIELDS(NewClient, OldClient); }

void ClientVersionSwitcher::OnWake() {
    const bool useNew = PreLoader::abTestsConfig->ClientFeatureUIReTake;
    NewClient->SetActive(useNew);
    OldClient->SetActive(!useNew);
    // Needs a `ClientManager` on an object above. It has to happen before `ClientManager::Init`,
    // which already sends the first customer to the card held there.
    GetObject().GetInParents<ClientManager>()->m_clientRequest = (useNew ? NewClient : OldClient)->Get<ClientRequest>();
}
