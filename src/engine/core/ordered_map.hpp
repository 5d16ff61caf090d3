/*
 * Keeps the entries in a vector, in insertion order, beside a sorted index from each key to its
 * place there. Lookups go through the index and walks through the vector. The two must grow
 * together, and since the index holds positions, not pointers, it stays valid when the vector
 * reallocates or the map is copied.
 */
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// A map from text that is walked in the order of insertion. Adding moves the values, as in a vector.
template <class T>
class OrderedMap {
public:
    using key_type = std::string;
    using mapped_type = T;
    using value_type = std::pair<std::string, T>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        // A repeated key keeps its first place but takes the last value.
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    T& operator[](std::string_view key) {
        if (T* present = Find(key)) return *present;
        // The size before the append is the new entry's position, so this must come first.
        _positions.emplace(key, _entries.size());
        return _entries.emplace_back(key, T()).second;
    }

    const T* Find(std::string_view key) const {
        const auto found = _positions.find(key);
        return found != _positions.end() ? &_entries[found->second].second : nullptr;
    }
    T* Find(std::string_view key) { return const_cast<T*>(std::as_const(*this).Find(key)); }

    const T& at(std::string_view key) const {
        if (const T* value = Find(key)) return *value;
        throw std::out_of_range("The map has no key \"" + std::string(key) + "\"");
    }

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { *this = {}; }

    // Order counts: the same pairs inserted in another order compare unequal.
    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a._entries == b._entries; }

private:
    std::vector<value_type> _entries;
    std::map<std::string, std::size_t, std::less<>> _positions;
};

}  // namespace engine
