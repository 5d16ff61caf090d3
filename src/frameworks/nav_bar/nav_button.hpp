#pragma once

#include "engine/ui/sprite.hpp"
#include "frameworks/nav_bar/localization_service.hpp"
#include "frameworks/nav_bar/nav_bar_screen.hpp"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Ostrel::UIFramework::Components::NavBar {

struct NavButtonData {
    /// The key of the label's text.
    std::string name;
    engine::Sprite icon;
    RECORD(NavButtonData, name, icon)
};

/// One tab of the nav bar. The selected one is wider, lifts its icon and shows its label.
class NavButton : public engine::Component {
public:
    REFLECT(NavButton, engine::Component)

    void Init(UIFrame& mainUI, const NavButtonData& nbd, engine::Object& container,
              engine::Handle<ILocalizationService> locService, engine::Handle<NavBarScreen> screen, int currentIndex);
    int Index() const { return _index; }

    void SetSelected(bool on);
    /// Raises `OnClicked`, unless it is selected already.
    void OnClick();
    void RefreshLocalizedName();
    /// The badge shows while the count is above 0.
    void SetNotifications(int count, bool showNumber);
    void FirstTimeFocus();

    // These concern its page, and do nothing without one.
    void SetAnimIn(engine::Handle<UITransition> transition);
    void SetAnimOut(engine::Handle<UITransition> transition);
    void ClearAnims();
    const engine::TypeInfo* ScreenID() const;

    engine::Event<NavButton&> OnClicked;

private:
    engine::Handle<engine::Label> _label;
    engine::Handle<engine::Image> _icon;
    engine::Handle<engine::Object> _notifications;
    engine::Handle<engine::Label> _notificationsNumber;
    float _focusedGrowth = 0;
    float _focusedYPos = 0;
    float _normalYPos = 0;
    float _animDuration = 0;
    /// Selection leaves the label as the template has it.
    bool _hideLabel = false;
    engine::Handle<engine::Image> _background;
    /// Despite their names, the first is shown while it is not selected and the second while it is.
    engine::Sprite _sel_BgColor;
    engine::Sprite _not_BgColor;

    std::string _labelLocID;
    engine::Handle<ILocalizationService> _localizationManager;
    engine::Handle<NavBarScreen> _screenController;
    int _index = 0;
    bool _selected = false;
    float _normalWidth = 0;
};

}  // namespace Ostrel::UIFramework::Components::NavBar
