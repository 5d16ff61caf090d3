/*
 * Fits root canvases to the screen and converts points between an object's plane and the screen.
 * Both conversions go through `LocalToClip`, which joins the object's world matrix to the
 * `WorldToClip` of its outermost canvas. For canvases that cover the screen that matrix ignores
 * the camera, and it is right only because `FitToScreen` keeps world units under them equal to
 * screen points.
 */
#include "engine/ui/canvas.hpp"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/core/runtime.hpp"
#include "engine/platform/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/roster.hpp"
#include "engine/ui/canvas_renderer.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/pointer_events.hpp"

namespace engine {
namespace {

/// Maps the rectangle to the square from -1 to 1.
Mat4 ToUnitSquare(const Rect& rect) {
    // For a width of 800 from 0, the scale is 2/800 and the shift -1, so x = 0 lands on -1 and x =
    // 800 on 1.
    const Vec2 scale = 2.0F / rect.Size();
    return Compose(Vec3(-rect.Center() * scale, 0), kNoRotation, Vec3(scale, 1));
}

std::optional<Mat4> LocalToClip(const Object& object) {
    const Canvas* root = Canvas::RootOf(object);
    const std::optional<Mat4> worldToClip = root ? root->WorldToClip() : std::nullopt;
    if (!worldToClip) return std::nullopt;
    return *worldToClip * object.WorldMatrix();
}

}  // namespace

DESCRIBE(engine::Canvas) { FIELDS(renderMode, sortingOrder, overrideSorting, worldCamera); }

Canvas* Canvas::RootOf(const Object& object) {
    Canvas* root = nullptr;
    for (const Object* at = &object; at; at = at->Parent().Get()) {
        // Keeps overwriting on the way up, so the outermost canvas wins.
        if (Canvas* canvas = at->Get<Canvas>().Get()) root = canvas;
    }
    return root;
}

Camera* Canvas::ViewCamera() const {
    if (renderMode == RenderMode::ScreenOverlay) return nullptr;
    if (!worldCamera) return Camera::Main().Get();
    // A chosen camera that is off gives null and does not fall back to the main one.
    return worldCamera->IsRunning() ? worldCamera.Get() : nullptr;
}

std::optional<Mat4> Canvas::WorldToClip() const {
    if (renderMode != RenderMode::World) return ToUnitSquare({Vec2{0}, kScreenSize});
    const Camera* camera = ViewCamera();
    if (!camera) return std::nullopt;
    // Shrinks the camera's picture into its part of the screen. A viewport over the right half has
    // centre x 0.75 and width 0.5, so x from -1 to 1 becomes 0 to 1.
    const Mat4 intoViewport =
        Compose(Vec3(camera->viewport.Center() * 2.0F - 1.0F, 0), kNoRotation, Vec3(camera->viewport.Size(), 1));
    return intoViewport * camera->CurrentView().WorldToClip();
}

void Canvas::FitToScreen() {
    Object& object = GetObject();
    if (renderMode == RenderMode::World || RootOf(object) != this) return;
    const CanvasScaler* scaler = object.Get<CanvasScaler>().Get();
    const float scale = scaler && scaler->IsEnabled() ? scaler->ScaleFactor() : 1;
    // At scale 2 a screen 1600 wide gives a canvas 800 wide, which its scale stretches back to
    // 1600.
    const Vec2 size = kScreenSize / scale;
    const Vec3 centre(kScreenSize / 2.0F, 0);
    // This runs in every update, so a pose that already fits is not written again.
    if (object.Size() == size && object.Position() == centre && object.LocalScale() == Vec3(scale)) return;

    object.SetAnchors(Vec2{0.5F}, Vec2{0.5F});
    object.SetPivot(Vec2{0.5F});
    object.SetSizeDelta(size);
    object.SetLocalScale(scale);
    object.SetPosition(centre);
}

void Canvas::OnEnable() {
    // Asking for a service makes it on first use, so the first canvas brings up drawing and
    // pointer handling.
    Service<CanvasRenderer>();
    Service<PointerEvents>();
    Service<Roster<Canvas>>().Add(this);
    FitToScreen();
}

void Canvas::OnDisable() { Service<Roster<Canvas>>().Remove(this); }

std::optional<Vec2> ScreenPointOf(const Object& object, Vec2 localPoint) {
    const std::optional<Mat4> toClip = LocalToClip(object);
    if (!toClip) return std::nullopt;
    const Vec4 clip = *toClip * Vec4(localPoint, 0, 1);
    // At or behind the camera the division would fail or mirror the point.
    if (clip.w <= 0) return std::nullopt;
    return (Vec2(clip) / clip.w + 1.0F) * 0.5F * kScreenSize;
}

std::optional<Vec2> ScreenToLocal(const Object& object, Vec2 screenPoint) {
    const std::optional<Mat4> toClip = LocalToClip(object);
    if (!toClip) return std::nullopt;

    // A plane's picture is a homography of it: clip x, y and w of its two axes and its origin.
    const auto flat = [](Vec4 column) { return Vec3{column.x, column.y, column.w}; };
    // The z column drops out because points on the plane have z = 0.
    const glm::mat3 toScreen{flat((*toClip)[0]), flat((*toClip)[1]), flat((*toClip)[3])};
    // The plane is seen edge-on or squashed flat, so no single point lies under the pointer.
    if (glm::determinant(toScreen) == 0) return std::nullopt;
    const Vec3 local = glm::inverse(toScreen) * Vec3(screenPoint / kScreenSize * 2.0F - 1.0F, 1);
    // This is 1 / w of the point found, so it is positive only in front of the camera. The negated
    // test also refuses NaN.
    if (!(local.z > 0)) return std::nullopt;
    return Vec2(local) / local.z;
}

}  // namespace engine
