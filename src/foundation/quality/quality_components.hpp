#pragma once

#include "engine/scene/component.hpp"

namespace engine {
class Label;
}

/// Shows a simpler model on its object's renderer at low quality levels, if the remote record asks for that.
class MeshSwitcher : public engine::Component {
public:
    REFLECT(MeshSwitcher, engine::Component)

    /// A model's address, or a part written out; may be absent.
    engine::Json simplifiedMesh;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { CheckQualityLevel(); }
    void QualityLevelChanged();
    void CheckQualityLevel();

    engine::Json _baseMesh;
    engine::Json _baseParameters;
};

namespace Zarnik::Quarnel {

/// Pulses its object's scale about 1.
class UIScaleWave : public engine::Component {
public:
    REFLECT(UIScaleWave, engine::Component)

private:
    void OnUpdate() override;

    float _speed = 1;
    float _amount = 0.3F;
};

}  // namespace Zarnik::Quarnel

namespace Zarnik::Analysis::Optimization {

/// Writes the quality level and the frame rate on a label.
class DebugQuality : public engine::Component {
public:
    REFLECT(DebugQuality, engine::Component)

    engine::Handle<engine::Label> label;

private:
    void OnUpdate() override;
};

}  // namespace Zarnik::Analysis::Optimization
