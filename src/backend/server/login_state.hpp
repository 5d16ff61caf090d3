#pragma once

#include <string>

namespace Zarnik::Tavrin::Server {

/// The device's identity, and the preferences that hold it and its session token.
class TavrinLoginState {
public:
    static constexpr const char* kStateKey = "tavrin.login_state";
    static constexpr const char* kTokenKey = "tavrin.token";

    /// Loads the device id, or makes one. A stored id that is unusable is replaced, and its token dropped.
    void Init();
    /// Deletes both preferences, so that the next start is that of a new device.
    static void Forget();

    /// Whoever knows it can sign in as the player. It is safe as a piece of a file's name.
    const std::string& DeviceID() const { return _deviceId; }

private:
    void Save() const;

    std::string _deviceId;
};

}  // namespace Zarnik::Tavrin::Server
