#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/pointer_handlers.hpp"

namespace engine {

class ScrollView;

/// Makes the scroll view on its object a row of pages, each the size of the view, that always comes to rest on one.
class PageSnap : public Component, public IDragHandler {
public:
    REFLECT(PageSnap, Component)

    /// Children of the view's content, from left to right. When it is empty at the start, all of them.
    std::vector<Handle<Object>> pages;
    /// Read when it starts, so it may still be set after it is enabled.
    int startingPage = 0;
    /// The share of a page by which a slow drag must move it to turn it.
    float turnDistance = 0.3F;
    /// The speed, in units a second, at which any drag turns it.
    float flickSpeed = 700;
    /// The rate at which it closes on its page, a second.
    float transitionSpeed = 13;
    Event<int> pageChanged;

    /// The page that it rests on or is moving to.
    int CurrentPage() const { return _currentPage.value_or(startingPage); }
    /// Scrolls there. A page that it does not have is ignored.
    void ChangePage(int page);

private:
    void OnStart() override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnLateUpdate() override;

    void ArrangePages() const;
    int LastPage() const { return std::max(static_cast<int>(pages.size()) - 1, 0); }
    /// In pages from the first.
    float Position() const;
    void SetPosition(float position) const;

    Handle<ScrollView> _view;
    std::optional<int> _currentPage;
};

}  // namespace engine
