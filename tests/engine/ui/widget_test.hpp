/*
 * Gives widget tests a canvas built from JSON children and a record of button clicks. Show builds
 * the canvas, subscribes to its buttons and runs a step, so it has to come before Named and Only,
 * which search its root.
 */
#pragma once

#include "engine/scene/templates.hpp"
#include "engine/ui/controls/button.hpp"
#include "support/pointer_test.hpp"

namespace engine {

/// Builds a canvas from a list of objects, and counts the clicks of its buttons.
class WidgetTest : public PointerTest {
protected:
    static constexpr Vec2 kCentre{540, 960};

    void Show(const std::string& children) {
        Provide("Assets/test.template.json", R"({"Canvas": {}, "children": [)" + children + "]}");
        root = Instantiate("Assets/test.template.json");
        for (const Handle<Button>& button : root->GetAllInChildren<Button>()) {
            // The name is copied when subscribing; clicks on A and then B read "A B ".
            button->clicked.Add([this, name = button->GetObject().name] { clicks += name + " "; });
        }
        Step();
    }
    // The result is dereferenced unchecked, so the name must exist below the root.
    Object& Named(std::string_view name) const { return *root->FindDescendant(name); }
    template <class T>
    T& Only() const {
        return *root->GetInChildren<T>();
    }

    Handle<Object> root;
    std::string clicks;
};

}  // namespace engine
