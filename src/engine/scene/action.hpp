#pragma once

#include "engine/scene/component.hpp"

namespace engine {

/// What a control does: operations of components, bound by name in content.
///
/// In JSON it is one binding or an array of them. "Hud.Restart" calls the operation on the nearest `Hud`,
/// "Bar:Hud.Restart" on the one on the object "Bar", and "Shop.Buy(2)" passes a JSON argument.
class Action {
public:
    /// Calls each binding whose target lives. One without an argument of its own is given `value`.
    void Invoke(const Json& value = {}) const;
    /// Each live binding as "Type.Operation".
    std::vector<std::string> Names() const;
    bool IsEmpty() const { return _bindings.empty(); }

private:
    friend struct Codec<Action>;

    struct Binding {
        Handle<Reflected> target;
        const Operation* operation = nullptr;
        Json argument;
    };

    std::vector<Binding> _bindings;
};

template <>
struct Codec<Action> {
    static void Read(const Json& json, Action& action, const ReadOptions& options);
    static Json Write(const Action& action);
    static void Relink(Action& action, Remap remap);

private:
    static Action::Binding Bind(std::string_view text, const ReadOptions& options);
};

}  // namespace engine
