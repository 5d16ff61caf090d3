#include "puzzle/truck/truck_fit.hpp"

#include "engine/render/model_renderer.hpp"

#include <cmath>

using namespace engine;

namespace {

/// Rounding in the root's scale must not start another row of cells.
constexpr float kRiseTolerance = 0.001F;

}  // namespace

DESCRIBE(TruckPiece) { FIELDS(anchor, offset, fit); }

void TruckPiece::FitTo(Int3 cells, float rise) {
    const Vec3 bay = Vec3(cells) + Vec3(0, rise, 0);
    GetObject().SetLocalPosition(anchor * bay + offset);
    if (fit == Fit::Wall) {
        // While the roof is on its way, the wall already has its last row and is squeezed.
        cells.y = static_cast<int>(std::ceil(bay.y - kRiseTolerance));
        GetObject().SetLocalScale({1, bay.y / static_cast<float>(cells.y), 1});
    }
    if (fit != Fit::Placed) Build(cells);
}

void TruckPiece::Build(Int3 cells) {
    if (std::exchange(_builtFor, cells) == cells) return;
    const Handle<ModelRenderer> renderer = GetObject().Get<ModelRenderer>();
    Json with = renderer->ModelArguments();
    with.Set("w", cells.x);
    with.Set("h", cells.y);
    with.Set("l", cells.z);
    renderer->SetModel(renderer->ModelSource(), std::move(with));
}

DESCRIBE(TruckFit) { FIELDS(frame, cells); }

void TruckFit::Enclose(Int3 size, Vec3 firstCell) {
    cells = size;
    _frameOrigin = firstCell + Vec3(static_cast<float>(size.x) / 2, 0, 0) - 0.5F;
    _unraisedScale = GetObject().LocalScale().y;
    Refit();
}

void TruckFit::OnLateUpdate() {
    if (_unraisedScale != 0 && GetObject().LocalScale() != _fittedScale) Refit();
}

void TruckFit::Refit() {
    _fittedScale = GetObject().LocalScale();
    if (glm::any(glm::equal(_fittedScale, Vec3(0)))) return;
    frame->SetLocalScale(1.0F / _fittedScale);
    FitPieces(std::max(_fittedScale.y - _unraisedScale, 0.0F) / kScalePerRaisedCell);
    frame->SetLocalPosition((_frameOrigin - GetObject().LocalPosition()) / _fittedScale);
}

void TruckFit::FitPieces(float rise) {
    // The variants that are not in use are left alone: building their models would only cost.
    const auto isShown = [this](const Object& piece) {
        for (Handle<Object> above = piece.Parent(); above.Get() != &GetObject(); above = above->Parent()) {
            if (!above->IsActive()) return false;
        }
        return true;
    };
    for (const Handle<TruckPiece>& piece : frame->GetAllInChildren<TruckPiece>()) {
        if (isShown(piece->GetObject())) piece->FitTo(cells, rise);
    }
}
