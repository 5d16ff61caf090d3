#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Toggle;
}

namespace Brelkit::Local {

/// The two consents. Each holds from the moment it is switched.
class PrivacyScreen : public engine::Component {
public:
    REFLECT(PrivacyScreen, engine::Component)

    void Close();

    engine::Event<> onClosed;

private:
    void OnWake() override;

    engine::Handle<engine::Toggle> _ads;
    engine::Handle<engine::Toggle> _analytics;
};

}  // namespace Brelkit::Local
