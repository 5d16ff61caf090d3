/*
 * Decides whether an ad can be shown and plays it as a routine that ends by answering the caller.
 * Interstitials and rewarded videos share one path, which refuses with false inside the call or
 * else reports the ad and starts the routine. The routine puts up the card, waits until it is
 * closed, ended or gone, takes it down and then answers.
 */
#include "publisher/local/ads.hpp"

#include "engine/core/activity.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/scene/object.hpp"
#include "publisher/local/ad_card.hpp"
#include "publisher/local/analytics.hpp"
#include "publisher/local/overlays.hpp"

using namespace engine;

namespace Brelkit::Local {

bool Ads::IsAvailable() const {
    if (_isShowing) return false;
    // `Failing` counts as available: the ad plays in full and only its answer turns false.
    return _scriptedSupply ? _scriptedSupply != Supply::None : GetItemOrDefault<AdsConfig>().available;
}

void Ads::ShowInterstitial(std::string_view placement, bool ignoreConditions, AdCallback onComplete) {
    if (ignoreConditions || Service<Clock>().HasReached(_nextInterstitial, TimeKind::Real)) {
        Show(Format::Interstitial, placement, std::move(onComplete));
    } else {
        onComplete(false);
    }
}

void Ads::ShowRewarded(std::string_view placement, AdCallback onComplete) {
    Show(Format::Rewarded, placement, std::move(onComplete));
}

void Ads::Script(Supply supply, double seconds) {
    _scriptedSupply = supply;
    _scriptedSeconds = seconds;
}

void Ads::Show(Format format, std::string_view placement, AdCallback onComplete) {
    if (!IsAvailable()) {
        onComplete(false);
        return;
    }
    const bool isRewarded = format == Format::Rewarded;
    if (isRewarded) Service<Analytics>().RewardedVideoShown();
    Service<Activity>().Report(
        {"ad", std::string(placement), Json::Object{{"format", isRewarded ? "rewarded" : "interstitial"}}});
    Service<Routines>().Start(*this, Play(format, std::move(onComplete)));
}

Routine Ads::Play(Format format, AdCallback onComplete) {
    const bool isRewarded = format == Format::Rewarded;
    const bool fails = _scriptedSupply == Supply::Failing;
    const double seconds = _scriptedSeconds.value_or(isRewarded ? kRewardedSeconds : kInterstitialSeconds);
    Overlay& overlay = Service<Overlays>().adCard;
    Handle<AdCard> card;
    // The caller waits for its answer even if the card's content is broken.
    Guarded("showing an ad", [&] {
        card = overlay.Show().Get<AdCard>();
        card->Present(_shownCount++, isRewarded, seconds);
    });
    _isShowing = true;
    co_await NextFrame();
    // A card that was never made, or was destroyed from outside, ends the wait too, and then
    // counts as not watched.
    co_await Until([card] { return !card || card->WasClosed() || card->HasEnded(); });
    // Read before the overlay is hidden, because hiding destroys the card.
    const bool wasWatched = card && card->HasEnded();
    // Cleared before the callback runs, so the callback may ask for another ad.
    _isShowing = false;
    overlay.Hide();
    // An interstitial that ends at 100 seconds holds the next back until 190, unless that one
    // ignores the conditions.
    if (!isRewarded) _nextInterstitial = Service<Clock>().RealTime() + kPacingSeconds;
    onComplete(wasWatched && !fails);
}

}  // namespace Brelkit::Local
