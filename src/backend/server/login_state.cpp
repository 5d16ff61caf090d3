#include "backend/server/login_state.hpp"

#include "backend/server/tavrin_log.hpp"
#include "engine/platform/guid.hpp"
#include "engine/platform/stores.hpp"

#include <algorithm>
#include <cctype>

using namespace engine;

namespace Zarnik::Tavrin::Server {
namespace {

constexpr const char* kDeviceIdMember = "DeviceID";
constexpr std::size_t kLongestDeviceId = 128;

bool IsPlainName(const std::string& id) {
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) != 0 || c == '-' || c == '_'; };
    return id.size() <= kLongestDeviceId && std::ranges::all_of(id, isPlain);
}

// Empty when there is no usable one.
std::string StoredDeviceId() {
    try {
        const Json state = Json::Parse(Service<Preferences>().GetString(TavrinLoginState::kStateKey));
        const std::string& id = state.At(kDeviceIdMember).AsString();
        return IsPlainName(id) ? id : "";
    } catch (const JsonError&) {
        return "";
    }
}

}  // namespace

void TavrinLoginState::Init() {
    _deviceId = StoredDeviceId();
    if (!_deviceId.empty()) return TavrinLog::LogInfo("Loaded device id: ");

    Preferences& preferences = Service<Preferences>();
    if (preferences.HasKey(kStateKey)) preferences.DeleteKey(kTokenKey);
    _deviceId = NewGuid();
    Save();
    TavrinLog::LogInfo("Created new device id: ");
}

// Neither of these two waits for the frame's commit: the id names a folder, and files change at once.
void TavrinLoginState::Forget() {
    Service<Preferences>().DeleteKey(kTokenKey);
    Service<Preferences>().DeleteKey(kStateKey);
    Service<Saves>().Commit();
}

void TavrinLoginState::Save() const {
    Service<Preferences>().SetString(kStateKey, Json(Json::Object{{kDeviceIdMember, _deviceId}}).Dump());
    Service<Saves>().Commit();
}

}  // namespace Zarnik::Tavrin::Server
