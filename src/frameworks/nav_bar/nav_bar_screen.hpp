#pragma once

#include "frameworks/screens/ui_screen.hpp"

namespace Ostrel::UIFramework {
class UIFrame;
}

namespace Ostrel::UIFramework::Components::NavBar {

class NavButton;

/// A screen that can be a page of the nav bar. A page is never opened or closed: the bar activates it and moves it
/// into its scroll view.
class NavBarScreen : public UIScreen<> {
public:
    REFLECT(NavBarScreen, UIScreen)

    /// Once, while the bar builds its buttons. An override calls this too.
    virtual void OnScreenInit(UIFrame& mainUI, NavButton& owner);
    /// The page is active and has its place in the bar's scroll view.
    virtual void OnPagePlaced() {}

protected:
    /// None for a screen that is used as a popup.
    engine::Handle<NavButton> _button;
};

}  // namespace Ostrel::UIFramework::Components::NavBar
