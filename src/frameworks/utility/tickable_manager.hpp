#pragma once

#include "engine/scene/component.hpp"
#include "frameworks/injection/lifecycle.hpp"
#include "frameworks/signals/signal_hub.hpp"

namespace Ostrel::Utility::TickableManager {

struct TickSignal : SignalHub::ASignal<> {};
struct LateTickSignal : SignalHub::ASignal<> {};

/// Turns the frame's update and late update into signals, for services that are not components.
class TickableManager : public engine::Component, public InjectionFramework::IInitializable {
public:
    REFLECT(TickableManager, engine::Component)

    void Init() override { StartTicking(); }
    void StartTicking() { _isTicking = true; }
    void StopTicking() { _isTicking = false; }
    bool IsTicking() const { return _isTicking; }

private:
    void OnUpdate() override;
    void OnLateUpdate() override;

    engine::Handle<SignalHub::SignalHub> _signalHub;
    bool _isTicking = false;
};

}  // namespace Ostrel::Utility::TickableManager
