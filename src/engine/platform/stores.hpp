#pragma once

#include "engine/core/serialize.hpp"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The player's two key-value stores, `Service<Preferences>()` and `Service<SaveFile>()`.
//
// A write is visible at once and reaches the disk at the end of the frame, together with all else that the frame
// wrote or not at all. That is why there is no call to flush: it could only tear a frame in two.

namespace engine {

class SaveDatabase;

/// The storage behind both stores. A service; the host opens it before anything else, so that it closes last.
class Saves {
public:
    struct Table {
        std::map<std::string, Json, std::less<>> values;
        std::set<std::string> changed;
    };

    /// Opens the database in `Application::dataFolder`, or keeps everything in memory when there is none.
    Saves();
    ~Saves();

    /// For the host, between frames. A failure is logged, and the changes wait for the next attempt.
    void Commit();

private:
    friend class Preferences;
    friend class SaveFile;

    void CommitFrame();

    Table _preferences;
    Table _saveFile;
    std::unique_ptr<SaveDatabase> _database;
    bool _failing = false;
    double _nextAttempt = 0;
};

/// What the two stores share.
class Store {
public:
    bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
    /// Sorted.
    std::vector<std::string> Keys() const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Null when absent; valid until the key is next written.
    const Json* Find(std::string_view key) const;
    /// Throws `JsonError` for a value that could not be read back, such as a number that is not finite.
    void Put(std::string_view key, const Json& value);

    /// Logs a warning of a stored value that cannot be used, once a run for each key: the game reads it every frame.
    void WarnOfValue(std::string_view key, std::string_view problem) const;

protected:
    explicit Store(Saves::Table& table) : _table(table) {}

private:
    Saves::Table& _table;
    mutable std::set<std::string, std::less<>> _warned;
};

/// Whole numbers and texts. A key that holds the other kind reads as the fallback, with a warning.
class Preferences : public Store {
public:
    Preferences();

    int GetInt(std::string_view key, int fallback = 0) const;
    void SetInt(std::string_view key, int value) { Put(key, value); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetString(std::string_view key, std::string_view value) { Put(key, value); }
};

/// Values of any type that has a JSON form.
class SaveFile : public Store {
public:
    SaveFile();

    /// The fallback when the key is absent or, with a warning, holds another type.
    template <class T>
    T Load(std::string_view key, T fallback = {}) const {
        T value = fallback;
        return Read(key, ValueTypeOf<T>(), &value) ? value : fallback;
    }

    template <class T>
    void Save(std::string_view key, const T& value) {
        Put(key, ToJson(value));
    }

private:
    bool Read(std::string_view key, const ValueType& type, void* value) const;
};

}  // namespace engine
