#include "frameworks/nav_bar/nav_bar.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/templates.hpp"
#include "engine/ui/scroll/page_snap.hpp"
#include "engine/ui/scroll/scroll_view.hpp"
#include "frameworks/screens/ui_frame.hpp"

using namespace engine;

namespace Ostrel::UIFramework::Components::NavBar {

DESCRIBE(Ostrel::UIFramework::Components::NavBar::NavBar) {
    FIELDS(_navButtonTemplate, _navContainerRect, _layerNameForNavScreens, _navButtons, scrollParent);
    STATE(CurrentPage);
}

void NavBar::OnOpening() {
    if (!std::exchange(_initCalled, true)) Init();
    const int middle = static_cast<int>(_navButtons.size()) / 2;
    NavigateToScreen(HasButton(Properties.PreSelectIndex) ? Properties.PreSelectIndex : middle);
    CreateScroll();
}

void NavBar::Init() {
    Log::Info("Nav Bar Initialized!!!");
    const auto pages = Properties.MainUI->GetLayer(_layerNameForNavScreens)->GetAllScreens();
    if (pages.size() > _navButtons.size()) throw std::invalid_argument("the nav bar needs a button for every page");
    Properties.LocService->Init();
    for (const Handle<UIScreenBase>& page : pages) {
        const auto index = static_cast<int>(_buttons.size());
        const NavButtonData& data = _navButtons[index];
        const Handle<NavButton> button = _buttons.emplace_back(Instantiate(_navButtonTemplate));
        button->GetObject().name = data.name;
        button->OnClicked.Add({this, &NavBar::OnNavigationButtonClicked});
        button->Init(*Properties.MainUI, data, *_navContainerRect, Properties.LocService, page.As<NavBarScreen>(),
                     index);
    }
}

void NavBar::CreateScroll() {
    const Handle<UILayer> layer = Properties.MainUI->GetLayer(_layerNameForNavScreens);
    // By the end of the frame the pages have left the scroll view of an earlier opening.
    if (H_ScrollSnap) H_ScrollSnap->GetObject().Destroy();
    const Handle<Object> scroll = Instantiate(scrollParent, &layer->GetObject());
    const Handle<ScrollView> view = scroll->Get<ScrollView>();
    scroll->StretchOverParent();
    view->content->StretchOverParent();
    H_ScrollSnap = scroll->Get<PageSnap>();
    H_ScrollSnap->startingPage = CurrentPage;

    for (const Handle<UIScreenBase>& screen : layer->GetAllScreens()) {
        Object& page = screen->GetObject();
        page.SetActive(true);
        page.SetParent(view->content);
        H_ScrollSnap->pages.emplace_back(&page);
        for (const Handle<ScrollView>& inner : page.GetAllInChildren<ScrollView>()) {
            inner->GetObject().GetOrAdd<NestedScroll>()->parent = view;
        }
        if (const auto navScreen = screen.As<NavBarScreen>()) navScreen->OnPagePlaced();
    }
}

void NavBar::NavigateToScreen(int index) { OnNavigationButtonClicked(*_buttons.at(index)); }

void NavBar::OnNavigationButtonClicked(NavButton& clicked) {
    Select(clicked.Index());
    if (H_ScrollSnap) {
        Log::Info("{}", clicked.Index());
        H_ScrollSnap->ChangePage(clicked.Index());
    } else {
        clicked.FirstTimeFocus();
    }
}

void NavBar::OnUpdate() {
    if (H_ScrollSnap && H_ScrollSnap->CurrentPage() != CurrentPage) Select(H_ScrollSnap->CurrentPage());
}

void NavBar::Select(int index) {
    CurrentPage = index;
    for (const Handle<NavButton>& button : _buttons) button->SetSelected(button->Index() == index);
}

void NavBar::SetNotifications(int index, int count) {
    if (HasButton(index)) _buttons[index]->SetNotifications(count, false);
}

}  // namespace Ostrel::UIFramework::Components::NavBar
