#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Button;
class Label;
}  // namespace engine
struct Client;
class ClientModel;

/// The job card: the speech bubble, the two buttons, and the two figures that take turns at being the customer.
/// It is enabled only while it waits for an ad to become ready.
class ClientRequest : public engine::Component {
public:
    REFLECT(ClientRequest, engine::Component)

    /// The figure in front leaves, and the other steps up as this customer.
    void GoToNext(const Client& client);
    /// Whether the next skip costs an ad. If so, it can be asked for only once one is ready.
    void ShowRvForSkip(bool showRvIcon);

private:
    void OnWake() override;
    void OnUpdate() override;

    void ChangeFigures();

    engine::Handle<engine::Object> m_bubble;
    engine::Handle<engine::Button> m_nextButton;
    engine::Handle<engine::Button> m_selectButton;
    engine::Handle<engine::Label> m_furnitureAmountLabel;
    engine::Handle<engine::Label> m_cashPriceLabel;
    engine::Handle<engine::Object> m_VipImage;
    engine::Handle<engine::Object> m_vipRvIcon;
    engine::Handle<engine::Object> m_nextRvIcon;
    /// The figure in front, and the one that waits.
    engine::Handle<ClientModel> m_clientOne;
    engine::Handle<ClientModel> m_clientTwo;

    // In the figures' parent, which has the world's axes but moves on with the street.
    engine::Vec3 m_endPositionScrolling{0};
    engine::Vec3 m_startPositionScrolling{0};
    engine::Vec3 _frontPosition{0};
};

/// Shows the version of the card that the flags ask for, and hands it to the customer screen above it.
class ClientVersionSwitcher : public engine::Component {
public:
    REFLECT(ClientVersionSwitcher, engine::Component)

private:
    void OnWake() override;

    engine::Handle<engine::Object> NewClient;
    engine::Handle<engine::Object> OldClient;
};
