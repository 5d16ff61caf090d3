/*
 * Runs an advert's countdown on real time. Presenting fixes the end, and each update redraws the
 * time left from it.
 */
#include "publisher/local/ad_card.hpp"

#include "engine/core/clock.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"

#include <algorithm>
#include <cmath>

using namespace engine;

DESCRIBE(Brelkit::Local::AdCard) {
    FIELDS(_adverts, _rewardedOnly, _countdown, _progress);
    OPERATIONS(Close);
}

namespace Brelkit::Local {

void AdCard::Present(int number, bool isRewarded, double seconds) {
    _seconds = seconds;
    // Set before the adverts are touched, so a failure there still leaves a card that ends.
    _end = Service<Clock>().RealTime() + seconds;
    // With three children, numbers 2 and 3 pick children 2 and 0.
    _adverts->Child(number % _adverts->ChildCount())->SetActive(true);
    _rewardedOnly->SetActive(isRewarded);
    ShowTimeLeft();
}

bool AdCard::HasEnded() const { return Service<Clock>().HasReached(_end, TimeKind::Real); }

void AdCard::OnUpdate() { ShowTimeLeft(); }

void AdCard::ShowTimeLeft() {
    const double left = std::clamp(_end - Service<Clock>().RealTime(), 0.0, _seconds);
    _countdown->text = std::to_string(static_cast<int>(std::ceil(left)));
    // The test also avoids dividing by a duration of zero.
    _progress->fillAmount = left > 0 ? static_cast<float>(1 - left / _seconds) : 1;
}

}  // namespace Brelkit::Local
