#pragma once

#include "engine/core/math.hpp"

#include <glm/mat3x3.hpp>

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};
};

// Coloured triangles in ordinary memory. For every triangle abc, (b - a) x (c - a) points outwards.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> opaque;       // three indices a triangle
    std::vector<std::uint32_t> translucent;  // the triangles of see-through parts, drawn in a later pass

    int TriangleCount() const { return static_cast<int>((opaque.size() + translucent.size()) / 3); }
    Bounds Extent() const;

    // Adds `other`, placed by `pose` (which may mirror) and with its colours multiplied by `tint`.
    void Append(const Mesh& other, const Mat4& pose, Vec4 tint = Vec4(1));

    // The same surface with one averaged normal at each point, so that it swells without tearing.
    Mesh Welded() const;
};

// Copies indices, moved by `offset`; `reversed` turns each triangle over.
void AppendTriangles(std::vector<std::uint32_t>& to, const std::vector<std::uint32_t>& from, std::uint32_t offset,
                     bool reversed);

// Carries normals along with `pose`, up to their length. It stays finite for a flattened object.
glm::mat3 NormalMatrix(const Mat4& pose);
bool Mirrors(const Mat4& pose);

}  // namespace engine
