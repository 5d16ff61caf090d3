#pragma once

#include "engine/core/function_ref.hpp"
#include "engine/core/handle.hpp"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The field tables: what a type has told about itself. They are type-erased so that one walker serves every
// type. Types fill them in with the macros of reflect.hpp; most code needs only that and serialize.hpp.

namespace engine {

class Json;
class Reflected;
struct ReadOptions;
struct TypeInfo;

struct EnumMember {
    std::string_view name;
    int value;
};

/// Answers, for an object that a copied value refers to, the object that the copy should refer to.
using Remap = FunctionRef<Reflected*(Reflected*)>;

/// How to reach into a value of one C++ type. Only the operations of its kind are set.
struct ValueType {
    enum class Kind { Bool, Int, Int64, Float, Double, String, Enum, Record, Optional, List, Map, Reference, Custom };
    using Visitor = FunctionRef<void(std::string_view key, const void* element)>;
    using Filler = FunctionRef<void(void* element)>;

    Kind kind = Kind::Custom;
    void (*assign)(void* value, const void* from) = nullptr;

    /// Enum: stored as an int.
    std::span<const EnumMember> members;

    /// Record: its table. Reference: that of the type it refers to.
    const TypeInfo& (*type)() = nullptr;

    /// Optional, List and Map. Only a map uses the keys.
    const ValueType& (*element)() = nullptr;
    void (*clear)(void* value) = nullptr;
    void (*add)(void* value, std::string_view key, Filler fill) = nullptr;
    void (*forEach)(const void* value, Visitor visit) = nullptr;

    /// Reference. Setting an object of another type empties it.
    Reflected* (*target)(const void* value) = nullptr;
    void (*setTarget)(void* value, Reflected* target) = nullptr;

    /// Custom: see `Codec`.
    void (*read)(const Json& json, void* value, const ReadOptions& options) = nullptr;
    Json (*write)(const void* value) = nullptr;
    void (*relink)(void* value, Remap remap) = nullptr;
};

struct Field {
    enum class Role {
        Data,      ///< read, written and cloned
        State,     ///< only shown to inspection
        Injected,  ///< filled by the injection container
    };

    std::string_view name;
    std::size_t offset;
    const ValueType& (*type)();
    Role role;
    /// Injected: the id of the registration to take, if any.
    std::string_view id = {};
};

/// A method that content can bind by name. It takes no argument or one, which is read from JSON.
struct Operation {
    std::string_view name;
    void (*call)(Reflected& target, const Json& argument);
};

/// An object together with its table.
struct Instance {
    const TypeInfo* type;
    void* object;
};

struct TypeInfo {
    using Getter = const TypeInfo& (*)();

    /// Takes the C++ name, with as many namespaces as should show in `fullName`.
    explicit TypeInfo(std::string_view qualifiedName, std::vector<Field> ownFields = {});

    /// Whether it is that type, derives from it or implements it.
    bool Is(const TypeInfo& other) const;
    /// Its own interfaces, then those of its bases.
    std::vector<const TypeInfo*> Interfaces() const;
    const Operation* FindOperation(std::string_view operation) const;

    std::string name;      ///< "EffectsPanel"
    std::string fullName;  ///< "Game.EffectsPanel"
    Getter base = nullptr;
    void* (*toBase)(void* object) = nullptr;
    std::vector<Field> fields;
    std::vector<Operation> operations;
    std::vector<Getter> interfaces;
    /// Set for a `Reflected` type that can be made without arguments.
    std::unique_ptr<Reflected> (*create)() = nullptr;
    /// Set for a component that can make what it will need from the fields that content gives it, ahead of a
    /// load, so that the load finds it made. `active` tells whether its object and those above it in its file are
    /// written active, so that it would show at once. It may throw; the load reports the fault.
    void (*prepare)(const Json& fields, bool active) = nullptr;
};

/// A field of one object.
struct FieldValue {
    const Field* field = nullptr;
    void* value = nullptr;

    explicit operator bool() const { return field != nullptr; }
};

/// Visits the fields in order of declaration, those of the bases first.
void ForEachField(Instance instance, FunctionRef<void(const Field& field, void* value)> visit);
FieldValue FindField(Instance instance, std::string_view name);

/// Base of the objects that know their table at run time: components, scene objects and services.
class Reflected : public Tracked {
public:
    using Self = Reflected;
    static const TypeInfo& Type();
    virtual Instance Reflect() { return {&Type(), this}; }
    const TypeInfo& GetType() const { return *const_cast<Reflected*>(this)->Reflect().type; }

    /// How a reference to it is shown.
    virtual std::string Path() const { return GetType().name; }
    /// False for the parts of a template, which exist only to be copied.
    virtual bool IsLive() const { return true; }
};

/// The described type with that name or full name, or null. Throws if two types share the short name.
const TypeInfo* FindType(std::string_view name);
/// Every live object of the type.
std::vector<Reflected*> LiveInstances(const TypeInfo& type);

/// Enters a type into the list that `FindType` searches, before `main` starts.
struct TypeRegistration {
    explicit TypeRegistration(TypeInfo::Getter type) noexcept;
};

}  // namespace engine
