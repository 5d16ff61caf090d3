#pragma once

#include "engine/core/type_info.hpp"

#include <unordered_map>

namespace Ostrel::InjectionFramework {

/// A field that a type lists under `INJECTED`.
struct InjectAttribute {
    /// From the start of the object, whichever of its bases declares the field.
    std::ptrdiff_t offset;
    const engine::ValueType* type;
    std::string_view id;
};

/// Remembers the injected fields of each type, so that a type without any costs one lookup.
class ReflectionCache {
public:
    /// The type's own fields first, then those of each base in turn.
    const std::vector<InjectAttribute>& GetFieldInfos(engine::Instance instance);

private:
    std::unordered_map<const engine::TypeInfo*, std::vector<InjectAttribute>> _fieldInfoCache;
};

}  // namespace Ostrel::InjectionFramework
