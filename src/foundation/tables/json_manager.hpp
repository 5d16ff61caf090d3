#pragma once

#include "engine/core/ordered_map.hpp"
#include "engine/core/routine.hpp"
#include "foundation/singletons/singleton.hpp"

/// Base of a table's rows. A row type lists `id` among its own fields: `RECORD(SkinJsonData, id, iconPath)`.
struct JsonBaseData {
    std::string id;
};

/// The run's level-design tables. Each is one JSON array, named after its row type, and is loaded once. Rows stay
/// where they are for the whole run, so a pointer to one may be kept.
class JsonManager : public Singleton<JsonManager> {
public:
    REFLECT(JsonManager, Singleton<JsonManager>)
    static constexpr std::string_view kLevelDesignDataPath = "Assets/_Game/Content/LevelDesignData/";

    /// Starts loading the table of T. `LoadCallback` runs when every table asked for has loaded or failed.
    template <std::derived_from<JsonBaseData> T>
    void AddJson() {
        AddJson(T::Type().fullName,
                [](const engine::Json& row) -> Row { return std::make_shared<T>(engine::FromJson<T>(row)); });
    }

    /// Null, with a line in the log, when there is no such row. The table's rows must be, or derive from, T.
    template <class T>
    const T* GetJson(std::string_view table, std::string_view id) const {
        return static_cast<const T*>(FindRow(table, id));
    }
    template <class T>
    const T* GetJson(std::string_view id) const {
        return GetJson<T>(T::Type().fullName, id);
    }
    template <class T>
    const T* GetJson(int id, std::string_view jsonName = T::Type().fullName) const {
        return GetJson<T>(jsonName, std::to_string(id));
    }

    /// The rows in the order of the file. An empty or missing table is logged as an error.
    template <class T>
    std::vector<const T*> GetJsonAllList(std::string_view jsonName = T::Type().fullName) const {
        std::vector<const T*> rows;
        for (const JsonBaseData* row : AllRows(jsonName)) rows.push_back(static_cast<const T*>(row));
        return rows;
    }

    engine::Callback LoadCallback;

private:
    using Row = std::shared_ptr<const JsonBaseData>;
    using RowReader = Row (*)(const engine::Json&);
    using Table = engine::OrderedMap<Row>;

    void AddJson(const std::string& name, RowReader read);
    engine::Routine LoadJsonAsync(std::string path, std::string jsonDictKey, RowReader read);
    static std::optional<Table> ParseTable(const std::string& text, const std::string& path, RowReader read);
    const JsonBaseData* FindRow(std::string_view table, std::string_view id) const;
    std::vector<const JsonBaseData*> AllRows(std::string_view table) const;

    engine::OrderedMap<Table> dicJsonData;
    int jsonCount = 0;
    int jsonLoadOkCount = 0;
};
