#pragma once

#include "engine/core/color.hpp"
#include "engine/scene/object.hpp"

class GameDataMeta;

namespace engine {
class ParticleSystem;
}

/// One piece of a room, with the places that the player may choose for it.
///
/// Content gives only shapes and `spots`. Loading stands each shape on the piece's origin and fits the small model
/// into its package; waking makes a placeholder for each spot.
class Furniture : public engine::Component {
public:
    REFLECT(Furniture, engine::Component)

    void SetFurniture(bool unlocked);
    /// An index that names no placeholder is logged and changes nothing.
    void SetFurnitureLocation(int posIndex);
    void UnlockFurnitureAnimation();
    void ShowPlaceHolders(bool shown);

    void TurnOnVariant(int index);
    void UnlockVariation(int index);
    void OnClickOpenVarinatWindow();

    /// What drops into the room. Its children that have a model are the shapes.
    engine::Handle<engine::Object> model;
    /// Kept inactive; a copy of it comes out of the package.
    engine::Handle<engine::Object> mintureModel;
    engine::Handle<engine::ParticleSystem> confetti;
    engine::Handle<engine::Object> placeHolderTemplate;
    /// Each is x, y and z in the room, and the degrees it is turned by.
    std::vector<engine::Vec4> spots;
    /// The placeholders, one for each spot. An index in here is what the save record keeps.
    std::vector<engine::Handle<engine::Object>> spawnPositions;
    /// It drops in without overshooting, which would take a flat piece through the floor.
    bool slim = false;

    bool hasVariations = false;
    std::vector<engine::Color> variationsColors;
    std::vector<engine::Handle<engine::Object>> variationsModels;
    /// Floats over the piece. May be absent.
    engine::Handle<engine::Object> variationsButton;

private:
    void OnLoaded() override;
    void OnWake() override;
    engine::Routine Land();

    engine::Handle<GameDataMeta> _GameData;
};
