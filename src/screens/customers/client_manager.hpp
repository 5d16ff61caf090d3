#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "screens/customers/client.hpp"

#include <optional>

class ClientRequest;

/// The customer screen, on which each level is chosen: it draws the customers, counts the free skips and keeps the
/// odds of a VIP. Its object is the screen, and is active exactly while that shows. Without `ClientFeature` it
/// destroys itself when the puzzle starts.
class ClientManager : public engine::Component {
public:
    REFLECT(ClientManager, engine::Component)
    using Client = ::Client;

    /// The puzzle scene's, shown or not.
    static inline engine::RunLocal<engine::Handle<ClientManager>> instance;
    static inline engine::RunLocal<engine::Event<>> OnHideClients;
    static inline engine::RunLocal<engine::Event<>> OnShowClients;

    /// Shows the first customer. The level tables must be in.
    void Init();
    /// Either way, the next customer steps up.
    void ShowClientSelection(bool show);
    void SkipClient();
    void SelectClient();

    /// The one on offer or, during a level, the one whose job it is.
    const Client& CurrentClient() const { return m_currentClient; }

    /// The card that it drives.
    engine::Handle<ClientRequest> m_clientRequest;

private:
    void OnWake() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnShopShown(std::optional<int> category);
    void OnShopHidden();
    void AskForNexClient();
    /// Draws whether it is a VIP.
    void NextClient();
    void NextClient(bool isVip);
    void LoadScene();

    Client m_currentClient;
    /// Free skips for each choice, and those left of them.
    int m_numberSkipBeforeRV = 4;
    int m_currentSkip = 0;
    /// One in so many is a VIP: at first, and now.
    int m_oddToVIP = 10;
    int m_currentOddVIP = 0;
    /// Since the last choice.
    bool m_hasSkipedVIP = false;
    /// No level has been chosen in this scene.
    bool m_firstLaunch = false;
    bool m_isInit = false;
};
