/*
 * Asks the offloading manager for the stored result of the privacy call and returns whatever it
 * filled in.
 */
#include "publisher/local/privacy_answer.hpp"

#include "publisher/offloading/api_offloading_manager.hpp"

namespace Brelkit::Local {

std::optional<PrivacyAnswer> PrivacyAnswer::Offloaded() {
    std::optional<PrivacyAnswer> answer;
    Internal::ApiOffloading::ApiOffloadingManager::Instance().TryGetResult("privacy-api-initial", answer);
    return answer;
}

}  // namespace Brelkit::Local
