#pragma once

#include <string>

namespace engine {

/// A random GUID in its lower-case, hyphenated form. It comes from the system's entropy and not from the run's
/// seeded `Random`, because it serves as an identity: no other run may repeat it or guess it.
std::string NewGuid();

}  // namespace engine
