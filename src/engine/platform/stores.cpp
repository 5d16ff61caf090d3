/*
 * Keeps two tables of JSON values in memory and writes what changed in them to the save database.
 * At the start each stored text is parsed into its table; from then on the stores read and write
 * the tables directly, and note the key of each change. A commit turns the noted keys of both
 * tables into one list for a single write, and forgets them only once that write has succeeded.
 * The stores hold references into the `Saves` service, so it must outlive them. Without a data
 * folder there is no database, and a commit does nothing.
 */
#include "engine/platform/stores.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/frame_loop.hpp"
#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/utf8.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/save_database.hpp"

#include <optional>
#include <string_view>
#include <utility>

namespace engine {
namespace {

constexpr double kRetrySeconds = 1;

/// A damaged text value with each byte or sequence that broke it made a '?'. A record is kept as one long text, and
/// one bad byte in it must not lose the rest, which its reader can still salvage.
std::optional<Json> RepairText(std::string_view text) {
    // Only a text that still has both its quotes is repaired; a damaged number or object gives
    // nothing.
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') return std::nullopt;
    const std::string_view inside = text.substr(1, text.size() - 2);
    std::string repaired = "\"";
    for (std::size_t at = 0; at < inside.size();) {
        const char c = inside[at];
        // A backslash counts as an escape only before a character that JSON allows there. In
        // `a\qb` the backslash alone becomes '?', which gives `a?qb`, while `\"` is copied as a
        // pair, so that its quote is not taken for a stray one.
        const bool isEscape = c == '\\' && at + 1 < inside.size() &&
                              std::string_view(R"("\\/bfnrtu)").find(inside[at + 1]) != std::string_view::npos;
        const Utf8Sequence character = ReadUtf8(inside.substr(at));
        const std::size_t length = isEscape ? 2 : character.length;
        if (!isEscape && (!character.wellFormed || c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20)) {
            repaired += '?';
        } else {
            repaired.append(inside.substr(at, length));
        }
        at += length;
    }
    try {
        return Json::Parse(repaired + '"');
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

// Notes no key as changed, so a repaired value is not written back merely because it was loaded.
void LoadRows(const SaveDatabase::Rows& rows, Saves::Table& table) {
    for (const auto& [key, text] : rows) {
        try {
            // The right side of an assignment is evaluated first, so a parse that throws leaves no
            // empty entry under the key.
            table.values[key] = Json::Parse(text);
        } catch (const JsonError&) {
            if (std::optional<Json> repaired = RepairText(text)) {
                Log::Error("The saved value of \"{}\" is damaged, and is read as far as it can be", key);
                table.values[key] = std::move(*repaired);
            } else {
                Log::Error("The saved value of \"{}\" is damaged and counts as absent", key);
            }
        }
    }
}

// Takes the value as it stands now, so a key written five times since the last commit gives one
// change. A noted key with no value left was deleted, and is handed over as a deletion.
void CollectChanges(const Saves::Table& table, SaveDatabase::Table name, std::vector<SaveDatabase::Change>& changes) {
    for (const std::string& key : table.changed) {
        const auto found = table.values.find(key);
        changes.push_back(
            {name, key, found != table.values.end() ? std::optional(found->second.Dump()) : std::nullopt});
    }
}

}  // namespace

Saves::Saves() {
    if (const std::string& folder = Service<Application>().dataFolder; !folder.empty()) {
        _database = std::make_unique<SaveDatabase>(folder);
        LoadRows(_database->TakeRows(SaveDatabase::Table::Preferences), _preferences);
        LoadRows(_database->TakeRows(SaveDatabase::Table::SaveFile), _saveFile);
        if (_database->OwesRows()) {
            // What was read of the damaged file goes into the new one with the first commit.
            for (Table* table : {&_preferences, &_saveFile}) {
                for (const auto& [key, value] : table->values) table->changed.insert(key);
            }
        }
        // The start has said so already.
        _failing = !_database->CanSave();
    }
    Service<FrameLoop>().Add(Phase::Commit, [this] { CommitFrame(); });
}

// Calls `Commit` and not `CommitFrame`, so that the last changes are tried even during the wait
// after a failure.
Saves::~Saves() {
    Guarded("saving", [this] { Commit(); });
}

// The wait applies only while saving fails. After a failure at 10.0 the frames before 11.0 return
// here, and their changes gather in the tables for the next attempt.
void Saves::CommitFrame() {
    const double now = Service<Clock>().RealTime();
    if (_failing && now < _nextAttempt) return;
    _nextAttempt = now + kRetrySeconds;
    Commit();
}

void Saves::Commit() {
    if (!_database) return;
    std::vector<SaveDatabase::Change> changes;
    CollectChanges(_preferences, SaveDatabase::Table::Preferences, changes);
    CollectChanges(_saveFile, SaveDatabase::Table::SaveFile, changes);
    if (changes.empty()) return;

    try {
        _database->Write(changes);
    } catch (const std::runtime_error& error) {
        // Only the first of several failures in a row is logged. The noted keys stay, so the next
        // attempt hands them over again with their newest values.
        if (!std::exchange(_failing, true)) Log::Error("Cannot save, and will keep trying. {}", error.what());
        return;
    }
    if (std::exchange(_failing, false)) Log::Info("Saving works again; nothing was lost");
    // Must come after the write: cleared before it, the keys would be lost to a failure.
    _preferences.changed.clear();
    _saveFile.changed.clear();
}

std::vector<std::string> Store::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : _table.values) keys.push_back(key);
    return keys;
}

void Store::DeleteKey(std::string_view key) {
    const std::string name(key);
    // Deleting a key that is absent notes nothing, and so causes no write.
    if (_table.values.erase(name) > 0) _table.changed.insert(name);
}

void Store::DeleteAll() {
    // The keys must be noted before the table is cleared, as their names are gone afterwards.
    for (const auto& [key, value] : _table.values) _table.changed.insert(key);
    _table.values.clear();
}

const Json* Store::Find(std::string_view key) const {
    const auto found = _table.values.find(key);
    return found != _table.values.end() ? &found->second : nullptr;
}

// Writing an equal value again changes nothing, so game code may do so every frame without causing
// a write. The new value is complete before the table is touched; if making it throws, the old
// value stays and no change is noted.
void Store::Put(std::string_view key, const Json& value) {
    if (const Json* old = Find(key); old != nullptr && *old == value) return;
    // What is kept is what the next run will read, and a bad value fails its writer instead of the whole frame's
    // commit.
    Json stored = Json::Parse(value.Dump());
    _table.values[std::string(key)] = std::move(stored);
    _table.changed.emplace(key);
}

void Store::WarnOfValue(std::string_view key, std::string_view problem) const {
    // The set remembers the key alone, so a second, different problem with the same key is not
    // logged.
    if (_warned.emplace(key).second) Log::Warning("The saved value of \"{}\" {}", key, problem);
}

Preferences::Preferences() : Store(Service<Saves>()._preferences) {}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const Json* value = Find(key);
    if (value == nullptr) return fallback;
    // The range is checked on the 64-bit value before narrowing: 3000000000 does not fit a 32-bit
    // int, and reads as the fallback rather than as a wrapped number.
    if (value->IsInteger() && std::in_range<int>(value->AsInt64())) return value->AsInt();
    WarnOfValue(key, fmt::format("is no whole number of the usual size, and reads as {}", fallback));
    return fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const Json* value = Find(key);
    if (value == nullptr) return std::string(fallback);
    if (value->IsString()) return value->AsString();
    WarnOfValue(key, fmt::format("is no text, and reads as \"{}\"", fallback));
    return std::string(fallback);
}

SaveFile::SaveFile() : Store(Service<Saves>()._saveFile) {}

// A false result makes no promise about what `value` holds, since reading may have stopped
// halfway; `Load` then returns its untouched fallback.
bool SaveFile::Read(std::string_view key, const ValueType& type, void* value) const {
    const Json* stored = Find(key);
    if (stored == nullptr) return false;
    try {
        ReadValue(*stored, type, value);
        return true;
    } catch (const JsonError& error) {
        WarnOfValue(key, fmt::format("is of another type: {}", error.what()));
        return false;
    }
}

}  // namespace engine
