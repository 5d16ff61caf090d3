#pragma once

#include "foundation/singletons/scene_singleton.hpp"

class MainUi;

/// Puts the meta flow's HUD in the place of the core HUD's own controls, when the scene starts.
class UISwitcher : public SceneSingleton<UISwitcher> {
public:
    REFLECT(UISwitcher, SceneSingleton<UISwitcher>)

    engine::Handle<engine::Object> metaHud;
    std::vector<engine::Handle<engine::Object>> coregameHudElements;
    engine::Handle<MainUi> mainUi;

private:
    void OnStart() override;
};
