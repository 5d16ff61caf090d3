/*
 * Drives a whole UI frame, built from JSON templates and settings, with simulated taps, keys and
 * time. The fixture opens a HUD whose button fills the screen, so a tap that reaches it shows that
 * neither a popup nor disabled input is in the way. Recorded notes its lifecycle hooks in a
 * string, and the tests compare that string, the frame's events or the visible popups with an
 * exact text. The last test leaves the frame aside and times each transition on an object of its
 * own.
 */
#include "engine/core/clock.hpp"
#include "engine/scene/templates.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/controls/button.hpp"
#include "frameworks/injection/project_context.hpp"
#include "frameworks/screens/screen_queue.hpp"
#include "frameworks/screens/transitions.hpp"
#include "support/pointer_test.hpp"

#include <fmt/core.h>

using namespace engine;
using namespace Ostrel::UIFramework;
using namespace Ostrel::UIFramework::ScreenQueueManager;

namespace {

struct Prize : IScreenProperties {
    int coins = 0;
    RECORD(Prize)
};

struct Fine : IScreenProperties {
    RECORD(Fine)
};

// Base of the popups under test. Each hook appends a word, so order and repeats both show. The
// callbacks run at every opening, set or not, so an empty Callback has to do nothing when called.
struct Recorded : UIScreen<Prize> {
    REFLECT(Recorded, UIScreen)
    using UIScreen::Properties;

    // The frame arrives by injection, so the other text lands in hooks if OnCreated runs before
    // that.
    void OnCreated() override { hooks += _uiFrame ? "created " : "created too early "; }
    void OnOpening() override {
        hooks += "opening ";
        whenOpening();
    }
    void OnOpened() override {
        hooks += "opened ";
        whenOpened();
    }
    void OnClosing() override { hooks += "closing "; }
    void OnClosed() override { hooks += "closed "; }

    std::string hooks;
    Callback whenOpening;
    Callback whenOpened;
    Handle<UIFrame> _uiFrame;
};

struct Hud : UIScreen<> {
    REFLECT(Hud, UIScreen)
};
struct Lives : Recorded {
    REFLECT(Lives, Recorded)
};
struct Options : Recorded {
    REFLECT(Options, Recorded)
};
struct Gift : Recorded {
    REFLECT(Gift, Recorded)
};
struct Alert : Recorded {
    REFLECT(Alert, Recorded)
};

DESCRIBE(Recorded) { INJECTED(_uiFrame); }
DESCRIBE(Hud) {}
DESCRIBE(Lives) {}
DESCRIBE(Options) {}
DESCRIBE(Gift) {}
DESCRIBE(Alert) {}

// A popup of 500 by 500 centred on kCentre spans x 290 to 790 and y 710 to 1210, so kBackground
// lies outside it.
constexpr Vec2 kCentre{540, 960};
constexpr Vec2 kBackground{50, 50};

/// A HUD that is one big button, under two popup layers. Only Gift has transitions.
class Screens : public PointerTest {
protected:
    void SetUp() override {
        Provide("Assets/Hud.template.json", R"({"rect": "fill", "Hud": {}, "Image": {}, "Button": {}})");
        for (const std::string name : {"Lives", "Options", "Alert"}) {
            Provide("Assets/" + name + ".template.json",
                    R"({"rect": {"size": [500, 500]}, "Image": {}, ")" + name + "\": {}}");
        }
        Provide("Assets/Gift.template.json",
                R"({"template": "Assets/UI/Screens/PopupScreen.template.json", "name": "Gift",
            "Gift": {"animIn": "AnimIn", "animOut": "AnimOut"},
            "children": [{"rect": {"size": [500, 500]}, "Image": {}, "Button": {"onClick": "Gift.UI_Close"}}]})");
        // Lives closes on Escape and on a background tap, Gift on Escape alone, Options on a
        // background tap alone and Alert on neither. The tests rely on these differences, and on
        // Lives being the first screen of the second layer.
        Provide("Assets/test.ui.json", R"({"layers": [
            {"Name": "Panels", "Screens": [{"Template": "Assets/Hud.template.json"}]},
            {"Name": "Popups", "LayerType": "Popup", "Screens": [
                {"Template": "Assets/Lives.template.json", "CloseWithEscape": true, "CloseWithBgClick": true},
                {"Template": "Assets/Gift.template.json", "LoadOnDemand": true, "DestroyOnClose": true,
                 "CloseWithEscape": true},
                {"Template": "Assets/Options.template.json", "CloseWithBgClick": true}]},
            {"Name": "Alerts", "LayerType": "Popup", "Screens": [{"Template": "Assets/Alert.template.json"}]}]})");
        settings = FromJson<UISettings>("Assets/test.ui.json");
        frame = settings.BuildUIFrame();
        container.RegisterInstance(*frame);
        frame->Open<Hud>();
    }

    // The tap also acts on popups: one that closes on a background tap is closed by it even though
    // the result is false. The handler is tied to owner, which ends with the call, so it does not
    // outlive the local it writes to.
    bool HudTakesATap() const {
        const Tracked owner;
        bool clicked = false;
        frame->GetScreen<Hud>()->GetObject().Get<Button>()->clicked.Add({&owner, [&] { clicked = true; }});
        Tap(kBackground);
        return clicked;
    }
    /// What the popup layer shows, from back to front.
    std::string Popups() const {
        // With the blocker written as "dim", "Options dim Lives " means that Lives is in front of
        // the blocker and Options behind it.
        std::string names;
        for (const Handle<Object>& child : frame->GetLayer("Popups")->GetObject().Children()) {
            if (child->IsActive()) names += (child->name == "BackgroundBlocker" ? "dim" : child->name) + " ";
        }
        return names;
    }

    Ostrel::InjectionFramework::DiContainer& container =
        Ostrel::InjectionFramework::ProjectContext::Instance().GetDiContainer();
    UISettings settings;
    Handle<UIFrame> frame;
};

