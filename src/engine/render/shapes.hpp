#pragma once

#include "engine/render/mesh.hpp"

#include <variant>

// The primitives that models are made of. Each is centred on the origin.
namespace engine::shapes {

struct Box {
    Vec3 size;
    float round = 0;
};

// Stands along y. A cone is a cylinder whose top has no radius.
struct Cylinder {
    float radius;
    float top;
    float height;
    float round = 0;
};

struct Sphere {
    Vec3 radii;
};

// Lies in xz. An arc starts at +x and runs towards +z.
struct Torus {
    float radius;
    float tube;
    float arc = 360;
};

// Triangular, with its ridge on top and along z.
struct Prism {
    Vec3 size;
};

using Shape = std::variant<Box, Cylinder, Sphere, Torus, Prism>;

struct Tessellation {
    // How many times its own size the shape should bear being looked at.
    float magnification = 1;
    // Small roundings become sharp edges that lie inside the true surface, which they therefore never shade.
    bool forShadow = false;
};

// A white mesh with as few triangles as look round at that size.
Mesh Tessellate(const Shape& shape, Tessellation tessellation);

Vec3 SizeOf(const Shape& shape);

}  // namespace engine::shapes
