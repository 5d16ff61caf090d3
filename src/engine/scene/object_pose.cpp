/*
 * Keeps a pose and rectangle relative to the parent, and derives world values from them. A setter
 * that stores a new value calls Moved, which counts the change for a watched object and marks the
 * object and its descendants stale; Refresh then rebuilds the cached matrix and size from the
 * parent's. The stored position is an offset from an anchor point on the parent, so a parent that
 * changes size shifts its children without touching their fields.
 */
#include "engine/scene/object.hpp"
#include "engine/scene/scene_changes.hpp"

#include <glm/ext/quaternion_common.hpp>

namespace engine {

void Object::Moved() {
    if (_watched) CountSceneChange();
    Invalidate();
}

void Object::Invalidate() {
    // Descendants of a stale object are stale already, because Refresh reads the parent's matrix
    // before it clears a child's flag. The walk can therefore stop here.
    if (std::exchange(_stale, true)) return;
    for (const auto& child : _children) child->Invalidate();
}

void Object::Refresh() const {
    _world = Compose(LocalPosition(), _rotation, _scale);
    _size = _sizeDelta;
    if (_parent != nullptr) {
        _world = _parent->WorldMatrix() * _world;
        // With anchors from 0 to 1, a parent 200 wide and a delta of -20, the width is 180.
        _size += (_anchorMax - _anchorMin) * _parent->Size();
    }
    _stale = false;
}

Vec2 Object::AnchorPoint() const {
    if (_parent == nullptr) return {};
    // Measured from the parent's pivot: anchors at 1, a parent pivot of 0.5 and a width of 200
    // give 100.
    return (glm::mix(_anchorMin, _anchorMax, _pivot) - _parent->_pivot) * _parent->Size();
}

void Object::SetLocalPosition(Vec3 position) {
    // Layouts and tweens that hold write the same values again in every frame; that changes nothing drawn.
    const Vec3 anchored = position - Vec3(AnchorPoint(), 0);
    if (anchored == _position) return;
    _position = anchored;
    Moved();
}

void Object::SetLocalRotation(Quat rotation) {
    // Unit length matters, as SetRotation and ToLocal use the conjugate as the inverse.
    const Quat normalised = glm::normalize(rotation);
    if (normalised == _rotation) return;
    _rotation = normalised;
    Moved();
}

void Object::SetLocalScale(Vec3 scale) {
    if (scale == _scale) return;
    _scale = scale;
    Moved();
}

void Object::ResetLocalPose() {
    SetLocalPosition({});
    SetLocalRotation(kNoRotation);
    SetLocalScale(1);
}

Quat Object::Rotation() const { return _parent != nullptr ? _parent->Rotation() * _rotation : _rotation; }

void Object::SetRotation(Quat rotation) { SetLocalRotation(glm::conjugate(_parent->Rotation()) * rotation); }

Vec3 Object::WorldScale() const { return _parent != nullptr ? _parent->WorldScale() * _scale : _scale; }

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    // Undone step by step, not by an inverse matrix: whole numbers stay whole, and a zero scale gives no NaN.
    const Vec3 inParent = _parent != nullptr ? _parent->ToLocal(worldPoint) : worldPoint;
    Vec3 point = glm::conjugate(_rotation) * (inParent - LocalPosition());
    for (int axis = 0; axis < 3; ++axis) point[axis] = _scale[axis] != 0 ? point[axis] / _scale[axis] : 0;
    return point;
}

void Object::SetAnchors(Vec2 min, Vec2 max) {
    if (min == _anchorMin && max == _anchorMax) return;
    _anchorMin = min;
    _anchorMax = max;
    Moved();
}

void Object::SetPivot(Vec2 pivot) {
    if (pivot == _pivot) return;
    _pivot = pivot;
    Moved();
}

void Object::SetAnchoredPosition(Vec2 position) {
    if (position == Vec2(_position)) return;
    _position = Vec3(position, _position.z);
    Moved();
}

void Object::SetSizeDelta(Vec2 delta) {
    if (delta == _sizeDelta) return;
    _sizeDelta = delta;
    Moved();
}

void Object::StretchOverParent() {
    SetAnchors(Vec2(0), Vec2(1));
    SetAnchoredPosition({});
    SetSizeDelta({});
}

Rect Object::WorldRect() const {
    const Rect local = LocalRect();
    // A turned rectangle gives the upright box around it, which is larger than itself.
    const Bounds world = Bounds{Vec3(local.min, 0), Vec3(local.max, 0)}.Transformed(WorldMatrix());
    if (world.IsEmpty()) return {};
    return {Vec2(world.min), Vec2(world.max)};
}

}  // namespace engine
