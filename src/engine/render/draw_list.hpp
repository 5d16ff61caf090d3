#pragma once

#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/view.hpp"

#include <memory>
#include <vector>

namespace engine {

class ParticleSystem;

struct DrawItem {
    std::shared_ptr<const Mesh> mesh;
    Mat4 pose{1};
    Bounds bounds;  // in the world
    Material material;
    bool receivesShadows = true;
    bool convex = false;
    // Its mesh is read on the processor only to be uploaded, as a static batch's merged surface is, and was made
    // mutable: the surface pass sorts it in place and lets its vertices go once it has them on the GPU.
    bool uploadOnly = false;

    bool operator==(const DrawItem& other) const {
        return mesh == other.mesh && pose == other.pose && material == other.material &&
               receivesShadows == other.receivesShadows;
    }
};

struct Caster {
    std::shared_ptr<const Mesh> mesh;
    Mat4 pose{1};
    Bounds bounds;  // in the world

    bool operator==(const Caster& other) const { return mesh == other.mesh && pose == other.pose; }
};

struct OutlinedGroup {
    std::vector<DrawItem> items;
    Vec4 color{1};
    float width = 0;
    bool overAll = false;

    bool operator==(const OutlinedGroup&) const = default;
};

struct Backdrop {
    Vec4 top;
    Vec4 bottom;

    bool operator==(const Backdrop&) const = default;
};

// All that one view draws in one frame, with nothing left to ask the scene.
struct DrawList {
    View view;
    Light light;
    std::optional<Backdrop> backdrop;  // without one, what was drawn before shows through
    float time = 0;
    std::vector<DrawItem> visible;
    std::vector<Caster> casters;  // seen or not
    std::vector<OutlinedGroup> outlines;
    std::vector<const ParticleSystem*> particles;
};

}  // namespace engine
