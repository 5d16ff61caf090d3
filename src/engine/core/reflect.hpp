#pragma once

#include "engine/core/for_each_macro.hpp"
#include "engine/core/serialize.hpp"

#include <cstddef>

// How a type declares its field table.
//
// A plain record lists its members in place, and an enumeration its names just after it:
//
//     struct Reward {
//         int coins = 0;
//         Rarity rarity = Rarity::Common;
//         RECORD(Reward, coins, rarity)
//     };
//     ENUM_NAMES(Rarity, Common, Rare)
//
// A component or service, which derives from `Reflected`, names its base in the class and describes itself in its
// source file, with its namespace. That also makes the type known to scenes and templates:
//
//     class Header : public engine::Component, public IInitializable {
//     public:
//         REFLECT(Header, engine::Component)
//
//     DESCRIBE(Game::Header) {
//         FIELDS(coinsIcon, _label);
//         STATE(_shownCoins);
//         INJECTED(_signalHub);
//         OPERATIONS(OnClickSettings);
//         IMPLEMENTS(IInitializable);
//     }

#define RECORD(Class, ...)                                                                                \
    static const ::engine::TypeInfo& Type() {                                                             \
        using Self [[maybe_unused]] = Class;                                                              \
        static const ::engine::TypeInfo table(#Class, {ENGINE_FOR_EACH(ENGINE_DATA_FIELD, __VA_ARGS__)}); \
        return table;                                                                                     \
    }

/// Gives an abstract class an identity, so that it can be implemented, injected and referred to.
#define INTERFACE(Class) RECORD(Class)

#define ENUM_NAMES(Enum, ...)                                                                                  \
    [[maybe_unused]] inline std::span<const ::engine::EnumMember> EnumMembers(Enum) {                          \
        using Self = Enum;                                                                                     \
        static constexpr ::engine::EnumMember kMembers[] = {ENGINE_FOR_EACH(ENGINE_ENUM_MEMBER, __VA_ARGS__)}; \
        return kMembers;                                                                                       \
    }

#define REFLECT(Class, Base)                             \
    using Super = Base;                                  \
    using Self = Class;                                  \
    static const ::engine::TypeInfo& Type();             \
    static void Describe(::engine::TypeInfo& described); \
    ::engine::Instance Reflect() override { return {&Type(), this}; }

#define DESCRIBE(Class)                                                                             \
    const ::engine::TypeInfo& Class::Type() {                                                       \
        static const ::engine::TypeInfo table = ::engine::detail::MakeTypeInfo<Class>(#Class);      \
        return table;                                                                               \
    }                                                                                               \
    static const ::engine::TypeRegistration ENGINE_JOIN(kTypeRegistration, __LINE__)(&Class::Type); \
    void Class::Describe([[maybe_unused]] ::engine::TypeInfo& described)

/// Set by content, copied by cloning, written to JSON.
#define FIELDS(...) ::engine::detail::Append(described.fields, {ENGINE_FOR_EACH(ENGINE_DATA_FIELD, __VA_ARGS__)})
/// Run-time state: shown to inspection, but neither loaded nor cloned.
#define STATE(...) ::engine::detail::Append(described.fields, {ENGINE_FOR_EACH(ENGINE_STATE_FIELD, __VA_ARGS__)})
/// Handles, or vectors of handles, that the injection container fills.
#define INJECTED(...) ::engine::detail::Append(described.fields, {ENGINE_FOR_EACH(ENGINE_INJECTED_FIELD, __VA_ARGS__)})
/// A handle that is filled from the registration with that id.
#define INJECTED_BY_ID(member, registrationId) \
    described.fields.emplace_back(ENGINE_FIELD(member, Injected)).id = (registrationId)
/// Methods that content can bind to a control.
#define OPERATIONS(...) ::engine::detail::Append(described.operations, {ENGINE_FOR_EACH(ENGINE_OPERATION, __VA_ARGS__)})
#define IMPLEMENTS(...) ::engine::detail::Append(described.interfaces, {ENGINE_FOR_EACH(ENGINE_INTERFACE, __VA_ARGS__)})

#define ENGINE_FIELD(member, role)                                                                                   \
    ::engine::Field {                                                                                                \
        #member, offsetof(Self, member), &::engine::ValueTypeOf<decltype(Self::member)>, ::engine::Field::Role::role \
    }
#define ENGINE_DATA_FIELD(member) ENGINE_FIELD(member, Data),
#define ENGINE_STATE_FIELD(member) ENGINE_FIELD(member, State),
#define ENGINE_INJECTED_FIELD(member) ENGINE_FIELD(member, Injected),
#define ENGINE_OPERATION(method) ::engine::Operation{#method, &::engine::detail::CallOperation<Self, &Self::method>},
#define ENGINE_INTERFACE(Interface) &Interface::Type,
#define ENGINE_ENUM_MEMBER(member) {#member, static_cast<int>(Self::member)},

namespace engine::detail {

template <class T>
void Append(std::vector<T>& list, std::initializer_list<std::type_identity_t<T>> entries) {
    list.insert(list.end(), entries);
}

template <class T>
TypeInfo MakeTypeInfo(std::string_view qualifiedName) {
    // A base without a table of its own, such as a class template, stands for its nearest base that has one.
    using Base = typename T::Super::Self;
    TypeInfo type(qualifiedName);
    type.base = &Base::Type;
    type.toBase = [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); };
    if constexpr (std::is_default_constructible_v<T>) {
        type.create = []() -> std::unique_ptr<Reflected> { return std::make_unique<T>(); };
    }
    T::Describe(type);
    return type;
}

template <class R, class T, class Argument>
std::remove_cvref_t<Argument> ArgumentOf(R (T::*)(Argument));
template <class R, class T, class Argument>
std::remove_cvref_t<Argument> ArgumentOf(R (T::*)(Argument) const);

template <class T, auto Method>
void CallOperation(Reflected& target, [[maybe_unused]] const Json& argument) {
    T& object = static_cast<T&>(target);
    if constexpr (std::is_invocable_v<decltype(Method), T&>) {
        (object.*Method)();
    } else {
        (object.*Method)(FromJson<decltype(ArgumentOf(Method))>(argument));
    }
}

}  // namespace engine::detail
