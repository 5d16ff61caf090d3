/*
 * Hands each tracked object a slot in a shared table and takes it back, so that lifetimes copied
 * elsewhere can be tested by generation.
 */
#include "engine/core/handle.hpp"

#include <stdexcept>

namespace engine {

Tracked::Tracked() {
    auto slot = static_cast<std::uint32_t>(Lifetime::_table.size());
    if (Lifetime::_freeSlots.empty()) {
        Lifetime::_table.push_back({nullptr, 1});
    } else {
        slot = Lifetime::_freeSlots.back();
        Lifetime::_freeSlots.pop_back();
    }
    Lifetime::_table[slot].object = this;
    _life = Lifetime(slot, Lifetime::_table[slot].generation);
}

Tracked::~Tracked() { Retire(); }

void Tracked::Retire() {
    // The destructor comes here again after an early end; without this test the slot would be
    // freed twice.
    if (!_life.IsAlive()) return;
    // Copies that hold generation 1 stop matching once the slot says 2.
    Lifetime::_table[_life._slot] = {nullptr, _life._generation + 1};
    Lifetime::_freeSlots.push_back(_life._slot);
}

std::vector<Tracked*> Tracked::All() {
    std::vector<Tracked*> all;
    for (const Lifetime::Slot& slot : Lifetime::_table) {
        if (slot.object != nullptr) all.push_back(slot.object);
    }
    return all;
}

void ThrowDeadHandle(bool wasSet) {
    throw std::logic_error(wasSet ? "A handle was used after its object was destroyed" : "An empty handle was used");
}

}  // namespace engine
