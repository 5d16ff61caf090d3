#pragma once

#include "engine/core/math.hpp"
#include "engine/ui/sprite.hpp"
#include "frameworks/screens/ui_screen.hpp"

namespace engine {
class Label;
}
namespace Ostrel::UIFramework {
class UIFrame;
}
class BlackoutFader;
class GameDataMeta;
class LB_Main;

/// The meta flow's level-complete screen: it shows the stars and the customer's pay, hosts the weekly race, and
/// leads out of the puzzle scene. The stars are stored when it opens, and the coins are paid on leaving.
class LevelPass : public Ostrel::UIFramework::UIScreen<> {
public:
    REFLECT(LevelPass, UIScreen)
    using ObjectHandle = engine::Handle<engine::Object>;

    /// Offers the video that doubles the stars.
    void ShowRVLeader();
    /// Leads on: home, the missed golden item or the menu. The coins were paid as they flew in.
    void OnClickNextLevel();
    /// One star flies from the counter into the race.
    void AnimatedStar();

    /// Where those stars land.
    ObjectHandle targetPos;
    /// The star counter's icon, of which the flying stars are copies.
    ObjectHandle starPart;
    engine::Handle<engine::Label> starsText;
    engine::Handle<engine::Label> coinsText;
    ObjectHandle coinIcon;
    engine::Sprite coinSprite;
    /// The video button.
    ObjectHandle rvLeader;
    /// The race panel.
    engine::Handle<LB_Main> leader2;
    int starsNumber = 1;

private:
    void OnOpening() override { UpdateLevelPassUI(); }
    void UpdateLevelPassUI();
    void CountUpCoins(int coins);
    void RecordStars() const;
    void SendStarsToRace(int count);
    void FlyStar(engine::Vec3 from, engine::Vec3 to);
    void DidWatchRV(bool watched);
    void ShowDoubledStars();

    engine::Handle<BlackoutFader> _BlackoutFader;
    engine::Handle<Ostrel::UIFramework::UIFrame> _uiFrame;
    engine::Handle<GameDataMeta> _GameData;
};
