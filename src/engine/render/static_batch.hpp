#pragma once

#include "engine/core/function_ref.hpp"
#include "engine/render/model.hpp"
#include "engine/render/model_renderer.hpp"

namespace engine {

// Draws the opaque models under its object as a few merged meshes. The object may move as a whole.
//
// It merges what is there when it is first drawn. A model that later moves by itself, changes or is hidden drops
// out and is drawn alone, so a batch never changes the picture.
class StaticBatch : public Component {
public:
    REFLECT(StaticBatch, Component)

    // Merges afresh at the next draw, to take in models added since.
    void Rebuild();

    // Models are merged by squares of this side, so that those out of view can still be skipped.
    float chunkSize = 24;

private:
    friend class Gatherer;

    struct Member {
        Handle<ModelRenderer> renderer;
        std::shared_ptr<const Model> model;
        Material material;
        Mat4 pose;
        bool castsShadows;
        // In the batch's space.
        Bounds bounds;
        // Whether it has been in view: only those are merged for the surface.
        bool seen = false;
    };
    struct Chunk {
        // Takes in the members that have come into view, by their bounds in the batch's space, and merges the
        // surface anew when one has: a chunk's square may reach far beyond the view, and what it merges is drawn whole.
        void Take(FunctionRef<bool(const Bounds&)> inView);
        const std::shared_ptr<const Mesh>& MeshAt(Detail detail);
        // The surfaces are merged again when next asked for; the shadow's mesh, read on the processor, is kept.
        void ForgetSurfaces();

        Int3 square;
        int layer;
        bool receivesShadows;
        std::vector<Member> members;
        Bounds extent;
        std::array<std::shared_ptr<const Mesh>, 3> meshes;
    };

    void OnEnable() override;
    void OnDisable() override;

    std::vector<Chunk>& CurrentChunks();
    void Admit(ModelRenderer& renderer, const Mat4& pose);
    bool StillFits(const Member& member, const Chunk& chunk) const;

    std::vector<Chunk> _chunks;
    bool _merged = false;
    int _passes = 0;  // SurfacePass::Changes when the surfaces were last merged
};

}  // namespace engine
