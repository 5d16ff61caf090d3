/*
 * Decides, once an item has been set down, whether to ask for an interstitial or for a rating.
 * Both functions weigh the flags against the level's `clearanceRatio` and do nothing unless every
 * condition holds. The ad is limited by a count for the level in `GameData`, the rating by a saved
 * preference.
 */
#include "puzzle/input/drop_prompts.hpp"

#include "engine/platform/stores.hpp"
#include "foundation/boot/pre_loader.hpp"
#include "publisher/analytics_storage_helper.hpp"
#include "publisher/brelkit.hpp"
#include "puzzle/game/game_data.hpp"
#include "puzzle/level/gameplay_controller.hpp"

using namespace engine;

namespace {

constexpr const char* kRaterShownKey = "AppRaterShownInAb";
constexpr int kGamesBeforeRating = 2;

}  // namespace

bool TryDropInterstitial() {
    const ABTestsConfig& flags = *PreLoader::abTestsConfig;
    const GameData& data = GameData::instance();
    const bool isDue = flags.AdWhenDroppingObjectEnabled && data.levelId >= flags.MinLevelBeforeFirstFSAd &&
                       GameplayController::instance().clearanceRatio >= flags.AdWhenDroppingObject_MinLevelCompletion &&
                       data.nbAdsInLevel < flags.AdWhenDroppingObject_MaximumAdCountInLevel;
    if (!isDue) return false;
    // Counted in the callback and only when an ad was shown, so a failed request uses up none of
    // the level's allowance, though the function still returns true.
    const auto count = [](bool wasShown) {
        if (wasShown) ++GameData::instance().nbAdsInLevel;
    };
    Brelkit::ShowInterstitial(count, false, AdPlacements::AdWhenDroppingObject);
    return true;
}

void TryDropAppRater() {
    const ABTestsConfig& flags = *PreLoader::abTestsConfig;
    const bool isDue = flags.NewAppRaterPlacement &&
                       AdditionalAnalyticsStorageHelper::GetGameCount111() == kGamesBeforeRating &&
                       GameplayController::instance().clearanceRatio >= flags.NewAppRaterPercent &&
                       Service<Preferences>().GetInt(kRaterShownKey) == 0;
    if (!isDue) return;
    Brelkit::TryToShowAppRater();
    Service<Preferences>().SetInt(kRaterShownKey, 1);
}
