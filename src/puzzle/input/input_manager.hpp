#pragma once

#include "foundation/singletons/persistent_singleton.hpp"

#include <optional>

class ItemData;

/// Turns the pointer into the puzzle's moves: dragging and dropping an item, scrolling the shelf, and tapping an item
/// to turn it. It lives for the run.
///
/// Its step runs twice a frame in the puzzle scene, once for the engine and once for `Tick`; the frictions are tuned
/// to that. Dragging is relative: the item moves a cell for every 50 pixels, wherever the pointer is.
class InputManager : public PersistentSingleton<InputManager> {
public:
    REFLECT(InputManager, PersistentSingleton<InputManager>)

    enum class InputState { Idle, TouchStarted, DraggingItem, DraggingBottomScroll, DraggingBottomScrollStopping };
    static constexpr int kPixelsPerCell = 50;
    /// The shelf lies below this share of the screen's height, and the truck above it.
    static constexpr float kShelfShare = 0.35F;
    /// With the scroll-first controls, rising by this share of the screen takes the item along.
    static constexpr float kRiseShareForDrag = 0.1F;

    /// At each start of the puzzle scene. Input is off until a level is ready.
    void Init();
    void Clear();
    /// Turning it off also lets go of the selection.
    void OnHandleInput(bool bo);
    bool GetHandleInput() const { return m_IsCanHandleInput; }
    InputState inputState() const { return _inputState; }

    /// The object whose collider a touch at that screen point would hit, if any.
    static engine::Handle<engine::Object> ObjectAt(engine::Vec2 point);

    /// The grid's origin in the world, set when a level starts.
    engine::Vec3 basePoint{0};

    /// The cell in which a shelf item comes to rest when the pointer presses it at `from`, goes evenly by way of
    /// `BendOfFirstDrag` to `to` in a second and lets go, under the controls in play. None when that would not lift it,
    /// or would turn it first. Since dragging is relative, that is seldom the cell under `to`; the hints show a
    /// newcomer this.
    std::optional<engine::Int3> LandingOfFirstDrag(const ItemData& item, engine::Vec2 from, engine::Vec2 to) const;
    /// With the scroll-first controls, straight up until the item is lifted: a sideways move before that would slide
    /// the shelf under the finger. With the others, the press itself.
    engine::Vec2 BendOfFirstDrag(engine::Vec2 from) const;
    /// A shelf item is lifted to the truck's front corner, turned first when only that lets it in. These are the cells
    /// that it then takes, at the height where it settles.
    std::vector<engine::Int3> CellsOnLift(const ItemData& item) const;

private:
    void OnUpdate() override { Step(); }

    // Gestures: input_manager.cpp.
    void CalculateMinMaxTouchDist();
    void Step();
    void BeginTouch();
    void DecideDragOrScroll();
    void ContinueScroll();
    void EndScroll();
    void FindTouchStartObject();
    void OnSimpleTap();
    void BottomScrollDragUpdate();
    void ScrollByWheel() const;
    /// While a press holds a shelf item that a drag would lift, the floor shows where it will appear.
    void ForeshowLift();
    bool IsTap(engine::Vec2 from) const;
    bool CanAct() const;
    /// Also starts play, at the level's first move.
    bool CanMove() const;

    // Moving an item: item_drag.cpp.
    bool ItemDragStart();
    void ItemDragUpdate();
    void Lift();
    void MoveItem(engine::Vec3 target);
    int GetItemY() const;
    bool IsPulledOut(float targetZ);
    bool TurnsOnLift(const ItemData& item) const;
    void RestartDragAtItem(engine::Int3 offset);
    void ResetDrop();
    void ItemDragRelease();
    std::optional<engine::Int3> CellsOfDrag(engine::Vec2 from, engine::Vec2 to) const;
    static std::optional<engine::Int3> CellsOfScrollFirstDrag(engine::Vec2 from, engine::Vec2 lifted, engine::Vec2 to);

    // Shares of the screen.
    float maxScreenFractionForTap = 1.0F / 27;
    float minScreenVerticalFractionForDragItem = 1.0F / 48;
    float minScreenHorizontalFractionForHorizontalScroll = 5.0F / 108;
    float maxScreenVerticalFractionForHorizontalScroll = 1.0F / 48;
    /// Pixels for the shelf's whole way, when it is empty and when it is full.
    float BottomMenuDragRatioMin = 500;
    float BottomMenuDragRatioMax = 10000;
    /// How much of its lag behind the pointer the scroll's origin makes up in a step: held, and coasting.
    float bottomScrollDragFriction = 0.25F;
    float bottomScrollDragStoppingFriction = 0.05F;

    // The same in pixels.
    float maxSqDistForTap = 0;
    float minVertDistForDragItem = 0;
    float minHorDistForHorScroll = 0;
    float maxVertDistForHorScroll = 0;

    InputState _inputState = InputState::Idle;
    bool m_IsCanHandleInput = false;
    engine::Vec2 touchLastPosition{0};
    /// The press; a scroll pulls it after the pointer.
    engine::Vec2 touchStartPosition{0};
    engine::Vec2 lastFrameTouchPosition{0};
    engine::Handle<ItemData> selectedItem;
    /// The next drag step is the first.
    bool OnDragBo = false;
    /// Where the item was at the drag's origin, and the cells that it has been moved from there.
    engine::Vec3 startPos{0};
    std::optional<engine::Int3> drawOffsetPos;
    /// The item whose place on a lift the floor shows.
    engine::Handle<ItemData> foreshown;

    // Only for the controls in which every touch begins as a scroll.
    engine::Vec2 tapStartPos{0};
    engine::Handle<ItemData> tapItem;
    engine::Int3 prevOffsetPos{0};
    /// The item has met the truck's open end, with the pointer at that height.
    bool trackDrop = false;
    float dropValue = 0;
};
ENUM_NAMES(InputManager::InputState, Idle, TouchStarted, DraggingItem, DraggingBottomScroll,
           DraggingBottomScrollStopping)
