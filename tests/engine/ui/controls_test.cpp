/*
 * Builds small widget trees from JSON, drives them with simulated pointer, keys and text, and
 * checks how buttons, toggles, a slider and an input field respond. Handlers named in the JSON
 * lead to a Recorder, which gathers their arguments and its pointer events in strings for
 * comparison. Steps within a test build on each other, so their order matters.
 */
#include "engine/platform/desktop.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/controls/input_field.hpp"
#include "engine/ui/controls/slider.hpp"
#include "engine/ui/controls/toggle.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/pointer_events.hpp"
#include "widget_test.hpp"

namespace engine {
namespace {

struct Recorder : Component, IHoverHandler, IPressHandler {
    REFLECT(Recorder, Component)
    void Note(const Json& value) { notes += value.Dump() + " "; }
    void Fail() { throw std::runtime_error("broken handler"); }
    void OnPointerEnter(const PointerEvent&) override { path += "enter "; }
    void OnPointerExit(const PointerEvent&) override { path += "exit "; }
    void OnPointerDown(const PointerEvent&) override { path += "down "; }
    void OnPointerUp(const PointerEvent&) override { path += "up "; }
    std::string notes;
    std::string path;
};
// Makes both methods reachable by name from the JSON: Recorder.Note(7) passes the fixed value 7,
// while plain Recorder.Note receives the value the control reports.
DESCRIBE(Recorder) { OPERATIONS(Note, Fail); }

using Controls = WidgetTest;

TEST_F(Controls, AButtonActsOnlyWhenPressedAndReleasedOnIt) {
    // The button object has no Image; the pointer hits its child's, and the events must still
    // reach the handlers on the parent.
    Show(R"json({"name": "Go", "rect": {"size": [200, 200]}, "Button": {"onClick": "Recorder.Note(7)"}, "Recorder": {},
             "children": [{"rect": "fill", "Image": {}}]})json");
    int announced = 0;
    Service<PointerEvents>().onControlPressed.Add([&](Control&) { ++announced; });

    Down(kCentre);
    EXPECT_LT(Only<Button>().squash, 1);
    MoveTo({0, 0});
    Up();
    EXPECT_EQ(Only<Recorder>().path, "enter down exit up ");
    EXPECT_TRUE(Service<PointerEvents>().PressStartedOnUi());
    EXPECT_FALSE(Service<PointerEvents>().IsOverUi());
    Drag({0, 0}, kCentre, 2);
    EXPECT_EQ(clicks, "");

    Drag(kCentre, kCentre + 60.0F, 2);
    EXPECT_EQ(clicks, "Go ");
    EXPECT_EQ(Only<Recorder>().notes, "7 ");
    EXPECT_EQ(announced, 1);
    Advance(1);
    EXPECT_EQ(Only<Button>().squash, 1);
}

TEST_F(Controls, WhatIsLockedSwallowsThePointerAndWhatIsHiddenLetsItThrough) {
    Show(R"({"name": "Front", "rect": {"size": [400, 400]}, "Canvas": {"overrideSorting": true, "sortingOrder": 1},
             "Mask": {}, "CanvasGroup": {}, "PointerRaycaster": {},
             "children": [{"name": "Near", "rect": {"size": [900, 900]}, "Image": {}, "Button": {}}]},
            {"name": "Far", "rect": "fill", "Image": {}, "Button": {}})");
    const auto tapAt = [&](Vec2 point) {
        Tap(point);
        return std::exchange(clicks, "");
    };
    EXPECT_EQ(tapAt(kCentre), "Near ");
    // Near reaches 450 from the centre, but the mask on Front cuts it off at 200, so a point 300
    // away belongs to Far.
    EXPECT_EQ(tapAt(kCentre + 300.0F), "Far ");

    for (bool* gate : {&Only<Button>().interactable, &Only<CanvasGroup>().interactable}) {
        *gate = false;
        EXPECT_EQ(tapAt(kCentre), "");
        // Greying follows the button's own switch; closing the group blocks the tap but leaves the
        // look alone.
        EXPECT_EQ(Only<Button>().greyed, !Only<Button>().interactable);
        *gate = true;
    }
    Down(kCentre);
    Only<PointerRaycaster>().SetEnabled(false);
    Up();
    // Also catches a click from the release above, as clicks has not been emptied since.
    EXPECT_EQ(tapAt(kCentre), "");
    Only<CanvasGroup>().blocksRaycasts = false;
    EXPECT_EQ(tapAt(kCentre), "Far ");
}

