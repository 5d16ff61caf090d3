/*
 * Builds the object that carries the UI frame from the settings, and converts the settings from
 * and to JSON. Reading accepts either the address of a record or the record's own fields; fields
 * read here go through Validate, which leaves at most one entry for a type of screen across all
 * layers.
 */
#include "frameworks/screens/ui_settings.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/templates.hpp"
#include "engine/ui/pointer_events.hpp"
#include "frameworks/screens/ui_frame.hpp"

#include <set>

using namespace engine;

namespace Ostrel::UIFramework {

Handle<UIFrame> UISettings::BuildUIFrame() const {
    const Handle<Object> object = Object::Create("[UIFrame]");
    object->layer = kUiLayer;
    // The scaler comes first, so that the canvas has its size from the moment it wakes.
    object->Add<CanvasScaler>([this](CanvasScaler& scaler) {
        scaler.referenceResolution = referenceResolution;
        scaler.screenMatchMode = screenMatchMode;
    });
    const Handle<Canvas> canvas = object->Add<Canvas>([this](Canvas& made) {
        made.renderMode = renderMode;
        made.sortingOrder = orderInLayer;
    });
    object->Add<PointerRaycaster>();
    // Added last, because Construct takes the handle of the canvas made above.
    return object->Add<UIFrame>([&](UIFrame& frame) { frame.Construct(*this, canvas); });
}

void UISettings::Validate() {
    std::set<const TypeInfo*> met;
    for (LayerInfo& layer : layers) {
        for (ScreenInfo& screen : layer.Screens) {
            // Entries without a template are passed over. With Shop and Map in the first layer and
            // Shop again in the second, the third insert fails and that entry is the one emptied.
            if (!screen.Template || met.insert(&screen.Template->GetType()).second) continue;
            Log::Warning("{} is listed a second time, in the layer {}", screen.Template->GetType().name, layer.Name);
            // Blanked instead of erased, so the loop over the list stays valid and later entries
            // keep their index. The warning comes first because it reads the template.
            screen = {};
        }
    }
}

}  // namespace Ostrel::UIFramework

using Ostrel::UIFramework::UISettings;

void Codec<UISettings>::Read(const Json& json, UISettings& settings, const ReadOptions& options) {
    if (json.IsString()) {
        settings = LoadRecord<UISettings>(json.AsString());
        return;
    }
    ReadFields(json, {&UISettings::Type(), &settings}, options);
    settings.Validate();
}

Json Codec<UISettings>::Write(const UISettings& settings) {
    return WriteFields({&UISettings::Type(), const_cast<UISettings*>(&settings)});
}
