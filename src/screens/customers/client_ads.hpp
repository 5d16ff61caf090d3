#pragma once

#include "engine/core/delegate.hpp"

/// The ads with which the player pays for a late skip or a VIP's job: rewarded videos or, without
/// `UseRvForClient`, interstitials.
namespace ClientAds {

struct Placement {
    const char* video;
    const char* interstitial;
};

inline constexpr Placement kSkip{"SkipClientRV", "SkipClientFS"};
inline constexpr Placement kVip{"ClientVIPRV", "ClientVIPFS"};

bool IsReady();
/// A video must be watched to the end; an interstitial counts whatever became of it.
void Show(Placement placement, const engine::Callback& onWatched);

}  // namespace ClientAds
