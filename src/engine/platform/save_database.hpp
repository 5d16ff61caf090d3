#pragma once

#include "engine/platform/descriptor.hpp"

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;

namespace engine {

/// The SQLite file behind the two stores, and the claim on its folder. Game code uses Preferences and SaveFile.
class SaveDatabase {
public:
    enum class Table { Preferences, SaveFile };
    using Rows = std::map<std::string, std::string>;

    struct Change {
        Table table;
        std::string key;
        std::optional<std::string> value;  ///< Nothing deletes the key.
    };

    /// Reads the whole file, setting a damaged one aside with what can still be read of it. Throws when another copy of
    /// the game holds the folder, or when a save exists but cannot be read: playing on would overwrite it.
    explicit SaveDatabase(std::string folder);
    ~SaveDatabase();

    /// What the table held when the file was opened.
    Rows TakeRows(Table table);
    /// Whether the file was damaged and set aside. The rows then are what could still be read of it, and are in no
    /// file until they are written again.
    bool IsSetAside() const { return _isSetAside; }

    /// Writes all of the changes, or throws and writes none.
    void Write(const std::vector<Change>& changes);

private:
    void ClaimFolder();
    void OpenForWriting();
    void Open(const std::string& name, int flags);
    void Load();
    void ReadTables();
    void SalvageTables();
    void SetAside();

    std::string _folder;
    std::string _path;
    Descriptor _claim;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    std::map<Table, Rows> _rows;
    bool _isSetAside = false;
};

}  // namespace engine
