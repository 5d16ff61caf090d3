#pragma once

#include "frameworks/nav_bar/nav_bar_screen.hpp"

class BlackoutFader;
class NewSagaMap;

namespace Game {

using Ostrel::UIFramework::Components::NavBar::NavBarScreen;

/// Places in the menu's row of pages.
inline constexpr int kShopPage = 0;
inline constexpr int kHomePage = 1;

/// The page that the menu opens on: the saga map, and the ways into the puzzle and the player's home.
class HomeNavBarScreen : public NavBarScreen {
public:
    REFLECT(HomeNavBarScreen, NavBarScreen)

    void OnScreenInit(Ostrel::UIFramework::UIFrame& mainUI,
                      Ostrel::UIFramework::Components::NavBar::NavButton& owner) override;
    void OnPagePlaced() override;

    void OnClickLoadGameScene();
    void OnClickLoadHomeDecorationScene();

private:
    engine::Handle<BlackoutFader> _BlackoutFader;
    engine::Handle<NewSagaMap> _sagamap;
    engine::Handle<engine::Object> homeDecorationButton;
};

/// All that these two pages show is in their templates.
class RankNavBarScreen : public NavBarScreen {
public:
    REFLECT(RankNavBarScreen, NavBarScreen)
};

class TeamNavBarScreen : public NavBarScreen {
public:
    REFLECT(TeamNavBarScreen, NavBarScreen)
};

}  // namespace Game
