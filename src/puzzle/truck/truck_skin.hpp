#pragma once

#include "engine/scene/object.hpp"

/// On a visual variant of a truck: the pieces that it brings in place of the truck's own. Each may be absent.
class TruckSkin : public engine::Component {
public:
    REFLECT(TruckSkin, engine::Component)

    engine::Handle<engine::Object> Door1;
    engine::Handle<engine::Object> Door2;
    engine::Handle<engine::Object> Top;
    engine::Handle<engine::Object> Side1;
    engine::Handle<engine::Object> Side2;
    /// The first door is a tailgate, and the top does not come back once it is off.
    bool SpecialOpen = false;
};
