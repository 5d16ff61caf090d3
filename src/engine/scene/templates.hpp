#pragma once

#include "engine/scene/object.hpp"

// A template is an object that is loaded once a run, lies outside every scene and never wakes. Objects are made by
// copying one, or by copying any other object.

namespace engine {

inline constexpr std::string_view kTemplateEnding = ".template.json";

/// Throws `AssetError`.
Handle<Object> LoadTemplate(std::string_view address);

/// Copies an object and all under it, keeping its name and local pose, under the parent or at the top of the active
/// scene. References within the original point into the copy. The copy wakes inside the call, after `setUp`.
Handle<Object> Instantiate(
    Handle<Object> original, Handle<Object> parent = nullptr, FunctionRef<void(Object&)> setUp = [](Object&) {});

inline Handle<Object> Instantiate(std::string_view address, Handle<Object> parent = nullptr) {
    return Instantiate(LoadTemplate(address), parent);
}

/// Copies the component's object, and gives the component of the copy.
template <std::derived_from<Component> T>
Handle<T> Instantiate(Handle<T> original, Handle<Object> parent = nullptr) {
    return Instantiate(Handle<Object>(&original->GetObject()), parent)->template Get<T>();
}

/// These complete on a later frame. A missing or broken asset is logged and gives nothing.
Task<Handle<Object>> LoadTemplateAsync(std::string address);
Task<Handle<Object>> InstantiateAsync(std::string address);
Task<std::optional<std::string>> LoadTextAsync(std::string address);

/// Reads a record that is an asset of its own and may refer to templates. Throws `AssetError`.
void LoadRecord(std::string_view address, const ValueType& type, void* record);

template <class T>
T LoadRecord(std::string_view address) {
    T record{};
    LoadRecord(address, ValueTypeOf<T>(), &record);
    return record;
}

}  // namespace engine
