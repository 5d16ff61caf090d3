/*
 * Keeps recycled entries in a list ordered by the time of their return. Recycle appends and trims
 * the list to its maximum size, Get hands an entry back to the caller, and a step registered with
 * Tick regularly destroys those that have waited too long. Entries that the cache itself drops go
 * through Remove, which calls their Destroy.
 */
#pragma once

#include "engine/core/clock.hpp"
#include "engine/core/runtime.hpp"
#include "foundation/clock/tick.hpp"

#include <algorithm>
#include <list>
#include <optional>
#include <string>

/// What an `ObjectCache` needs of an entry. A strong one is never dropped for its age.
template <class T>
concept ICache = requires(T entry) {
    { entry.isStrong } -> std::convertible_to<bool>;
    { entry.key } -> std::convertible_to<std::string>;
    entry.Destroy();
};

/// The run's recycled entries of one type, oldest first, bounded in number and in age.
template <ICache T>
class ObjectCache : public engine::Tracked {
public:
    ObjectCache() { Tick::AddUpdate({this, &ObjectCache::Step}); }
    static ObjectCache& Instance() { return engine::Service<ObjectCache>(); }

    // The newcomer goes last, so trimming takes the oldest first, strong ones included. With a
    // maxSize of 0 even the entry just added is destroyed.
    void Recycle(T entry) {
        _entries.push_back({std::move(entry), Now()});
        while (_entries.size() > maxSize) Remove(_entries.begin());
    }

    /// Takes out the oldest entry with that key, without destroying it.
    std::optional<T> Get(const std::string& key) {
        const auto found = Find(key);
        if (found == _entries.end()) return std::nullopt;
        T entry = std::move(found->data);
        _entries.erase(found);
        return entry;
    }

    bool Has(const std::string& key) { return Find(key) != _entries.end(); }
    int GetSize() const { return static_cast<int>(_entries.size()); }

    void Clear(bool isClearStrong) {
        for (auto at = _entries.begin(); at != _entries.end();) {
            // Erasing invalidates the iterator, so the loop goes on from the one that Remove
            // returns.
            at = isClearStrong || !at->data.isStrong ? Remove(at) : std::next(at);
        }
    }

    unsigned maxSize = 200;
    /// Scaled seconds.
    float destroyDelay = 30;

private:
    // Ages are checked only at every 30th step, so an entry may outlive destroyDelay by a little.
    static constexpr int kStepsPerSweep = 30;

    struct ObjectData {
        T data;
        double time;
    };
    using Position = typename std::list<ObjectData>::iterator;

    static double Now() { return engine::Service<engine::Clock>().Time(); }

    Position Find(const std::string& key) {
        return std::ranges::find_if(_entries, [&](const ObjectData& entry) { return entry.data.key == key; });
    }

    Position Remove(Position at) {
        at->data.Destroy();
        return _entries.erase(at);
    }

    void Step() {
        _tempCount = (_tempCount + 1) % kStepsPerSweep;
        if (_tempCount != 0) return;
        // As times only grow along the list, the first entry that is young enough ends the sweep.
        // With a delay of 30 and ages of 50, 40 and 10 seconds, the first two are removed and the
        // third stops the loop.
        for (auto at = _entries.begin(); at != _entries.end() && Now() - at->time > destroyDelay;) {
            // A strong entry is stepped over and does not end the sweep, so older weak ones behind
            // it are still found.
            at = at->data.isStrong ? std::next(at) : Remove(at);
        }
    }

    std::list<ObjectData> _entries;
    int _tempCount = 0;
};
