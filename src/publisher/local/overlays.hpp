#pragma once

#include "engine/core/handle.hpp"

#include <string_view>

namespace engine {
class Object;
}

namespace Brelkit::Local {

/// One of the SDK's screens: it is made when first shown, exists at most once, and stays across scenes.
class Overlay {
public:
    explicit Overlay(std::string_view address) : _address(address) {}

    engine::Object& Show();
    void Hide();

private:
    std::string_view _address;
    engine::Handle<engine::Object> _object;
};

/// A service.
struct Overlays {
    Overlay adCard{"Assets/Publisher/AdCard.template.json"};
    Overlay banner{"Assets/Publisher/Banner.template.json"};
    Overlay crossPromo{"Assets/Publisher/CrossPromo.template.json"};
    Overlay appRater{"Assets/Publisher/AppRater.template.json"};
    Overlay privacy{"Assets/Publisher/Privacy.template.json"};
};

}  // namespace Brelkit::Local
