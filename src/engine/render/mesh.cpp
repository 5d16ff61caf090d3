/*
 * Measures, merges and smooths triangle meshes held in memory. `Append` is the centre: it moves
 * the vertices of one mesh into another's space with `NormalMatrix`, then lets `AppendTriangles`
 * shift the indices and keep the triangles facing outwards.
 */
#include "engine/render/mesh.hpp"

#include <glm/matrix.hpp>

#include <map>

namespace engine {

Bounds Mesh::Extent() const {
    if (vertices.empty()) return {Vec3(0), Vec3(0)};
    Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
    return bounds;
}

void Mesh::Append(const Mesh& other, const Mat4& pose, Vec4 tint) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const glm::mat3 normalMatrix = NormalMatrix(pose);
    tint = glm::clamp(tint, 0.0F, 1.0F);
    // Most parts are merged untinted, and rounding every channel of every vertex is a good share of building a model.
    const bool tints = tint != Vec4(1);
    for (Vertex vertex : other.vertices) {
        vertex.position = pose * Vec4(vertex.position, 1);
        const Vec3 normal = normalMatrix * vertex.normal;
        // A flattening pose can reduce a normal to zero, which has no direction; the vertex then
        // keeps the one it had.
        if (normal != Vec3(0)) vertex.normal = glm::normalize(normal);
        for (int channel = 0; tints && channel < 4; ++channel) {
            // Rounds half away from zero, as std::lround does, without a call: in double the sum is exact.
            const float tinted = static_cast<float>(vertex.color[channel]) * tint[channel];
            vertex.color[channel] = static_cast<std::uint8_t>(static_cast<double>(tinted) + 0.5);
        }
        vertices.push_back(vertex);
    }
    // A see-through tint moves opaque triangles to the later pass; translucent ones stay there
    // under every tint.
    AppendTriangles(tint.a < 1 ? translucent : opaque, other.opaque, first, Mirrors(pose));
    AppendTriangles(translucent, other.translucent, first, Mirrors(pose));
}

Mesh Mesh::Welded() const {
    constexpr float kGrid = 2048;
    const auto cell = [](const Vertex& vertex) {
        // Positions that round to the same 1/2048 of a unit count as one point.
        const glm::ivec3 rounded = glm::round(vertex.position * kGrid);
        return std::array{rounded.x, rounded.y, rounded.z};
    };
    std::map<std::array<int, 3>, Vec3> sums;
    for (const Vertex& vertex : vertices) sums.try_emplace(cell(vertex), 0).first->second += vertex.normal;

    Mesh welded = *this;
    for (Vertex& vertex : welded.vertices) {
        const Vec3 sum = sums.at(cell(vertex));
        // Normals that nearly cancel, as on the two sides of a thin sheet, give no usable average,
        // so each vertex keeps its own.
        if (glm::length(sum) > 0.01F) vertex.normal = glm::normalize(sum);
    }
    return welded;
}

void AppendTriangles(std::vector<std::uint32_t>& to, const std::vector<std::uint32_t>& from, std::uint32_t offset,
                     bool reversed) {
    for (std::size_t first = 0; first < from.size(); first += 3) {
        to.push_back(offset + from[first]);
        // Swapping the last two corners reverses the winding: with offset 10, corners 0 1 2 become
        // 10 12 11.
        to.push_back(offset + from[first + (reversed ? 2 : 1)]);
        to.push_back(offset + from[first + (reversed ? 1 : 2)]);
    }
}

glm::mat3 NormalMatrix(const Mat4& pose) {
    const glm::mat3 axes(pose);
    // Cofactors need no division by the determinant, which is zero for a flat pose. Mirroring
    // makes it negative and would turn them inwards, hence the sign.
    const glm::mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1]));
    return Mirrors(pose) ? -cofactors : cofactors;
}

bool Mirrors(const Mat4& pose) { return glm::determinant(glm::mat3(pose)) < 0; }

}  // namespace engine
