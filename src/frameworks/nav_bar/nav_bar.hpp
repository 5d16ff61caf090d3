#pragma once

#include "frameworks/nav_bar/nav_button.hpp"

namespace engine {
class PageSnap;
}

namespace Ostrel::UIFramework::Components::NavBar {

struct NavBarProps : IScreenProperties {
    /// The frame whose layer holds the pages.
    engine::Handle<UIFrame> MainUI;
    engine::Handle<ILocalizationService> LocService;
    /// One outside the buttons stands for the middle page.
    int PreSelectIndex = 0;
    RECORD(NavBarProps)
};

/// A row of tabs for the screens of one layer, which it lines up as the pages of a sideways scroll view. A tab
/// scrolls to its page, and a swipe selects the tab. Closing the bar leaves the pages as they are.
class NavBar : public UIScreen<NavBarProps> {
public:
    REFLECT(NavBar, UIScreen)

    void NavigateToScreen(int index);
    /// What it was last opened with, to open it again so.
    const NavBarProps& OpenedWith() const { return Properties; }
    /// Shows a tab's badge, without its number. An index that has no tab is ignored.
    void SetNotifications(int index, int count);

private:
    void OnOpening() override;
    void OnUpdate() override;

    void Init();
    void CreateScroll();
    void OnNavigationButtonClicked(NavButton& clicked);
    void Select(int index);
    bool HasButton(int index) const { return index >= 0 && std::cmp_less(index, _buttons.size()); }

    engine::Handle<NavButton> _navButtonTemplate;
    engine::Handle<engine::Object> _navContainerRect;
    std::string _layerNameForNavScreens;
    /// One for each screen of the layer, in its order.
    std::vector<NavButtonData> _navButtons;
    /// The template of the scroll view.
    engine::Handle<engine::Object> scrollParent;

    std::vector<engine::Handle<NavButton>> _buttons;
    bool _initCalled = false;
    engine::Handle<engine::PageSnap> H_ScrollSnap;
    int CurrentPage = 1;
};

}  // namespace Ostrel::UIFramework::Components::NavBar
