#include "engine/render/model.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/frame_loop.hpp"
#include "engine/core/runtime.hpp"

#include <glm/matrix.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <map>
#include <optional>

namespace engine {
namespace {

constexpr float kCoarseMagnification = 0.45F;
constexpr float kShadowMagnification = 0.25F;
// Knobs, keys and buttons throw no shadow that anyone would miss.
constexpr float kSmallestCaster = 0.17F;
constexpr float kThinnestCaster = 0.035F;

Vec3 ScaleOf(const Mat4& pose) {
    return {glm::length(Vec3(pose[0])), glm::length(Vec3(pose[1])), glm::length(Vec3(pose[2]))};
}

bool IsWorthAShadow(const Solid& solid) {
    const Vec3 size = shapes::SizeOf(solid.shape) * ScaleOf(solid.pose) * solid.detail;
    std::array sides{size.x, size.y, size.z};
    std::ranges::sort(sides);
    return solid.castsShadow && solid.color.a >= 1 && sides[2] >= kSmallestCaster && sides[1] >= kThinnestCaster;
}

// The white meshes of the primitives tessellated lately. Models repeat the same boards, panes and knobs many times
// over, in one file and across files, and each costs the same to tessellate every time. Models are made in bursts,
// while a scene is prepared and built and first drawn, so the meshes are let go once a whole frame has made none.
class ShapeMeshes : public Tracked {
public:
    ShapeMeshes() { Service<FrameLoop>().Add(Phase::Commit, {this, &ShapeMeshes::LetGoIfIdle}); }

    const Mesh& Of(const shapes::Shape& shape, shapes::Tessellation tessellation) {
        _lastUse = Service<Clock>().Frame();
        // A shape is a few floats, so their bits and the settings' name it exactly.
        Key key{static_cast<std::uint32_t>(shape.index()), std::bit_cast<std::uint32_t>(tessellation.magnification),
                tessellation.forShadow ? 1U : 0U};
        std::visit(
            [&](const auto& kind) {
                static_assert(sizeof(kind) <= sizeof(std::uint32_t) * (std::tuple_size_v<Key> - 3));
                std::memcpy(&key[3], &kind, sizeof(kind));
            },
            shape);
        const auto kept = _meshes.find(key);
        if (kept != _meshes.end()) return kept->second;
        // Half a megabyte keeps nearly all that a scene repeats, and costs the start's peak nothing.
        if (_vertices >= kMostVertices) LetGo();
        const Mesh& made = _meshes.emplace(key, shapes::Tessellate(shape, tessellation)).first->second;
        _vertices += made.vertices.size();
        return made;
    }

private:
    static constexpr std::size_t kMostVertices = 16'384;
    using Key = std::array<std::uint32_t, 7>;

    // Drawing follows the frame's steps, so a mesh made while the last frame was drawn counts as in use.
    void LetGoIfIdle() {
        if (_lastUse < Service<Clock>().Frame() - 1) LetGo();
    }

    void LetGo() {
        _meshes.clear();
        _vertices = 0;
    }

