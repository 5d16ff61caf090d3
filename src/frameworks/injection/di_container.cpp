/*
 * Files objects under their type and its interfaces, and fills the injected fields of other
 * objects from them. Inject takes an object's fields from the reflection cache, and Fill resolves
 * each one through Get for a single handle or GetAll for a list. Entries hold handles that turn
 * null once their object is gone, so lookups skip those. Objects must be registered before
 * anything that needs them is injected, since a failed lookup throws.
 */
#include "frameworks/injection/di_container.hpp"

#include "engine/core/log.hpp"

#include <algorithm>

using namespace engine;

DESCRIBE(Ostrel::InjectionFramework::DiContainer) {}

namespace Ostrel::InjectionFramework {
namespace {

// The type itself comes first, then its interfaces, so an object can be asked for by any of these.
std::vector<const TypeInfo*> KeysOf(const ContainerRegistry& registry) {
    std::vector<const TypeInfo*> keys = registry.Type->Interfaces();
    keys.insert(keys.begin(), registry.Type);
    return keys;
}

[[noreturn]] void ThrowNotFound(const TypeInfo& type, std::string_view id = {}) {
    const std::string withId = id.empty() ? "" : " with id:" + DiContainer::GetColoredText(id, "red");
    throw NotFoundError(fmt::format("[InjectionFramework] {}{} not found in DiContainer",
                                    DiContainer::GetColoredText(type.name, "red"), withId));
}

}  // namespace

// The container files itself too, so a field can ask for it like any other object.
DiContainer::DiContainer() { RegisterInstance({Type(), *this, {}}); }

void DiContainer::RegisterInstance(const ContainerRegistry& containerRegistry) {
    const std::vector<const TypeInfo*> keys = KeysOf(containerRegistry);
    // Every key is checked before any is filed, so that a refused object is filed under none of them.
    for (const TypeInfo* key : keys) {
        const auto found = _map.find(key);
        if (found == _map.end()) continue;
        std::vector<Entry>& entries = found->second;
        // Entries of dead objects go first, so that an id they held can be used again.
        std::erase_if(entries, [](const Entry& entry) { return !entry.object; });
        if (containerRegistry.HasId() && std::ranges::count(entries, containerRegistry.Id, &Entry::id) > 0) {
            throw std::invalid_argument(
                fmt::format("[InjectionFramework] {} already has the id \"{}\"", key->name, containerRegistry.Id));
        }
    }
    for (const TypeInfo* key : keys) {
        // The types are kept in the order of their first filing, which GetAllInstances follows. A
        // key stays in the map even when its entries are gone, so it is listed only once.
        if (!_map.contains(key)) _types.push_back(key);
        _map[key].push_back({containerRegistry.Object, containerRegistry.Id});
    }
}

void DiContainer::UnregisterInstance(const ContainerRegistry& containerRegistry) {
    // With an id, the id alone decides, whichever object the entry holds. Without one, the entry
    // must have no id either and share the Life of the registry's object.
    const auto matches = [&](const Entry& entry) {
        return entry.id == containerRegistry.Id &&
               (containerRegistry.HasId() || entry.object.Life() == containerRegistry.Object.Life());
    };
    for (const TypeInfo* key : KeysOf(containerRegistry)) {
        if (!_map.contains(key)) continue;
        std::vector<Entry>& entries = _map.at(key);
        if (const auto found = std::ranges::find_if(entries, matches); found != entries.end()) entries.erase(found);
    }
}

std::span<const DiContainer::Entry> DiContainer::EntriesOf(const TypeInfo& type) const {
    const auto found = _map.find(&type);
    return found != _map.end() ? found->second : std::span<const Entry>();
}

// The first live entry with exactly this id wins. An empty id matches only entries filed without
// one, so an object filed under an id is not found by type alone.
Reflected& DiContainer::Get(const TypeInfo& objType, std::string_view id) const {
    bool hasIds = false;
    for (const Entry& entry : EntriesOf(objType)) {
        if (!entry.object) continue;
        if (entry.id == id) return *entry.object;
        hasIds = hasIds || !entry.id.empty();
    }
    // The message names the id only if some live entry of the type has one.
    ThrowNotFound(objType, hasIds ? id : std::string_view());
}

std::vector<Reflected*> DiContainer::GetAll(const TypeInfo& objType) const {
    std::vector<Reflected*> all;
    // Entries without an id come first, then those with one, each group in filing order: A with an
    // id, then B and C without, gives B, C, A.
    for (const bool withId : {false, true}) {
        for (const Entry& entry : EntriesOf(objType)) {
            if (entry.object && entry.id.empty() != withId) all.push_back(entry.object.Get());
        }
    }
    if (all.empty()) ThrowNotFound(objType);
    return all;
}

std::vector<Reflected*> DiContainer::GetAllInstances() const {
    std::vector<Reflected*> all;
    for (const TypeInfo* type : _types) {
        for (const Entry& entry : EntriesOf(*type)) {
            Reflected* object = entry.object.Get();
            // An object is filed under several keys but must be returned once.
            if (object != nullptr && std::ranges::find(all, object) == all.end()) all.push_back(object);
        }
    }
    return all;
}

void DiContainer::Inject(Reflected& obj) {
    const Instance instance = obj.Reflect();
    try {
        for (const InjectAttribute& field : _reflectionCache.GetFieldInfos(instance)) {
            // Offsets count from the address that Reflect gives, which need not be that of obj. If
            // a later field fails, the earlier ones stay filled.
            Fill(field, static_cast<char*>(instance.object) + field.offset);
        }
    } catch (const NotFoundError&) {
        Log::Error("[InjectionFramework] Injection error in {}", GetColoredText(instance.type->name, "orange"));
        throw;
    }
}

void DiContainer::Fill(const InjectAttribute& field, void* value) const {
    const bool isList = field.type->kind == ValueType::Kind::List;
    const ValueType& reference = isList ? field.type->element() : *field.type;
    if (reference.kind != ValueType::Kind::Reference) {
        throw std::logic_error("An injected field must be a handle or a vector of handles");
    }
    if (!isList) return reference.setTarget(value, &Get(reference.type(), field.id));

    // A list takes every live object of the type, and the field's id plays no part. GetAll throws
    // when there is none, before the old list is cleared.
    const std::vector<Reflected*> all = GetAll(reference.type());
    // Clearing makes a second injection replace the list instead of adding to it.
    field.type->clear(value);
    for (Reflected* object : all) {
        field.type->add(value, {}, [&](void* element) { reference.setTarget(element, object); });
    }
}

// Covers the components that GetAllInChildren finds. The first one that fails ends the loop with
// its exception, leaving the rest without injection.
void DiContainer::InjectAllBehavioursOn(Object& sceneObject) {
    for (const Handle<Component>& component : sceneObject.GetAllInChildren<Component>()) Inject(*component);
}

std::string DiContainer::GetColoredText(std::string_view text, std::string_view color) {
    return fmt::format("<color={}>{}</color>", color, text);
}

}  // namespace Ostrel::InjectionFramework