TEST_F(Controls, AButtonInTheWorldIsPressedWhereTheCameraShowsIt) {
    Show(R"({"name": "Idle"})");
    Provide("Assets/world.template.json", R"({"children": [
        {"position": [0, 3, -10], "rotation": [15, 0, 0], "Camera": {}},
        {"name": "Sign", "position": [1, 0, 0], "rotation": [0, 30, 0], "scale": 0.01, "rect": {"size": [100, 100]},
         "Canvas": {"renderMode": "World"}, "Image": {}, "Toggle": {}}]})");
    const Handle<Object> sign = Instantiate("Assets/world.template.json")->Find("Sign");
    // The sign reaches 50 units from its middle, so x = 60 is just off its edge and {40, 40} is
    // inside a corner.
    Tap(ScreenPointOf(*sign, {60, 0}).value());
    EXPECT_FALSE(sign->Get<Toggle>()->isOn);
    Tap(ScreenPointOf(*sign, {40, 40}).value());
    EXPECT_TRUE(sign->Get<Toggle>()->isOn);
}

TEST_F(Controls, AHandlerMayThrowAndAPressedButtonMayVanish) {
    Show(R"({"name": "Under", "rect": "fill", "Image": {}, "Button": {}},
            {"name": "Bad", "rect": "fill", "Image": {}, "Button": {"onClick": "Recorder.Fail"}, "Recorder": {}})");
    Tap(kCentre);
    EXPECT_EQ(log.TakeErrors("broken handler"), 1);
    Down(kCentre);
    Named("Bad").Destroy();
    MoveTo(kCentre + 100.0F);
    // Under now lies beneath the pointer, but the press did not begin on it, so this release must
    // not click it.
    Up();
    EXPECT_EQ(clicks, "");
    Tap(kCentre);
    EXPECT_EQ(clicks, "Under ");
}

TEST_F(Controls, AToggleFlipsAndShowsItsState) {
    Show(R"({"rect": "fill", "Image": {}, "Recorder": {}, "children": [{"name": "On"}, {"name": "Off"}],
             "Toggle": {"on": "On", "off": "Off", "onValueChanged": "Recorder.Note"}})");
    Tap(kCentre);
    EXPECT_TRUE(Named("On").IsActive() && !Named("Off").IsActive());
    // Setting the state it already has reports nothing, so the notes hold a single true.
    Only<Toggle>().SetOn(true);
    Tap(kCentre);
    EXPECT_EQ(Only<Recorder>().notes, "true false ");
}

TEST_F(Controls, ASliderJumpsToAPressOnItsTrackButNotOnItsKnob) {
    Show(R"({"rect": {"size": [400, 60]}, "Image": {}, "Slider": {"maxValue": 100, "fill": ".", "knob": "Knob"},
             "children": [{"name": "Knob", "rect": {"size": [80, 80]}, "Image": {}}]})");
    Tap({640, 960});
    EXPECT_NEAR(Only<Slider>().value, 75, 0.01);
    EXPECT_NEAR(Named("Knob").Position().x, 640, 0.01);
    // The track runs from 340 to 740, so the tap at 640 gave 300 / 400, or 75. The knob now spans
    // 600 to 680. Gripped at 670 it keeps that offset of 30, so moving to 666 puts its centre at
    // 636: 296 / 400, or 74.
    Down({670, 960});
    MoveTo({666, 500});
    EXPECT_NEAR(Only<Slider>().value, 74, 0.01);
    MoveTo({1080, 500});
    EXPECT_EQ(Only<Slider>().value, 100);
    EXPECT_EQ(Only<Image>().fillAmount, 1);
}

TEST_F(Controls, AnInputFieldEditsWholeCharactersWithinItsLimit) {
    Show(R"({"rect": {"size": [600, 100]}, "Image": {}, "Recorder": {},
             "InputField": {"label": "Text", "characterLimit": 5, "onEndEdit": "Recorder.Note"},
             "children": [{"name": "Text", "rect": "fill", "Label": {"align": "Left"}}]})");
    const auto type = [](std::string text) {
        Service<Input>().QueueText(std::move(text));
        Step();
    };
    type("unheard");
    Tap(kCentre);
    type("Aя字");
    Press(Key::Left);
    Press(Key::Backspace);
    // Backspace took the whole two-byte я before the caret, leaving A and 字. The paste goes
    // between them without its line break, and the limit of 5 leaves room for just 1, 2 and 3.
    Service<Clipboard>().SetText("1\n2345");
    Press(Key::Paste);
    EXPECT_EQ(Only<Label>().text, "A123字");

    Tap({242, 960});
    Press(Key::Delete);
    Only<InputField>().password = true;
    Press(Key::Enter);
    type("x");
    // The handler gets the real text, quoted as a JSON string, while the label shows one bullet
    // per character. The x comes after editing has ended and is dropped.
    EXPECT_EQ(Only<Recorder>().notes, "\"123字\" ");
    EXPECT_EQ(Only<Label>().text, "••••");
}

}  // namespace
}  // namespace engine
