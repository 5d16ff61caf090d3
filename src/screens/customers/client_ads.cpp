/*
 * Chooses between rewarded videos and interstitials by one flag, which is read anew at each call,
 * so `IsReady` asks about the same kind of ad that `Show` would start.
 */
#include "screens/customers/client_ads.hpp"

#include "foundation/boot/pre_loader.hpp"
#include "publisher/brelkit.hpp"

bool ClientAds::IsReady() {
    return PreLoader::abTestsConfig->UseRvForClient ? Brelkit::IsRewardedVideoAvailable()
                                                    : Brelkit::IsInterstitialAvailable();
}

void ClientAds::Show(Placement placement, const engine::Callback& onWatched) {
    if (PreLoader::abTestsConfig->UseRvForClient) {
        // `onWatched` is captured by copy, so the caller's own callback need not outlive this
        // call.
        const auto onComplete = [onWatched](bool success) {
            if (success) onWatched();
        };
        Brelkit::ShowRewardedVideo(onComplete, placement.video);
    } else {
        Brelkit::ShowInterstitial([onWatched](bool) { onWatched(); }, true, placement.interstitial);
    }
}
