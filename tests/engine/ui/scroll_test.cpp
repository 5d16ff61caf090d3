/*
 * Drags, flicks and wheels through a vertical list nested in sideways pages, checking which of the
 * two moves and where it comes to rest. Scrolled reads the list's offset, 0 at its top and growing
 * as it moves up. The screen is 1080 by 1920, so a page at rest has its middle at x = 540.
 */
#include "engine/ui/scroll/page_snap.hpp"
#include "engine/ui/scroll/scroll_view.hpp"
#include "widget_test.hpp"

namespace engine {
namespace {

/// Three pages, of which the middle one holds a list that is one tall button.
class Scrolling : public WidgetTest {
protected:
    void SetUp() override {
        // Shop and Rank have no Image, so the one on the root is what catches drags that begin
        // there.
        Show(R"({"rect": "fill", "Image": {}, "Mask": {}, "ScrollView": {"content": "Pages"},
                 "PageSnap": {"startingPage": 1}, "children": [{"name": "Pages", "rect": "fill", "children": [
            {"name": "Shop", "rect": "fill"},
            {"name": "Home", "rect": "fill", "Mask": {}, "ScrollView": {"content": "List"}, "NestedScroll": {},
             "children": [{"name": "List", "rect": {"anchor": "fill-top", "pivot": "top", "size": [0, 6000]},
                           "Image": {}, "Button": {}}]},
            {"name": "Rank", "rect": "fill"}]}]})");
    }
    float Scrolled() const { return Named("List").AnchoredPosition().y; }
    ScrollView& List() const { return *Named("Home").Get<ScrollView>(); }
};

TEST_F(Scrolling, AListFollowsADragCoastsAndStopsUnderTheFinger) {
    // So short a drag still counts as a click and moves nothing.
    Drag(kCentre, kCentre + 10.0F, 2);
    EXPECT_EQ(clicks, "List ");
    EXPECT_EQ(Scrolled(), 0);

    Down({540, 400});
    MoveTo({560, 900}, 10);
    EXPECT_NEAR(Scrolled(), 500, 0.1);
    Up();
    Advance(0.3);
    EXPECT_GT(Scrolled(), 900);
    EXPECT_EQ(clicks, "List ");

    Down(kCentre);
    const float caught = Scrolled();
    MoveTo(kCentre + Vec2(0, 100));
    // Holding still lets the speed of the drag die away, so the release does not send the list
    // coasting.
    Advance(0.5);
    Up();
    Advance(1);
    EXPECT_NEAR(Scrolled(), caught + 100, 0.1);
    EXPECT_NEAR(Named("Home").Position().x, 540, 0.1);
}

TEST_F(Scrolling, ItsEndsStretchForADragButNotForTheWheelOrForCode) {
    Down({540, 1500});
    MoveTo({540, 900}, 5);
    // The finger pulls 600 past the top end, but the list gives way by less than that.
    EXPECT_LT(Scrolled(), -100);
    EXPECT_GT(Scrolled(), -400);
    Up();
    Advance(1.5);
    EXPECT_EQ(Scrolled(), 0);

    Service<Input>().QueueWheel({0, -2});
    Advance(1);
    EXPECT_NEAR(Scrolled(), 2 * List().wheelStep, 0.1);
    Service<Input>().QueueWheel({0, 50});
    Step(5);
    EXPECT_NEAR(Scrolled(), 0, 0.1);

    List().SetVerticalPosition(-100);
    // A position below the range is held at the bottom end, the list's height less the screen's.
    EXPECT_EQ(Scrolled(), 6000 - 1920);
    // Now shorter than the screen, the list has nothing to scroll and must return to its top.
    Named("List").SetSizeDelta({0, 300});
    Advance(1.5);
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(Scrolling, SidewaysDragsTurnThePages) {
    struct Swipe {
        float distance;
        int frames;
        int page;
        const char* name;
    };
    // Each swipe starts from the page the last one left. A slow 200 falls back and a slow 400
    // turns the page, while a quick 120 is enough; at the last page even a quick 400 stays.
    for (const Swipe swipe : {Swipe{-200, 60, 1, "Home"}, Swipe{-400, 90, 2, "Rank"}, Swipe{-400, 4, 2, "Rank"},
                              Swipe{120, 4, 1, "Home"}, Swipe{120, 4, 0, "Shop"}}) {
        Drag(kCentre, kCentre + Vec2(swipe.distance, 30), swipe.frames);
        EXPECT_EQ(Only<PageSnap>().CurrentPage(), swipe.page);
        Advance(1);
        EXPECT_NEAR(Named(swipe.name).Position().x, 540, 0.1);
    }
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_EQ(clicks, "");

    Only<PageSnap>().ChangePage(2);
    // Pages run from 0 to 2, so asking for 3 must leave Rank in view.
    Only<PageSnap>().ChangePage(3);
    Advance(1);
    EXPECT_NEAR(Named("Rank").Position().x, 540, 0.1);
}

}  // namespace
}  // namespace engine
