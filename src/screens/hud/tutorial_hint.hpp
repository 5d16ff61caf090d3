#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

#include <optional>

namespace engine {
class CanvasGroup;
}

class SceneData;

/// Keeps a hint's hand on the real thing: an item that is in view, and the truck that it goes to. It fades away
/// while the player is busy, and while the shelf holds nothing to practise on. The hand's gestures are its animator's.
class TutorialHint : public engine::Component {
public:
    REFLECT(TutorialHint, engine::Component)

    enum class Lesson { Drag, Turn, Scroll };

    Lesson lesson = Lesson::Drag;
    /// Off, it stays where it is put.
    bool followsItem = true;
    engine::Handle<engine::CanvasGroup> group;
    /// It keeps to one point of the screen, unless the hand presses so near below it that one would hide the other:
    /// then it stands this far above the press.
    engine::Handle<engine::Object> caption;
    engine::Vec2 captionPoint{0};
    float captionClearance = 0;

    // For dragging only.
    engine::Handle<engine::Object> hand;
    /// How far the hand is on its way to the truck, from 0 to 1.
    float progress = 0;
    /// Its children are spread along that way.
    engine::Handle<engine::Object> trail;

private:
    void OnEnable() override;
    void OnLateUpdate() override;

    /// False when the lesson cannot be practised now.
    bool Aim(const SceneData& level);
    std::optional<engine::Vec2> FindItemPoint(const SceneData& level) const;
    void LeadTo(engine::Vec2 screenPoint) const;
};

ENUM_NAMES(TutorialHint::Lesson, Drag, Turn, Scroll)
