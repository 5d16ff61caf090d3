/*
 * Opens, shows, hides and closes the panels that a map owns, one per class. The full-screen rules
 * are worked out from its entries: IsHaveFullScreen counts a registered full-screen panel even
 * while it is hidden, whereas GetOpenFullScreenList takes visible ones only.
 */
#include "foundation/ui/ui_panel_manager.hpp"

#include <algorithm>

using namespace engine;

DESCRIBE(Dovrel::UI::Window::UIPanelManager) {}

namespace Dovrel::UI::Window {

void UIPanelManager::Close(std::type_index type) {
    if (BaseUIPanel* panel = Find(type)) {
        panel->Close();
        m_lOpenWindowModule.erase(type);
    }
}

void UIPanelManager::ShowOrHideAllWindow(bool bFlag) {
    const bool isCovered = IsHaveFullScreen();
    for (const Handle<BaseUIPanel>& panel : Panels()) {
        // An earlier panel's reaction may have destroyed this one, hence the test. If bFlag is
        // true and a full-screen panel is registered, an ordinary panel gets false and a
        // full-screen one true; if bFlag is false, only CanShowFullScreen gives true.
        if (panel) panel->Visible(panel->CanShowFullScreen() || (bFlag && (!isCovered || panel->FullScreen())));
    }
}

bool UIPanelManager::IsHaveFullScreen() const {
    return std::ranges::any_of(m_lOpenWindowModule, [](const auto& entry) { return entry.second->FullScreen(); });
}

std::vector<Handle<BaseUIPanel>> UIPanelManager::GetOpenFullScreenList() const {
    std::vector<Handle<BaseUIPanel>> panels = Panels();
    std::erase_if(panels, [](const auto& panel) { return !panel->FullScreen() || !panel->IsVisible; });
    return panels;
}

BaseUIPanel* UIPanelManager::Find(std::type_index type) const {
    const auto entry = m_lOpenWindowModule.find(type);
    return entry != m_lOpenWindowModule.end() ? entry->second.get() : nullptr;
}

std::vector<Handle<BaseUIPanel>> UIPanelManager::Panels() const {
    std::vector<Handle<BaseUIPanel>> panels;
    panels.reserve(m_lOpenWindowModule.size());
    for (const auto& entry : m_lOpenWindowModule) panels.emplace_back(entry.second.get());
    return panels;
}

// A new panel is loaded, and a hidden one is shown if MayShow agrees, with its callback run either
// way. A visible one is left alone and its callback is not run.
void UIPanelManager::OpenPanel(BaseUIPanel& panel, const BaseUIPanel::OpenCallback& callback,
                               const std::any& parameter) const {
    if (!panel.IsOpened) {
        panel.Open(callback);
    } else if (!panel.IsVisible) {
        panel.Visible(MayShow(panel));
        callback(parameter);
    }
}

}  // namespace Dovrel::UI::Window
