#pragma once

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
    };
    struct Chunk {
        const std::shared_ptr<const Mesh>& MeshAt(Detail detail);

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
};

}  // namespace engine
