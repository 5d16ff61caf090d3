#pragma once

#include "frameworks/screens/ui_layer.hpp"

namespace engine {
class PointerRaycaster;
}

namespace Ostrel::UIFramework {

/// The root of a scene's screens, which it opens, closes and finds by their type. A scene's installer builds it
/// from `UISettings` and binds it.
///
/// Its canvas takes no pointer input while a transition runs, and Escape closes the top popup where that is allowed.
/// A layer or a type that the settings do not list throws `std::out_of_range`.
class UIFrame : public engine::Component {
public:
    REFLECT(UIFrame, engine::Component)

    UIScreenBase::ScreenEvent OnScreenCreated;
    UIScreenBase::ScreenEvent OnScreenOpening;
    UIScreenBase::ScreenEvent OnScreenOpened;
    UIScreenBase::ScreenEvent OnScreenClosing;
    UIScreenBase::ScreenEvent OnScreenClosed;
    UIScreenBase::ScreenEvent OnScreenDestroyed;

    void Construct(const UISettings& settings, engine::Handle<engine::Canvas> canvas);
    /// Builds the layers and their screens, once. Any use of the frame does so first, so the order in which a
    /// scene's components start does not matter. Throws `std::invalid_argument` for broken settings.
    void Initialize(engine::Handle<engine::Camera> camera);
    void Initialize();

    engine::Handle<engine::Canvas> MainCanvas() const { return _mainCanvas; }
    engine::Handle<engine::Camera> UICamera() const;

    void Open(const engine::TypeInfo& screenType, const ScreenProperties& properties = {});
    void Close(const engine::TypeInfo& screenType);
    /// In any state but closed.
    bool IsVisible(const engine::TypeInfo& screenType);
    /// Whether a layer lists the screen, so that it can be opened at all.
    bool Lists(const engine::TypeInfo& screenType) {
        Initialize();
        return static_cast<bool>(FindLayer(screenType));
    }

    template <class T>
    void Open(const ScreenProperties& properties = {}) {
        Open(T::Type(), properties);
    }
    template <class T>
    void Close() {
        Close(T::Type());
    }
    /// None while it is not created.
    template <class T>
    engine::Handle<T> GetScreen() {
        return GetLayer<T>()->template GetScreen<T>();
    }
    template <class T>
    bool IsVisible() {
        return IsVisible(T::Type());
    }
    /// Fully open: its transition has ended, and it can be closed.
    template <class T>
    bool IsOpen() {
        const engine::Handle<T> screen = GetScreen<T>();
        return screen && screen->GetState() == ScreenState::Opened;
    }

    engine::Handle<UILayer> GetLayer(std::string_view layerName);
    engine::Handle<UILayer> GetLayer(const engine::TypeInfo& screenType);
    template <class T>
    engine::Handle<UILayer> GetLayer() {
        return GetLayer(T::Type());
    }
    /// From back to front.
    std::vector<engine::Handle<UILayer>> GetAllLayers();

private:
    void OnUpdate() override;

    void CreateLayer(const LayerInfo& layerInfo);
    engine::Handle<UILayer> FindLayer(std::string_view layerName) const;
    engine::Handle<UILayer> FindLayer(const engine::TypeInfo& screenType) const;
    void Block();
    void Unblock();

    engine::Handle<engine::Canvas> _mainCanvas;
    engine::Handle<engine::PointerRaycaster> _graphicRaycaster;
    UISettings _uiSettings;
    std::vector<engine::Handle<UILayer>> _layers;
    int _screenBlockCount = 0;
    bool _hasBegun = false;
    bool _isInitialized = false;
};

}  // namespace Ostrel::UIFramework
