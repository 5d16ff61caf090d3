#pragma once

#include "engine/core/reflect.hpp"
#include "engine/scene/object.hpp"
#include "frameworks/injection/reflection_cache.hpp"

#include <stdexcept>

namespace Ostrel::InjectionFramework {

/// Nothing is registered under what was asked for.
class NotFoundError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// One registration. It does not own its object.
struct ContainerRegistry {
    ContainerRegistry(engine::Reflected& registered, std::string_view name = {})
        : ContainerRegistry(registered.GetType(), registered, name) {}
    ContainerRegistry(const engine::TypeInfo& key, engine::Reflected& registered, std::string_view name)
        : Type(&key), Object(&registered), Id(name) {}

    bool HasId() const { return !Id.empty(); }

    const engine::TypeInfo* Type;
    engine::Handle<engine::Reflected> Object;
    std::string Id;
};

/// Files objects under their own class and their interfaces, never under a base class, and fills the fields that
/// a type lists under `INJECTED`. An object that has been destroyed counts as not registered.
class DiContainer : public engine::Reflected {
public:
    REFLECT(DiContainer, engine::Reflected)

    /// Registers itself.
    DiContainer();

    /// Throws `std::invalid_argument`, and files nothing, for an id that the type or one of its interfaces has already.
    void RegisterInstance(const ContainerRegistry& containerRegistry);
    void RegisterInstance(engine::Reflected& obj, std::string_view id) { RegisterInstance({obj, id}); }
    void UnregisterInstance(const ContainerRegistry& containerRegistry);
    void UnregisterInstance(engine::Reflected& obj, std::string_view id) { UnregisterInstance({obj, id}); }

    /// The earliest registration with that id, or without one. Throws `NotFoundError`.
    engine::Reflected& Get(const engine::TypeInfo& objType, std::string_view id = {}) const;
    template <class T>
    engine::Handle<T> Get(std::string_view id = {}) const {
        return dynamic_cast<T*>(&Get(T::Type(), id));
    }

    /// Those without an id first. Throws `NotFoundError` if there is none.
    std::vector<engine::Reflected*> GetAll(const engine::TypeInfo& objType) const;
    template <class T>
    std::vector<engine::Handle<T>> GetAll() const {
        std::vector<engine::Handle<T>> all;
        for (engine::Reflected* object : GetAll(T::Type())) all.emplace_back(dynamic_cast<T*>(object));
        return all;
    }

    /// Each registered object once.
    std::vector<engine::Reflected*> GetAllInstances() const;

    /// A missing registration is logged and thrown; the fields before it stay filled.
    void Inject(engine::Reflected& obj);
    /// Injects the components of the object and of all its descendants, inactive ones included.
    void InjectAllBehavioursOn(engine::Object& sceneObject);

    /// Makes, registers and injects an object that the container keeps for the rest of the run.
    template <class T>
    engine::Handle<T> CreateFromNew(std::string_view id = {}) {
        return Adopt(static_cast<T&>(*_owned.emplace_back(std::make_unique<T>())), id);
    }
    template <class T>
    engine::Handle<T> CreateFromNewComponent(engine::Object& root, std::string_view id = {}) {
        return Adopt(*root.Add<T>(), id);
    }

    static std::string GetColoredText(std::string_view text, std::string_view color);

private:
    struct Entry {
        engine::Handle<engine::Reflected> object;
        std::string id;
    };

    template <class T>
    engine::Handle<T> Adopt(T& object, std::string_view id) {
        RegisterInstance(object, id);
        Inject(object);
        return &object;
    }
    std::span<const Entry> EntriesOf(const engine::TypeInfo& type) const;
    void Fill(const InjectAttribute& field, void* value) const;

    std::unordered_map<const engine::TypeInfo*, std::vector<Entry>> _map;
    /// The keys in the order they first appeared, which keeps listings the same from run to run.
    std::vector<const engine::TypeInfo*> _types;
    ReflectionCache _reflectionCache;
    std::vector<std::unique_ptr<engine::Reflected>> _owned;
};

}  // namespace Ostrel::InjectionFramework
