#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/sprite.hpp"

#include <array>
#include <string>

class GameDataMeta;

/// Crunch an item into one package; fit an item by itself; raise the roof.
enum class InGameBooster { booster1, booster2, booster3 };
ENUM_NAMES(InGameBooster, booster1, booster2, booster3)

inline constexpr std::array kInGameBoosters{InGameBooster::booster1, InGameBooster::booster2, InGameBooster::booster3};

/// The definition of one booster.
struct BoosterItemSOS {
    /// A caption or a plain text.
    std::string boosterName;
    engine::Sprite icon;
    int unlockLevel = 1;
    /// The free stock, to which the first-use tutorial tops the count up.
    int initialNumber = 1;
    int cost = 10;
    RECORD(BoosterItemSOS, boosterName, icon, unlockLevel, initialNumber, cost)
};

/// The boosters' definitions and the player's stock, which is kept in the save record. One for the run.
/// A value that names no booster has no stock, name or icon.
class BoostersManager : public engine::Component {
public:
    REFLECT(BoostersManager, engine::Component)

    /// `amount` may be negative; a count stops at 0.
    void EditBoosterCount(InGameBooster booster, int amount);
    int GetBoosterCount(InGameBooster booster) const;
    /// In the present language.
    std::string GetBoosterName(InGameBooster booster) const;
    engine::Sprite GetBoosterIcon(InGameBooster booster) const;
    const BoosterItemSOS* FindDefinition(InGameBooster booster) const;

    BoosterItemSOS booster1InGame;
    BoosterItemSOS booster2InGame;
    BoosterItemSOS booster3InGame;

private:
    engine::Handle<GameDataMeta> _gameData;
};