    std::map<Key, Mesh> _meshes;
    std::int64_t _lastUse = 0;
    std::size_t _vertices = 0;
};

RunLocal<ShapeMeshes> shapeMeshes;

// The white mesh of its primitive, at its own size and not yet in its place.
const Mesh& ShapeOf(const Solid& solid, Detail detail) {
    const Vec3 scale = ScaleOf(solid.pose);
    float magnification = solid.detail * std::max({scale.x, scale.y, scale.z});
    if (detail == Detail::Coarse) magnification *= kCoarseMagnification;
    if (detail == Detail::Shadow) magnification *= kShadowMagnification;
    return shapeMeshes->Of(solid.shape, {magnification, detail == Detail::Shadow});
}

Mesh Tessellate(const Solid& solid, Detail detail) {
    const Mesh& shape = ShapeOf(solid, detail);
    Mesh mesh;
    mesh.vertices.reserve(shape.vertices.size());
    mesh.opaque.reserve(shape.opaque.size());
    mesh.translucent.reserve(shape.translucent.size());
    mesh.Append(shape, solid.pose, solid.color);
    return mesh;
}

// A tessellated solid.
struct Piece {
    const Solid* solid;
    Mesh mesh;
    Bounds bounds;
};

// Drops the triangles of `piece` that lie inside an opaque box: the backs of doors, the roots of legs.
// `toBox` takes the model's space into that of the covering box.
void DropBuried(Piece& piece, const Mat4& toBox, const shapes::Box& box) {
    // Two faces in one plane must not bury each other.
    constexpr float kDepth = 0.002F;
    const Vec3 half = box.size / 2.0F;
    const float round = std::min({box.round, half.x, half.y, half.z});
    const auto buried = [&](std::uint32_t index) {
        const Vec3 point = glm::abs(Vec3(toBox * Vec4(piece.mesh.vertices[index].position, 1)));
        // At its coarsest a rounded edge is one bevel.
        const Vec3 intoBevel = glm::max(point - (half - round), 0.0F);
        return glm::all(glm::lessThan(point, half - kDepth)) && intoBevel.x + intoBevel.y + intoBevel.z <= round;
    };
    std::vector<std::uint32_t>& indices = piece.mesh.opaque;
    auto kept = indices.begin();
    for (auto triangle = indices.begin(); triangle != indices.end(); triangle += 3) {
        if (!std::all_of(triangle, triangle + 3, buried)) kept = std::copy(triangle, triangle + 3, kept);
    }
    indices.erase(kept, indices.end());
}

void DropBuried(std::vector<Piece>& pieces) {
    for (const Piece& cover : pieces) {
        const auto* box = std::get_if<shapes::Box>(&cover.solid->shape);
        if (box == nullptr || cover.solid->color.a < 1) continue;
        std::optional<Mat4> toBox;
        for (Piece& piece : pieces) {
            const bool overlaps = glm::all(glm::lessThan(piece.bounds.min, cover.bounds.max)) &&
                                  glm::all(glm::lessThan(cover.bounds.min, piece.bounds.max));
            if (!overlaps || &piece == &cover) continue;
            if (!toBox) toBox = glm::inverse(cover.solid->pose);
            DropBuried(piece, *toBox, *box);
        }
    }
}

float VolumeOf(const Bounds& bounds) { return bounds.Size().x * bounds.Size().y * bounds.Size().z; }

// Whether `piece` is a door, a label or the like that hardly stands out from the larger box `cover`.
bool Hugs(const Piece& piece, const Piece& cover) {
    constexpr float kRelief = 0.06F;
    const auto* box = std::get_if<shapes::Box>(&cover.solid->shape);
    const float relief = kRelief / piece.solid->detail;
    if (box == nullptr || VolumeOf(cover.bounds) <= VolumeOf(piece.bounds) ||
        glm::distance(glm::clamp(piece.bounds.min, cover.bounds.min, cover.bounds.max), piece.bounds.min) >
            3 * relief) {
        return false;
    }
    const Mat4 toBox = glm::inverse(cover.solid->pose);
    const Vec3 reach = box->size / 2.0F + relief / ScaleOf(cover.solid->pose);
    return std::ranges::all_of(piece.mesh.vertices, [&](const Vertex& vertex) {
        return glm::all(glm::lessThan(glm::abs(TransformPoint(toBox, vertex.position)), reach));
    });
}

void DropReliefs(std::vector<Piece>& pieces) {
    for (Piece& piece : pieces) {
        if (std::ranges::any_of(pieces, [&](const Piece& cover) { return Hugs(piece, cover); })) piece.mesh = {};
    }
}

Mesh Merge(const std::vector<Solid>& solids, Detail detail) {
    std::vector<Piece> pieces;
    for (const Solid& solid : solids) {
        if (detail == Detail::Shadow && !IsWorthAShadow(solid)) continue;
        Piece& piece = pieces.emplace_back(Piece{&solid, Tessellate(solid, detail), {}});
        piece.bounds = piece.mesh.Extent();
    }
    if (detail == Detail::Shadow) {
        DropReliefs(pieces);
    } else {
        DropBuried(pieces);
    }
    // The camera and the sun look down, so drawing from the top spares the pixels underneath.
    std::ranges::stable_sort(pieces, {}, [](const Piece& piece) { return -piece.bounds.max.y; });
    Mesh merged;
    std::size_t vertices = 0;
    std::array<std::size_t, 2> indices{};
    for (const Piece& piece : pieces) {
        vertices += piece.mesh.vertices.size();
        indices[0] += piece.mesh.opaque.size();
        indices[1] += piece.mesh.translucent.size();
    }
    merged.vertices.reserve(vertices);
    merged.opaque.reserve(indices[0]);
    merged.translucent.reserve(indices[1]);
    // The pieces are already in place: only their normals are made unit length again, as a pose would.
    for (const Piece& piece : pieces) {
        const auto first = static_cast<std::uint32_t>(merged.vertices.size());
        for (Vertex vertex : piece.mesh.vertices) {
            if (vertex.normal != Vec3(0)) vertex.normal = glm::normalize(vertex.normal);
            merged.vertices.push_back(vertex);
        }
        AppendTriangles(merged.opaque, piece.mesh.opaque, first, false);
        AppendTriangles(merged.translucent, piece.mesh.translucent, first, false);
    }
    return merged;
}

}  // namespace

const Bounds& Model::Extent() const {
    if (_extent) return *_extent;
    const std::shared_ptr<const Mesh>& fine = _meshes.at(static_cast<std::size_t>(Detail::Fine));
    if (fine) return _extent.emplace(fine->Extent());
    // Buried triangles are dropped, but never their corners, so the fine mesh reaches each solid's every corner.
    Bounds extent;
    for (const Solid& solid : _solids) {
        for (const Vertex& vertex : ShapeOf(solid, Detail::Fine).vertices) {
            extent.Include(TransformPoint(solid.pose, vertex.position));
        }
    }
    return _extent.emplace(extent.IsEmpty() ? Bounds{Vec3(0), Vec3(0)} : extent);
}

const std::shared_ptr<const Mesh>& Model::MeshAt(Detail detail) const {
    std::shared_ptr<const Mesh>& mesh = _meshes.at(static_cast<std::size_t>(detail));
    if (!mesh) mesh = std::make_shared<const Mesh>(Merge(_solids, detail));
    return mesh;
}

bool Model::IsConvex() const {
    return _solids.size() == 1 && !std::holds_alternative<shapes::Torus>(_solids.front().shape);
}

}  // namespace engine
