/*
 * Rebuilds a list of buttons from the current debug options whenever the panel opens, and lets a
 * key toggle that panel in a debug run. The rows are copies of two templates that sit in the same
 * container, so clearing old rows must pass over both. Each button keeps its own press action and
 * label closure.
 */
#include "screens/debug/debug_panel.hpp"

#include "engine/platform/application.hpp"
#include "engine/platform/input.hpp"
#include "engine/scene/templates.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/label.hpp"
#include "frameworks/screens/ui_frame.hpp"
#include "screens/debug/debug_options.hpp"

#include <fmt/format.h>

using namespace engine;

DESCRIBE(DebugPanel) {
    FIELDS(rows, headingTemplate, buttonTemplate);
    OPERATIONS(OnClickClose);
}

void DebugPanel::OnOpening() {
    for (const Handle<Object>& row : rows->Children()) {
        if (row != headingTemplate && row != buttonTemplate) row->Destroy();
    }
    std::string category;
    for (DebugOptions::Entry& entry : DebugOptions::Current().Entries()) {
        // The exchange stores the new category and yields the previous one, so a heading appears
        // only on a change. Categories A, A, B give two headings, but A, B, A give three.
        if (std::exchange(category, entry.category) != entry.category) {
            const Handle<Object> heading = Instantiate(headingTemplate, rows);
            heading->Get<Label>()->text = entry.category;
            heading->SetActive(true);
        }
        const Handle<Object> row = Instantiate(buttonTemplate, rows);
        const Handle<Label> label = row->FindDescendant("Label")->Get<Label>();
        // Holds its own copies of the name and the query. An option without `isOn` shows its bare
        // name.
        const auto show = [label, isOn = entry.isOn, name = entry.name] {
            label->text = isOn ? fmt::format("{}: {}", name, isOn() ? "on" : "off") : name;
        };
        show();
        row->Get<Button>()->clicked.Add({this, [press = entry.press, show] {
                                             press();
                                             show();
                                         }});
        row->SetActive(true);
    }
}

DESCRIBE(DebugKeys) { INJECTED(_uiFrame); }

void DebugKeys::OnUpdate() {
    if (!Service<Application>().debug || !Service<Input>().KeyPressed(Key::O)) return;
    if (_uiFrame->IsVisible<DebugPanel>()) {
        _uiFrame->Close<DebugPanel>();
    } else {
        _uiFrame->Open<DebugPanel>();
    }
}
