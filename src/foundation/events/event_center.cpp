/*
 * Keeps one listener collection for each event type and makes sure that its signature doesn't
 * change while it exists. Adding goes through OpenForAdding, which creates the collection on first
 * use, and removing goes through OpenForRemoving, which never creates one. Both compare concrete
 * types and throw on a mismatch. Cleanup empties the table except for the events marked as
 * permanent.
 */
#include "foundation/events/event_center.hpp"

#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "foundation/events/c_event.hpp"

#include <map>
#include <set>
#include <typeinfo>

using namespace engine;

namespace {

// Two arguments give "Callback`2". Only the number shows, so signatures that differ just in
// argument types print alike.
std::string SignatureName(int arity) { return arity == 0 ? "Callback" : fmt::format("Callback`{}", arity); }

}  // namespace

struct EventCenter::Table {
    std::map<EGameEvent, std::unique_ptr<AnyListeners>> mEventTable;
    // Kept apart from the listeners, so an event can be marked before it has any, and the mark
    // outlives Cleanup.
    std::set<EGameEvent> mPermanentMessages;
};

// The table keeps ownership; the pointer is good only until the entry is erased.
EventCenter::AnyListeners* EventCenter::Find(EGameEvent eventType) {
    const auto& table = Service<Table>().mEventTable;
    const auto found = table.find(eventType);
    return found != table.end() ? found->second.get() : nullptr;
}

EventCenter::AnyListeners& EventCenter::OpenForAdding(EGameEvent eventType, std::unique_ptr<AnyListeners> fresh) {
    const AnyListeners& like = *fresh;
    AnyListeners* present = Find(eventType);
    // The caller's empty collection becomes the entry. If one is present already, `fresh` serves
    // only for the type check and is destroyed on return.
    if (present == nullptr) return *(Service<Table>().mEventTable[eventType] = std::move(fresh));
    // typeid looks at the dynamic type behind the base reference, so equal arity with different
    // argument types is still a mismatch.
    if (typeid(*present) != typeid(like)) {
        throw ListenerException(
            fmt::format("Attempting to add listener with inconsistent signature for event type {}. Current listeners "
                        "have type {} and listener being added has type {}",
                        EnumName(eventType), SignatureName(present->Arity()), SignatureName(like.Arity())));
    }
    return *present;
}

EventCenter::AnyListeners& EventCenter::OpenForRemoving(EGameEvent eventType, const AnyListeners& like) {
    AnyListeners* present = Find(eventType);
    if (present == nullptr) {
        throw ListenerException(fmt::format(
            "Attempting to remove listener for type \"{}\" but Messenger doesn't know about this event type.",
            EnumName(eventType)));
    }
    if (typeid(*present) != typeid(like)) {
        throw ListenerException(
            fmt::format("Attempting to remove listener with inconsistent signature for event type {}. Current "
                        "listeners have type {} and listener being removed has type {}",
                        EnumName(eventType), SignatureName(present->Arity()), SignatureName(like.Arity())));
    }
    return *present;
}

// Destroys the collection and with it the fixed signature, so the next listener may bring another.
// Does nothing for an unknown event.
void EventCenter::Drop(EGameEvent eventType) { Service<Table>().mEventTable.erase(eventType); }

void EventCenter::ThrowWrongBroadcast(EGameEvent eventType) {
    throw BroadcastException(
        fmt::format("Broadcasting message \"{}\" but listeners have a different signature than the broadcaster.",
                    EnumName(eventType)));
}

// The event itself is the one argument, so its parameters travel with it.
void EventCenter::SendEvent(const CEvent& evt) { Broadcast(evt.GetEventId(), evt); }

void EventCenter::MarkAsPermanent(EGameEvent eventType) { Service<Table>().mPermanentMessages.insert(eventType); }

void EventCenter::Cleanup() {
    auto& table = Service<Table>();
    // Permanent events keep their listeners as well as their entry.
    std::erase_if(table.mEventTable,
                  [&](const auto& entry) { return !table.mPermanentMessages.contains(entry.first); });
}

void EventCenter::PrEGameEventEventTable() {
    Log::Info("\t\t\t=== MESSENGER PrEGameEventEventTable ===");
    for (const auto& [eventType, listeners] : Service<Table>().mEventTable) {
        Log::Info("\t\t\t{}\t\t{}", EnumName(eventType), SignatureName(listeners->Arity()));
    }
    Log::Info("\n");
}
