#pragma once

#include "engine/render/draw_list.hpp"
#include "engine/render/gpu.hpp"

#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

namespace engine {

struct RenderStats;
struct ShadowMap;

// Draws the models of a draw list into the bound target. It keeps each mesh on the GPU while the mesh lives.
class SurfacePass {
public:
    explicit SurfacePass(RenderStats& stats) : _stats(stats) {}

    // `shadows` may be null.
    void DrawOpaque(const DrawList& list, const ShadowMap* shadows);
    void DrawTranslucent(const DrawList& list, const ShadowMap* shadows);
    void DrawOutlines(const DrawList& list);
    // Models that lie wholly outside this part of the view, in its clip space, are left out of the surfaces drawn
    // from now on: the scissor would discard all their pixels, but only after their triangles had been set up.
    // A large model's flat faces take a draw of their own where it covers much of `judged`, a part of the view in
    // the same space, or always without one. A picture drawn in parts judges each by the part that the whole picture
    // is drawn in, or its models would be drawn in other draws, and with other programs, than in the whole.
    void LimitTo(const std::optional<Rect>& seen, const std::optional<Rect>& judged = std::nullopt) {
        _seen = seen;
        _judged = judged;
    }

    void ReleaseDeadMeshes();

private:
    struct Uploaded {
        std::weak_ptr<const Mesh> source;
        std::optional<gpu::Geometry> surface;  // curved triangles, then flat ones, then translucent ones
        std::size_t curvedIndices = 0;
        Bounds extent;  // of the mesh's own vertices
        std::optional<gpu::Geometry> hull;
    };
    enum class Range { Curved, Flat, Opaque, Translucent, All };

    void Prepare(const DrawItem& item, Range range, const DrawList& list, const ShadowMap* shadows);
    gpu::Program& UseProgram(Look look, bool flat, int shadowTaps);
    void DrawSilhouette(const OutlinedGroup& group, const View& view, float width);
    void Draw(const DrawItem& item, Range range, const DrawList& list, const ShadowMap* shadows);
    Uploaded& Find(const std::shared_ptr<const Mesh>& mesh);
    bool Unseen(const Bounds& extent, const Mat4& toClip) const;
    // Whether the bounds may cover enough of the part judged for a large model's flat faces to take a draw of their
    // own: always in a picture drawn whole.
    bool CoversMuch(const Bounds& bounds, const Mat4& worldToClip) const;

    RenderStats& _stats;
    std::map<std::string, gpu::Program> _programs;
    std::optional<gpu::Program> _outline;
    std::unordered_map<const Mesh*, Uploaded> _meshes;
    std::optional<Rect> _seen;
    std::optional<Rect> _judged;
};

}  // namespace engine
