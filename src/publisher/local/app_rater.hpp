#pragma once

#include "engine/scene/component.hpp"

#include <vector>

namespace Brelkit::Local {

/// Asks for one to five stars. The answer goes to analytics, and a player who has given one is not asked again.
class AppRater : public engine::Component {
public:
    REFLECT(AppRater, engine::Component)

    static bool HasRated();

    void Choose(int stars);
    void Send();
    void Close();

private:
    /// The lit form of each star.
    std::vector<engine::Handle<engine::Object>> _stars;
    /// Inactive until a star is lit.
    engine::Handle<engine::Object> _send;
    engine::Handle<engine::Object> _later;
    int _rating = 0;
};

}  // namespace Brelkit::Local
