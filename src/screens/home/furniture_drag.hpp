#pragma once

#include "engine/scene/object.hpp"
#include "engine/ui/pointer_handlers.hpp"
#include "foundation/singletons/scene_singleton.hpp"

class FurniturePlaceHolder;

namespace engine {
class Camera;
}

/// Points at placeholders by dragging a marker over them. It only highlights: placing is the controller's tap.
class FurnitureDrag : public SceneSingleton<FurnitureDrag>, public engine::IDragHandler {
public:
    REFLECT(FurnitureDrag, SceneSingleton<FurnitureDrag>)

    /// These two write to the log.
    void GetFurnitureScreenPos() const;
    void GetmouseScreenPos() const;

    /// Whether a drag moves the two targets.
    bool dragItem = false;
    engine::Handle<engine::Object> targetItem;
    /// The marker, on a screen canvas.
    engine::Handle<engine::Object> targetUIItem;
    /// How fast `targetItem` and `targetUIItem` follow the pointer.
    float speed = 1;
    float speed2 = 50;
    engine::Handle<engine::Camera> cam;
    engine::Handle<FurniturePlaceHolder> selectedPlaceHolder;

private:
    void OnBecameShared() override;
    void OnUpdate() override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;
    void MoveTargets(engine::Vec2 movement);

    bool dragging = false;
    engine::Vec2 lastMousePosition{0};
    engine::Vec3 targetUIItemInitialPos{0};
};
