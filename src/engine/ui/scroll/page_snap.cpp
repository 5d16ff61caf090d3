/*
 * Late updates lay the pages side by side and, unless a drag is on, close in on the current page
 * by exponential decay. The end of a drag and ChangePage only choose that page; the movement
 * follows in later updates. OnStart switches off the scroll view's inertia and wheel, which would
 * otherwise compete for the content.
 */
#include "engine/ui/scroll/page_snap.hpp"

#include "engine/core/clock.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/layout/layout.hpp"
#include "engine/ui/scroll/scroll_view.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// In pages.
constexpr float kCloseEnough = 0.0005F;

}  // namespace

DESCRIBE(engine::PageSnap) {
    FIELDS(pages, startingPage, turnDistance, flickSpeed, transitionSpeed);
    STATE(_currentPage);
}

void PageSnap::OnStart() {
    _view = GetObject().Get<ScrollView>();
    _view->horizontal = true;
    _view->vertical = false;
    _view->inertia = false;
    _view->wheelStep = 0;
    if (pages.empty()) pages = _view->content->Children();
    _currentPage = std::clamp(startingPage, 0, LastPage());
    ArrangePages();
    SetPosition(static_cast<float>(*_currentPage));
}

void PageSnap::ChangePage(int page) {
    // Before OnStart there is no current page, so the request becomes the starting page, to be
    // clamped there, and raises no event.
    if (!_currentPage) {
        startingPage = page;
    } else if (page >= 0 && page <= LastPage() && std::exchange(*_currentPage, page) != page) {
        pageChanged.Raise(page);
    }
}

void PageSnap::OnEndDrag(const PointerEvent&) {
    if (!_view) return;
    const float position = Position();
    // The content moves left as the position grows, hence the sign.
    const float speed = -_view->Velocity().x;
    const float moved = position - static_cast<float>(CurrentPage());
    float wanted = std::round(position);
    if (std::abs(speed) >= flickSpeed) {
        wanted = speed > 0 ? std::ceil(position) : std::floor(position);
    } else if (std::abs(moved) >= turnDistance && std::abs(moved) < 1) {
        wanted = moved > 0 ? std::ceil(position) : std::floor(position);
    }
    ChangePage(std::clamp(static_cast<int>(wanted), 0, LastPage()));
}

void PageSnap::OnLateUpdate() {
    if (!_view) return;
    ArrangePages();
    if (_view->IsDragging()) return;
    const auto target = static_cast<float>(CurrentPage());
    const float left = (Position() - target) * std::exp(-transitionSpeed * Service<Clock>().RealDelta());
    // Decay alone never arrives, so the last small remainder is dropped.
    SetPosition(std::abs(left) < kCloseEnough ? target : target + left);
}

void PageSnap::ArrangePages() const {
    Object& content = *_view->content;
    const Vec2 size = GetObject().Size();
    Layout::Resize(content, {size.x * static_cast<float>(LastPage() + 1), size.y});
    Vec2 corner = content.LocalRect().min;
    for (const Handle<Object>& page : pages) {
        if (page) {
            Layout::Resize(*page, size);
            Layout::Place(*page, corner);
        }
        corner.x += size.x;
    }
}

float PageSnap::Position() const { return _view->NormalizedPosition().x * static_cast<float>(LastPage()); }

void PageSnap::SetPosition(float position) const {
    const Rect view = GetObject().LocalRect();
    Layout::Place(*_view->content, view.min - Vec2(position * view.Size().x, 0));
}

}  // namespace engine
