/*
 * Compares the colliders overlapped at this update with those of the update before and passes each
 * difference to one callback, first those that left, then those that entered.
 */
#include "foundation/host/contact_trigger_comp.hpp"

#include "engine/scene/object.hpp"

#include <algorithm>

using namespace engine;

DESCRIBE(ContactTriggerComp) {}

void ContactTriggerComp::ContactTriggerCallback(int layer, bool isEnter, Handle<Object> go) const {
    contact_trigger_action(layer, isEnter, go);
}

void ContactTriggerComp::OnUpdate() {
    using Colliders = std::vector<Handle<BoxCollider>>;
    const Handle<BoxCollider> own = GetObject().Get<BoxCollider>();
    // Without a box collider of its own the new list is empty, so whatever was touched before
    // counts as left.
    const Colliders before = std::exchange(_touching, own ? own->Overlapping() : Colliders());
    const auto report = [&](const Colliders& these, const Colliders& except, bool isEnter) {
        for (const Handle<BoxCollider>& other : these) {
            // A collider destroyed since the last update is skipped, so its leaving goes
            // unreported.
            if (!other || std::ranges::find(except, other) != except.end()) continue;
            ContactTriggerCallback(other->GetObject().layer, isEnter, &other->GetObject());
        }
    };
    report(before, _touching, false);
    report(_touching, before, true);
}
