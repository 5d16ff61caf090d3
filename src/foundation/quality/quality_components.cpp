/*
 * Swaps models by quality level, pulses an object's scale and prints the frame rate.
 * `MeshSwitcher` remembers the model that it wakes with, checks the level once at start, and
 * listens to the quality manager only while enabled. Later level changes lead to the same check if
 * the record allows switching during play. The other two components keep no state between frames
 * and work from the clock.
 */
#include "foundation/quality/quality_components.hpp"

#include "engine/core/clock.hpp"
#include "engine/platform/application.hpp"
#include "engine/render/model_renderer.hpp"
#include "engine/render/quality.hpp"
#include "engine/ui/label.hpp"
#include "foundation/quality/quality_manager.hpp"

#include <cmath>

using namespace engine;
using Zarnik::Quarnel::QualityManager;

DESCRIBE(MeshSwitcher) { FIELDS(simplifiedMesh); }

void MeshSwitcher::OnWake() {
    const Handle<ModelRenderer> renderer = GetObject().Get<ModelRenderer>();
    _baseMesh = renderer->ModelSource();
    _baseParameters = renderer->ModelParameters();
}

void MeshSwitcher::OnEnable() {
    if (const auto manager = QualityManager::Instance()) {
        manager->OnQualityChanged.Add({this, &MeshSwitcher::QualityLevelChanged});
    }
}

void MeshSwitcher::OnDisable() {
    if (const auto manager = QualityManager::Instance()) {
        manager->OnQualityChanged.Remove({this, &MeshSwitcher::QualityLevelChanged});
    }
}

void MeshSwitcher::QualityLevelChanged() {
    if (QualityManager::Instance()->Config().switchDuringPlay) CheckQualityLevel();
}

void MeshSwitcher::CheckQualityLevel() {
    const auto manager = QualityManager::Instance();
    if (!manager || !manager->Config().switchMeshes) return;
    // Without a simplified model the base one stays at any level. With a threshold of 1, levels 0
    // and 1 simplify, and level 2 brings the base model back.
    const bool simplify =
        Service<Quality>().Level() <= manager->Config().qualityLevelToSimplify && !simplifiedMesh.IsNull();
    const Json& wanted = simplify ? simplifiedMesh : _baseMesh;
    const Handle<ModelRenderer> renderer = GetObject().Get<ModelRenderer>();
    // The comparison avoids setting a model that is already shown. The remembered parameters
    // belong to the base model, so the simplified one gets none.
    if (renderer->ModelSource() != wanted) renderer->SetModel(wanted, simplify ? Json() : _baseParameters);
}

DESCRIBE(Zarnik::Quarnel::UIScaleWave) { FIELDS(_speed, _amount); }

void Zarnik::Quarnel::UIScaleWave::OnUpdate() {
    GetObject().SetLocalScale(1 + _amount * static_cast<float>(std::sin(Service<Clock>().Time() * _speed)));
}

DESCRIBE(Zarnik::Analysis::Optimization::DebugQuality) { FIELDS(label); }

void Zarnik::Analysis::Optimization::DebugQuality::OnUpdate() {
    constexpr std::size_t kLastGroupAndDecimal = std::string_view("000.0").size();
    std::string rate = fmt::format("{:.1f}", 1 / Service<Clock>().RealDelta());
    // "999.9" has five characters and stays; "1234.5" has six, so the comma goes in at position 1:
    // "1,234.5".
    if (rate.size() > kLastGroupAndDecimal) rate.insert(rate.size() - kLastGroupAndDecimal, ",");
    label->text = fmt::format("Quality: {} FPS(tgt={}): {} ", Service<Quality>().Name(),
                              Service<Application>().targetFrameRate, rate);
}
