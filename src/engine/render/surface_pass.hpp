#pragma once

#include "engine/render/draw_list.hpp"
#include "engine/render/gpu.hpp"

#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_map>

namespace engine {

struct RenderStats;
struct ShadowMap;

// Draws the models of a draw list into the bound target. It keeps each mesh on the GPU while the mesh lives.
class SurfacePass {
public:
    explicit SurfacePass(RenderStats& stats);
    ~SurfacePass();
    SurfacePass(const SurfacePass&) = delete;
    SurfacePass& operator=(const SurfacePass&) = delete;

    // Counts the passes made and ended in the run. A pass empties what it uploads of a static batch's merged surface
    // (see DrawItem::uploadOnly) only while it is the one pass, and a batch merges its surfaces anew whenever the
    // count changes: the surfaces that a pass has emptied are lost with it, and another pass could not draw them.
    static int Changes();

    // `shadows` may be null.
    void DrawOpaque(const DrawList& list, const ShadowMap* shadows);
    void DrawTranslucent(const DrawList& list, const ShadowMap* shadows);
    void DrawOutlines(const DrawList& list);
    // Models that lie wholly outside this part of the view, in its clip space, are left out of the surfaces drawn
    // from now on: the scissor would discard all their pixels, but only after their triangles had been set up. So are
    // a model's triangles before the first run of them that may reach it and after the last.
    void LimitTo(const std::optional<Rect>& seen) { _seen = seen; }

    void ReleaseDeadMeshes();
    // Links the programs that drawing the list would use, with a sun's map of `shadowTaps`, 0 for none, and those of
    // the models that have loaded showing since, which are soon drawn. Whether a scene is being prepared.
    bool Ready(const DrawList& list, int shadowTaps);
    // A model that shows has loaded with this look, or is in a scene being prepared during a fade.
    static void Expect(Look look, bool receivesShadows, bool preparing = false);

private:
    struct Uploaded {
        std::weak_ptr<const Mesh> source;
        std::optional<gpu::Geometry> surface;  // curved triangles, then flat ones, then translucent ones
        std::size_t curvedIndices = 0;
        Bounds extent;  // of the mesh's own vertices
        // Of the vertices of each run of kPieceTriangles triangles, in the order in which the surface holds them.
        std::vector<Bounds> pieces;
        std::optional<gpu::Geometry> hull;
    };
    enum class Range { Curved, Flat, Opaque, Translucent, All };

    void Prepare(const DrawItem& item, Range range, const DrawList& list, const ShadowMap* shadows);
    gpu::Program& ProgramFor(Look look, bool flat, int shadowTaps);
    void DrawSilhouette(const OutlinedGroup& group, const View& view, float width);
    void Draw(const DrawItem& item, Range range, const DrawList& list, const ShadowMap* shadows);
    Uploaded& Find(const std::shared_ptr<const Mesh>& mesh);
    bool Unseen(const Bounds& extent, const Mat4& toClip) const;
    // The stretch of the indices from `first` to `end` that runs from the first piece that may be seen to the last.
    std::pair<std::size_t, std::size_t> SeenStretch(const Uploaded& uploaded, std::size_t first, std::size_t end,
                                                    const Mat4& toClip) const;
    // Whether the bounds may cover enough of what is drawn for a large model's flat faces to take a draw of their own:
    // always in a whole picture.
    bool CoversMuch(const Bounds& bounds, const Mat4& worldToClip) const;

    RenderStats& _stats;
    std::map<std::tuple<Look, bool, int>, gpu::Program> _programs;  // by look, flat and shadow taps
    std::optional<gpu::Program> _outline;
    std::unordered_map<const Mesh*, Uploaded> _meshes;
    std::optional<Rect> _seen;
};

}  // namespace engine
