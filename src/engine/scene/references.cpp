/*
 * Resolves a reference in two stages: it finds an object, then takes the wanted part from it.
 * Names and "*" are searched from the holder outwards, one ancestor at a time until `top`, while
 * template addresses bypass the holder. The searches return null when nothing fits, and
 * ResolveReference turns that into an error.
 */
#include "engine/scene/references.hpp"

#include "engine/core/asset_folder.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/templates.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace engine {
namespace {

using Test = FunctionRef<bool(Object&)>;

// Asking for Object itself gives the object; otherwise the first component of the type, or of one
// derived from it, wins.
Reflected* PartOf(Object& object, const TypeInfo& type) {
    if (&type == &Object::Type()) return &object;
    for (const auto& component : object.ComponentList()) {
        if (component->GetType().Is(type)) return component.get();
    }
    return nullptr;
}

// Null at `top` ends the climb, though `top` itself has been searched by then. Above a top-level
// object comes the scene's hidden root, so that its siblings can be found too.
Object* Above(Object& object, const Object* top) {
    if (&object == top) return nullptr;
    return object.Parent() ? object.Parent().Get() : &object.GetScene().Root();
}

/// The shallowest match under the scope. Two at one depth are an error: a guess would hide a mistake.
Object* FindBelow(Object& scope, Test matches, std::string_view wanted) {
    for (std::vector<Object*> level{&scope}; !level.empty();) {
        std::vector<Object*> next;
        Object* found = nullptr;
        for (const Object* parent : level) {
            for (const auto& child : parent->ChildList()) {
                next.push_back(child.get());
                if (!matches(*child)) continue;
                if (found != nullptr) {
                    throw JsonError(fmt::format("{} could be {} or {}", wanted, found->Path(), child->Path()));
                }
                found = child.get();
            }
        }
        // The whole level is looked through before this returns, or a second match beside the
        // first would go unnoticed. Matches further down do not count.
        if (found != nullptr) return found;
        level = std::move(next);
    }
    return nullptr;
}

// What lies below a scope is tried before the scope itself. For a holder "Button" in "Card",
// "Label" is looked for under "Button", then under "Card".
Object* FindOutwards(Object& holder, const Object* top, Test matches, std::string_view wanted) {
    for (Object* scope = &holder; scope != nullptr; scope = Above(*scope, top)) {
        if (Object* found = FindBelow(*scope, matches, wanted)) return found;
        if (matches(*scope)) return scope;
    }
    return nullptr;
}

Object* FindNearest(Object& holder, const Object* top, const TypeInfo& type) {
    const auto hasPart = [&](Object& object) { return PartOf(object, type) != nullptr; };
    for (Object* object = &holder; object != nullptr; object = Above(*object, top)) {
        if (hasPart(*object)) return object;
    }
    // Nothing on the way up has the type, so only objects beside or below that way can still
    // match.
    return FindOutwards(holder, top, hasPart, type.name);
}

Object* FindByPath(Object& holder, const Object* top, std::string_view path) {
    Object* object = &holder;
    for (bool first = true; object != nullptr && !path.empty(); first = false) {
        const std::string_view step = path.substr(0, path.find('/'));
        // The last step has no slash after it, hence the limit.
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        if (step == "..") {
            object = Above(*object, top);
        } else if (step != ".") {
            const auto isNamed = [step](Object& other) { return other.name == step; };
            // Only the first step searches outwards; later ones start from the object reached so
            // far.
            object = first ? FindOutwards(*object, top, isNamed, step) : object->Find(step).Get();
        }
    }
    return object;
}

}  // namespace

Reflected* ResolveReference(std::string_view path, const TypeInfo& type, Object* holder, const Object* top) {
    if (path.empty()) return nullptr;
    if (const std::size_t colon = path.rfind(':'); colon != std::string_view::npos) {
        const TypeInfo* named = FindType(path.substr(colon + 1));
        // In "Card:Button" the named type may be narrower than the wanted one, never unrelated.
        // The rest is then resolved for the narrower type.
        if (named == nullptr || !named->Is(type)) throw JsonError(fmt::format("{} names no {}", path, type.name));
        return ResolveReference(path.substr(0, colon), *named, holder, top);
    }
    Object* object = nullptr;
    if (path.starts_with("Assets/")) {
        try {
            object = LoadTemplate(path).Get();
        } catch (const AssetError& error) {
            throw JsonError(error.what());
        }
    } else if (holder != nullptr) {
        object = path == kNearest ? FindNearest(*holder, top, type) : FindByPath(*holder, top, path);
    }
    if (object == nullptr) throw JsonError(fmt::format("{} was not found", path == kNearest ? type.name : path));
    // The object is already chosen by now: if the nearest "Label" lacks the component, this fails
    // rather than trying another "Label".
    Reflected* part = PartOf(*object, type);
    if (part == nullptr) throw JsonError(fmt::format("{} has no {}", path, type.name));
    return part;
}

}  // namespace engine
