#include "publisher/brelkit.hpp"

#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "publisher/local/ads.hpp"
#include "publisher/local/analytics.hpp"
#include "publisher/local/initialisation.hpp"
#include "publisher/local/remote_config.hpp"

using namespace engine;

namespace Brelkit {
namespace {

bool IsAvailable(std::string_view format, bool showLogs) {
    const bool available = Service<Local::Ads>().IsAvailable();
    if (showLogs && !available) Log::Debug("No {} is available", format);
    return available;
}

}  // namespace

void SubscribeOnInitFinishedEvent(InitCallback callback) {
    Service<Local::Initialisation>().WhenFinished(std::move(callback));
}

bool ReadItem(Instance record) { return Service<Local::RemoteConfig>().Read(record); }

bool IsInterstitialAvailable(bool showLogs) { return IsAvailable("interstitial", showLogs); }

bool IsRewardedVideoAvailable(bool showLogs) { return IsAvailable("rewarded video", showLogs); }

void ShowInterstitial(AdCallback onComplete, bool ignoreConditions, std::string_view interstitialType) {
    Service<Local::Ads>().ShowInterstitial(interstitialType, ignoreConditions, std::move(onComplete));
}

void ShowRewardedVideo(AdCallback onComplete, std::string_view rewardedType) {
    Service<Local::Ads>().ShowRewarded(rewardedType, std::move(onComplete));
}

void OnRewardedVideoButtonShown(std::string_view rewardedType) {
    TrackCustomEvent("rv_button_shown", {{"rewardedType", rewardedType}});
}

void ShowBanner(const Callback&) {}
void HideBanner() {}
void ShowCrossPromo(const Callback&, const Callback&) {}
void HideCrossPromo() {}
void TryToShowAppRater() {}
void ShowGDPRSettings(Callback) {}

void OnGameStarted(std::string levelNumber, Properties eventProperties, Properties eventContextProperties) {
    Service<Local::Analytics>().GameStarted(
        {std::move(levelNumber), std::move(eventProperties), std::move(eventContextProperties)});
}

void OnGameFinished(const Internal::Analytics::GameFinishedParameters& parameters) {
    Service<Local::Analytics>().GameFinished(parameters);
}

void TrackCustomEvent(std::string_view eventName, Properties eventProperties, std::string_view type,
                      std::vector<AnalyticsProvider> analyticsProviders, Properties eventContextProperties) {
    Service<Local::Analytics>().Track({.name = std::string(eventName),
                                       .properties = std::move(eventProperties),
                                       .context = std::move(eventContextProperties),
                                       .type = std::string(type),
                                       .providers = std::move(analyticsProviders)});
}

void LogException(const std::exception& exception) { Service<Local::Analytics>().ReportException(exception.what()); }

}  // namespace Brelkit
