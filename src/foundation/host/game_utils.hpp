#pragma once

#include "engine/scene/object.hpp"

namespace GameUtils {

/// Puts the child at the parent's origin, with no rotation or scale of its own, and shows or hides it. Does
/// nothing when either is missing or they are the same.
void SetParent(engine::Handle<engine::Object> child, engine::Handle<engine::Object> parent, bool isShow);

/// Both reach every object under `go`.
void SetLayer(engine::Handle<engine::Object> go, int layer);
void SetLayerFromParent(engine::Handle<engine::Object> go);

/// The signed angle between the direction `a` and the direction from `a` to `b`; from above with `isYgnoreY`.
float GetAngle(engine::Vec3 a, engine::Vec3 b, bool isYgnoreY);

}  // namespace GameUtils
