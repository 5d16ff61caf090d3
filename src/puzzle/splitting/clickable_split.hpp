#pragma once

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/core/routine.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class BoxCollider;
class Image;
}  // namespace engine

/// The character with the saw, who offers a split beside the truck for half a minute. Its object is tagged
/// "Clickable" and carries the collider that a tap meets.
class ClickableSplit : public engine::Component {
public:
    REFLECT(ClickableSplit, engine::Component)

    static constexpr int MaxTimeToShow = 30;

    /// Stands beside the truck of the level in play and starts the countdown again.
    void ShowCharacter();
    void HideCharacter();
    /// The character was tapped: it asks for a split.
    void OnClick();

    engine::Handle<engine::Object> circleGO;
    engine::Handle<engine::Object> sawGO;
    engine::Handle<engine::Object> characterGO;
    engine::Handle<engine::Object> playButtonGO;
    engine::Handle<engine::BoxCollider> touchCollider;
    /// The ring that empties as the offer runs out, coloured from the first to the second colour.
    engine::Handle<engine::Image> countdownImage;
    engine::Color freshColor;
    engine::Color timeOutColor;
    /// Beside a truck narrower than 4 cells, and beside a wider one.
    engine::Handle<engine::Object> normalTruckTransform;
    engine::Handle<engine::Object> bigTruckTransform;
    /// The game time at which it was shown; -1 while no countdown runs.
    float lastTimeEnabled = -1;

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
    engine::Routine Show();
    engine::Routine Hide();
    std::vector<engine::Handle<engine::Object>> Pieces() const;

    engine::Vec3 _initialScale{1};
    std::vector<engine::Vec3> _pieceScales;
    bool _isHiding = false;
};
