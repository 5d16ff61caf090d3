#pragma once

#include "publisher/brelkit.hpp"

namespace Brelkit::Local {

/// The SDK's start. A service: it begins at its first use and, having nothing to fetch, ends on the next frame.
class Initialisation : public engine::Tracked {
public:
    Initialisation();

    void WhenFinished(InitCallback callback);

private:
    void Finish();

    std::optional<Core::BrelkitInitCallbackResult> _result;
    std::vector<InitCallback> _waiting;
};

}  // namespace Brelkit::Local
