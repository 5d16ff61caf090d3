/*
 * Collects into a DrawList what a camera or a preview shows. For a camera, Gatherer walks the
 * rosters of batches, models, outlines and particle systems, and culls surfaces against the view's
 * frustum. The batches go before the single models, which skip whatever a batch has taken. For a
 * preview, the models under one subject are gathered first, and the view is then fitted round
 * their bounds. Framing distances are remembered between calls, since measuring one visits every
 * vertex.
 */
#include "engine/render/gather.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/runtime.hpp"
#include "engine/motion/particle_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/lighting.hpp"
#include "engine/render/live_batch.hpp"
#include "engine/render/outline.hpp"
#include "engine/render/quality.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/shadow_pass.hpp"
#include "engine/render/static_batch.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/roster.hpp"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/quaternion_common.hpp>

#include <algorithm>

namespace engine {
namespace {

// A fading model loses its shadow half way.
constexpr float kFaintestCaster = 0.6F;

constexpr float kPreviewFieldOfView = 24 * kRadiansPerDegree;
// The camera stands 4% farther back than the tightest fit, which leaves a thin border round the
// subject.
constexpr float kPreviewMargin = 1.04F;
// The sun stands this far round from a preview's camera, whichever way that looks.
constexpr float kPreviewSunYaw = -28;

// The renderer must have a model, as it is dereferenced unchecked. The bounds come from the
// model's extent, so they are the same at every detail.
DrawItem ItemOf(const ModelRenderer& renderer, const Mat4& pose, Detail detail) {
    const Model& model = *renderer.GetModel();
    return {.mesh = model.MeshAt(detail),
            .pose = pose,
            .bounds = model.Extent().Transformed(pose),
            .material = renderer.material,
            .receivesShadows = renderer.receiveShadows,
            .convex = model.IsConvex()};
}

bool CastsShadow(const ModelRenderer& renderer) {
    // The alpha test includes the limit: at 0.6 a model still casts, at 0.59 it does not.
    return renderer.castShadows && renderer.material.color.a >= kFaintestCaster &&
           renderer.material.look != Look::Unlit;
}

void AddCaster(DrawList& list, const std::shared_ptr<const Mesh>& mesh, const DrawItem& item) {
    // A mesh without an opaque part would add a caster that has nothing to draw.
    if (!mesh->opaque.empty()) list.casters.push_back({mesh, item.pose, item.bounds});
}

// Only on a canvas do objects have rectangles. It draws its particles itself.
bool LiesOnCanvas(const Object& object) {
    // Climbs to the root, so one ancestor with a size is enough, even if the object itself has
    // none.
    return object.Size() != Vec2(0) || (object.Parent() && LiesOnCanvas(*object.Parent()));
}

DrawList NewList() {
    DrawList list;
    list.time = static_cast<float>(Service<Clock>().RealTime());
    return list;
}

// How far back from the middle of the bounds a camera must stand to see every vertex.
float FramingDistance(const DrawList& list, Vec3 center, const Preview& preview, Vec2 slopes) {
    const Quat toView = glm::conjugate(OrbitRotation(preview.yaw, preview.pitch));
    // The sine and cosine of the pitch: how much of a distance along the ground and of a height
    // show as height in the picture.
    const Vec2 tilt(std::cos(preview.pitch * kRadiansPerDegree), std::abs(std::sin(preview.pitch * kRadiansPerDegree)));
    float distance = 0;
    for (const DrawItem& item : list.visible) {
        for (const Vertex& vertex : item.mesh->vertices) {
            const Vec3 point = TransformPoint(item.pose, vertex.position) - center;
            const float reach = glm::length(Vec2(point.x, point.z));
            // A turning subject must fit at every yaw, so a vertex counts with its radius round
            // the vertical axis instead of its present x and z. Its depth is set to half that
            // radius in front of the middle. Otherwise the vertex is simply rotated into the view.
            const Vec3 seen =
                preview.turning ? Vec3(reach, std::abs(point.y) * tilt.x + reach * tilt.y, -reach / 2) : toView * point;
            // From distance d, a vertex lies d + z ahead and fits when |x| <= (d + z) * slope, so
            // d must be at least |x| / slope - z. With x = 1, z = -0.5 and a slope of 0.2 that is
            // 5.5, or 5.72 with the margin. Height works alike, and the most demanding vertex
            // decides.
            distance = std::max({distance, std::abs(seen.x) / slopes.x - seen.z, std::abs(seen.y) / slopes.y - seen.z});
        }
    }
    return distance * kPreviewMargin;
}

// A preview is gathered in every frame in which it is shown, and again when it is drawn, and its framing reads every
// vertex of its models: the last few are remembered with all that they depend on.
struct Framing {
    // The items share ownership of their meshes, so a remembered mesh's address cannot pass to a
    // new mesh and match by mistake.
    std::vector<DrawItem> visible;
    Vec4 setting{0};  // the yaw unless it turns, the pitch, whether it turns, and the picture's aspect
    float distance = 0;
};
RunLocal<std::vector<Framing>> framings;

// The list is kept with the latest use first. The center is not part of the key, since it follows
// from the bounds of the same items.
float RememberedFramingDistance(const DrawList& list, Vec3 center, const Preview& preview, Vec2 slopes) {
    constexpr std::size_t kRemembered = 4;
    // A turning preview stores 0 for its yaw, because its distance does not depend on it;
    // otherwise each step of the turn would miss and measure again.
    const Vec4 setting(preview.turning ? 0 : preview.yaw, preview.pitch, preview.turning ? 1 : 0, slopes.x / slopes.y);
    std::vector<Framing>& known = *framings;
    const auto found = std::ranges::find_if(
        known, [&](const Framing& entry) { return entry.setting == setting && entry.visible == list.visible; });
    if (found != known.end()) {
        // Moves the match to the front and shifts those before it back by one: A B C D, with C
        // found, becomes C A B D.
        std::rotate(known.begin(), found, found + 1);
        return known.front().distance;
    }
    // The last entry is the one unused for longest, so it makes room for the fifth.
    if (known.size() == kRemembered) known.pop_back();
    known.insert(known.begin(), {list.visible, setting, FramingDistance(list, center, preview, slopes)});
    return known.front().distance;
}

}  // namespace

// Fills the list for one camera, one kind of thing per method. AddLiveBatches must run before
// AddModels, which searches the claims it leaves behind.
class Gatherer {
public:
    // The list must already have its view and light: the frustum is built from the view here, and
    // the shadow reach takes the list as it stands.
    Gatherer(DrawList& list, const Camera& camera, const QualityLevel& quality)
        : _list(list),
          _camera(camera),
          _frustum(list.view),
          _detail(quality.coarseMeshes ? Detail::Coarse : Detail::Fine),
          _shadows(quality.shadowMapSize > 0) {
        if (_shadows) _reach.emplace(list);
    }

