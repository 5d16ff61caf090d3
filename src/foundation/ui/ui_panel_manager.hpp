#pragma once

#include "foundation/singletons/singleton.hpp"
#include "foundation/ui/base_ui_panel.hpp"

#include <map>
#include <typeindex>

namespace Dovrel::UI::Window {

/// Keeps one panel of each class from its opening to its closing, and hides those that a full-screen one covers.
class UIPanelManager : public Singleton<UIPanelManager> {
public:
    REFLECT(UIPanelManager, Singleton<UIPanelManager>)

    template <class T>
    engine::Handle<T> GetOpenWindowModule() const {
        return static_cast<T*>(Find(typeid(T)));
    }

    /// The callback gets the loaded object after a first open, and `Inparameter` when a hidden panel is asked for.
    template <class T>
    void Open(const BaseUIPanel::OpenCallback& callback = {}, const std::any& Inparameter = {}) {
        if (!IsOpen<T>()) m_lOpenWindowModule.emplace(typeid(T), std::make_unique<T>());
        OpenPanel(*Find(typeid(T)), callback, Inparameter);
    }

    /// Unregisters first, so closing a full-screen panel brings the others back.
    template <class T>
    void Close() {
        if (const auto entry = m_lOpenWindowModule.extract(typeid(T))) entry.mapped()->Close();
    }
    /// Closes first, so the rules still count the panel and the others stay hidden.
    void Close(std::type_index type);

    template <class T>
    bool IsOpen() const {
        return Find(typeid(T)) != nullptr;
    }

    template <class T>
    void Visible(bool visible) {
        if (BaseUIPanel* panel = Find(typeid(T))) panel->Visible(visible && (panel->IsVisible || MayShow(*panel)));
    }

    void ShowOrHideAllWindow(bool bFlag);
    bool IsHaveFullScreen() const;
    bool IsHaveOpenFullScreen() const { return !GetOpenFullScreenList().empty(); }
    std::vector<engine::Handle<BaseUIPanel>> GetOpenFullScreenList() const;

private:
    BaseUIPanel* Find(std::type_index type) const;
    /// A snapshot, since a panel may open or close others when it is told to show.
    std::vector<engine::Handle<BaseUIPanel>> Panels() const;
    bool MayShow(const BaseUIPanel& panel) const { return panel.CanShowFullScreen() || !IsHaveOpenFullScreen(); }
    void OpenPanel(BaseUIPanel& panel, const BaseUIPanel::OpenCallback& callback, const std::any& parameter) const;

    std::map<std::type_index, std::unique_ptr<BaseUIPanel>> m_lOpenWindowModule;
};

}  // namespace Dovrel::UI::Window
