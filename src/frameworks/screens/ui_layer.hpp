#pragma once

#include "frameworks/screens/ui_settings.hpp"

namespace Ostrel::UIFramework {

class PopupBackgroundBlocker;

/// Creates, opens and closes the screens of one `LayerInfo`, which are its object's children. A popup layer keeps a
/// blocker directly under its topmost visible screen. A type that it does not list throws `std::out_of_range`.
class UILayer : public engine::Component {
public:
    REFLECT(UILayer, engine::Component)

    engine::Event<> RequestUIInteractionBlock;
    engine::Event<> RequestUIInteractionUnblock;
    UIScreenBase::ScreenEvent onScreenCreated;
    UIScreenBase::ScreenEvent onScreenOpening;
    UIScreenBase::ScreenEvent onScreenOpened;
    UIScreenBase::ScreenEvent onScreenClosing;
    UIScreenBase::ScreenEvent onScreenClosed;
    UIScreenBase::ScreenEvent onScreenDestroyed;

    /// Takes the entry without creating anything. Throws for an entry without a template, or a repeated type.
    void SetLayerInfo(const LayerInfo& layerInfo);
    /// Creates the screens that do not load on demand.
    void InitializeLayer();
    const LayerInfo& GetLayerInfo() const { return _layerInfo; }

    void OpenScreen(const engine::TypeInfo& screenType, const ScreenProperties& properties = {});
    void CloseScreen(const engine::TypeInfo& screenType);
    /// None while it is not created.
    engine::Handle<UIScreenBase> GetScreen(const engine::TypeInfo& screenType) const;

    template <class T>
    void OpenScreen(const ScreenProperties& properties = {}) {
        OpenScreen(T::Type(), properties);
    }
    template <class T>
    void CloseScreen() {
        CloseScreen(T::Type());
    }
    template <class T>
    engine::Handle<T> GetScreen() const {
        return GetScreen(T::Type()).template As<T>();
    }

    /// These three are in the order of the entries.
    std::vector<const engine::TypeInfo*> GetAllScreenTypes() const;
    std::vector<engine::Handle<UIScreenBase>> GetAllScreens() const;
    std::vector<engine::Handle<UIScreenBase>> GetVisibleScreens() const;
    bool IsAnyScreenVisible() const { return !GetVisibleScreens().empty(); }

    /// Closes the topmost visible screen, if its entry has that flag.
    void CloseTopScreenIf(bool ScreenInfo::* allows);

private:
    int IndexOf(const engine::TypeInfo& screenType) const;
    const ScreenInfo& GetScreenInfoFromLayerInfo(const engine::TypeInfo& screenType) const;
    engine::Handle<UIScreenBase> TopScreen() const;

    void CreateScreen(int index);
    void OnCloseFinished(const engine::Handle<UIScreenBase>& screen);
    void CheckDestroyOnClose(const engine::TypeInfo& screenType);
    void CreateBackgroundBlocker();
    void RefreshBackgroundBlocker();

    LayerInfo _layerInfo;
    /// One for each entry.
    std::vector<engine::Handle<UIScreenBase>> _screens;
    engine::Handle<PopupBackgroundBlocker> _backgroundBlocker;
};

}  // namespace Ostrel::UIFramework
