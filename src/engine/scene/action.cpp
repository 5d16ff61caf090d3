/*
 * Turns binding texts from JSON into a target handle, an operation and an optional argument, and
 * later calls them. Names are looked up once, in `Bind`, so a wrong one throws while content is
 * read and `Invoke` only has to check that the target still lives.
 */
#include "engine/scene/action.hpp"

#include "engine/scene/references.hpp"

#include <fmt/core.h>

namespace engine {

void Action::Invoke(const Json& value) const {
    // Walks a copy, so an operation that changes this action's bindings cannot disturb the loop.
    for (const Binding& binding : std::vector(_bindings)) {
        if (binding.target)
            binding.operation->call(*binding.target, binding.argument.IsNull() ? value : binding.argument);
    }
}

std::vector<std::string> Action::Names() const {
    std::vector<std::string> names;
    for (const Binding& binding : _bindings) {
        if (binding.target)
            names.push_back(fmt::format("{}.{}", binding.target->GetType().name, binding.operation->name));
    }
    return names;
}

Action::Binding Codec<Action>::Bind(std::string_view text, const ReadOptions& options) {
    Action::Binding binding;
    // The argument is cut off first, so that a colon or dot inside it is not taken for a
    // separator. In "Shop.Buy(2)" the bracket is at 8 of 11 characters, which leaves 11 - 8 - 2 =
    // 1 character, "2".
    if (const std::size_t open = text.find('('); open != std::string_view::npos && text.ends_with(')')) {
        binding.argument = Json::Parse(text.substr(open + 1, text.size() - open - 2));
        text = text.substr(0, open);
    }
    std::string_view path = kNearest;
    if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
        path = text.substr(0, colon);
        text.remove_prefix(colon + 1);
    }
    const std::size_t dot = text.rfind('.');
    const TypeInfo* type = dot != std::string_view::npos ? FindType(text.substr(0, dot)) : nullptr;
    if (type != nullptr) binding.operation = type->FindOperation(text.substr(dot + 1));
    // An unknown type leaves the operation null too, so this check also guards `*type` below.
    if (binding.operation == nullptr) throw JsonError(fmt::format("there is no operation {}", text));
    if (!options.resolve) throw JsonError("an operation cannot be bound here");
    binding.target = options.resolve(path, *type);
    return binding;
}

void Codec<Action>::Read(const Json& json, Action& action, const ReadOptions& options) {
    action._bindings.clear();
    for (const Json& entry : json.IsArray() ? json.Items() : Json::Array{json}) {
        if (!entry.AsString().empty()) action._bindings.push_back(Bind(entry.AsString(), options));
    }
}

Json Codec<Action>::Write(const Action& action) { return ToJson(action.Names()); }

void Codec<Action>::Relink(Action& action, Remap remap) {
    for (Action::Binding& binding : action._bindings) binding.target = remap(binding.target.Get());
}

}  // namespace engine
