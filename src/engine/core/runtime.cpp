#include "engine/core/runtime.hpp"

#include <stdexcept>

namespace engine {

Runtime::~Runtime() {
    Runtime* const other = std::exchange(_current, this);
    // A destructor may use a service that has gone and so make it again: go on until none is left.
    while (!_owned.empty()) {
        auto [slot, value] = std::move(_owned.back());
        _owned.pop_back();
        value.reset();
        _slots[slot] = nullptr;
    }
    _current = other == this ? nullptr : other;
}

std::size_t Runtime::NewSlot() {
    static std::size_t count = 0;
    return count++;
}

void Runtime::ThrowMissing() { throw std::logic_error("A service was used while no Runtime is current"); }

void Runtime::Store(std::size_t slot, Owned value) {
    if (At(slot) != nullptr) throw std::logic_error("A service was made twice in one run");
    if (slot >= _slots.size()) _slots.resize(slot + 1);
    _slots[slot] = value.get();
    _owned.emplace_back(slot, std::move(value));
}

}  // namespace engine
