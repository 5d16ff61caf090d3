/*
 * Passes the publisher API's calls on to the local services for ads, analytics, overlays, remote
 * configuration and initialisation. Most functions are a single forward that hands over the
 * caller's callback or data. The banner and the cross promotion first ask the ads configuration
 * whether they are switched on, and the app rater whether the player has already rated.
 */
#include "publisher/brelkit.hpp"

#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/scene/object.hpp"
#include "publisher/local/ads.hpp"
#include "publisher/local/analytics.hpp"
#include "publisher/local/app_rater.hpp"
#include "publisher/local/initialisation.hpp"
#include "publisher/local/overlays.hpp"
#include "publisher/local/privacy_screen.hpp"
#include "publisher/local/remote_config.hpp"

using namespace engine;

namespace Brelkit {
namespace {

// The format appears in the log line alone: interstitials and rewarded videos get the same answer
// from the ads service.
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

void ShowBanner(const Callback& onBannerDisplayed) {
    // When the configuration switches banners off, the call returns without running the callback,
    // so a caller must not wait for it.
    if (!GetItemOrDefault<Local::AdsConfig>().banner) return;
    Service<Local::Overlays>().banner.Show();
    onBannerDisplayed();
}

void HideBanner() { Service<Local::Overlays>().banner.Hide(); }

// Reports through one of the two callbacks before it returns: failure if the configuration has it
// off, success right after showing it otherwise.
void ShowCrossPromo(const Callback& onSuccess, const Callback& onFailure) {
    if (!GetItemOrDefault<Local::AdsConfig>().crossPromo) {
        onFailure();
        return;
    }
    Service<Local::Overlays>().crossPromo.Show();
    onSuccess();
}

void HideCrossPromo() { Service<Local::Overlays>().crossPromo.Hide(); }

void TryToShowAppRater() {
    // Does nothing once the player has rated, and the caller is not told which case applied.
    if (!Local::AppRater::HasRated()) Service<Local::Overlays>().appRater.Show();
}

void ShowGDPRSettings(Callback onSettingsClosed) {
    // Show has to come first, as the event to subscribe to lies on the component of what it
    // returns.
    Service<Local::Overlays>().privacy.Show().Get<Local::PrivacyScreen>()->onClosed.Add(std::move(onSettingsClosed));
}

void OnGameStarted(std::string levelNumber, Properties eventProperties, Properties eventContextProperties) {
    // The record is filled by position: level, event properties, context properties. The last two
    // share a type, so swapping them would still compile.
    Service<Local::Analytics>().GameStarted(
        {std::move(levelNumber), std::move(eventProperties), std::move(eventContextProperties)});
}

void OnGameFinished(const Internal::Analytics::GameFinishedParameters& parameters) {
    Service<Local::Analytics>().GameFinished(parameters);
}

void TrackCustomEvent(std::string_view eventName, Properties eventProperties, std::string_view type,
                      std::vector<AnalyticsProvider> analyticsProviders, Properties eventContextProperties) {
    // The name and type arrive as views and are copied into strings, so the event does not depend
    // on the caller's buffers.
    Service<Local::Analytics>().Track({.name = std::string(eventName),
                                       .properties = std::move(eventProperties),
                                       .context = std::move(eventContextProperties),
                                       .type = std::string(type),
                                       .providers = std::move(analyticsProviders)});
}

// Reports the text of what() alone; the exception's class is not passed on.
void LogException(const std::exception& exception) { Service<Local::Analytics>().ReportException(exception.what()); }

}  // namespace Brelkit
