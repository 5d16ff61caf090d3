/*
 * Turns a camera's settings and its object's pose into views, and converts points between screen,
 * viewport and world. ViewFor builds the matrices, and the conversions go through CurrentView,
 * which is ViewFor at the screen's size. Enabled cameras sit in a roster, from which Main and
 * InOrder pick.
 */
#include "engine/render/camera.hpp"

#include "engine/platform/input.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/roster.hpp"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>

namespace engine {

DESCRIBE(engine::Camera) {
    FIELDS(orthographic, fieldOfView, orthographicSize, nearClip, farClip);
    FIELDS(depth, layers, hiddenLayers, viewport, clears, background, backgroundBottom);
}

// If several cameras bear the name, the one of lowest depth wins. Null when no camera runs.
Handle<Camera> Camera::Main() {
    const std::vector<Camera*> cameras = InOrder();
    for (Camera* camera : cameras) {
        if (camera->GetObject().name == "Main Camera") return camera;
    }
    return cameras.empty() ? nullptr : cameras.front();
}

std::vector<Camera*> Camera::InOrder() {
    const Roster<Camera>& running = Service<Roster<Camera>>();
    std::vector<Camera*> cameras(running.begin(), running.end());
    // Stable, so that cameras of equal depth keep their roster order from frame to frame.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

View Camera::CurrentView() const { return ViewFor(kScreenSize); }

// A full viewport on 540x960 pixels has aspect 0.5625, so an orthographicSize of 5 shows 2.8125 to
// each side. Its screenSize is scaled by 1920/960, back to 1080x1920. The object's scale is left
// out of the pose.
View Camera::ViewFor(Vec2 pictureSize) const {
    const Vec2 size = pictureSize * viewport.Size();
    const float aspect = size.x / size.y;
    const Vec2 half = orthographicSize * Vec2(aspect, 1);
    return {.worldToView = glm::inverse(Compose(GetObject().Position(), GetObject().Rotation(), Vec3(1))),
            .projection = orthographic
                              ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                              : glm::perspectiveLH_NO(fieldOfView * kRadiansPerDegree, aspect, nearClip, farClip),
            .screenSize = size * kScreenSize.y / pictureSize.y};
}

// Hiding wins: a layer in both lists is not seen.
bool Camera::Sees(int layer) const {
    return (layers.empty() || std::ranges::count(layers, layer) > 0) && std::ranges::count(hiddenLayers, layer) == 0;
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec3 origin = ScreenToWorldPoint(point, nearClip);
    return {origin, glm::normalize(ScreenToWorldPoint(point, farClip) - origin)};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 point, float distanceAhead) const {
    // With a viewport from (0.5, 0) to (1, 1), the point (810, 960) is (0.75, 0.5) of the screen
    // and so (0.5, 0.5) of the viewport.
    return CurrentView().PointAt((point / kScreenSize - viewport.min) / viewport.Size(), distanceAhead);
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec3 place = WorldToViewportPoint(point);
    return {(viewport.min + Vec2(place) * viewport.Size()) * kScreenSize, place.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const View view = CurrentView();
    const Vec4 clip = view.WorldToClip() * Vec4(point, 1);
    // In perspective, w is 0 for a point in the camera's own plane, which has no place in the
    // picture; it gets the middle instead of a division by zero. Behind the camera w is negative
    // and mirrors the place, so callers must look at z.
    const Vec2 across = clip.w == 0 ? Vec2(0) : Vec2(clip) / clip.w;
    return {(across + 1.0F) / 2.0F, view.DepthOf(point)};
}

void Camera::OnEnable() { Service<Roster<Camera>>().Add(this); }

void Camera::OnDisable() { Service<Roster<Camera>>().Remove(this); }

void Codec<Rect>::Read(const Json& json, Rect& rect, const ReadOptions& /*options*/) {
    const auto edges = FromJson<Vec4>(json);
    rect = {{edges.x, edges.y}, {edges.z, edges.w}};
}

Json Codec<Rect>::Write(const Rect& rect) { return ToJson(Vec4(rect.min, rect.max)); }

}  // namespace engine
