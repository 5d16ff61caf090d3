#pragma once

#include "engine/render/draw_list.hpp"

namespace engine {

class Camera;
struct Preview;
struct QualityLevel;

// Collects from the scenes what a camera or a preview shows, in a picture of that many pixels. Needs no GL.
DrawList Gather(const Camera& camera, const QualityLevel& quality, Vec2 pictureSize);
DrawList Gather(const Preview& preview, Vec2 pictureSize);

}  // namespace engine
