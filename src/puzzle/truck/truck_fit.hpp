#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/object.hpp"

/// A piece of a truck that follows the size of the bay.
///
/// Its place is measured in the frame: from the middle of the floor's rear edge, in cells. If it has a model that
/// takes the bay's size, that is built with the parameters "w", "h" and "l".
class TruckPiece : public engine::Component {
public:
    REFLECT(TruckPiece, engine::Component)

    enum class Fit {
        Placed,  ///< its model is the same in every size
        Sized,   ///< its model is built for the size that the level began with
        Wall,    ///< and grows with a raised roof too
    };

    /// `rise` is how far the roof has been raised, in cells.
    void FitTo(engine::Int3 cells, float rise);

    /// In fractions of the bay's size.
    engine::Vec3 anchor{0};
    engine::Vec3 offset{0};
    Fit fit = Fit::Sized;

private:
    void Build(engine::Int3 cells);

    engine::Int3 _builtFor{0};
};
ENUM_NAMES(TruckPiece::Fit, Placed, Sized, Wall)

/// On a truck's root: fits the pieces round the cells, whatever the root's position and scale.
///
/// Stretching one mesh by the root's scale would squash the wheels, shear the doors as they swing and miss the grid.
/// So the frame undoes the root's pose, and the pieces are laid out in cells. Growth of the root's height after
/// `Enclose` raises the roof.
class TruckFit : public engine::Component {
public:
    REFLECT(TruckFit, engine::Component)

    /// The growth of the root's y scale that raises the roof by one cell.
    static constexpr float kScalePerRaisedCell = 6;

    /// Call it once the root has its pose. `firstCell` is the centre of cell (0, 0, 0) in the root's parent.
    void Enclose(engine::Int3 size, engine::Vec3 firstCell);

    engine::Handle<engine::Object> frame;
    /// The size of the bay; in a template, the size that its preview shows.
    engine::Int3 cells{3, 3, 5};

private:
    void OnLoaded() override { FitPieces(0); }
    void OnLateUpdate() override;

    void Refit();
    void FitPieces(float rise);

    engine::Vec3 _frameOrigin{0};
    /// The root's y scale under a roof that is not raised; 0 until there are cells to enclose.
    float _unraisedScale = 0;
    engine::Vec3 _fittedScale{0};
};
