#pragma once

#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "frameworks/screens/ui_screen.hpp"
#include "frameworks/utility/reorderable_array.hpp"

namespace Ostrel::UIFramework {

class UIFrame;

enum class LayerType { Panel, Popup };
ENUM_NAMES(LayerType, Panel, Popup)

struct ScreenInfo {
    engine::Handle<UIScreenBase> Template;
    /// Created at its first opening, instead of with the frame.
    bool LoadOnDemand = false;
    bool DestroyOnClose = false;
    bool CloseWithEscape = false;
    bool CloseWithBgClick = false;
    RECORD(ScreenInfo, Template, LoadOnDemand, DestroyOnClose, CloseWithEscape, CloseWithBgClick)
};
using ScreenInfoList = Utility::ReorderableList::ReorderableArray<ScreenInfo>;

struct LayerInfo {
    std::string Name;
    UIFramework::LayerType LayerType = UIFramework::LayerType::Panel;
    ScreenInfoList Screens;
    RECORD(LayerInfo, Name, LayerType, Screens)
};
using LayerList = Utility::ReorderableList::ReorderableArray<LayerInfo>;

/// A scene's layers of screens, from back to front. In content a field of this type takes the address of a
/// `*.ui.json` file, or the record itself.
struct UISettings {
    /// Makes the object "[UIFrame]" in the active scene. The frame builds its layers when it is initialised.
    engine::Handle<UIFrame> BuildUIFrame() const;
    /// Empties every entry whose type of screen an earlier entry has. Reading from content does this.
    void Validate();

    engine::RenderMode renderMode = engine::RenderMode::ScreenOverlay;
    int orderInLayer = 10000;
    engine::ScreenMatchMode screenMatchMode = engine::ScreenMatchMode::Expand;
    engine::Vec2 referenceResolution{1080, 1920};
    LayerList layers;
    RECORD(UISettings, renderMode, orderInLayer, screenMatchMode, referenceResolution, layers)
};

}  // namespace Ostrel::UIFramework

template <>
struct engine::Codec<Ostrel::UIFramework::UISettings> {
    static void Read(const Json& json, Ostrel::UIFramework::UISettings& settings, const ReadOptions& options);
    static Json Write(const Ostrel::UIFramework::UISettings& settings);
};
