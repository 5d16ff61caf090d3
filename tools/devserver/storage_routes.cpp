/*
 * Reads, writes and deletes the caller's stored objects. Writing is guarded by versions: a client
 * sends back the version it last saw, and a mismatch means that the object has changed since. The
 * service's lock spans the whole request, so what the check finds still holds when the write
 * happens.
 */
#include "devserver/routes.hpp"

#include <fmt/chrono.h>

#include <array>

namespace devserver {
namespace {

// Missing members become empty strings, which then form an ordinary id.
ObjectId IdOf(const Json& entry) { return {entry.value("collection", ""), entry.value("key", "")}; }

// Points into the account's map, so the result lasts until that object is erased. Null means there
// is no such object.
const StoredObject* FindOwn(const Call& call, const ObjectId& id) {
    const auto& objects = call.OwnAccount().objects;
    const auto object = objects.find(id);
    return object == objects.end() ? nullptr : &object->second;
}

Json Describe(const Call& call, const ObjectId& id, const StoredObject& object) {
    return {{"collection", id.first}, {"key", id.second}, {"user_id", call.userId}, {"version", object.version}};
}

// Players read only their own objects.
Json Read(const Call& call) {
    Json objects = Json::array();
    for (const Json& entry : call.body.at("object_ids")) {
        const ObjectId id = IdOf(entry);
        const StoredObject* object = FindOwn(call, id);
        // Missing objects and those of other users are left out without an error. An entry without
        // a user id means the caller.
        if (!object || entry.value("user_id", call.userId) != call.userId) continue;

        Json& found = objects.emplace_back(Describe(call, id, *object));
        found["value"] = object->value;
        // UTC, to the second: 0 gives "1970-01-01T00:00:00Z".
        found["update_time"] = fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", fmt::gmtime(object->updateTime));
    }
    return {{"objects", objects}};
}

// A write names the version it replaces, and no version when there is no object yet. All are written, or none.
Json Write(const Call& call) {
    const Json& entries = call.body.at("objects");
    // The first pass only checks, so a bad last entry is refused before anything is written.
    for (const Json& entry : entries) {
        const StoredObject* object = FindOwn(call, IdOf(entry));
        // Once a write has replaced version "a", another that still names "a" is refused. Naming a
        // version for an object that does not exist is refused too.
        if (entry.value("version", "") != (object ? object->version : "")) {
            throw Refusal::InvalidArgument("The object has another version.");
        }
        // The text is only checked and is stored as it was sent. A missing value reads as empty,
        // which is not JSON.
        if (!Json::accept(entry.value("value", ""))) throw Refusal::InvalidArgument("The value is not JSON.");
    }

    Json acks = Json::array();
    for (const Json& entry : entries) {
        const ObjectId id = IdOf(entry);
        acks.push_back(Describe(call, id, call.database.Put(call.userId, id, entry.value("value", ""))));
    }
    return {{"acks", acks}};
}

Json Delete(const Call& call) {
    // No version is compared, and erasing an absent object succeeds.
    for (const Json& entry : call.body.at("object_ids")) call.OwnAccount().objects.erase(IdOf(entry));
    return Json::object();
}

// Reading and writing share a path and differ by method alone.
constexpr std::array kRoutes{
    Route{"POST", "/v2/storage", Authority::Session, Read},
    Route{"PUT", "/v2/storage", Authority::Session, Write},
    Route{"PUT", "/v2/storage/delete", Authority::Session, Delete},
};

}  // namespace

std::span<const Route> StorageRoutes() { return kRoutes; }

}  // namespace devserver
