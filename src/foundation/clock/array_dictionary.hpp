#pragma once

#include <algorithm>
#include <vector>

/// A set of callbacks or pointers that keeps the order of insertion. Membership is by equality, never by a hash
/// alone, so no element can push out another; the sets are a handful long. Null elements are not taken.
template <class T>
class ArrayDictionary {
public:
    bool ContainsKey(const T& t) const { return t && std::find(_ts.begin(), _ts.end(), t) != _ts.end(); }

    void Add(T t) {
        if (t && !ContainsKey(t)) _ts.push_back(std::move(t));
    }
    void Remove(const T& t) { std::erase(_ts, t); }
    /// Throws when out of range.
    void RemoveAt(int i) { Remove(T(_ts.at(i))); }
    template <class Test>
    void RemoveIf(Test test) {
        std::erase_if(_ts, test);
    }
    void Clear() { _ts.clear(); }

    int Count() const { return static_cast<int>(_ts.size()); }
    std::vector<T> ToArray() const { return _ts; }
    const std::vector<T>& GetList() const { return _ts; }

private:
    std::vector<T> _ts;
};
