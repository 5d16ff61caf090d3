#pragma once

#include "engine/core/type_info.hpp"

namespace engine {

class Object;

/// The path that stands for the nearest component of the wanted type.
inline constexpr std::string_view kNearest = "*";

/// Finds the object, or its component of that type, that a reference in content names. Throws `JsonError`.
///
///     "Label", "Card/Label"   the nearest object of that name: under the holder, else under its parent, and so on
///     ".", "..", "../Label"   from the holder or its parent
///     "*"                     the nearest component of the type: on the holder or above it, else as for a name
///     "Assets/..."            the root of a template
///     ""                      none
///
/// The search ends at `top`. Without a holder only templates can be named.
Reflected* ResolveReference(std::string_view path, const TypeInfo& type, Object* holder, const Object* top);

}  // namespace engine
