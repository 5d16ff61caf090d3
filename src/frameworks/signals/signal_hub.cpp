/*
 * Remembers which object subscribed to which signal, so that one call can empty all the signals an
 * object uses. AddListener reaches Attach through AttachTo, and RemoveAllListeners later searches
 * the same list. The list belongs to the run and not to a hub, which is why constructing a hub
 * clears it.
 */
#include "frameworks/signals/signal_hub.hpp"

#include "engine/core/runtime.hpp"

#include <stdexcept>

using namespace engine;

DESCRIBE(Ostrel::SignalHub::SignalHub) {}

namespace Ostrel::SignalHub {
namespace {

/// Objects are told apart by lifetime, since a new one may get the address of a dead one.
struct Attachment {
    Lifetime object;
    Handle<ABaseSignal> signal;
};

const RunLocal<std::vector<Attachment>> signalsByObject;

}  // namespace

void ABaseSignal::AttachTo(const Tracked* attachedObject) { SignalHub::Attach(attachedObject, *this); }

SignalHub::SignalHub() { signalsByObject->clear(); }

void SignalHub::Attach(const Tracked* attachedObject, ABaseSignal& signalObject) {
    if (attachedObject == nullptr) return;
    // Drops the entries of dead objects at each new one, so the list does not keep growing as
    // objects come and go.
    std::erase_if(*signalsByObject, [](const Attachment& old) { return !old.object.IsAlive(); });
    signalsByObject->push_back({attachedObject->Life(), &signalObject});
}

void SignalHub::RemoveAllListeners(const Tracked* attachedObject) {
    if (attachedObject == nullptr) throw std::invalid_argument("RemoveAllListeners needs the attached object");
    const auto isOwn = [life = attachedObject->Life()](const Attachment& entry) { return entry.object == life; };
    for (const Attachment& entry : *signalsByObject) {
        if (isOwn(entry) && entry.signal) entry.signal->RemoveAllListeners();
    }
    // Dropped after the loop, since erasing during it would invalidate its iterators.
    std::erase_if(*signalsByObject, isOwn);
}

}  // namespace Ostrel::SignalHub
