#pragma once

#include "engine/core/delegate.hpp"
#include "engine/scene/component.hpp"

#include <vector>

class BlackoutFader;

namespace Ostrel::UIFramework {
class UIFrame;
}

/// What one parcel holds.
struct GiftSO {
    int booster1Count = 0;
    int booster2Count = 0;
    int booster3Count = 0;
    int goldCount = 0;
    RECORD(GiftSO, booster1Count, booster2Count, booster3Count, goldCount)
};

/// Opens the gift screen with one of its gifts. The menu's and the home's installers each bind their own.
/// In a debug run the M key opens the first gift.
class GiftManager : public engine::Component {
public:
    REFLECT(GiftManager, engine::Component)

    /// An index outside the list is logged as an error, and nothing opens. `taken` runs once, in the frame that
    /// grants the rewards, so that whatever marks the gift as taken is saved with them.
    void OpenGift(int index = 0, engine::Delegate<void()> taken = {});
    void TestOpenGift() { OpenGift(0); }

    void ExitGift();
    void OnCLickExitToMainMenu();
    void OnCLickExitTomainScene();

    std::vector<GiftSO> giftsData;
    /// The gift screen's exit leaves the scene instead of closing the screen.
    bool goToMainMenuOnExit = false;

private:
    void OnUpdate() override;

    engine::Handle<Ostrel::UIFramework::UIFrame> _uiFrame;
    engine::Handle<BlackoutFader> _BlackoutFader;
};
