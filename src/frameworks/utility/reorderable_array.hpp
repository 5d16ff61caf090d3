#pragma once

#include "engine/core/value_type.hpp"

#include <algorithm>
#include <stdexcept>

namespace Ostrel::Utility::ReorderableList {

/// A list whose order the designer sets and the code keeps. In JSON it is an array. A bad index throws
/// `std::out_of_range`.
template <class T>
class ReorderableArray {
public:
    ReorderableArray() = default;
    /// Reserves room; the array is still empty.
    explicit ReorderableArray(int length) { _array.reserve(length); }

    T& operator[](int index) { return _array.at(index); }
    const T& operator[](int index) const { return _array.at(index); }
    int Count() const { return static_cast<int>(_array.size()); }
    int Length() const { return Count(); }
    bool IsReadOnly() const { return false; }

    /// -1 when it is absent.
    int IndexOf(const T& item) const {
        const auto found = std::ranges::find(_array, item);
        return found != _array.end() ? static_cast<int>(found - _array.begin()) : -1;
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    void Add(T item) { _array.push_back(std::move(item)); }
    void Insert(int index, T item) {
        Require(index >= 0 && index <= Count());
        _array.insert(_array.begin() + index, std::move(item));
    }
    void RemoveAt(int index) {
        Require(index >= 0 && index < Count());
        _array.erase(_array.begin() + index);
    }
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
    void Clear() { _array.clear(); }

    std::vector<T> Clone() const { return _array; }
    std::vector<T> ToArray() const { return _array; }
    void CopyFrom(std::vector<T> values) { _array = std::move(values); }
    void CopyTo(std::span<T> destination, int index) const {
        Require(index >= 0 && _array.size() + index <= destination.size());
        std::ranges::copy(_array, destination.begin() + index);
    }

    auto begin() { return _array.begin(); }
    auto end() { return _array.end(); }
    auto begin() const { return _array.begin(); }
    auto end() const { return _array.end(); }

private:
    static void Require(bool isInRange) {
        if (!isInRange) throw std::out_of_range("The index lies outside the array");
    }

    std::vector<T> _array;
};

}  // namespace Ostrel::Utility::ReorderableList

/// The field tables see the inner vector, which is the array's only member and so shares its address.
template <class T>
struct engine::ValueTraits<Ostrel::Utility::ReorderableList::ReorderableArray<T>> : ValueTraits<std::vector<T>> {
    static_assert(std::is_standard_layout_v<Ostrel::Utility::ReorderableList::ReorderableArray<T>>);
};
