#pragma once

#include "engine/scene/component.hpp"

/// The undo button's two looks: it erases what is over the roof, or else takes the last move back.
class UndoButtonVisualChanges : public engine::Component {
public:
    REFLECT(UndoButtonVisualChanges, engine::Component)

    void UpdateVisuals();

    engine::Handle<engine::Object> CrossVisuals;
    engine::Handle<engine::Object> UndoVisuals;
};
