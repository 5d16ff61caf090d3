/*
 * Instantiates a truck template, checks that it has what the request needs, and hands its CarData
 * to the sizing code, throwing on the first thing that does not fit.
 */
#include "modelview/truck.hpp"

#include "engine/core/asset_folder.hpp"
#include "engine/scene/templates.hpp"
#include "puzzle/truck/car_data.hpp"
#include "puzzle/truck/truck_sizing.hpp"

#include <stdexcept>

using namespace engine;

Handle<Object> LoadTruck(const std::string& address, Int3 cells, std::optional<int> variant, Handle<Object> parent) {
    if (!IsTruckSize(cells)) throw std::invalid_argument("no truck is that size");
    if (!address.ends_with(kTemplateEnding)) throw AssetError(address, "a truck is a template");
    const Handle<Object> truck = Instantiate(address, parent);
    truck->SetActive(true);
    const Handle<CarData> car = truck->Get<CarData>();
    if (!car) throw AssetError(address, "it has no CarData");
    car->Init();
    // A variant's own pose exists only for its own sizes; the fit undoes the root's pose anyway.
    TruckSizing sizing = SizingFor(cells, false);
    sizing.variant = variant;
    // Runs before SizeTruck, so that a bad index never reaches it. With 3 visuals, 0 to 2 pass; no
    // variant skips the check.
    if (variant && (*variant < 0 || *variant >= std::ssize(car->carVisualsList))) {
        throw AssetError(address, "it has no such variant");
    }
    SizeTruck(*car, cells, sizing);
    return truck;
}
