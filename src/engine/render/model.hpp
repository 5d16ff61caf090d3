#pragma once

#include "engine/render/mesh.hpp"
#include "engine/render/shapes.hpp"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

enum class Detail { Fine, Coarse, Shadow };

// One primitive of a model, in its place.
struct Solid {
    shapes::Shape shape;
    Mat4 pose{1};
    Vec4 color{1};
    float detail = 1;  // multiplies how finely it is tessellated
    bool castsShadow = true;
};

// A list of solids that is drawn as one mesh. It never changes, is shared by all who show it, and needs no GL.
// Its meshes are made when first drawn, as many a model that is loaded is never shown.
class Model {
public:
    explicit Model(std::vector<Solid> solids) : _solids(std::move(solids)) {}

    const std::vector<Solid>& Solids() const { return _solids; }
    // The box round its fine mesh, exactly, found without making the mesh when it is not made yet.
    const Bounds& Extent() const;
    // Made on first use.
    const std::shared_ptr<const Mesh>& MeshAt(Detail detail) const;
    // No part of it can hide another.
    bool IsConvex() const;

private:
    std::vector<Solid> _solids;
    mutable std::array<std::shared_ptr<const Mesh>, 3> _meshes;
    mutable std::optional<Bounds> _extent;
};

}  // namespace engine
