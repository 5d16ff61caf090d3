#include "frameworks/screens/ui_frame.hpp"

#include "engine/platform/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/pointer_events.hpp"

#include <fmt/core.h>

using namespace engine;

DESCRIBE(Ostrel::UIFramework::UIFrame) { STATE(_layers, _screenBlockCount, _isInitialized); }

namespace Ostrel::UIFramework {

void UIFrame::Construct(const UISettings& settings, Handle<Canvas> canvas) {
    _uiSettings = settings;
    _mainCanvas = canvas;
}

Handle<Camera> UIFrame::UICamera() const { return _mainCanvas->worldCamera; }

void UIFrame::Initialize(Handle<Camera> camera) {
    if (camera) {
        _mainCanvas->worldCamera = camera;
        _mainCanvas->sortingOrder = _uiSettings.orderInLayer;
    }
    Initialize();
}

void UIFrame::Initialize() {
    if (std::exchange(_hasBegun, true)) return;
    _graphicRaycaster = _mainCanvas->GetObject().Get<PointerRaycaster>();
    // Every layer exists before any screen does, since a new screen may ask the frame for another.
    for (const LayerInfo& layerInfo : _uiSettings.layers) CreateLayer(layerInfo);
    for (const Handle<UILayer>& layer : _layers) layer->InitializeLayer();
    _isInitialized = true;
}

void UIFrame::CreateLayer(const LayerInfo& layerInfo) {
    if (FindLayer(layerInfo.Name)) throw std::invalid_argument("Two layers are named " + layerInfo.Name);
    const Handle<Object> object = Object::Create(layerInfo.Name, &GetObject());
    object->layer = GetObject().layer;
    object->StretchOverParent();
    const Handle<UILayer> layer = object->Add<UILayer>();
    layer->SetLayerInfo(layerInfo);
    for (const TypeInfo* type : layer->GetAllScreenTypes()) {
        if (FindLayer(*type)) throw std::invalid_argument("Two layers list the screen " + type->fullName);
    }
    _layers.push_back(layer);

    layer->onScreenCreated.Relay(this, OnScreenCreated);
    layer->onScreenOpening.Relay(this, OnScreenOpening);
    layer->onScreenOpened.Relay(this, OnScreenOpened);
    layer->onScreenClosing.Relay(this, OnScreenClosing);
    layer->onScreenClosed.Relay(this, OnScreenClosed);
    layer->onScreenDestroyed.Relay(this, OnScreenDestroyed);
    layer->RequestUIInteractionBlock.Add({this, &UIFrame::Block});
    layer->RequestUIInteractionUnblock.Add({this, &UIFrame::Unblock});
}

void UIFrame::Open(const TypeInfo& screenType, const ScreenProperties& properties) {
    GetLayer(screenType)->OpenScreen(screenType, properties);
}

void UIFrame::Close(const TypeInfo& screenType) { GetLayer(screenType)->CloseScreen(screenType); }

bool UIFrame::IsVisible(const TypeInfo& screenType) {
    const Handle<UIScreenBase> screen = GetLayer(screenType)->GetScreen(screenType);
    return screen && screen->GetState() != ScreenState::Closed;
}

Handle<UILayer> UIFrame::GetLayer(std::string_view layerName) {
    Initialize();
    if (const Handle<UILayer> layer = FindLayer(layerName)) return layer;
    throw std::out_of_range(fmt::format("There is no layer {}", layerName));
}

Handle<UILayer> UIFrame::GetLayer(const TypeInfo& screenType) {
    Initialize();
    if (const Handle<UILayer> layer = FindLayer(screenType)) return layer;
    throw std::out_of_range("No layer lists the screen " + screenType.fullName);
}

std::vector<Handle<UILayer>> UIFrame::GetAllLayers() {
    Initialize();
    return _layers;
}

Handle<UILayer> UIFrame::FindLayer(std::string_view layerName) const {
    for (const Handle<UILayer>& layer : _layers) {
        if (layer->GetLayerInfo().Name == layerName) return layer;
    }
    return nullptr;
}

Handle<UILayer> UIFrame::FindLayer(const TypeInfo& screenType) const {
    for (const Handle<UILayer>& layer : _layers) {
        if (std::ranges::count(layer->GetAllScreenTypes(), &screenType) > 0) return layer;
    }
    return nullptr;
}

void UIFrame::Block() {
    ++_screenBlockCount;
    if (_graphicRaycaster) _graphicRaycaster->SetEnabled(false);
}

void UIFrame::Unblock() {
    _screenBlockCount = std::max(_screenBlockCount - 1, 0);
    if (_graphicRaycaster && _screenBlockCount == 0) _graphicRaycaster->SetEnabled(true);
}

void UIFrame::OnUpdate() {
    if (!_isInitialized || !Service<Input>().KeyPressed(Key::Escape)) return;
    if (_graphicRaycaster && !_graphicRaycaster->IsEnabled()) return;
    for (auto layer = _layers.rbegin(); layer != _layers.rend(); ++layer) {
        if ((*layer)->GetLayerInfo().LayerType != LayerType::Popup || !(*layer)->IsAnyScreenVisible()) continue;
        return (*layer)->CloseTopScreenIf(&ScreenInfo::CloseWithEscape);
    }
}

}  // namespace Ostrel::UIFramework