    void AddBatches() {
        for (StaticBatch* batch : Service<Roster<StaticBatch>>()) {
            const Mat4& pose = batch->GetObject().WorldMatrix();
            for (StaticBatch::Chunk& chunk : batch->CurrentChunks()) {
                if (!_camera.Sees(chunk.layer)) continue;
                DrawItem item{
                    .pose = pose, .bounds = chunk.extent.Transformed(pose), .receivesShadows = chunk.receivesShadows};
                // A chunk out of view may still throw a shadow into it, but its shadow is merged only once it may
                // reach the view, and of its surface only the models seen: a street holds far more than is ever seen.
                // Its shadow holds all its models: leaving out those beyond the reach changed a few pixels.
                if (_frustum.Touches(item.bounds)) {
                    // Take goes before MeshAt, as it picks the models whose surface the chunk is
                    // to hold. Their bounds are in the batch's space and need its pose before they
                    // meet the frustum.
                    chunk.Take([&](const Bounds& bounds) { return _frustum.Touches(bounds.Transformed(pose)); });
                    item.mesh = chunk.MeshAt(_detail);
                    item.uploadOnly = true;
                    // The chunk's box can touch the view while none of its models' boxes do, and
                    // then there is nothing to draw.
                    if (item.mesh->TriangleCount() > 0) _list.visible.push_back(item);
                }
                // Tested apart from the frustum. The check of _shadows has to come first, because
                // _reach is empty without shadows.
                if (_shadows && _reach->Touches(item.bounds)) AddCaster(_list, chunk.MeshAt(Detail::Shadow), item);
            }
        }
    }

    void AddLiveBatches() {
        // A model that casts a shadow stays out of a live batch, since a group adds to the visible
        // items and not to the casters. See-through models stay out too.
        const auto joins = [this](const ModelRenderer& renderer) {
            return Shows(renderer) && !renderer.material.IsSeeThrough() && !CastsShadow(renderer);
        };
        for (LiveBatch* batch : Service<Roster<LiveBatch>>()) {
            const Mat4& pose = batch->GetObject().WorldMatrix();
            for (const LiveBatch::Group& group : batch->Collect(_detail, joins, _claimed)) {
                const DrawItem item{.mesh = group.merged,
                                    .pose = pose,
                                    .bounds = group.extent.Transformed(pose),
                                    .material = {.color = Color(), .look = group.look},
                                    .receivesShadows = group.receivesShadows};
                if (_frustum.Touches(item.bounds)) _list.visible.push_back(item);
            }
        }
        // Sorted once, after the last batch has added its claims, because AddModels looks them up
        // by binary search.
        std::ranges::sort(_claimed);
    }

    // After the batches, which claim their models.
    void AddModels() {
        for (const ModelRenderer* renderer : Service<Roster<ModelRenderer>>()) {
            if (renderer->_batched || !Shows(*renderer) || std::ranges::binary_search(_claimed, renderer)) continue;
            const DrawItem item = ItemOf(*renderer, renderer->GetObject().WorldMatrix(), _detail);
            if (_frustum.Touches(item.bounds)) _list.visible.push_back(item);
            // Not tied to the frustum test above: a model out of view can still throw its shadow
            // into it.
            if (_shadows && CastsShadow(*renderer))
                AddCaster(_list, renderer->GetModel()->MeshAt(Detail::Shadow), item);
        }
    }

