/*
 * Groups the painted, opaque models under an object into chunks by place, layer and shadow
 * reception, and merges each chunk's meshes when they are asked for. CurrentChunks admits the
 * models once, then on each call drops those that no longer match what was recorded. Chunk::Take
 * marks the members in view and has to run before MeshAt, which merges only marked ones into a
 * surface. A renderer's _batched flag is set while a chunk holds it, and must be cleared whenever
 * it leaves.
 */
#include "engine/render/static_batch.hpp"

#include "engine/render/surface_pass.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/roster.hpp"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// Compares column by column, with room for the rounding that multiplying poses brings: a shift of
// 0.001 passes, one of 0.003 does not.
bool Coincide(const Mat4& a, const Mat4& b) {
    constexpr float kTolerance = 0.002F;
    for (int column = 0; column < 4; ++column) {
        if (glm::distance(a[column], b[column]) > kTolerance) return false;
    }
    return true;
}

}  // namespace

DESCRIBE(engine::StaticBatch) { FIELDS(chunkSize); }

// Clears the flags before the members go, as Admit turns away a renderer that is still marked. A
// renderer may have died meanwhile, hence the check.
void StaticBatch::Rebuild() {
    for (const Chunk& chunk : _chunks) {
        for (const Member& member : chunk.members) {
            if (member.renderer) member.renderer->_batched = false;
        }
    }
    _chunks.clear();
    _merged = false;
}

void StaticBatch::OnEnable() { Service<Roster<StaticBatch>>().Add(this); }

void StaticBatch::OnDisable() {
    Service<Roster<StaticBatch>>().Remove(this);
    Rebuild();
}

std::vector<StaticBatch::Chunk>& StaticBatch::CurrentChunks() {
    // True until the next Rebuild, so a model that drops out below is not admitted again before
    // then.
    if (!std::exchange(_merged, true)) {
        VisitModels(GetObject(), [this](ModelRenderer& renderer, const Mat4& pose) { Admit(renderer, pose); });
    }
    // A pass made or ended: the surfaces that one has emptied cannot be drawn by another.
    if (const int passes = SurfacePass::Changes(); std::exchange(_passes, passes) != passes) {
        for (Chunk& chunk : _chunks) chunk.ForgetSurfaces();
    }
    for (Chunk& chunk : _chunks) {
        const auto dropped = std::erase_if(chunk.members, [&](const Member& member) {
            if (StillFits(member, chunk)) return false;
            if (member.renderer) member.renderer->_batched = false;
            return true;
        });
        // Unlike ForgetSurfaces, this also discards the shadow's mesh, which may contain the
        // dropped model. The chunk's extent stays as it was, and still covers the rest.
        if (dropped > 0) chunk.meshes = {};
    }
    return _chunks;
}

void StaticBatch::Admit(ModelRenderer& renderer, const Mat4& pose) {
    const Object& object = renderer.GetObject();
    // Where batches are nested, a model belongs only to the one that its own lookup finds.
    if (renderer._batched || renderer.material.look != Look::Painted || renderer.material.IsSeeThrough() ||
        object.GetInParents<StaticBatch>().Get() != this) {
        return;
    }
    const Bounds bounds = renderer.LocalBounds().Transformed(pose);
    // Squares are centred on multiples of the side, and height does not count. With a side of 24,
    // a centre at x 30 and z -10 gives 1.25 and -0.42, so square (1, 0, 0). The lower limit of 1
    // keeps a side of 0 from dividing.
    const Int3 square = glm::round(bounds.Center() * Vec3(1, 0, 1) / std::max(chunkSize, 1.0F));
    auto chunk = std::ranges::find_if(_chunks, [&](const Chunk& other) {
        return other.square == square && other.layer == object.layer &&
               other.receivesShadows == renderer.receiveShadows;
    });
    if (chunk == _chunks.end()) chunk = _chunks.insert(_chunks.end(), {square, object.layer, renderer.receiveShadows});
    // From the top down, as in a model.
    const auto top = [](const Member& member) { return member.model->Extent().Transformed(member.pose).max.y; };
    // Behind members with an equal top, so that those keep the order in which they were visited.
    chunk->members.insert(std::ranges::upper_bound(chunk->members, bounds.max.y, std::greater{}, top),
                          {&renderer, renderer.GetModel(), renderer.material, pose, renderer.castShadows, bounds});
    chunk->extent.Include(bounds);
    renderer._batched = true;
}

// The pose is compared relative to the batch's present matrix, so moving the whole batch drops
// nobody. The null check must come first, as the rest reads the renderer.
bool StaticBatch::StillFits(const Member& member, const Chunk& chunk) const {
    const ModelRenderer* renderer = member.renderer.Get();
    return renderer != nullptr && renderer->IsRunning() && renderer->GetModel() == member.model &&
           renderer->material == member.material && renderer->castShadows == member.castsShadows &&
           renderer->receiveShadows == chunk.receivesShadows && renderer->GetObject().layer == chunk.layer &&
           Coincide(renderer->GetObject().WorldMatrix(), GetObject().WorldMatrix() * member.pose);
}

// Members stay seen once they have been in view, so turning back to them merges nothing anew.
void StaticBatch::Chunk::Take(FunctionRef<bool(const Bounds&)> inView) {
    bool more = false;
    for (Member& member : members) {
        if (!member.seen && inView(member.bounds)) more = member.seen = true;
    }
    if (more) ForgetSurfaces();
}

void StaticBatch::Chunk::ForgetSurfaces() {
    for (const Detail surface : {Detail::Fine, Detail::Coarse}) meshes.at(static_cast<std::size_t>(surface)).reset();
}

// Merges on first request and then answers from the slot. The reference is to the slot itself,
// which a later ForgetSurfaces or drop empties; a caller that needs the mesh for longer must copy
// the pointer.
const std::shared_ptr<const Mesh>& StaticBatch::Chunk::MeshAt(Detail detail) {
    std::shared_ptr<const Mesh>& kept = meshes.at(static_cast<std::size_t>(detail));
    if (kept) return kept;
    std::vector<const Member*> merging;
    for (const Member& member : members) {
        // Shadows take every caster, seen or not, since one outside the view can still throw its
        // shadow into it.
        if (detail == Detail::Shadow ? member.castsShadows : member.seen) merging.push_back(&member);
    }
    // Sized once, as the mesh is kept while the chunk stands: grown by doubling, it would hold a third more.
    Mesh merged;
    std::size_t vertices = 0;
    std::array<std::size_t, 2> indices{};
    for (const Member* member : merging) {
        const Mesh& mesh = *member->model->MeshAt(detail);
        vertices += mesh.vertices.size();
        indices[0] += mesh.opaque.size();
        indices[1] += mesh.translucent.size();
    }
    merged.vertices.reserve(vertices);
    merged.opaque.reserve(indices[0]);
    merged.translucent.reserve(indices[1]);
    for (const Member* member : merging) {
        merged.Append(*member->model->MeshAt(detail), member->pose, ToVec4(member->material.color));
    }
    // Mutable, as the surface pass empties a merged surface once it has uploaded it (see DrawItem::uploadOnly).
    return kept = std::make_shared<Mesh>(std::move(merged));
}

}  // namespace engine
