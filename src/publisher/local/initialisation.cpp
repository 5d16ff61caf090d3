/*
 * Produces one start-up result on the frame after construction and hands it to the subscribers.
 * Callbacks that come earlier wait in a list, and later ones are answered inside their own call.
 */
#include "publisher/local/initialisation.hpp"

#include "engine/core/log.hpp"
#include "engine/core/timers.hpp"
#include "engine/platform/device.hpp"
#include "publisher/local/consent.hpp"
#include "publisher/local/privacy_answer.hpp"

using namespace engine;

namespace Brelkit::Local {

Initialisation::Initialisation() { Service<Timers>().After(NextFrame(), {this, &Initialisation::Finish}); }

void Initialisation::WhenFinished(InitCallback callback) {
    if (_result) {
        callback(*_result);
    } else {
        _waiting.push_back(std::move(callback));
    }
}

void Initialisation::Finish() {
    // Without an offloaded answer the defaults apply: no restrictions, and an empty country code
    // that gives way to the device's region below.
    const PrivacyAnswer privacy = PrivacyAnswer::Offloaded().value_or(PrivacyAnswer());
    // Stored before the waiting list is run, so a callback that subscribes again is answered at
    // once and not queued.
    const auto& result = _result.emplace(Core::BrelkitInitCallbackResult{
        .AdsConsentGranted = kAdsConsent.IsGranted(),
        .AnalyticsConsentGranted = kAnalyticsConsent.IsGranted(),
        .IsEmbargoCountry = privacy.isEmbargoCountry,
        .IsAnalyticsEnforcementEnabled = privacy.isAnalyticsEnforcementEnabled,
        .CountryCode = privacy.countryCode.empty() ? Service<Device>().region : privacy.countryCode});
    // The boot waits among these, so one that throws must not silence the rest.
    for (const InitCallback& callback : std::exchange(_waiting, {})) {
        Guarded("an initialisation callback", [&] { callback(result); });
    }
}

}  // namespace Brelkit::Local
