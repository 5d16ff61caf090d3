#include "foundation/tables/json_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/templates.hpp"
#include "foundation/singletons/routine_host.hpp"

using namespace engine;

DESCRIBE(JsonManager) { STATE(jsonCount, jsonLoadOkCount); }

void JsonManager::AddJson(const std::string& name, RowReader read) {
    ++jsonCount;
    if (dicJsonData.Find(name) != nullptr) Log::Error("Duplicate load of json {}", name);
    RoutineHost::instance().StartRoutine(
        LoadJsonAsync(fmt::format("{}{}.txt", kLevelDesignDataPath, name), name, read));
}

Routine JsonManager::LoadJsonAsync(std::string path, std::string jsonDictKey, RowReader read) {
    const std::optional<std::string> text = co_await LoadTextAsync(path);
    ++jsonLoadOkCount;
    if (!text) {
        Log::Error("Could not load JSON file {}", path);
    } else if (std::optional<Table> table = ParseTable(*text, path, read)) {
        if (dicJsonData.Find(jsonDictKey) != nullptr) {
            Log::Error("Duplicate id for json {}", jsonDictKey);
        } else {
            dicJsonData[jsonDictKey] = std::move(*table);
        }
    }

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
    try {
        const Json rows = Json::Parse(text);
        Table table;
        for (const Json& json : rows.Items()) {
            const Row row = read(json);
            if (row->id.empty()) {
                Log::Error("Row without an id in json {}", path);
            } else if (table.Find(row->id) != nullptr) {
                Log::Error("Duplicate id {} in json {}", row->id, path);
            } else {
                table[row->id] = row;
            }
        }
        return table;
    } catch (const JsonError& error) {
        Log::Error("Malformed json {}: {}", path, error.what());
        return std::nullopt;
    }
}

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
    if (all.empty()) Log::Error("No json data, or json data is 0 for: {}", table);
    return all;
}
