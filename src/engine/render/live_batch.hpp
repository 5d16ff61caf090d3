#pragma once

#include "engine/core/function_ref.hpp"
#include "engine/render/material.hpp"
#include "engine/render/model.hpp"
#include "engine/scene/component.hpp"

#include <memory>
#include <vector>

namespace engine {

class ModelRenderer;

// Draws the shown models under its object as one mesh for each look, each in its own pose and colour: for many small
// models that move, change colour and come and go together, such as tiles on a floor. They keep their objects and
// renderers; only the drawing is shared.
//
// Unlike `StaticBatch` it merges afresh in every frame in which one of them has changed, so it suits models of a few
// corners. A model that is see-through or throws a shadow is drawn alone, as it would be without the batch.
class LiveBatch : public Component {
public:
    REFLECT(LiveBatch, Component)

private:
    friend class Gatherer;

    struct Member {
        std::shared_ptr<const Mesh> mesh;
        Mat4 pose;  // in the batch's space
        Vec4 color;

        bool operator==(const Member&) const = default;
    };
    struct Group {
        Look look;
        bool receivesShadows;
        std::vector<Member> members;
        Bounds extent;  // in the batch's space
        std::shared_ptr<const Mesh> merged;
    };

    void OnEnable() override;
    void OnDisable() override;

    // The groups of the models under it that `joins` takes, merged. Their renderers go into `claimed`, which the frame
    // then draws no more.
    const std::vector<Group>& Collect(Detail detail, FunctionRef<bool(const ModelRenderer&)> joins,
                                      std::vector<const ModelRenderer*>& claimed);

    std::vector<Group> _groups;
};

}  // namespace engine
