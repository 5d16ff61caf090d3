#include "backend/transport/network.hpp"

#include "engine/core/runtime.hpp"

namespace Tavrin {

using namespace engine;

Task<HttpResponse> Network::Send(HttpRequest request) { return Service<Http>().Send(std::move(request)); }

}  // namespace Tavrin
