/*
 * Keeps the preferences in a map in memory and writes changes to an SQLite table in batches. Open
 * loads the whole table, so HasKey and Get read only the map; Set and DeleteKey change the map and
 * note the key; Flush writes the noted keys in one transaction. The connection, the map and the
 * noted keys belong together, and Close resets all three. SQLite failures travel as SqlError, from
 * which Open may start afresh and Flush returns false.
 */
#include "platform/PreferenceStore.h"

#include "core/Log.h"

#include <map>
#include <memory>
#include <set>
#include <sqlite3.h>

namespace {

using PreferenceStore::Value;

// Copies the message and the code out of the connection at once, so both can still be read after
// Close has freed it.
struct SqlError : std::runtime_error {
    int code;
    explicit SqlError(sqlite3* db) : std::runtime_error(sqlite3_errmsg(db)), code(sqlite3_errcode(db)) {}
    SqlError(int errorCode, const std::string& what) : std::runtime_error(what), code(errorCode) {}
};

// sqlite3_close refuses while a statement is unfinalised, so each Statement must be gone before
// this is reset.
std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(nullptr, sqlite3_close);
std::map<std::string, Value> values;
std::set<std::string> changedKeys;

class Statement {
public:
    explicit Statement(const char* sql) {
        if (sqlite3_prepare_v2(db.get(), sql, -1, &statement_, nullptr) != SQLITE_OK) throw SqlError(db.get());
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    /// False when there are no more rows.
    bool Step() {
        const int result = sqlite3_step(statement_);
        if (result != SQLITE_ROW && result != SQLITE_DONE) throw SqlError(db.get());
        return result == SQLITE_ROW;
    }

    // Binds the parameters to the placeholders from 1 upwards; turning each into a Value lets
    // visit pick the matching Bind. The reset afterwards readies the statement for the next key.
    void Run(const auto&... parameters) {
        [[maybe_unused]] int index = 0;
        (std::visit([&](const auto& value) { Bind(++index, value); }, Value(parameters)), ...);
        Step();
        sqlite3_reset(statement_);
    }

    std::string Text(int column) const {
        // The text must be asked for before its length, as fetching it may convert the value. An
        // SQL NULL gives a null pointer, and so an empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : std::string();
    }

    /// A whole number too large for an int comes back as its digits rather than as some other number.
    Value Column(int column) const {
        const int type = sqlite3_column_type(statement_, column);
        if (type == SQLITE_FLOAT) return static_cast<float>(sqlite3_column_double(statement_, column));
        if (type == SQLITE_INTEGER && std::in_range<int>(sqlite3_column_int64(statement_, column)))
            return sqlite3_column_int(statement_, column);
        return Text(column);
    }

private:
    void Bind(int index, int value) { sqlite3_bind_int(statement_, index, value); }
    void Bind(int index, float value) { sqlite3_bind_double(statement_, index, value); }
    void Bind(int index, const std::string& text) {
        // SQLite has to copy the bytes: the Value that owns them is destroyed before Run takes its
        // step.
        sqlite3_bind_text(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT);
    }

    sqlite3_stmt* statement_ = nullptr;
};

void Execute(const char* sql) {
    if (sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw SqlError(db.get());
}

void OpenFile(const std::filesystem::path& file) {
    PreferenceStore::Close();
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // SQLite can hand back a connection even when opening fails. Owning it before the check gets
    // it closed, and keeps it alive while SqlError reads it.
    db.reset(opened);
    if (result != SQLITE_OK) throw SqlError(opened);

    // The lock is taken here and held for the whole launch: that is how a second copy of the game learns of this one.
    Execute("PRAGMA locking_mode = EXCLUSIVE; PRAGMA synchronous = FULL; BEGIN EXCLUSIVE; COMMIT");
    if (Statement check("PRAGMA quick_check(1)"); !check.Step() || check.Text(0) != "ok")
        throw SqlError(SQLITE_CORRUPT, check.Text(0));
    Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    for (Statement rows("SELECT key, value FROM prefs"); rows.Step();) values[rows.Text(0)] = rows.Column(1);
}

/// Moves the file, with its journal, to a name that nothing has yet.
std::filesystem::path SetAside(const std::filesystem::path& file) {
    std::string aside = file.string() + ".damaged";
    for (int number = 2; std::filesystem::exists(aside); ++number)
        aside = fmt::format("{}.damaged{}", file.string(), number);
    // The journal keeps its suffix after the new name, as in "prefs.db.damaged2-journal", so it
    // still belongs to the moved file. Left behind, it could be applied to the fresh one.
    for (const char* suffix : {"", "-journal", "-wal"})
        if (std::filesystem::exists(file.string() + suffix))
            std::filesystem::rename(file.string() + suffix, aside + suffix);
    return aside;
}

// Presence in the map decides what happens to a noted key. One that was set and then deleted
// before the flush is noted but absent, so it runs a DELETE, which may match no row.
void WriteChanges() {
    Execute("BEGIN IMMEDIATE");
    Statement store("INSERT OR REPLACE INTO prefs VALUES(?, ?)"), erase("DELETE FROM prefs WHERE key = ?");
    for (const std::string& key : changedKeys) values.contains(key) ? store.Run(key, values[key]) : erase.Run(key);
    Execute("COMMIT");
}

}  // namespace

void PreferenceStore::Open(const std::filesystem::path& dataFolder) {
    create_directories(dataFolder);
    const std::filesystem::path file = dataFolder / "prefs.db";
    try {
        OpenFile(file);
    } catch (const SqlError& failure) {
        Close();
        if (failure.code == SQLITE_BUSY)
            throw std::runtime_error(fmt::format("Another copy of the game is already using {}", file.string()));
        // A plain error here means a table of some other shape.
        if (failure.code != SQLITE_CORRUPT && failure.code != SQLITE_NOTADB && failure.code != SQLITE_ERROR)
            throw std::runtime_error(fmt::format("Cannot open {}: {}", file.string(), failure.what()));
        // The move happens while this argument is evaluated, after Close has let go of the file
        // and before a new one is made. If the second opening fails too, its error goes to the
        // caller.
        Log::Warning("The save is damaged ({}); it is kept as {}", failure.what(), SetAside(file).string());
        OpenFile(file);
    }
}

void PreferenceStore::Close() {
    db.reset();
    values.clear();
    changedKeys.clear();
}

bool PreferenceStore::HasKey(const std::string& key) { return values.contains(key); }

std::optional<Value> PreferenceStore::Get(const std::string& key) {
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

void PreferenceStore::Set(const std::string& key, Value value) {
    values[key] = std::move(value);
    changedKeys.insert(key);
}

void PreferenceStore::DeleteKey(const std::string& key) {
    if (values.erase(key)) changedKeys.insert(key);
}

bool PreferenceStore::Flush() {
    if (changedKeys.empty()) return true;
    try {
        WriteChanges();
    } catch (const SqlError& failure) {
        // Unwinding has already finalised the statements of WriteChanges. The result is ignored
        // because there is no transaction to undo if BEGIN itself failed.
        sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        Log::Error("Could not save: {}", failure.what());
        return false;
    }
    changedKeys.clear();
    return true;
}
