/*
 * Returns as a string the version that `SNUGLOAD_VERSION` holds.
 */
#include "engine/platform/application.hpp"

namespace engine {

std::string Application::Version() { return SNUGLOAD_VERSION; }

}  // namespace engine
