#include "engine/platform/save_database.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/uri.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <filesystem>

namespace engine {
namespace {

constexpr std::array kTables{SaveDatabase::Table::Preferences, SaveDatabase::Table::SaveFile};

const char* NameOf(SaveDatabase::Table table) {
    return table == SaveDatabase::Table::Preferences ? "preferences" : "save_file";
}

// The file's content is at fault, as opposed to the disk or the permissions.
struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(sqlite3* connection) {
    const int code = sqlite3_errcode(connection);
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR)
        throw Damaged(sqlite3_errmsg(connection));
    throw std::runtime_error(sqlite3_errmsg(connection));
}

class Statement {
public:
    Statement(sqlite3* connection, const std::string& sql) : _connection(connection) {
        if (sqlite3_prepare_v2(connection, sql.c_str(), -1, &_statement, nullptr) != SQLITE_OK) Fail(connection);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(_statement); }

    // Binds the next parameter. The text must outlive the statement.
    Statement& Bind(const std::string& text) {
        if (sqlite3_bind_text64(_statement, ++_bound, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8) !=
            SQLITE_OK) {
            Fail(_connection);
        }
        return *this;
    }

    // True while there is a row.
    bool Step() {
        const int code = sqlite3_step(_statement);
        if (code != SQLITE_ROW && code != SQLITE_DONE) Fail(_connection);
        return code == SQLITE_ROW;
    }

    std::string Text(int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(_statement, column))) : std::string();
    }

private:
    sqlite3* _connection;
    sqlite3_stmt* _statement = nullptr;
    int _bound = 0;
};

bool IsFile(const std::string& path) {
    struct stat facts{};
    return stat(path.c_str(), &facts) == 0 && S_ISREG(facts.st_mode);
}

void CreateTables(sqlite3* connection) {
    for (const SaveDatabase::Table table : kTables) {
        const char* columns = "key TEXT PRIMARY KEY, value TEXT NOT NULL";
        Statement(connection, fmt::format("CREATE TABLE IF NOT EXISTS {} ({})", NameOf(table), columns)).Step();
    }
}

/// The file of a database that holds the rows.
std::string Serialize(const std::map<SaveDatabase::Table, SaveDatabase::Rows>& rows) {
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(":memory:", &opened, SQLITE_OPEN_READWRITE, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection(opened, sqlite3_close);
    if (code != SQLITE_OK) Fail(opened);
    CreateTables(opened);
    Statement(opened, "BEGIN").Step();
    for (const auto& [table, values] : rows) {
        for (const auto& [key, value] : values) {
            Statement(opened, fmt::format("INSERT INTO {} VALUES (?, ?)", NameOf(table))).Bind(key).Bind(value).Step();
        }
    }
    Statement(opened, "COMMIT").Step();
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, void (*)(void*)> bytes(sqlite3_serialize(opened, "main", &size, 0),
                                                                sqlite3_free);
    if (!bytes) throw std::runtime_error("Cannot set down the salvaged save");
    return {reinterpret_cast<const char*>(bytes.get()), static_cast<std::size_t>(size)};
}

}  // namespace

SaveDatabase::SaveDatabase(std::string folder)
    : _folder(std::move(folder)), _path(_folder + "/save.db"), _connection(nullptr, sqlite3_close) {
    try {
        ClaimFolder();
    } catch (const Files::Error& error) {
        Log::Error("Progress cannot be saved for now. {}", error.what());
        _canSave = false;
        return;
    }
    try {
        CheckPath();
        FinishReplacing();
    } catch (const std::runtime_error& error) {
        Log::Error("Progress cannot be saved for now. {}", error.what());
        _canSave = false;
        return;
    }
    if (!Files::Exists(_path)) {
        RecoverFromSetAside();
        return;
    }
    if (!IsFile(_path)) {
        Log::Error("Progress cannot be saved for now. {} is no file", _path);
        _canSave = false;
        return;
    }

    try {
        Load();
    } catch (const Damaged&) {
        Recover();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("Cannot read the saved game {}: {}", _path, error.what()));
    }
}

SaveDatabase::~SaveDatabase() = default;

SaveDatabase::Rows SaveDatabase::TakeRows(Table table) { return std::move(_rows[table]); }

