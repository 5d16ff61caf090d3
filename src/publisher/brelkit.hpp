#pragma once

#include "engine/core/delegate.hpp"
#include "engine/core/reflect.hpp"

#include <exception>
#include <optional>
#include <string>
#include <vector>

/// The game's one door to its publisher: remote configuration, ads, analytics and the publisher's own screens. What
/// stands behind it is in local/. Every call and every callback runs on the main thread.
namespace Brelkit {

/// Named values of an event, in order: `{{"NbAds", "2"}}`.
using Properties = engine::Json::Object;
using AdCallback = engine::Delegate<void(bool)>;

enum class AnalyticsProvider { ZarnikAnalytics, External };
ENUM_NAMES(AnalyticsProvider, ZarnikAnalytics, External)

namespace Core {

struct BrelkitInitCallbackResult {
    bool AdsConsentGranted = false;
    bool AnalyticsConsentGranted = false;
    bool IsEmbargoCountry = false;
    bool IsAnalyticsEnforcementEnabled = false;
    std::string CountryCode;
};

}  // namespace Core

namespace Internal::Analytics {

struct GameStartedParameters {
    std::string level;
    Properties eventProperties;
    Properties eventContextProperties;
};

struct GameFinishedParameters {
    std::string level;
    std::string levelDefinitionID = "level";
    bool status = false;
    float score = 0;
    /// A value of the game's own enumeration, as `ToJson` gives it; null for none.
    engine::Json gameEndReason;
    Properties eventProperties;
    Properties eventContextProperties;
};

}  // namespace Internal::Analytics

using InitCallback = engine::Delegate<void(const Core::BrelkitInitCallbackResult&)>;

/// Calls back once: inside this call if initialisation has finished, or else when it does, as it always will.
void SubscribeOnInitFinishedEvent(InitCallback callback);

/// Fills the record from the remote one of its type's name; false when there is none.
bool ReadItem(engine::Instance record);

template <class T>
std::optional<T> GetItem() {
    T record{};
    return ReadItem({&T::Type(), &record}) ? std::optional<T>(std::move(record)) : std::nullopt;
}

template <class T>
T GetItemOrDefault() {
    return GetItem<T>().value_or(T{});
}

bool IsInterstitialAvailable(bool showLogs = true);
bool IsRewardedVideoAvailable(bool showLogs = true);
/// Both complete exactly once: with false inside the call when nothing can be shown, or else on a later frame.
void ShowInterstitial(AdCallback onComplete, bool ignoreConditions, std::string_view interstitialType);
/// True only when the reward was earned.
void ShowRewardedVideo(AdCallback onComplete, std::string_view rewardedType);
void OnRewardedVideoButtonShown(std::string_view rewardedType);

void ShowBanner(const engine::Callback& onBannerDisplayed = {});
void HideBanner();
void ShowCrossPromo(const engine::Callback& onSuccess = {}, const engine::Callback& onFailure = {});
void HideCrossPromo();
void TryToShowAppRater();
void ShowGDPRSettings(engine::Callback onSettingsClosed = {});

void OnGameStarted(std::string levelNumber, Properties eventProperties = {}, Properties eventContextProperties = {});
void OnGameFinished(const Internal::Analytics::GameFinishedParameters& parameters);
/// Without providers it goes to all of them.
void TrackCustomEvent(std::string_view eventName, Properties eventProperties = {}, std::string_view type = {},
                      std::vector<AnalyticsProvider> analyticsProviders = {}, Properties eventContextProperties = {});
void LogException(const std::exception& exception);

}  // namespace Brelkit
