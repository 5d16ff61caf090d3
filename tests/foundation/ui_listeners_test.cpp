/*
 * Drives the pointer over an element and checks which events its attached listeners report. Each
 * test starts from a canvas with a Target inside a tall scroll view, lying under kMiddle, where
 * the presses go. The callbacks append to calls, whose order is then compared.
 */
#include "engine/scene/templates.hpp"
#include "foundation/ui/ui_event_listener.hpp"
#include "support/pointer_test.hpp"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr Vec2 kMiddle{540, 960};

class UiListeners : public PointerTest {
protected:
    UiListeners() {
        Provide("Assets/List.template.json", R"({"Canvas": {}, "children": [
            {"name": "List", "rect": {"size": 800}, "ScrollView": {"content": "Content"}, "children": [
                {"name": "Content", "rect": {"size": [800, 4000]}, "children": [
                    {"name": "Target", "rect": {"size": 200}, "Image": {}, "Toggle": {}}]}]}]})");
        root = Instantiate("Assets/List.template.json");
        target = root->FindDescendant("Target");
    }

    auto Note(std::string name) {
        // Takes whatever arguments an event passes, so one recorder fits them all.
        return [this, name](const auto&...) { calls.push_back(name); };
    }

    Handle<Object> root;
    Handle<Object> target;
    std::vector<std::string> calls;
};

TEST_F(UiListeners, AClickCarriesItsObjectAndTheLatestParameter) {
    EXPECT_FALSE(UIEventListener::GetPointer(Handle<Object>()));
    UIEventListener::GetPointer(target, 1)->onClick.Add([&](Handle<Object> go, const PointerEvent&, const std::any& p) {
        calls.push_back(go->name + std::to_string(std::any_cast<int>(p)));
    });
    // Asking again returns the same listener with a new parameter: the handler added above stays
    // and now receives 2.
    UIEventListener::GetPointer(target, 2);
    // The typed listener stands beside the untyped one, and one click reaches both.
    UIEventListener::GetPointerT<std::string>(target, "typed")
        ->onClick.Add([&](Handle<Object>, const PointerEvent&, const std::string& value) { calls.push_back(value); });
    Down(kMiddle);
    // Without a long press to wait for, three seconds of holding still end in a click.
    Advance(3);
    Up();
    EXPECT_THAT(calls, ElementsAre("Target2", "typed"));
}

TEST_F(UiListeners, ALongPressIsNoClickAndIsMeasuredFromTheLastExit) {
    // A press counts as long after 1 second, so 0.5 gives a click and 1.1 a long press.
    const auto pointer = UIEventListener::GetLongPointer(target, {}, 1);
    pointer->onClick.Add(Note("click"));
    pointer->onLongPreseeEvent.Add(Note("long"));
    for (const double seconds : {0.5, 1.1}) {
        Down(kMiddle);
        Advance(seconds);
        // The check runs while the pointer is still down; a press found to be long gives no click
        // on release.
        pointer->CheckLongPress({});
        Up();
    }
    EXPECT_THAT(calls, ElementsAre("click", "long"));

    calls.clear();
    // With the view switched off, the moves below cannot scroll the target away from under the
    // pointer.
    root->GetInChildren<ScrollView>()->SetEnabled(false);
    pointer->onUp.Add(Note("up"));
    Down(kMiddle);
    Advance(2);
    // Leaving the target reports an "up" and restarts the measurement, so the two seconds before
    // it no longer count and the release is a click.
    MoveTo({100, 100});
    MoveTo(kMiddle);
    Up();
    EXPECT_THAT(calls, ElementsAre("up", "up", "click"));
}

TEST_F(UiListeners, AToggleReportsOncePerAttachment) {
    // Both calls attach to the same toggle, so one handler hears a single change twice.
    UIEventListener::GetPointer(target->Get<Toggle>());
    UIEventListener::GetPointer(target->Get<Toggle>())->onToggleValueChanged.Add(Note("changed"));
    Tap(kMiddle);
    EXPECT_THAT(calls, ElementsAre("changed", "changed"));
}

TEST_F(UiListeners, ADragOnAnElementStillScrollsItsView) {
    const auto drag = UIEventListener::GetDrag(target);
    // The listener takes the drag for itself and passes it on to the view named here.
    drag->sr = root->GetInChildren<ScrollView>();
    drag->onBeginDrag.Add(Note("begin"));
    drag->onEndDrag.Add(Note("end"));
    Drag(kMiddle, kMiddle + Vec2(0, 300), 10);
    EXPECT_THAT(calls, ElementsAre("begin", "end"));
    // More than 200 of the 300 units dragged must reach the content.
    EXPECT_GT(target->Position().y, kMiddle.y + 200);
}

}  // namespace
