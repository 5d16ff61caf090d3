#pragma once

#include "engine/scene/object.hpp"

#include <optional>

// What a player would see, read from the canvases without drawing them.

namespace playtest {

struct Seen {
    /// Whether its path ends in these whole names: "Footer/Play".
    bool HasPathEnding(std::string_view names) const;

    engine::Handle<engine::Object> object;
    std::string path;
    /// For a control, that of its first visible label.
    std::string text;
    /// Its centre on the screen.
    engine::Vec2 point{0};
    /// A tap there would not reach it: a popup's backdrop lies over it, say, or a transition has switched input off.
    bool covered = false;
};

struct SeenControl : Seen {
    bool IsUsable() const { return enabled && !covered; }

    /// The operations bound to it, as "Type.Operation".
    std::vector<std::string> handlers;
    bool enabled = true;
};

/// All that is active, not faded out, and has its centre on the screen and inside its masks; from back to front.
struct SeenScreen {
    std::vector<Seen> labels;
    std::vector<SeenControl> controls;
};

SeenScreen ReadScreen();

/// The visible control that is bound to the operation "Type.Operation", is held in the field "Type.field", has a path
/// that ends in the name, or shows it as its text. Of several, the first that a tap would reach and work.
std::optional<SeenControl> FindControl(std::string_view name);

}  // namespace playtest