void SaveDatabase::Write(const std::vector<Change>& changes) {
    try {
        if (_owesRows) {
            HandOver(changes);
            return;
        }
        if (!_connection) OpenForWriting();
        sqlite3* connection = _connection.get();
        Statement(connection, "BEGIN IMMEDIATE").Step();
        for (const auto& [table, key, value] : changes) {
            if (value) {
                Statement(connection, fmt::format("REPLACE INTO {} VALUES (?, ?)", NameOf(table)))
                    .Bind(key)
                    .Bind(*value)
                    .Step();
            } else {
                Statement(connection, fmt::format("DELETE FROM {} WHERE key = ?", NameOf(table))).Bind(key).Step();
            }
        }
        Statement(connection, "COMMIT").Step();
    } catch (const std::runtime_error& error) {
        // Closing rolls back, and the next attempt starts from a clean connection.
        _connection.reset();
        throw std::runtime_error(fmt::format("{}: {}", _path, error.what()));
    }
}

// The lock is on the folder itself, so it works where nothing can be written and leaves nothing behind after a kill.
void SaveDatabase::ClaimFolder() {
    if (_claim) return;
    Files::CreateFolder(_folder);
    Descriptor claim(open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!claim) throw std::runtime_error(fmt::format("Cannot open the data folder {}", _folder));
    if (flock(claim.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error(fmt::format("Another copy of the game is using the data folder {}", _folder));
    }
    _claim = std::move(claim);
}

// SQLite opens no file by a longer path, though the system makes one.
void SaveDatabase::CheckPath() const {
    const int most = sqlite3_vfs_find(nullptr)->mxPathname;
    if (std::filesystem::absolute(Log()).string().size() >= static_cast<std::size_t>(most)) {
        throw std::runtime_error(
            fmt::format("The path of the data folder {} is longer than the {} characters that a save may have", _folder,
                        most - 1 - std::string_view("/save.db-wal").size()));
    }
}

void SaveDatabase::Open(const std::string& name, int flags) {
    sqlite3* connection = nullptr;
    const int code = sqlite3_open_v2(name.c_str(), &connection, flags, nullptr);
    _connection.reset(connection);
    if (code != SQLITE_OK) Fail(connection);
    // The folder is ours alone. This spares the shared-memory file, which a full disk could not even create.
    Statement(connection, "PRAGMA locking_mode = EXCLUSIVE").Step();
}

void SaveDatabase::OpenToRead(const std::string& file) {
    // Without a log to replay, SQLite would want to create one even for reading.
    const char* option = IsFile(file + "-wal") ? "vfs=unix-none" : "immutable=1";
    Open(fmt::format("file:{}?{}", PercentEncode(file), option), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

void SaveDatabase::OpenForWriting() {
    // The folder was out of reach at the start, and this run began without the save that it turns out to hold.
    if (!_claim && Files::Exists(_path)) throw std::runtime_error("start the game again to load this save");
    ClaimFolder();
    CheckPath();
    // Created here to be private; SQLite gives its log the same permissions.
    Files::Append(_path, "");
    Open(_path, SQLITE_OPEN_READWRITE);
    Statement(_connection.get(), "PRAGMA journal_mode = WAL").Step();
    // A kill loses nothing; a power cut may lose the last frames, but only whole ones.
    Statement(_connection.get(), "PRAGMA synchronous = NORMAL").Step();
    CreateTables(_connection.get());
}

void SaveDatabase::Load() {
    try {
        // SQLite would take it for a log that it cannot open, and read nothing.
        if (Files::Exists(Log()) && !IsFile(Log())) throw std::runtime_error(fmt::format("{} is no file", Log()));
        OpenForWriting();
    } catch (const Damaged&) {
        throw;
    } catch (const std::runtime_error& error) {
        OpenToRead(_path);
        ReadTables();
        _connection.reset();
        Log::Error("Progress cannot be saved for now. {}", error.what());
        _canSave = false;
        return;
    }
    ReadTables();
}

void SaveDatabase::ReadTables() {
    Statement check(_connection.get(), "PRAGMA integrity_check(1)");
    if (!check.Step() || check.Text(0) != "ok") throw Damaged("failed the integrity check");
    for (const Table table : kTables) {
        // A first save that was cut short leaves a sound file without tables.
        const std::string name = NameOf(table);
        if (!Statement(_connection.get(), "SELECT 1 FROM sqlite_schema WHERE name = ?").Bind(name).Step()) continue;
        Statement select(_connection.get(), fmt::format("SELECT key, value FROM {}", name));
        while (select.Step()) _rows[table][select.Text(0)] = select.Text(1);
    }
}

// Damage is mostly to a page or two, and a table's scan reads its rows up to the first bad one. A row that it reads
// wrongly is damaged JSON, which the stores refuse by itself.
void SaveDatabase::SalvageTables(const std::string& file) {
    _rows.clear();
    try {
        OpenToRead(file);
        // SQLite refuses a file shorter than its header says unless it reads the schema anyway, and the rows before
        // the cut are still there.
        Statement(_connection.get(), "PRAGMA writable_schema = ON").Step();
    } catch (const std::runtime_error&) {
        _connection.reset();
        return;
    }
    for (const Table table : kTables) {
        try {
            Statement select(_connection.get(), fmt::format("SELECT key, value FROM {} NOT INDEXED", NameOf(table)));
            // A cell past the cut reads as zeros: an empty value, which no store writes.
            while (select.Step()) {
                if (std::string value = select.Text(1); !value.empty()) _rows[table][select.Text(0)] = std::move(value);
            }
        } catch (const std::runtime_error&) {
            continue;
        }
    }
    _connection.reset();
}

void SaveDatabase::Recover() {
    // Closing would otherwise fold the log into the damaged file and delete it.
    if (_connection) sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    _connection.reset();
    SalvageTables(_path);
    std::size_t salvaged = 0;
    for (const auto& [table, rows] : _rows) salvaged += rows.size();
    try {
        _aside = SetAside();
        Replace(_rows);
    } catch (const std::runtime_error& error) {
        _owesRows = true;
        _canSave = false;
        Log::Error(
            "The saved game {} is damaged, and the game goes on with the {} values that could still be read; it "
            "cannot be set aside, nor can progress be saved for now. {}",
            _path, salvaged, error.what());
        return;
    }
    Log::Error(
        "The saved game is damaged. It was set aside as {}, and the game goes on with the {} values that "
        "could still be read.",
        _aside, salvaged);
}

// An older version could be killed between setting a damaged file aside and saving what was read of it.
void SaveDatabase::RecoverFromSetAside() {
    std::string newest;
    for (int number = 1; Files::Exists(fmt::format("{}.damaged-{}", _path, number)); ++number)
        newest = fmt::format("{}.damaged-{}", _path, number);
    if (newest.empty()) return;
    SalvageTables(newest);
    std::size_t salvaged = 0;
    for (const auto& [table, rows] : _rows) salvaged += rows.size();
    std::string whyNotSaving;
    try {
        Replace(_rows);
    } catch (const std::runtime_error& error) {
        _owesRows = true;
        _canSave = false;
        _aside = newest;
        whyNotSaving = fmt::format("; progress cannot be saved for now. {}", error.what());
    }
    Log::Error("The saved game was missing, and the game goes on with the {} values that could still be read of {}{}",
               salvaged, newest, whyNotSaving);
}

std::string SaveDatabase::SetAside() const {
    std::string aside;
    for (int number = 1; aside.empty() || Files::Exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", _path, number);
    }
    // The log first, so that a set-aside file never lacks it; a log left by a kill is not this file's.
    if (IsFile(Log())) {
        Files::Copy(Log(), aside + "-wal");
    } else {
        Files::Delete(aside + "-wal");
    }
    Files::Copy(_path, aside);
    return aside;
}

// Built whole beside the damaged file, which stays until the new one takes its name.
void SaveDatabase::Replace(const std::map<Table, Rows>& rows) const {
    Files::Write(Salvaged(), Serialize(rows));
    FinishReplacing();
}

// Also finishes a replacement that a kill cut short: the new file is whole once it has its name.
void SaveDatabase::FinishReplacing() const {
    if (!Files::Exists(Salvaged())) return;
    // The damaged file's log, set aside with it. SQLite would replay it into the new file.
    Files::Delete(Log());
    Files::Move(Salvaged(), _path);
}

void SaveDatabase::HandOver(const std::vector<Change>& changes) {
    std::map<Table, Rows> rows;
    for (const auto& [table, key, value] : changes) {
        if (value) rows[table][key] = *value;
    }
    if (_aside.empty()) _aside = SetAside();
    Replace(rows);
    _owesRows = false;
    Log::Info("The damaged save was set aside as {}, and what could be read of it is saved again", _aside);
}

}  // namespace engine
