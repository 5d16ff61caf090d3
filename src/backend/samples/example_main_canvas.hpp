#pragma once

#include "backend/samples/account_resolution_popup.hpp"
#include "backend/samples/connected_screen.hpp"
#include "backend/samples/generic_popup.hpp"
#include "backend/samples/leaderboard_example_ui.hpp"
#include "backend/samples/not_connected_screen.hpp"
#include "backend/storage/data_configurator.hpp"

/// The root of the backend's sample scene: it holds the screens and popups, and begins at the first.
class ExampleMainCanvas : public engine::Component {
public:
    REFLECT(ExampleMainCanvas, engine::Component)

    static engine::Handle<ExampleMainCanvas> Instance();

    void ShowConnectedScreen();

    engine::Handle<::NotConnectedScreen> NotConnectedScreen;
    engine::Handle<::ConnectedScreen> ConnectedScreen;
    engine::Handle<LeaderboardExampleUI> LeaderboardUI;
    engine::Handle<::CloudSaveAccountResolutionPopup> CloudSaveAccountResolutionPopup;
    engine::Handle<::GenericPopup> GenericPopup;

private:
    void OnWake() override;

    static inline const engine::RunLocal<engine::Handle<ExampleMainCanvas>> _instance;
};

/// What the sample starts the backend with: the two example records, and the sample's own popup and reload.
class ExampleCloudDataConfig : public Zarnik::Tavrin::Data::IDataConfigurator {
public:
    void InstallData(Zarnik::Tavrin::Managers::TavrinManager& tavrinManager) override;
    void OpenCloudSaveSelectAccountPopUp(const Zarnik::Tavrin::Data::Records& otherData,
                                         Zarnik::Tavrin::Server::MergeChoice closeCallback) override;
    void ReloadGame() override;
    void OnDataLoaded(bool isReloading) override;
};
