/*
 * Ties two toggles to the stored consents, and on closing destroys the screen and tells its
 * listeners.
 */
#include "publisher/local/privacy_screen.hpp"

#include "engine/scene/object.hpp"
#include "engine/ui/controls/toggle.hpp"
#include "publisher/local/consent.hpp"

using namespace engine;

DESCRIBE(Brelkit::Local::PrivacyScreen) {
    FIELDS(_ads, _analytics);
    OPERATIONS(Close);
}

namespace Brelkit::Local {
namespace {

void Bind(Toggle& toggle, Consent consent) {
    // Set before the listener is added, so showing the stored choice does not write it back.
    toggle.isOn = consent.IsGranted();
    toggle.valueChanged.Add([consent](bool isOn) { consent.Set(isOn); });
}

}  // namespace

void PrivacyScreen::OnWake() {
    Bind(*_ads, kAdsConsent);
    Bind(*_analytics, kAnalyticsConsent);
}

void PrivacyScreen::Close() {
    // A second close stops here, so `onClosed` is not raised twice.
    if (GetObject().IsDoomed()) return;
    GetObject().Destroy();
    onClosed.Raise();
}

}  // namespace Brelkit::Local
