/*
 * Logs the preset's name and reports it as an activity along with its number, such as 1 for
 * `Success`.
 */
#include "engine/platform/haptics.hpp"

#include "engine/core/activity.hpp"
#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"

namespace engine {

void PlayHaptic(HapticPreset preset) {
    const std::string name = EnumName(preset);
    Log::Debug("Haptic: {}", name);
    Service<Activity>().Report({"haptic", name, Json::Object{{"preset", static_cast<int>(preset)}}});
}

}  // namespace engine
