#include "frameworks/nav_bar/nav_button.hpp"

#include "engine/motion/tween.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/pointer_events.hpp"

using namespace engine;

namespace Ostrel::UIFramework::Components::NavBar {

DESCRIBE(Ostrel::UIFramework::Components::NavBar::NavButton) {
    FIELDS(_label, _icon, _notifications, _notificationsNumber, _focusedGrowth, _focusedYPos, _normalYPos,
           _animDuration, _hideLabel, _background, _sel_BgColor, _not_BgColor);
    STATE(_index, _selected);
    OPERATIONS(OnClick);
}

void NavButton::Init(UIFrame& mainUI, const NavButtonData& nbd, Object& container,
                     Handle<ILocalizationService> locService, Handle<NavBarScreen> screen, int currentIndex) {
    _localizationManager = locService;
    locService->OnLanguageChange.Add({this, &NavButton::RefreshLocalizedName});
    GetObject().SetParent(&container);
    _normalWidth = GetObject().SizeDelta().x;
    _index = currentIndex;
    _labelLocID = nbd.name;
    RefreshLocalizedName();
    _icon->sprite = nbd.icon;
    _screenController = screen;
    if (screen) screen->OnScreenInit(mainUI, *this);
    Object& icon = _icon->GetObject();
    icon.SetAnchoredPosition({icon.AnchoredPosition().x, _normalYPos});
    GetObject().SetActive(true);
}

void NavButton::SetSelected(bool on) {
    if (!_hideLabel) _label->GetObject().SetActive(on);
    if (std::exchange(_selected, on) == on) return;
    TweenAnchoredPosition(_icon->GetObject(), Axis::Y, on ? _focusedYPos : _normalYPos, _animDuration);
    // To a fixed width, not by the growth: a tween may be interrupted half way.
    TweenSize(GetObject(), {_normalWidth + (on ? _focusedGrowth : 0), GetObject().SizeDelta().y}, _animDuration);
    _background->sprite = on ? _not_BgColor : _sel_BgColor;
}

void NavButton::OnClick() {
    if (!_selected) OnClicked.Raise(*this);
}

void NavButton::RefreshLocalizedName() { _label->text = _localizationManager->Localize(_labelLocID); }

void NavButton::SetNotifications(int count, bool showNumber) {
    _notifications->SetActive(count > 0);
    _notificationsNumber->text = showNumber ? std::to_string(count) : "";
}

void NavButton::FirstTimeFocus() { Service<PointerEvents>().Select(&GetObject()); }

void NavButton::SetAnimIn(Handle<UITransition> transition) {
    if (_screenController) _screenController->animIn = transition;
}

void NavButton::SetAnimOut(Handle<UITransition> transition) {
    if (_screenController) _screenController->animOut = transition;
}

void NavButton::ClearAnims() {
    SetAnimIn(nullptr);
    SetAnimOut(nullptr);
}

const TypeInfo* NavButton::ScreenID() const { return _screenController ? &_screenController->GetType() : nullptr; }

}  // namespace Ostrel::UIFramework::Components::NavBar
