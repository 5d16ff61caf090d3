/*
 * Loads the design tables from text files and answers look-ups by table name and row id. `AddJson`
 * starts one routine per table; each reads its text, turns it into rows through the caller's
 * `RowReader`, and stores the result in `dicJsonData`. Two counters tell when the last pending
 * load has ended, and then `LoadCallback` runs. Damage is logged and costs as little as possible:
 * a row where it can, a table otherwise.
 */
#include "foundation/tables/json_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/templates.hpp"
#include "foundation/singletons/routine_host.hpp"

#include <cctype>
#include <ranges>

using namespace engine;

namespace {

/// How much of a bad row the log shows.
constexpr int kQuotedRow = 60;

/// Trims blanks and the array's own punctuation from a line of a table.
std::string_view RowText(std::string_view line) {
    // `std::isspace` is undefined for negative values, which a plain `char` of non-ASCII text can
    // have. It also covers the carriage return of Windows line ends.
    const auto isPunctuation = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0 || c == ','; };
    while (!line.empty() && (isPunctuation(line.front()) || line.front() == '[')) line.remove_prefix(1);
    while (!line.empty() && (isPunctuation(line.back()) || line.back() == ']')) line.remove_suffix(1);
    // A line such as `[{"id":"3"},` gives `{"id":"3"}`, and a line with only a bracket gives
    // nothing.
    return line;
}

/// The rows of a table's text. The tables are written one row a line, so a text that is no longer JSON, being
/// truncated or having a damaged byte, still gives each row that stands whole on its own line.
std::optional<Json::Array> ReadRows(const std::string& text, const std::string& path) {
    try {
        return Json::Parse(text).Items();
    } catch (const JsonError& error) {
        Log::Error("Malformed json {}: {}; the rows that are still whole are kept", path, error.what());
    }
    Json::Array rows;
    int lineNumber = 0;
    for (const auto part : std::views::split(std::string_view(text), '\n')) {
        // Blank lines count too, so the logged number matches the file.
        ++lineNumber;
        const std::string_view line = RowText(std::string_view(part.begin(), part.end()));
        if (line.empty()) continue;
        try {
            Json row = Json::Parse(line);
            if (row.IsObject()) {
                rows.push_back(std::move(row));
                continue;
            }
        } catch (const JsonError&) {
        }
        Log::Error("Line {} of json {} is no row, and is skipped", lineNumber, path);
    }
    // None means that nothing could be saved, and the table is then not stored at all. Valid JSON
    // with an empty array gives an empty table instead.
    if (rows.empty()) return std::nullopt;
    return rows;
}

}  // namespace

DESCRIBE(JsonManager) { STATE(jsonCount, jsonLoadOkCount); }

void JsonManager::AddJson(const std::string& name, RowReader read) {
    ++jsonCount;
    // Sees only tables that have finished loading, and does not stop the load; the first table
    // stored is the one kept.
    if (dicJsonData.Find(name) != nullptr) Log::Error("Duplicate load of json {}", name);
    RoutineHost::instance().StartRoutine(
        LoadJsonAsync(fmt::format("{}{}.txt", kLevelDesignDataPath, name), name, read));
}

// The strings are taken by value, because the routine goes on after `AddJson` has returned.
Routine JsonManager::LoadJsonAsync(std::string path, std::string jsonDictKey, RowReader read) {
    const std::optional<std::string> text = co_await LoadTextAsync(path);
    // Counts finished loads, failed ones included, so that a missing file cannot hold back the
    // callback.
    ++jsonLoadOkCount;
    if (!text) {
        Log::Error("Could not load JSON file {}", path);
    } else if (std::optional<Table> table = ParseTable(*text, path, read)) {
        // Catches two loads of one name that were both pending when they were added.
        if (dicJsonData.Find(jsonDictKey) != nullptr) {
            Log::Error("Duplicate id for json {}", jsonDictKey);
        } else {
            dicJsonData[jsonDictKey] = std::move(*table);
        }
    }

    // With 3 tables added and 2 finished it stops here; the third goes on. A table added after
    // that brings the counts level again, and the callback runs once more.
    if (jsonCount != jsonLoadOkCount) co_return;
    if (LoadCallback) {
        Log::Info("Configure load completion，执行Callback - The configuration is loaded and the callback is executed");
        LoadCallback();
    } else {
        Log::Info("Configure load completionCallbackfornull - The configuration is loaded and the callback is null");
    }
}

std::optional<JsonManager::Table> JsonManager::ParseTable(const std::string& text, const std::string& path,
                                                          RowReader read) {
    const std::optional<Json::Array> rows = ReadRows(text, path);
    if (!rows) return std::nullopt;
    Table table;
    for (const Json& json : *rows) {
        Row row;
        try {
            row = read(json);
        } catch (const JsonError& error) {
            // The precision cuts the quoted row to 60 characters.
            Log::Error("A row of json {} is skipped: {}, in {:.{}}", path, error.what(), json.Dump(), kQuotedRow);
            continue;
        }
        if (row->id.empty()) {
            Log::Error("Row without an id in json {}", path);
        } else if (table.Find(row->id) != nullptr) {
            // The first row with an id wins.
            Log::Error("Duplicate id {} in json {}", row->id, path);
        } else {
            table[row->id] = row;
        }
    }
    return table;
}

// The row still belongs to the table, so the caller only borrows the pointer. A missing table and
// a missing id both give null.
const JsonBaseData* JsonManager::FindRow(std::string_view table, std::string_view id) const {
    const Table* rows = dicJsonData.Find(table);
    if (const Row* row = rows != nullptr ? rows->Find(id) : nullptr) return row->get();
    Log::Info("Json data type not found type: {} id {}", table, id);
    return nullptr;
}

std::vector<const JsonBaseData*> JsonManager::AllRows(std::string_view table) const {
    std::vector<const JsonBaseData*> all;
    if (const Table* rows = dicJsonData.Find(table)) {
        for (const auto& [id, row] : *rows) all.push_back(row.get());
    }
    // An unknown table and an empty one look the same to the caller: an empty list.
    if (all.empty()) Log::Error("No json data, or json data is 0 for: {}", table);
    return all;
}
