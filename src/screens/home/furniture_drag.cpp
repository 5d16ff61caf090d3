/*
 * Turns pointer movement into movement of an item in the room and of its marker on the screen, and
 * flashes the placeholder under the marker. Each frame works from the difference to the last
 * pointer position, so that position is renewed on a press and again at the end of every held
 * frame.
 */
#include "screens/home/furniture_drag.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/input.hpp"
#include "engine/render/camera.hpp"
#include "screens/home/furniture_place_holder.hpp"
#include "screens/home/home_decoration_manager.hpp"

using namespace engine;

namespace {

/// The speeds are per step of this length, so that a drag covers the same way at any frame rate.
constexpr float kStepSeconds = 0.02F;

}  // namespace

DESCRIBE(FurnitureDrag) {
    FIELDS(dragItem, targetItem, targetUIItem, speed, speed2, cam);
    STATE(dragging, selectedPlaceHolder);
}

// The place the marker returns to after a release with a placeholder selected.
void FurnitureDrag::OnBecameShared() { targetUIItemInitialPos = targetUIItem->Position(); }

void FurnitureDrag::OnUpdate() {
    const Input& input = Service<Input>();
    // A new press starts from its own point; otherwise the first step would span the way from the
    // last drag.
    if (input.Pressed()) lastMousePosition = input.Pointer();
    dragging = input.Held();
    if (input.Released() && selectedPlaceHolder) {
        selectedPlaceHolder = nullptr;
        targetUIItem->SetPosition(targetUIItemInitialPos);
    }
    if (Service<Application>().debug && input.KeyPressed(Key::H)) GetmouseScreenPos();
    if (!dragging) return;

    if (dragItem && targetItem) MoveTargets(input.Pointer() - lastMousePosition);
    // Looks under the marker and not under the pointer, so it must follow MoveTargets.
    const auto pointedAt = HomeDecorationManager::sharedInstace()->PlaceHolderAt(Vec2(targetUIItem->Position()));
    if (pointedAt) pointedAt->FlashReady();
    lastMousePosition = input.Pointer();
}

void FurnitureDrag::MoveTargets(Vec2 movement) {
    const Quat view = cam->GetObject().Rotation();
    // Moving the pointer vertically goes along the camera's up axis, and horizontally against its
    // forward axis.
    const Vec3 step = (view * kUp * movement.y - view * kForward * movement.x) * speed * kStepSeconds;
    targetItem->SetPosition(targetItem->Position() + targetItem->Rotation() * step);
    // The marker moves in screen units. With `speed2` at 50 it keeps pace with the pointer: 10
    // units times 50 times 0.02 is 10.
    targetUIItem->SetPosition(targetUIItem->Position() + Vec3(movement, 0) * speed2 * kStepSeconds);
}

void FurnitureDrag::OnBeginDrag(const PointerEvent& event) {
    // Holds until the next OnUpdate, which sets the flag again from the input.
    dragging = true;
    lastMousePosition = event.position;
}

void FurnitureDrag::OnEndDrag(const PointerEvent&) { dragging = false; }

void FurnitureDrag::GetFurnitureScreenPos() const {
    const Vec3 point = cam->WorldToScreenPoint(targetItem->Position());
    Log::Info("({}, {})", point.x, point.y);
}

void FurnitureDrag::GetmouseScreenPos() const {
    const Vec2 point = Service<Input>().Pointer();
    Log::Info("({}, {})", point.x, point.y);
}
