#include "puzzle/truck/roof_line.hpp"

#include "engine/core/json.hpp"
#include "engine/scene/object.hpp"

using namespace engine;

namespace {

/// Thick enough to read at the puzzle's distance beside the walls' rims, which it runs along.
constexpr float kWidth = 0.06F;
/// Just over the rims, whose top faces it would otherwise flicker with.
constexpr float kRise = 0.02F;

Json Vector(Vec3 value) { return Json(Json::Array{Json(value.x), Json(value.y), Json(value.z)}); }

/// The four edges of the bay's top, as thin boxes, in the grid's space: cube centres on whole numbers.
Json FrameModel(Int3 size) {
    const Vec3 low(-0.5F, static_cast<float>(size.y) - 0.5F + kRise, -0.5F);
    const Vec3 high(Vec3(size) - 0.5F);
    const Vec3 middle((low.x + high.x) / 2, low.y, (low.z + high.z) / 2);
    const float across = high.x - low.x + kWidth;
    const float along = high.z - low.z + kWidth;
    Json::Array parts;
    const auto edge = [&](Vec3 box, Vec3 at) {
        Json part = Json::Object{};
        part.Set("box", Vector(box));
        part.Set("at", Vector(at));
        parts.push_back(std::move(part));
    };
    for (const float z : {low.z, high.z}) edge({across, kWidth, kWidth}, {middle.x, low.y, z});
    for (const float x : {low.x, high.x}) edge({kWidth, kWidth, along}, {x, low.y, middle.z});
    Json model = Json::Object{};
    model.Set("shadow", false);
    model.Set("parts", std::move(parts));
    return model;
}

}  // namespace

DESCRIBE(RoofLine) { FIELDS(line, broken); }

void RoofLine::Show(Int3 size, bool isBroken) {
    if (!_frame) {
        const Handle<Object> frame = Object::Create("Frame", &GetObject());
        _frame = frame->Add<ModelRenderer>([](ModelRenderer& renderer) {
            renderer.material.look = Look::Unlit;
            renderer.castShadows = false;
            renderer.receiveShadows = false;
        });
    }
    // A raised roof is drawn anew.
    if (std::exchange(_drawnFor, size) != size) _frame->SetModel(FrameModel(size));
    _frame->material.color = isBroken ? broken : line;
    _frame->GetObject().SetActive(true);
}

void RoofLine::Hide() {
    if (_frame) _frame->GetObject().SetActive(false);
}

bool RoofLine::IsShown() const { return _frame && _frame->GetObject().IsActiveInHierarchy(); }
