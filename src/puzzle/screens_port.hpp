#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "foundation/save/level_difficulty.hpp"

class SceneData;

/// All that the puzzle asks of the screens above it; what it merely tells them goes through the `EventCenter`.
/// The puzzle scene holds one implementation.
class ScreensPort : public engine::Component {
public:
    REFLECT(ScreensPort, engine::Component)

    /// Throws outside the puzzle scene.
    static ScreensPort& Current() { return **_current; }

    /// The tables are in, so the first customer can come.
    virtual void StartCustomers() = 0;
    /// The level's items all exist: on a golden level, one of them turns to gold.
    virtual void DealGoldenItem(SceneData& level) = 0;
    /// A won level drives off, and its number moves on in this frame: what the win earned is saved in it too.
    virtual void BankWin() = 0;

    // The rest is asked only in the meta flow.
    virtual LevelDifficultyTypes LevelType() const = 0;
    virtual void AddStar(engine::Vec3 worldPosition) = 0;
    virtual void ShowMessage(const std::string& message) = 0;
    virtual void PayCoins(int amount) = 0;
    /// Says that the coins do not suffice, and opens the coin shop.
    virtual void OfferCoins() = 0;

private:
    void OnEnable() final { *_current = this; }

    static inline engine::RunLocal<engine::Handle<ScreensPort>> _current;
};