TEST_F(Screens, APopupLoadsOnDemandAnimatesWithInputOffAndIsDestroyedAfterClosing) {
    std::string events;
    frame->OnScreenCreated.Add([&](UIScreenBase&) { events += "created "; });
    frame->OnScreenOpened.Add([&](UIScreenBase&) { events += "opened "; });
    frame->OnScreenClosed.Add([&](UIScreenBase&) { events += "closed "; });
    frame->OnScreenDestroyed.Add([&](UIScreenBase&) { events += "destroyed "; });
    EXPECT_FALSE(frame->GetScreen<Gift>());
    // With game time stopped, the opening can finish only if its animation runs on unscaled time.
    Service<Clock>().SetTimeScale(0);

    frame->Open<Gift>(Prize{.coins = 5});
    const Handle<Gift> gift = frame->GetScreen<Gift>();
    EXPECT_LT(gift->GetObject().LocalScale().x, 1);
    // Either of these would close an open Gift, so the unchanged hooks show that input is ignored
    // while it animates in.
    Tap(kCentre);
    Press(Key::Escape);
    EXPECT_EQ(gift->hooks, "created opening ");
    ASSERT_TRUE(StepUntil([&] { return frame->IsOpen<Gift>(); }));
    EXPECT_EQ(gift->GetObject().LocalScale(), Vec3(1));
    EXPECT_EQ(gift->Properties.coins, 5);
    EXPECT_FALSE(HudTakesATap());

    Tap(kCentre);
    EXPECT_EQ(gift->hooks, "created opening opened closing ");
    ASSERT_TRUE(StepUntil([&] { return !gift; }));
    EXPECT_TRUE(HudTakesATap());
    // The first Gift is gone, so this creates another. Its animation has not finished, hence no
    // second "opened" in the events.
    frame->Open<Gift>();
    EXPECT_EQ(events, "created opened closed destroyed created ");
    // The local events ends with this function while the second Gift still exists, so a handler
    // left here could write to a dead string at teardown.
    frame->OnScreenDestroyed.Clear();
}

