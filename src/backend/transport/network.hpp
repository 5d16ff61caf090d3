#pragma once

#include "engine/platform/http.hpp"

namespace Tavrin {

/// The service through which every request of the backend leaves the process. A simulation puts its own in
/// place, `runtime.Emplace<Network, Lossy>()`, and everything above it still runs for real.
class Network {
public:
    virtual ~Network() = default;

    /// Completes with a reply of any status, or fails with `engine::HttpError`.
    virtual engine::Task<engine::HttpResponse> Send(engine::HttpRequest request);
};

}  // namespace Tavrin
