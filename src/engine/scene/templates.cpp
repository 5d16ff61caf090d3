/*
 * Loads objects from JSON assets into a library keyed by address, and copies trees of objects to
 * make new ones. Copying takes two passes: `CopyTree` builds blank twins and notes each pair in
 * `_copies`, then `Clone` copies the reflected fields and translates references through that map.
 * Only then does the copy join its parent, get its set-up and wake. The asynchronous loaders wait
 * for a frame, run the same synchronous code, and turn an `AssetError` into a log line and an
 * empty result.
 */
#include "engine/scene/templates.hpp"

#include "engine/core/asset_folder.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/object_loader.hpp"
#include "engine/scene/references.hpp"
#include "engine/scene/world.hpp"

#include <map>
#include <stdexcept>
#include <typeinfo>
#include <unordered_map>

namespace engine {

/// Copies a tree of objects, with the references inside it pointed at the copy.
class Cloner {
public:
    static Object& Clone(Object& original, Object& parent, FunctionRef<void(Object&)> setUp) {
        // Built apart, since the parent may lie inside the original.
        const Scene workshop("");
        Cloner cloner;
        // If a component cannot be copied, this throws before the parent is touched, and the
        // half-made copy goes with the workshop.
        Object& copy = cloner.CopyTree(original, workshop.Root());
        // A target outside the tree is not in the map, so the copy refers to the same thing as the
        // original.
        const auto remap = [&](Reflected* target) {
            const auto found = cloner._copies.find(target);
            return found != cloner._copies.end() ? found->second : target;
        };
        // Needs the whole tree to exist: while it is still being built, a reference to a later
        // sibling would find no twin and stay on the original.
        for (const auto& [from, to] : cloner._copies) CopyFields(from->Reflect(), to->Reflect(), remap);
        parent._children.push_back(copy.Detach());
        copy._parent = &parent;
        setUp(copy);
        copy.Reactivate();
        return copy;
    }

private:
    Object& CopyTree(Object& original, Object& parent) {
        Object& copy = parent.AttachChild(original.name);
        _copies[&original] = &copy;
        copy.tag = original.tag;
        copy.layer = original.layer;
        copy._active = original._active;
        copy._position = original._position;
        copy._rotation = original._rotation;
        copy._scale = original._scale;
        copy._anchorMin = original._anchorMin;
        copy._anchorMax = original._anchorMax;
        copy._pivot = original._pivot;
        copy._sizeDelta = original._sizeDelta;
        for (const auto& component : original._components) _copies[component.get()] = &copy.Attach(Blank(*component));
        for (const auto& child : original._children) CopyTree(*child, copy);
        return copy;
    }

    // Makes a component with default fields; `Clone` fills them once all twins exist.
    static std::unique_ptr<Component> Blank(const Component& original) {
        const TypeInfo& type = original.GetType();
        std::unique_ptr<Reflected> made = type.create != nullptr ? type.create() : nullptr;
        const Reflected* blank = made.get();
        // A subclass that merely inherits its base's `GetType` would yield a base object here.
        // Comparing the dynamic types catches that, and so makes the cast below valid.
        if (blank == nullptr || typeid(*blank) != typeid(original)) {
            throw std::logic_error(original.Path() + " cannot be copied: a " + type.name + " on it lacks REFLECT");
        }
        return std::unique_ptr<Component>(static_cast<Component*>(made.release()));
    }

    // From each original to its twin, objects and components alike.
    std::unordered_map<Reflected*, Reflected*> _copies;
};

namespace {

struct TemplateLibrary {
    Scene shelf{"Templates"};
    // Loading one template can insert others while `LoadTemplate` holds a reference to its entry.
    // Map nodes do not move, so that reference stays valid.
    std::map<std::string, Handle<Object>, std::less<>> byAddress;
};

// "ui/menu.template.json" gives "menu": the cut starts after the last slash and ends at the first
// dot. Without a slash, `rfind` gives npos, and adding 1 wraps to 0, so the whole address is the
// file name.
std::string StemOf(std::string_view address) {
    const std::string_view file = address.substr(address.rfind('/') + 1);
    return std::string(file.substr(0, file.find('.')));
}

}  // namespace

Handle<Object> LoadTemplate(std::string_view address) {
    auto& library = Service<TemplateLibrary>();
    // Entered before it is read, so that templates may refer to each other.
    Handle<Object>& entry = library.byAddress[std::string(address)];
    // May be an object that is still being read, which is what ends a circle of templates. An
    // entry emptied by a failure falls through and is read again.
    if (entry) return entry;
    entry = Object::Create(StemOf(address), &library.shelf.Root());
    try {
        ObjectLoader::Load(address, *entry);
    } catch (...) {
        // Empties the entry as well, so that a later call does not take the failed object for a
        // loaded one.
        std::exchange(entry, nullptr)->Destroy();
        throw;
    }
    return entry;
}

Handle<Object> Instantiate(Handle<Object> original, Handle<Object> parent, FunctionRef<void(Object&)> setUp) {
    return &Cloner::Clone(*original, parent ? *parent : Service<World>().ActiveScene().Root(), setUp);
}

// The address is taken by value, since the coroutine uses it a frame later, when a caller's string
// may be gone.
Task<Handle<Object>> LoadTemplateAsync(std::string address) {
    co_await NextFrame();
    try {
        co_return LoadTemplate(address);
    } catch (const AssetError& error) {
        Log::Error("{}", error.what());
    }
    co_return nullptr;
}

Task<Handle<Object>> InstantiateAsync(std::string address) {
    const Handle<Object> original = co_await LoadTemplateAsync(std::move(address));
    co_return original ? Instantiate(original) : nullptr;
}

Task<std::optional<std::string>> LoadTextAsync(std::string address) {
    co_await NextFrame();
    try {
        // An empty file gives an empty string, which stays distinct from the nullopt of a failure.
        co_return Service<AssetFolder>().Read(address);
    } catch (const AssetError& error) {
        Log::Error("{}", error.what());
    }
    co_return std::nullopt;
}

void LoadRecord(std::string_view address, const ValueType& type, void* record) {
    const ReadOptions options{.unknownKeys = ReadOptions::UnknownKeys::Refuse,
                              .resolve = [](std::string_view path, const TypeInfo& wanted) {
                                  return ResolveReference(path, wanted, nullptr, nullptr);
                              }};
    try {
        ReadValue(Service<AssetFolder>().ReadJson(address), type, record, options);
    } catch (const JsonError& error) {
        // Callers then have one type to catch, and the message gains the address.
        throw AssetError(address, error.what());
    }
}

}  // namespace engine
