#include "frameworks/nav_bar/nav_bar_screen.hpp"

#include "frameworks/nav_bar/nav_button.hpp"

namespace Ostrel::UIFramework::Components::NavBar {

DESCRIBE(Ostrel::UIFramework::Components::NavBar::NavBarScreen) { STATE(_button); }

void NavBarScreen::OnScreenInit(UIFrame& /*mainUI*/, NavButton& owner) { _button = &owner; }

}  // namespace Ostrel::UIFramework::Components::NavBar
