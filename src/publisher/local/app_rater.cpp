/*
 * Takes a choice of stars, stores it, sends it as an event and destroys its own object. The
 * presence of the stored key marks a player as having rated, so closing without sending leaves the
 * question open.
 */
#include "publisher/local/app_rater.hpp"

#include "engine/platform/stores.hpp"
#include "engine/scene/object.hpp"
#include "publisher/brelkit.hpp"

using namespace engine;

DESCRIBE(Brelkit::Local::AppRater) {
    FIELDS(_stars, _send, _later);
    STATE(_rating);
    OPERATIONS(Choose, Send, Close);
}

namespace Brelkit::Local {
namespace {

constexpr std::string_view kRatingKey = "Brelkit_AppRating";

}  // namespace

bool AppRater::HasRated() { return Service<Preferences>().HasKey(kRatingKey); }

void AppRater::Choose(int stars) {
    _rating = stars;
    // Choosing 3 lights indexes 0 to 2 and darkens the rest, so a lower second choice works too.
    for (int star = 0; star < std::ssize(_stars); ++star) _stars[star]->SetActive(star < stars);
    _later->SetActive(false);
    _send->SetActive(true);
}

void AppRater::Send() {
    Service<Preferences>().SetInt(kRatingKey, _rating);
    TrackCustomEvent("app_rated", {{"stars", _rating}});
    Close();
}

void AppRater::Close() { GetObject().Destroy(); }

}  // namespace Brelkit::Local