TEST_F(Screens, TheBlockerStaysUnderTheTopPopupInWhateverOrderTheyClose) {
    frame->Open<Options>();
    frame->Open<Gift>();
    frame->Open<Lives>();
    Advance(1);
    EXPECT_EQ(Popups(), "Options Gift dim Lives ");
    frame->Close<Gift>();
    Advance(1);
    EXPECT_EQ(Popups(), "Options dim Lives ");
    // The centre lies on Lives itself and closes nothing. The background tap closes Lives, and the
    // blocker moves down to Options.
    Tap(kCentre);
    Tap(kBackground);
    EXPECT_EQ(Popups(), "dim Options ");
    EXPECT_FALSE(HudTakesATap());
    EXPECT_EQ(Popups(), "");
}

TEST_F(Screens, EscapeAsksOnlyTheTopScreenOfTheFrontmostPopupLayer) {
    frame->Open<Options>();
    frame->Open<Lives>();
    frame->Open<Alert>();
    // Alert ignores Escape and, being in the front layer, is the only one asked, so Lives stays
    // although it would close.
    Press(Key::Escape);
    EXPECT_EQ(Popups(), "Options dim Lives ");
    frame->Close<Alert>();
    Press(Key::Escape);
    Press(Key::Escape);
    EXPECT_EQ(Popups(), "dim Options ");
}

TEST_F(Screens, MisuseIsLoggedAndLeavesInputWorking) {
    frame->Open<Options>();
    frame->Open<Lives>(Fine{});
    EXPECT_EQ(log.TakeErrors("Properties passed have wrong type! (Fine instead of Prize)"), 1);
    EXPECT_EQ(Popups(), "dim Options ") << "the refused screen moved the blocker";
    frame->Close<Options>();
    frame->Open<Hud>();
    EXPECT_EQ(log.TakeErrors("Screen is not in 'Closed' state, can not open: Hud"), 1);
    // Gift loads on demand and was not opened, so it has no instance, whereas Lives below has one
    // that is merely closed.
    frame->Close<Gift>();
    EXPECT_EQ(log.TakeErrors("Screen is not instantiated, can not close: Gift"), 1);
    frame->Close<Lives>();
    EXPECT_EQ(log.TakeErrors("Screen is not in 'Opened' state, can not close: Lives"), 1);
    EXPECT_THROW(frame->Open<Recorded>(), std::out_of_range);
    EXPECT_THROW(frame->GetLayer("Nowhere"), std::out_of_range);
    EXPECT_TRUE(HudTakesATap());

    const Handle<Lives> lives = frame->GetScreen<Lives>();
    // A throwing hook is logged and the opening goes on, so whenOpened still runs and closes the
    // screen. That lets the second Open through, which makes two errors. It passes no properties,
    // so the 3 coins stay.
    lives->whenOpening = [] { throw std::runtime_error("broken hook"); };
    lives->whenOpened = {lives, &Lives::UI_Close};
    frame->Open<Lives>(Prize{.coins = 3});
    frame->Open<Lives>();
    EXPECT_EQ(log.TakeErrors("broken hook"), 2);
    EXPECT_EQ(lives->Properties.coins, 3);
    EXPECT_TRUE(HudTakesATap());
}

TEST_F(Screens, BrokenSettingsAreRefused) {
    UISettings twice = settings;
    // Lists Lives in a second layer, which the frame refuses. Validate clears the copied
    // CloseWithEscape, yet the settings are refused all the same.
    twice.layers[2].Screens.Add(twice.layers[1].Screens[0]);
    EXPECT_THROW(twice.BuildUIFrame()->Initialize(), std::invalid_argument);
    twice.Validate();
    EXPECT_FALSE(twice.layers[2].Screens[1].CloseWithEscape);
    EXPECT_THROW(twice.BuildUIFrame()->Initialize(), std::invalid_argument);

    settings.layers[2].Name = "Panels";
    EXPECT_THROW(settings.BuildUIFrame()->Initialize(), std::invalid_argument);
}

