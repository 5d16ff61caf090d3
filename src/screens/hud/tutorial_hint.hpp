#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

#include <optional>
#include <vector>

namespace engine {
class CanvasGroup;
}

class ItemData;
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
    /// then it stands this far above the press. It never hides the tops of the shelf's items either.
    engine::Handle<engine::Object> caption;
    engine::Vec2 captionPoint{0};
    float captionClearance = 0;
    /// Where it goes when it would hide the ring of a drag, or stand among the buttons over the shelf.
    engine::Vec2 captionHighPoint{0};
    /// From and to which height the buttons over the shelf's top stand (undo, next, skip). The skip button may come
    /// while the hint shows, so the caption never stands there; just above them, when the ring is at the high point.
    engine::Vec2 buttonRow{0};

    // For dragging only.
    engine::Handle<engine::Object> hand;
    /// How far the hand is on its way to the truck, from 0 to 1.
    float progress = 0;
    /// Its children are spread along that way, but for the last: the ring, over the cell where the item goes.
    engine::Handle<engine::Object> trail;

    /// Where the caption stands in this frame, in screen points, whether or not it has been placed yet: the HUD keeps
    /// its other words clear of it.
    engine::Rect CaptionRect() const;

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    /// The caption's height on the screen, for the level in play or none.
    float CaptionHeight(const SceneData* level) const;

    /// False when the lesson cannot be practised now.
    bool Aim(const SceneData& level);
    /// Screen points: where the hand's way turns, where it lets go, and the floor of the cell in which that drag
    /// really puts the item.
    struct DragAim {
        engine::Vec2 bend;
        engine::Vec2 release;
        engine::Vec2 ring;

        bool IsOverRing() const { return release == ring; }
    };
    /// Remembered while the item stays put and unturned and the truck holds as much, since finding it plays many
    /// drags through.
    std::optional<DragAim> AimDrag(const SceneData& level, engine::Handle<ItemData> item, engine::Vec2 press);
    static std::optional<DragAim> FindDragAim(const SceneData& level, const ItemData& item, engine::Vec2 press);
    std::optional<engine::Vec2> FindItemPoint(const SceneData& level) const;
    void LeadTo(DragAim aim) const;

    struct AimedItem {
        engine::Handle<ItemData> item;
        engine::Vec2 press;
        std::vector<engine::Int3> cubes;
        /// Occupied cells.
        int taken = 0;
        std::optional<DragAim> aim;
    };
    std::vector<AimedItem> _aims;
};

ENUM_NAMES(TutorialHint::Lesson, Drag, Turn, Scroll)
