#pragma once

#include "engine/core/handle.hpp"

#include <vector>

namespace engine {

/// The running components of one kind, in the order they were enabled, so that a system need not search the
/// scenes. A component joins `Service<Roster<T>>()` in `OnEnable` and leaves in `OnDisable`.
template <class T>
class Roster {
public:
    void Add(T* member) { _members.push_back(member); }
    void Remove(T* member) { std::erase(_members, member); }

    /// Only for passes that enable and disable nothing.
    auto begin() const { return _members.begin(); }
    auto end() const { return _members.end(); }
    std::vector<Handle<T>> Snapshot() const { return {_members.begin(), _members.end()}; }

private:
    std::vector<T*> _members;
};

}  // namespace engine