TEST_F(Screens, TheQueueShowsOneScreenAtATimeByPriorityAndSkipsWhatFails) {
    const auto queue = container.CreateFromNew<Ostrel::UIFramework::ScreenQueueManager::ScreenQueueManager>();
    queue->AddToQueue(std::make_shared<ScreenTask<Options>>(5));
    queue->AddToQueue(std::make_shared<ScreenTask<Lives>>(1));
    // Gives the queue time to show Lives, which has the lower number of the two. Gift ranks before
    // it but comes later, so it waits until Lives closes.
    Step(2);
    queue->AddToQueue(std::make_shared<ScreenTask<Gift>>(0));
    // Neither this nor the next can be shown: Alert gets the wrong properties and Recorded is not
    // among the screens. The queue passes on to Options, with two errors logged in all.
    queue->AddToQueue(std::make_shared<ScreenTask<Alert>>(2, Fine{}));
    queue->AddToQueue(std::make_shared<ScreenTask<Recorded>>(3));
    // The queue did not open the HUD, so closing it must not count as the end of Lives.
    frame->Close<Hud>();
    for (const char* shown : {"dim Lives ", "dim Gift ", "dim Options "}) {
        Advance(1);
        EXPECT_EQ(Popups(), shown);
        Press(Key::Escape);
    }
    EXPECT_EQ(log.TakeErrors(), 2);
}

TEST_F(Screens, EveryTransitionCompletesOnceOnTimeAndLeavesTheScreenAtRest) {
    struct Case {
        const char* component;
        double seconds;
        bool runsWhilePaused;
    };
    const Case cases[] = {
        {R"("SimpleFadeTransition": {"fadeOut": true})", 0.5, false},
        {R"("ScaleScreenTransition": {})", 0.375, true},
        {R"("ScaleScreenTransition": {"isOutAnimation": true, "doFade": true})", 0.5, true},
        {R"("SlideScreenTransition": {"isOutAnimation": true, "origin": "Top"})", 0.5, true},
        {R"("TransitionWithAnimator": {})", 0.4, true},
        {R"("LegacyAnimationScreenTransition": {"clip": "Show", "playReverse": true})", 0.4, false},
    };
    int number = 0;
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.component);
        const std::string address = fmt::format("Assets/transition{}.template.json", ++number);
        // The Show state lasts 0.4 seconds, the time expected of the last two cases. It loops, so
        // a transition that counted each pass would complete more than once.
        Provide(address, std::string(R"({"rect": {"size": [100, 100], "at": [0, 7]}, "CanvasGroup": {},
            "Animator": {"animation": {"states": {"Show": {"length": 0.4, "loop": true}}}},)") +
                             tried.component + "}");
        const Handle<Object> target = Instantiate(address);
        int completions = 0;
        target->Get<UITransition>()->Animate(*target, [&] { ++completions; });

        // Transitions that run while paused are timed with game time stopped throughout. The
        // others must stand still for a second, longer than any of them lasts, before time is
        // released.
        Service<Clock>().SetTimeScale(0);
        if (!tried.runsWhilePaused) {
            Advance(1);
            Service<Clock>().SetTimeScale(1);
        }
        // Brackets the end: a transition of 0.375 seconds must not have completed after 0.325 and
        // must have done so by 0.425.
        Advance(tried.seconds - 0.05);
        EXPECT_EQ(completions, 0);
        Advance(0.1);
        EXPECT_EQ(completions, 1);
        Service<Clock>().SetTimeScale(1);
        // A further second catches a repeated completion. Out animations must restore the object
        // too, and the 7 tells a return to its own place from a return to zero.
        Advance(1);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(target->LocalScale(), Vec3(1));
        EXPECT_EQ(target->AnchoredPosition(), Vec2(0, 7));
        EXPECT_EQ(target->Get<CanvasGroup>()->alpha, 1);
    }
}

}  // namespace
