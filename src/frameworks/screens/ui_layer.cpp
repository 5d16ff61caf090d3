#include "frameworks/screens/ui_layer.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/templates.hpp"
#include "frameworks/injection/project_context.hpp"
#include "frameworks/screens/popup_background_blocker.hpp"

using namespace engine;

DESCRIBE(Ostrel::UIFramework::UILayer) { STATE(_screens); }

namespace Ostrel::UIFramework {
namespace {

/// Runs before the copy wakes, so that even its first hooks have their services.
void InjectOrDiscard(Object& copy) {
    try {
        InjectionFramework::ProjectContext::Instance().GetDiContainer().InjectAllBehavioursOn(copy);
    } catch (...) {
        copy.SetActive(false);
        copy.Destroy();
        throw;
    }
}

}  // namespace

void UILayer::SetLayerInfo(const LayerInfo& layerInfo) {
    _layerInfo = layerInfo;
    _screens.assign(layerInfo.Screens.Count(), nullptr);
    for (int index = 0; index < layerInfo.Screens.Count(); ++index) {
        const Handle<UIScreenBase> original = layerInfo.Screens[index].Template;
        if (!original || IndexOf(original->GetType()) != index) {
            throw std::invalid_argument(
                fmt::format("Screen {} of the layer {} has no template of its own", index + 1, layerInfo.Name));
        }
    }
}

void UILayer::InitializeLayer() {
    for (int index = 0; index < _layerInfo.Screens.Count(); ++index) {
        // An earlier screen may have opened this one while it was being created.
        if (!_layerInfo.Screens[index].LoadOnDemand && !_screens[index]) CreateScreen(index);
    }
    RefreshBackgroundBlocker();
}

int UILayer::IndexOf(const TypeInfo& screenType) const {
    for (int index = 0; index < _layerInfo.Screens.Count(); ++index) {
        if (&_layerInfo.Screens[index].Template->GetType() == &screenType) return index;
    }
    throw std::out_of_range(fmt::format("The layer {} has no screen {}", _layerInfo.Name, screenType.fullName));
}

const ScreenInfo& UILayer::GetScreenInfoFromLayerInfo(const TypeInfo& screenType) const {
    return _layerInfo.Screens[IndexOf(screenType)];
}

Handle<UIScreenBase> UILayer::GetScreen(const TypeInfo& screenType) const { return _screens[IndexOf(screenType)]; }

std::vector<const TypeInfo*> UILayer::GetAllScreenTypes() const {
    std::vector<const TypeInfo*> types;
    for (const ScreenInfo& entry : _layerInfo.Screens) types.push_back(&entry.Template->GetType());
    return types;
}

std::vector<Handle<UIScreenBase>> UILayer::GetAllScreens() const {
    std::vector<Handle<UIScreenBase>> screens = _screens;
    std::erase(screens, nullptr);
    return screens;
}

std::vector<Handle<UIScreenBase>> UILayer::GetVisibleScreens() const {
    std::vector<Handle<UIScreenBase>> screens = GetAllScreens();
    std::erase_if(screens, [](const auto& screen) { return screen->GetState() == ScreenState::Closed; });
    return screens;
}

Handle<UIScreenBase> UILayer::TopScreen() const {
    const std::vector<Handle<UIScreenBase>> visible = GetVisibleScreens();
    if (visible.empty()) return nullptr;
    return std::ranges::max(visible, {}, [](const auto& screen) { return screen->GetObject().SiblingIndex(); });
}

void UILayer::CreateScreen(int index) {
    Object& original = _layerInfo.Screens[index].Template->GetObject();
    const Handle<UIScreenBase> screen = Instantiate(&original, &GetObject(), &InjectOrDiscard)->Get<UIScreenBase>();
    screen->GetObject().SetActive(false);
    _screens[index] = screen;

    screen->CloseRequest.Add({this, [this](const TypeInfo& type) { CloseScreen(type); }});
    screen->OnScreenOpening.Relay(this, onScreenOpening);
    screen->OnScreenOpened.Relay(this, onScreenOpened);
    screen->OnScreenClosing.Relay(this, onScreenClosing);
    screen->OnScreenClosed.Relay(this, onScreenClosed);
    screen->OnScreenDestroyed.Relay(this, onScreenDestroyed);

    onScreenCreated.Raise(*screen);
    screen->InitScreen();
}

void UILayer::OpenScreen(const TypeInfo& screenType, const ScreenProperties& properties) {
    if (!GetScreen(screenType)) CreateScreen(IndexOf(screenType));
    const Handle<UIScreenBase> screen = GetScreen(screenType);
    if (screen->GetState() != ScreenState::Closed) {
        Log::Error("Screen is not in 'Closed' state, can not open: {}", screenType.fullName);
        return;
    }
    RequestUIInteractionBlock.Raise();
    const Callback unblock(this, [this] { RequestUIInteractionUnblock.Raise(); });
    if (!screen->Open(properties, unblock)) return unblock();

    // It may have closed itself again already.
    if (_layerInfo.LayerType == LayerType::Popup && screen->GetState() != ScreenState::Closed) {
        screen->GetObject().SetAsLastSibling();
        RefreshBackgroundBlocker();
    }
}

void UILayer::CloseScreen(const TypeInfo& screenType) {
    const Handle<UIScreenBase> screen = GetScreen(screenType);
    if (!screen) {
        Log::Error("Screen is not instantiated, can not close: {}", screenType.fullName);
        return;
    }
    if (screen->GetState() != ScreenState::Opened) {
        Log::Error("Screen is not in 'Opened' state, can not close: {}", screenType.fullName);
        return;
    }
    RequestUIInteractionBlock.Raise();
    if (_backgroundBlocker && GetVisibleScreens().size() == 1) _backgroundBlocker->FadeOut();
    screen->Close({this, [this, screen] { OnCloseFinished(screen); }});
}

void UILayer::OnCloseFinished(const Handle<UIScreenBase>& screen) {
    RequestUIInteractionUnblock.Raise();
    // A handler of its closing may have opened it again.
    if (screen->GetState() == ScreenState::Closed) {
        if (_layerInfo.LayerType == LayerType::Popup) screen->GetObject().SetAsFirstSibling();
        CheckDestroyOnClose(screen->GetType());
    }
    RefreshBackgroundBlocker();
}

void UILayer::CloseTopScreenIf(bool ScreenInfo::* allows) {
    const Handle<UIScreenBase> top = TopScreen();
    if (top && GetScreenInfoFromLayerInfo(top->GetType()).*allows) CloseScreen(top->GetType());
}

void UILayer::CheckDestroyOnClose(const TypeInfo& screenType) {
    if (!GetScreenInfoFromLayerInfo(screenType).DestroyOnClose) return;
    if (const auto screen = std::exchange(_screens[IndexOf(screenType)], nullptr)) screen->GetObject().Destroy();
}

void UILayer::CreateBackgroundBlocker() {
    _backgroundBlocker = Object::Create("BackgroundBlocker", &GetObject())->Add<PopupBackgroundBlocker>();
    _backgroundBlocker->Init(GetObject());
    _backgroundBlocker->OnBackgroundBlockerClick.Add(
        {this, [this] { CloseTopScreenIf(&ScreenInfo::CloseWithBgClick); }});
}

void UILayer::RefreshBackgroundBlocker() {
    if (_layerInfo.LayerType != LayerType::Popup) return;
    if (!_backgroundBlocker) CreateBackgroundBlocker();
    const Handle<UIScreenBase> top = TopScreen();
    if (!top) return _backgroundBlocker->Hide();

    // From the end, so that taking the top screen's place pushes that one up.
    Object& blocker = _backgroundBlocker->GetObject();
    blocker.SetAsLastSibling();
    blocker.SetSiblingIndex(top->GetObject().SiblingIndex());
    _backgroundBlocker->Show();
}

}  // namespace Ostrel::UIFramework
