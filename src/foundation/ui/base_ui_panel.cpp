/*
 * Loads a panel's object by address, puts it under the medium canvas and tracks it with flags.
 * Open marks the panel as opened and starts the Load routine, which fills go; Clear and Close undo
 * this. Because the load ends on a later frame, the flags then decide whether its result is still
 * wanted.
 */
#include "foundation/ui/base_ui_panel.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/templates.hpp"
#include "foundation/host/game_instance.hpp"
#include "foundation/singletons/routine_host.hpp"
#include "foundation/ui/ui_panel_manager.hpp"

using namespace engine;

DESCRIBE(BaseUIData) {}

void BaseUIPanel::Open(OpenCallback callback) {
    IsOpened = true;
    RoutineHost::instance().StartRoutine(Load(this, Path, std::move(callback)));
}

Routine BaseUIPanel::Load(Handle<BaseUIPanel> panel, std::string address, OpenCallback callback) {
    const Handle<Object> loaded = co_await InstantiateAsync(address);
    if (!loaded) {
        Log::Error("Could not load panel {}", address);
        co_return;
    }
    // The panel may have been destroyed or closed during the wait, and then nobody else would hold
    // the loaded object, so it is destroyed here.
    if (!panel || !panel->IsOpened) {
        loaded->Destroy();
        co_return;
    }
    panel->go = loaded;
    loaded->name = address;
    setOriginParent(*loaded);
    loaded->SetLocalScale(1);
    callback(loaded);
    // The callback may have destroyed the panel, so the handle is tested again.
    if (panel) panel->Visible(true);
}

void BaseUIPanel::Visible(bool visible) {
    // Until the load has filled go, the flag stays as it is.
    if (go) IsVisible = visible;
}

bool BaseUIPanel::IsCanUpdate() const { return IsVisible && go && go->IsActive(); }

void BaseUIPanel::Clear() {
    if (go) {
        go->SetActive(false);
        go->Destroy();
    }
    IsOpened = false;
    IsVisible = false;
    go = nullptr;
}

void BaseUIPanel::Close() {
    Clear();
    if (m_bFullScreen) Dovrel::UI::Window::UIPanelManager::instance().ShowOrHideAllWindow(true);
    Path.clear();
}

void BaseUIPanel::setOriginParent(Object& tar) { tar.SetParent(GameInstance::instance().CanvasMediumTransform()); }
