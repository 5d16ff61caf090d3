/*
 * Gathers the models under an object into groups that share a look and shadow reception, and
 * merges each group into one mesh. The finished groups stay in `_groups` until the next `Collect`
 * or until the component is disabled, and a group that comes out unchanged takes over its old
 * mesh.
 */
#include "engine/render/live_batch.hpp"

#include "engine/render/model_renderer.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/roster.hpp"

#include <algorithm>

namespace engine {

DESCRIBE(engine::LiveBatch) {}

void LiveBatch::OnEnable() { Service<Roster<LiveBatch>>().Add(this); }

void LiveBatch::OnDisable() {
    Service<Roster<LiveBatch>>().Remove(this);
    _groups.clear();
}

const std::vector<LiveBatch::Group>& LiveBatch::Collect(Detail detail, FunctionRef<bool(const ModelRenderer&)> joins,
                                                        std::vector<const ModelRenderer*>& claimed) {
    std::vector<Group> groups;
    VisitModels(GetObject(), [&](ModelRenderer& renderer, const Mat4& pose) {
        if (!joins(renderer)) return;
        // Claimed only once `joins` has agreed, so a refused model is left for the frame to draw
        // by itself.
        claimed.push_back(&renderer);
        // An unlit model shows no shadow, whatever it says.
        const Look look = renderer.material.look;
        const bool receivesShadows = renderer.receiveShadows && look != Look::Unlit;
        auto group = std::ranges::find_if(
            groups, [&](const Group& other) { return other.look == look && other.receivesShadows == receivesShadows; });
        if (group == groups.end()) group = groups.insert(groups.end(), {look, receivesShadows});
        const Model& model = *renderer.GetModel();
        group->members.push_back({model.MeshAt(detail), pose, ToVec4(renderer.material.color)});
        group->extent.Include(model.Extent().Transformed(pose));
    });
    // What has not changed keeps its mesh, so that a still frame finds the same draw as the last.
    for (Group& group : groups) {
        // Members compare by mesh pointer, pose and colour, in the order they were visited. One
        // moved model, or the same models met in another order, makes the whole group merge anew.
        const auto same = std::ranges::find_if(_groups, [&](const Group& old) {
            return old.look == group.look && old.receivesShadows == group.receivesShadows &&
                   old.members == group.members;
        });
        if (same != _groups.end()) {
            group.merged = same->merged;
            continue;
        }
        Mesh merged;
        for (const Member& member : group.members) merged.Append(*member.mesh, member.pose, member.color);
        group.merged = std::make_shared<const Mesh>(std::move(merged));
    }
    // Replaced only now, as the search above still reads the old groups.
    _groups = std::move(groups);
    return _groups;
}

}  // namespace engine
