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

    /// Reads the whole file. A damaged one is set aside, and what can still be read of it replaces it in one step, so
    /// that a kill at any moment leaves a save that the next start recovers. Throws when another copy of the game holds
    /// the folder, or when a save exists but cannot be read: playing on would overwrite it.
    explicit SaveDatabase(std::string folder);
    ~SaveDatabase();

    /// What the table held when the file was opened.
    Rows TakeRows(Table table);
    /// Whether the rows are in no file yet, so that the first write must hand over all of them: the file was damaged,
    /// and could not be set aside.
    bool OwesRows() const { return _owesRows; }
    /// False when the start found that progress cannot be saved, and said so.
    bool CanSave() const { return _canSave; }

    /// Writes all of the changes, or throws and writes none.
    void Write(const std::vector<Change>& changes);

private:
    void ClaimFolder();
    void CheckPath() const;
    void OpenForWriting();
    void Open(const std::string& name, int flags);
    void OpenToRead(const std::string& file);
    void Load();
    void ReadTables();
    void SalvageTables(const std::string& file);
    void Recover();
    void RecoverFromSetAside();
    std::string SetAside() const;
    void Replace(const std::map<Table, Rows>& rows) const;
    void FinishReplacing() const;
    void HandOver(const std::vector<Change>& changes);
    std::string Salvaged() const { return _path + ".salvaged"; }
    std::string Log() const { return _path + "-wal"; }

    std::string _folder;
    std::string _path;
    Descriptor _claim;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    std::map<Table, Rows> _rows;
    /// Where the damaged file was set aside, once it has been.
    std::string _aside;
    bool _owesRows = false;
    bool _canSave = true;
};

}  // namespace engine
