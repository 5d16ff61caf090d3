#pragma once

#include "engine/motion/tween.hpp"
#include "engine/scene/object.hpp"

/// One stretch of the street, with a house on each of its two plots.
class SceneBg : public engine::Component {
public:
    REFLECT(SceneBg, engine::Component)
    static constexpr float kLength = 50;

    /// Picks new houses at random.
    void SuijiShow();
    /// Puts it at that point of the street and names it after it.
    void MoveTo(float z);

    /// The plots; each child of one is a house.
    engine::Handle<engine::Object> fangzi1;
    engine::Handle<engine::Object> fangzi2;

private:
    void OnWake() override { SuijiShow(); }
};

/// How levels come and go along the street. They rest just behind the street's marker, which the camera follows
/// and which moves on with each win.
namespace Street {

/// Back to where a level at the world's origin rests.
void ResetMarker();
/// Puts a new level behind the camera.
void PlaceAtEntry(engine::Object& level);
engine::Tween SlideIn(engine::Object& level);
/// The level speeds away and is destroyed, and the marker moves on.
void DriveOff(engine::Object& level);

}  // namespace Street
