#pragma once

#include "engine/core/routine.hpp"
#include "publisher/brelkit_variables.hpp"
#include "publisher/offloading/api_offloading_settings.hpp"

#include <map>
#include <optional>

namespace Brelkit::Internal::ApiOffloading {

/// Hands the SDK the answers that a launcher fetched before the game started, and leaves the launcher what it needs
/// for the next start. A service. Each file is read once a run and then deleted; no failure reaches the caller as an
/// exception.
class ApiOffloadingManager : public engine::Tracked {
public:
    static ApiOffloadingManager& Instance();

    /// These three are for the SDK's host.
    static void Initialize();
    static void OnApplicationLostFocus();
    static void OnApplicationPaused();

    bool IsEnabled() const { return _config.isEnabled; }
    /// Why the last request that failed did.
    const std::string& ErrorResult() const { return _errorResult; }

    /// Both leave the result empty when they fail.
    bool TryGetResultInJsonString(const std::string& apiName, std::optional<std::string>& text);
    template <class T>
    bool TryGetResult(const std::string& apiName, std::optional<T>& record) {
        T value{};
        record.reset();
        if (ReadResult(apiName, engine::ValueTypeOf<T>(), &value)) record = std::move(value);
        return record.has_value();
    }

    /// Known once the call's status has been sent.
    std::optional<std::string> GetFinalUrl(const std::string& apiName) const;

private:
    using Text = std::optional<std::string>;

    /// A call of the settings, and what has been read for it.
    struct Call {
        std::string outputPath;
        bool tracksStatus = false;
        bool sendsUrl = false;
        /// Each is set once its file has been looked for, and empty if there was none.
        Text result;
        Text status;
        Text finalUrl;
    };

    bool ReadResult(const std::string& apiName, const engine::ValueType& type, void* record);
    /// The answer, unless it is missing or cancelled. Sends the status event either way.
    Text FetchResult(const std::string& apiName);
    static void SendStatus(const std::string& apiName, Call& call);
    static engine::Routine WriteParameters(std::string path, Fenwarp::Core::Variables variables);

    std::map<std::string, Call> _calls;
    ApiOffloadingConfig _config;
    std::string _errorResult;
};

}  // namespace Brelkit::Internal::ApiOffloading
