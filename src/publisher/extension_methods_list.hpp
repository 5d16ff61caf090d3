#pragma once

#include <algorithm>
#include <vector>

namespace Zarnik::Utils::ExtensionMethodsList {

/// Whether every element of `other` is in `list`, at least as often.
template <class T>
bool ContainsAll(const std::vector<T>& list, const std::vector<T>& other) {
    return std::ranges::all_of(other, [&](const T& element) {
        return std::ranges::count(list, element) >= std::ranges::count(other, element);
    });
}

}  // namespace Zarnik::Utils::ExtensionMethodsList
