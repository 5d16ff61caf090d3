#pragma once

#include "engine/render/model_renderer.hpp"
#include "engine/scene/object.hpp"

#include <vector>

/// The root of a truck: opens and closes it, warns with its roof and turns its wheels. It lives with its level.
///
/// The named pieces hang under the child "Frame", which `TruckFit` keeps free of the root's uneven scale, and whose
/// own renderer is the cab and chassis.
class CarData : public engine::Component {
public:
    REFLECT(CarData, engine::Component)

    /// Finds the pieces and closes the truck.
    void Init();
    /// Shows a visual variant, 0 to 3, in place of the truck's own look.
    void SetCarVisual(int index);

    void openTheDoor();
    /// Closes the truck again.
    void Clearance();
    void hideCarRoof();
    void showCarRoof();
    /// The roof pulses red until it is hidden or shown.
    void CarRoofWarning();
    /// Starts or stops the wheels.
    void turnAround(bool bo);

    engine::Handle<engine::Object> carRoof;
    /// The renderer that holds the roof's material.
    engine::Handle<engine::ModelRenderer> carRoofMaterial;
    /// The doors.
    engine::Handle<engine::Object> chemen1;
    engine::Handle<engine::Object> chemen2;
    /// The side panels; the first faces the camera and vanishes while the truck is open.
    engine::Handle<engine::Object> bian1;
    engine::Handle<engine::Object> bian2;
    /// The wheels.
    std::vector<engine::Handle<engine::Object>> guluList;
    std::vector<engine::Handle<engine::Object>> carVisualsList;
    bool specialOpen = false;

private:
    engine::Handle<engine::Object> Frame() const;
    void TakeRoof(engine::Handle<engine::Object> roof);
    void TakeWheels(const engine::Object& parent);
    engine::Tween FadeRoof(engine::Color to, float seconds);
    void ClearTheView();
};
