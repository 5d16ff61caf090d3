/*
 * Answers what a type is, which fields and operations it has and which type bears a name. Each
 * table reaches its base through a getter, and searches climb from the derived type, so the
 * nearest match wins. Registrations only collect getters; the tables behind them are fetched when
 * FindType is first called.
 */
#include "engine/core/type_info.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace engine {
namespace {

std::vector<TypeInfo::Getter>& Registered() {
    // Made on first use, so registrations that run before main find it whatever the order in which
    // source files are initialized.
    static std::vector<TypeInfo::Getter> types;
    return types;
}

const TypeInfo* BaseOf(const TypeInfo& type) { return type.base != nullptr ? &type.base() : nullptr; }

}  // namespace

TypeInfo::TypeInfo(std::string_view qualifiedName, std::vector<Field> ownFields)
    : fullName(qualifiedName), fields(std::move(ownFields)) {
    for (std::size_t at = 0; (at = fullName.find("::", at)) != std::string::npos;) fullName.replace(at, 2, ".");
    // "Game::EffectsPanel" has become "Game.EffectsPanel", which gives "EffectsPanel". Without a
    // dot, rfind returns npos, adding 1 wraps to 0, and the whole name is kept.
    name = fullName.substr(fullName.rfind('.') + 1);
}

bool TypeInfo::Is(const TypeInfo& other) const {
    for (const TypeInfo* type = this; type != nullptr; type = BaseOf(*type)) {
        // Types are compared by address, so a getter must return the same table every time.
        if (type == &other) return true;
        if (std::ranges::any_of(type->interfaces, [&](Getter interface) { return &interface() == &other; }))
            return true;
    }
    return false;
}

std::vector<const TypeInfo*> TypeInfo::Interfaces() const {
    std::vector<const TypeInfo*> all;
    for (const TypeInfo* type = this; type != nullptr; type = BaseOf(*type)) {
        for (const Getter interface : type->interfaces) {
            if (std::ranges::find(all, &interface()) == all.end()) all.push_back(&interface());
        }
    }
    return all;
}

const Operation* TypeInfo::FindOperation(std::string_view operation) const {
    for (const TypeInfo* type = this; type != nullptr; type = BaseOf(*type)) {
        const auto found = std::ranges::find(type->operations, operation, &Operation::name);
        if (found != type->operations.end()) return &*found;
    }
    return nullptr;
}

void ForEachField(Instance instance, FunctionRef<void(const Field& field, void* value)> visit) {
    const TypeInfo& type = *instance.type;
    // The base part may start at another address than the object, and a table's offsets count from
    // its own part, so the pointer is converted at each level.
    if (type.base != nullptr) ForEachField({&type.base(), type.toBase(instance.object)}, visit);
    for (const Field& field : type.fields) visit(field, static_cast<char*>(instance.object) + field.offset);
}

FieldValue FindField(Instance instance, std::string_view name) {
    const TypeInfo& type = *instance.type;
    for (const Field& field : type.fields) {
        if (field.name == name) return {&field, static_cast<char*>(instance.object) + field.offset};
    }
    if (type.base == nullptr) return {};
    return FindField({&type.base(), type.toBase(instance.object)}, name);
}

const TypeInfo& Reflected::Type() {
    static const TypeInfo type("engine::Reflected");
    return type;
}

const TypeInfo* FindType(std::string_view name) {
    // Built once, so a type registered after the first search is not found. The keys are views
    // into the tables' own strings, which must therefore outlive the index.
    static const auto byName = [] {
        std::multimap<std::string_view, const TypeInfo*> index;
        for (const TypeInfo::Getter getter : Registered()) {
            const TypeInfo& type = getter();
            index.emplace(type.name, &type);
            // A type without a namespace has equal names, and entering it twice would make it look
            // ambiguous.
            if (type.fullName != type.name) index.emplace(type.fullName, &type);
        }
        return index;
    }();
    const auto [first, last] = byName.equal_range(name);
    if (first == last) return nullptr;
    if (std::next(first) == last) return first->second;
    for (auto entry = first; entry != last; ++entry) {
        // A full name settles a tie: with types "Panel" and "Game.Panel", asking for "Panel" gives
        // the first.
        if (entry->second->fullName == name) return entry->second;
    }
    throw std::invalid_argument(fmt::format("several types are named {}: give the namespace too", name));
}

std::vector<Reflected*> LiveInstances(const TypeInfo& type) {
    std::vector<Reflected*> instances;
    for (Tracked* tracked : Tracked::All()) {
        // Tracked objects that have no table, such as Timers, give null here and are passed over.
        auto* instance = dynamic_cast<Reflected*>(tracked);
        if (instance != nullptr && instance->IsLive() && instance->GetType().Is(type)) instances.push_back(instance);
    }
    return instances;
}

TypeRegistration::TypeRegistration(TypeInfo::Getter type) noexcept { Registered().push_back(type); }

}  // namespace engine