    void AddOutlines() {
        for (const Outline* outline : Service<Roster<Outline>>()) {
            OutlinedGroup group{.color = glm::clamp(ToVec4(outline->color), 0.0F, 1.0F),
                                .width = outline->width,
                                .overAll = outline->overAll};
            // Outlined models are gathered whether or not a batch has taken them, so a merged
            // model can still have its own outline. The pose passed in is ignored in favour of the
            // one in the world.
            VisitModels(outline->GetObject(), [&](ModelRenderer& renderer, const Mat4&) {
                if (!Shows(renderer)) return;
                const DrawItem item = ItemOf(renderer, renderer.GetObject().WorldMatrix(), _detail);
                if (_frustum.Touches(item.bounds)) group.items.push_back(item);
            });
            // An outline with no model in view leaves no group behind.
            if (!group.items.empty()) _list.outlines.push_back(std::move(group));
        }
    }

    void AddParticles() {
        for (const ParticleSystem* system : Service<ParticleSystems>().All()) {
            const Object& object = system->GetObject();
            // The list keeps bare pointers and no copy, so the systems must live until it has been
            // drawn.
            if (_camera.Sees(object.layer) && !LiesOnCanvas(object)) _list.particles.push_back(system);
        }
    }

private:
    bool Shows(const ModelRenderer& renderer) const {
        // The model is tested first, which is what lets ItemOf dereference it. Alpha 0 counts as
        // absent.
        return renderer.GetModel() && renderer.material.color.a > 0 && _camera.Sees(renderer.GetObject().layer);
    }

    DrawList& _list;
    const Camera& _camera;
    Frustum _frustum;
    Detail _detail;
    bool _shadows;
    std::optional<ShadowReach> _reach;
    std::vector<const ModelRenderer*> _claimed;
};

DrawList Gather(const Camera& camera, const QualityLevel& quality, Vec2 pictureSize) {
    DrawList list = NewList();
    list.view = camera.ViewFor(pictureSize);
    list.light = Lighting::Current();
    if (camera.clears) {
        // Without a bottom colour both ends are the same, which gives a plain backdrop.
        list.backdrop = {ToVec4(camera.background), ToVec4(camera.backgroundBottom.value_or(camera.background))};
    }
    Gatherer gatherer(list, camera, quality);
    gatherer.AddBatches();
    gatherer.AddLiveBatches();
    gatherer.AddModels();
    gatherer.AddOutlines();
    gatherer.AddParticles();
    return list;
}

// Nothing is culled, because the view is made to fit the models. The light keeps its defaults but
// for the sun's yaw and the shadow distance, so a scene's lighting does not reach a preview.
DrawList Gather(const Preview& preview, Vec2 pictureSize) {
    DrawList list = NewList();
    Bounds bounds;
    VisitModels(*preview.subject, [&](ModelRenderer& renderer, const Mat4& pose) {
        if (renderer.material.color.a <= 0) return;
        // The reference holds until the next item is added; AddCaster appends to another vector
        // and leaves it valid.
        const DrawItem& item = list.visible.emplace_back(ItemOf(renderer, pose, Detail::Fine));
        if (CastsShadow(renderer)) AddCaster(list, renderer.GetModel()->MeshAt(Detail::Shadow), item);
        bounds.Include(item.bounds);
    });
    // With nothing to show there is nothing to frame, and the view keeps its defaults.
    if (bounds.IsEmpty()) return list;

    const float aspect = pictureSize.x / pictureSize.y;
    // Half the picture's extent at distance 1: tan(12 degrees) is about 0.213, so a picture twice
    // as wide as high has slopes of about (0.425, 0.213).
    const Vec2 slopes = std::tan(kPreviewFieldOfView / 2) * Vec2(aspect, 1);
    const float distance = RememberedFramingDistance(list, bounds.Center(), preview, slopes);
    // A whole diagonal beyond the middle, where half would reach the farthest corner of the
    // bounds.
    const float farthest = distance + glm::length(bounds.Size());
    const Quat rotation = OrbitRotation(preview.yaw, preview.pitch);
    list.view.worldToView = glm::inverse(Compose(bounds.Center() - rotation * kForward * distance, rotation, Vec3(1)));
    // Scaling after the projection enlarges x and y about the picture's middle and leaves depth
    // alone, so zooming moves neither the camera nor its clip planes. A zoom of 2 doubles the
    // subject.
    list.view.projection = Compose(Vec3(0), kNoRotation, {preview.zoom, preview.zoom, 1}) *
                           glm::perspectiveLH_NO(kPreviewFieldOfView, aspect, distance / 10, farthest);
    list.light.sunYaw = preview.yaw + kPreviewSunYaw;
    list.light.shadowDistance = 2 * farthest;
    return list;
}

}  // namespace engine
