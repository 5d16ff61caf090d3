#include "engine/platform/save_database.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/uri.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>

#include <array>
#include <cerrno>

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

}  // namespace

SaveDatabase::SaveDatabase(std::string folder)
    : _folder(std::move(folder)), _path(_folder + "/save.db"), _connection(nullptr, sqlite3_close) {
    try {
        ClaimFolder();
    } catch (const Files::Error& error) {
        Log::Error("Progress cannot be saved for now. {}", error.what());
        return;
    }
    if (!Files::Exists(_path)) return;

    try {
        Load();
    } catch (const Damaged&) {
        SetAside();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("Cannot read the saved game {}: {}", _path, error.what()));
    }
}

SaveDatabase::~SaveDatabase() = default;

SaveDatabase::Rows SaveDatabase::TakeRows(Table table) { return std::move(_rows[table]); }

void SaveDatabase::Write(const std::vector<Change>& changes) {
    try {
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

void SaveDatabase::Open(const std::string& name, int flags) {
    sqlite3* connection = nullptr;
    const int code = sqlite3_open_v2(name.c_str(), &connection, flags, nullptr);
    _connection.reset(connection);
    if (code != SQLITE_OK) Fail(connection);
    // The folder is ours alone. This spares the shared-memory file, which a full disk could not even create.
    Statement(connection, "PRAGMA locking_mode = EXCLUSIVE").Step();
}

void SaveDatabase::OpenForWriting() {
    // The folder was out of reach at the start, and this run began without the save that it turns out to hold.
    if (!_claim && Files::Exists(_path)) throw std::runtime_error("start the game again to load this save");
    ClaimFolder();
    // Created here to be private; SQLite gives its log the same permissions.
    Files::Append(_path, "");
    Open(_path, SQLITE_OPEN_READWRITE);
    Statement(_connection.get(), "PRAGMA journal_mode = WAL").Step();
    // A kill loses nothing; a power cut may lose the last frames, but only whole ones.
    Statement(_connection.get(), "PRAGMA synchronous = NORMAL").Step();
    for (const Table table : kTables) {
        const char* columns = "key TEXT PRIMARY KEY, value TEXT NOT NULL";
        Statement(_connection.get(), fmt::format("CREATE TABLE IF NOT EXISTS {} ({})", NameOf(table), columns)).Step();
    }
}

void SaveDatabase::Load() {
    try {
        OpenForWriting();
    } catch (const Damaged&) {
        throw;
    } catch (const std::runtime_error& error) {
        Log::Error("Progress cannot be saved for now. {}", error.what());
        // Without a log to replay, SQLite would want to create one even for reading.
        const char* option = Files::Exists(_path + "-wal") ? "vfs=unix-none" : "immutable=1";
        Open(fmt::format("file:{}?{}", PercentEncode(_path), option), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        ReadTables();
        _connection.reset();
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
void SaveDatabase::SalvageTables() {
    _rows.clear();
    if (!_connection) return;
    for (const Table table : kTables) {
        try {
            Statement select(_connection.get(), fmt::format("SELECT key, value FROM {} NOT INDEXED", NameOf(table)));
            while (select.Step()) _rows[table][select.Text(0)] = select.Text(1);
        } catch (const std::runtime_error&) {
            continue;
        }
    }
}

void SaveDatabase::SetAside() {
    SalvageTables();
    // Closing would otherwise fold the log into the damaged file and delete it.
    sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    _connection.reset();
    _isSetAside = true;

    std::string aside;
    for (int number = 1; aside.empty() || Files::Exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", _path, number);
    }
    Files::Move(_path, aside);
    if (Files::Exists(_path + "-wal")) Files::Move(_path + "-wal", aside + "-wal");
    std::size_t salvaged = 0;
    for (const auto& [table, rows] : _rows) salvaged += rows.size();
    Log::Error(
        "The saved game is damaged. It was set aside as {}, and the game goes on with the {} values that "
        "could still be read.",
        aside, salvaged);
}

}  // namespace engine
