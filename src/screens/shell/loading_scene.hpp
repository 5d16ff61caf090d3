#pragma once

#include "engine/scene/component.hpp"
#include "foundation/save/data_framework.hpp"
#include "frameworks/signals/signal_hub.hpp"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Game {

/// The loading bar and the version line.
class LoadingCanvas : public engine::Component {
public:
    REFLECT(LoadingCanvas, engine::Component)

    void SetProgress(float progress, bool animate);

    engine::Handle<engine::Image> slider;
    engine::Handle<engine::Label> versionText;

private:
    void OnStart() override;
};

/// Loads the save records before the first game scene opens, and follows the menu's start-up on the bar.
class LoadingScene : public engine::Component {
public:
    REFLECT(LoadingScene, engine::Component)

    engine::Handle<LoadingCanvas> loadingCanvas;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnProgress(float progress);
    void OnMainSceneLoaded();

    engine::Handle<Ostrel::SignalHub::SignalHub> _signalHub;
    engine::Handle<Ostrel::DataFramework::DataManager> _dataManager;
};

}  // namespace Game
