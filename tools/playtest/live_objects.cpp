/*
 * Finds live objects by a dotted path through reflected fields. The first name picks the instances
 * by type, and three functions that call each other walk the rest: one for the fields of an
 * instance, one for the elements of a list, and one that chooses by the kind of value. A branch
 * that meets a missing field or a null reference ends without an error, so a wrong path simply
 * adds nothing.
 */
#include "playtest/live_objects.hpp"

#include <algorithm>
#include <cctype>

using namespace engine;

namespace playtest {
namespace {

// "Map.nodes.2" gives "Map" and "nodes.2"; "2" has no dot and gives "2" and an empty rest. The
// clamps matter because substr throws when it starts past the end.
std::pair<std::string_view, std::string_view> SplitFirst(std::string_view path) {
    const std::size_t dot = std::min(path.find('.'), path.size());
    return {path.substr(0, dot), path.substr(std::min(dot + 1, path.size()))};
}

bool IsNamed(const TypeInfo& type, std::string_view name) {
    return type.name == name || type.fullName == name || (type.base != nullptr && IsNamed(type.base(), name));
}

// Null for a target that is neither a component nor an object.
const Object* ObjectOf(const Reflected* target) {
    const auto* component = dynamic_cast<const Component*>(target);
    return component != nullptr ? &component->GetObject() : dynamic_cast<const Object*>(target);
}

void FollowValue(const ValueType& type, const void* value, std::string_view path, std::vector<const Object*>& found);

void FollowFields(Instance instance, std::string_view path, std::vector<const Object*>& found) {
    const auto [name, rest] = SplitFirst(path);
    if (const FieldValue field = FindField(instance, name)) FollowValue(field.field->type(), field.value, rest, found);
}

void FollowElements(const ValueType& type, const void* value, std::string_view path,
                    std::vector<const Object*>& found) {
    // With "2.label" only element 2 is followed, by "label"; with "label" nothing is used up here
    // and each element gets the whole path. An index past the end finds nothing.
    const auto [wanted, rest] = SplitFirst(path);
    const bool indexed = !wanted.empty() && std::isdigit(static_cast<unsigned char>(wanted.front())) != 0;
    int index = 0;
    type.forEach(value, [&](std::string_view, const void* element) {
        if (!indexed || wanted == std::to_string(index++))
            FollowValue(type.element(), element, indexed ? rest : path, found);
    });
}

void FollowValue(const ValueType& type, const void* value, std::string_view path, std::vector<const Object*>& found) {
    if (type.kind == ValueType::Kind::Record) {
        FollowFields({&type.type(), const_cast<void*>(value)}, path, found);
    } else if (type.forEach != nullptr) {
        FollowElements(type, value, path, found);
    } else if (Reflected* target = type.kind == ValueType::Kind::Reference ? type.target(value) : nullptr) {
        if (path.empty()) found.push_back(ObjectOf(target));
        FollowFields(target->Reflect(), path, found);
    }
}

}  // namespace

std::vector<Reflected*> InstancesNamed(std::string_view type) {
    std::vector<Reflected*> instances = LiveInstances(Reflected::Type());
    std::erase_if(instances, [&](const Reflected* instance) { return !IsNamed(instance->GetType(), type); });
    return instances;
}

// An object that is held in several places is listed once for each of them.
std::vector<const Object*> ObjectsHeldIn(std::string_view path) {
    const auto [type, fields] = SplitFirst(path);
    std::vector<const Object*> found;
    for (Reflected* instance : InstancesNamed(type)) FollowFields(instance->Reflect(), fields, found);
    return found;
}

}  // namespace playtest
