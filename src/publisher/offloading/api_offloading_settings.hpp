#pragma once

#include "engine/core/reflect.hpp"

#include <string>
#include <vector>

namespace Brelkit::Internal::ApiOffloading {

/// A remote record.
struct ApiOffloadingConfig {
    bool isEnabled = false;
    RECORD(ApiOffloadingConfig, isEnabled)
};

enum class ObtainValueFrom {
    Default,
    EnginePrefs,
    Prefs,
    File,
    JsonFile,
    NativeImplementation,
    EngineBuildtimeImplementation
};
ENUM_NAMES(ObtainValueFrom, Default, EnginePrefs, Prefs, File, JsonFile, NativeImplementation,
           EngineBuildtimeImplementation)

struct Parameter {
    std::string paramKey;
    ObtainValueFrom obtainValueFrom = ObtainValueFrom::Default;
    std::string defaultValue;
    std::string prefsKey;
    std::string prefsFileName;
    std::string filePath;
    bool cancelIfValueNotFound = false;
    RECORD(Parameter, paramKey, obtainValueFrom, defaultValue, prefsKey, prefsFileName, filePath, cancelIfValueNotFound)
};

/// One call that a launcher makes before the game starts. The game reads only `name`, `outputPath` and the last two
/// flags; the rest is for the launcher.
struct ApiOffloading {
    std::string name;
    std::string url;
    /// Of the result, in the data folder. The status lies beside it, with ".status" added.
    std::string outputPath;
    std::string overrideUrlUsingEnginePrefsWithKey;
    std::string overrideParamWithJsonFileName;
    bool cancelIfJsonOverrideFileNotFound = false;
    bool deleteJsonOverrideFileAfterUsage = false;
    std::vector<std::string> jsonOffloadingFieldToIncrement;
    std::vector<Parameter> parameters;
    std::vector<Parameter> urlParameters;
    bool addUrlWhenSendingStatus = false;
    bool sendStatusToAnalytics = false;
    RECORD(ApiOffloading, name, url, outputPath, overrideUrlUsingEnginePrefsWithKey, overrideParamWithJsonFileName,
           cancelIfJsonOverrideFileNotFound, deleteJsonOverrideFileAfterUsage, jsonOffloadingFieldToIncrement,
           parameters, urlParameters, addUrlWhenSendingStatus, sendStatusToAnalytics)
};

struct ApiOffloadingSettings {
    static constexpr int VERSION = 1;

    /// The project's own asset if it has one, or else the default. It is read once a run unless forced.
    static const ApiOffloadingSettings& Load(bool forceReload = false);

    int version = VERSION;
    std::vector<ApiOffloading> apiOffloading;
    RECORD(ApiOffloadingSettings, version, apiOffloading)
};

}  // namespace Brelkit::Internal::ApiOffloading
