/*
 * Fills a label with the configuration's three values once Brelkit reports that its init has
 * finished.
 */
#include "screens/leftovers/fw_manager.hpp"

#include "engine/ui/label.hpp"
#include "publisher/brelkit.hpp"

#include <fmt/core.h>

namespace Game {

DESCRIBE(Game::FwManager) { FIELDS(ConfigText); }

void FwManager::OnStart() {
    // The event's result is ignored, so the label is written whatever the outcome.
    Brelkit::SubscribeOnInitFinishedEvent({this, [this](const auto& /*result*/) { CheckFwConfigInfo(); }});
}

void FwManager::CheckFwConfigInfo() const {
    const auto config = Brelkit::GetItemOrDefault<TestConfig>();
    ConfigText->text = fmt::format("Fenwarp ABTest Values\nBool: {}\nInt: {}\nString: {}",
                                   config.TestBoolean ? "True" : "False", config.TestInt, config.TestString);
}

}  // namespace Game
