/*
 * Builds a tree of objects from a JSON file in three passes: create every object and component,
 * read the components' fields, then call `OnLoaded` on each. `_pending` links the passes, holding
 * each component with a pointer to its JSON. Building uses only `AttachChild` and `Attach`, which
 * wake nothing, so the tree needs a `Reactivate` once loading is done. Each step runs through
 * `At`, which adds the place to an error.
 */
#include "engine/scene/object_loader.hpp"

#include "engine/core/asset_folder.hpp"
#include "engine/scene/rect_reader.hpp"
#include "engine/scene/references.hpp"
#include "engine/scene/template_expansion.hpp"

#include <fmt/core.h>

#include <cctype>

namespace engine {
namespace {

constexpr int kLayerCount = 32;

int ReadLayer(const Json& json) {
    const int layer = json == Json("UI") ? kUiLayer : json.AsInt();
    // Layers are bits of a 32-bit mask in `Raycast`, where a shift by 32 or more would be
    // undefined.
    if (layer < 0 || layer >= kLayerCount) throw JsonError("a layer is from 0 to 31");
    return layer;
}

Vec3 ReadVector(const Json& json, Vec3 unset) {
    FromJson(json, unset);
    return unset;
}

}  // namespace

void ObjectLoader::Load(std::string_view address, Object& root) {
    // The templates that its objects load while they are read share the files parsed for it.
    const KeepParsedFiles keep;
    // `_pending` points into this tree, so it must outlive the loop that reads the fields.
    const Json tree = ExpandObjectFile(address);
    ObjectLoader loader(address);
    loader.Build(tree, root);

    // Fields are read once every object exists, so that a reference may point anywhere in the file.
    for (const auto& [component, fields] : loader._pending) {
        Object& holder = component->GetObject();
        const ReadOptions options{.unknownKeys = ReadOptions::UnknownKeys::Refuse,
                                  .resolve = [&](std::string_view path, const TypeInfo& type) {
                                      return ResolveReference(path, type, &holder, &root);
                                  }};
        loader.At(holder, component->GetType().name, [&] { FromJson(*fields, *component, options); });
    }
    // A loop of its own, so that `OnLoaded` may look at other components in the file and find
    // their fields already read.
    for (const auto& [component, fields] : loader._pending) {
        loader.At(component->GetObject(), component->GetType().name, [&] { component->OnLoaded(); });
    }
}

void ObjectLoader::Build(const Json& node, Object& object) {
    // The name comes first so that errors can give it, and the rectangle last because it adds to the position.
    if (const Json* name = node.Find("name")) At(object, "name", [&] { object.name = name->AsString(); });
    for (const JsonMember& member : node.Members()) At(object, member.key, [&] { ReadProperty(member, object); });
    if (const Json* rect = node.Find("rect")) At(object, "rect", [&] { ReadRect(*rect, object); });
    if (const Json* children = node.Find("children")) {
        for (const Json& description : children->Items()) {
            Object& child = object.AttachChild("Object");
            // Copied before the child's own properties are read, so a layer passes down until an
            // object sets another.
            child.layer = object.layer;
            Build(description, child);
        }
    }
}

void ObjectLoader::ReadProperty(const JsonMember& member, Object& object) {
    const auto& [key, value] = member;
    // The check for an empty key protects `front()`, and the cast is needed because `isupper` is
    // undefined for negative characters.
    if (!key.empty() && std::isupper(static_cast<unsigned char>(key.front())) != 0) {
        AddComponent(member, object);
    } else if (key == "active") {
        object._active = value.AsBool();
    } else if (key == "tag") {
        object.tag = value.AsString();
    } else if (key == "layer") {
        object.layer = ReadLayer(value);
    } else if (key == "position") {
        // Stored as it stands, measured from the anchors; `LocalPosition` adds the anchor point.
        object._position = ReadVector(value, Vec3(0));
    } else if (key == "rotation") {
        object.SetLocalEuler(ReadVector(value, Vec3(0)));
    } else if (key == "scale") {
        object.SetLocalScale(ReadVector(value, Vec3(1)));
    } else if (key != "name" && key != "rect" && key != "children") {
        // A type may have a name in lower case.
        if (FindType(key) == nullptr) throw JsonError("an object has no such property");
        AddComponent(member, object);
    }
}

void ObjectLoader::AddComponent(const JsonMember& member, Object& object) {
    // Null takes away a component that a template brought.
    if (member.value.IsNull()) return;
    // What follows "#" only keeps keys apart, so one object can have several components of a type:
    // "Light#2" looks up "Light". Without a "#" the whole key is used.
    const TypeInfo* type = FindType(std::string_view(member.key).substr(0, member.key.find('#')));
    if (type == nullptr || type->create == nullptr || !type->Is(Component::Type())) {
        throw JsonError("there is no such component");
    }
    // The check above that the type is a `Component` is what makes this downcast valid.
    Component& component = object.Attach(std::unique_ptr<Component>(static_cast<Component*>(type->create().release())));
    _pending.push_back({&component, &member.value});
}

void ObjectLoader::At(const Object& object, std::string_view key, FunctionRef<void()> step) const {
    try {
        step();
    } catch (const std::exception& error) {
        // A bad layer on a door reads "Car/Door: layer: a layer is from 0 to 31", together with
        // the file's address.
        throw AssetError(_address, fmt::format("{}: {}: {}", object.Path(), key, error.what()));
    }
}

}  // namespace engine
