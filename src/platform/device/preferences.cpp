/*
 * Keeps the key-value pairs in one SQLite table. Each operation goes through `Current`, which
 * makes a store in memory if none is open, and then through `Store::Run`, which prepares, binds
 * and steps a single statement. Keys and values are bound as blobs, so they may hold any bytes,
 * zeros included. A failing SQLite result becomes an exception in `Check`.
 */
#include "platform/device/preferences.h"

#include "base/error.h"

#include <sqlite3.h>

namespace kelm::Preferences {
namespace {

// How long SQLite keeps trying when another connection holds the lock, before the call fails.
constexpr int BUSY_TIMEOUT_MS = 2000;

class Store {
public:
    explicit Store(string file) : m_file(std::move(file)) {
        sqlite3* database = nullptr;
        const int result = sqlite3_open(m_file.c_str(), &database);
        // SQLite usually gives a handle even when opening fails, so it is owned before `Check` can
        // throw.
        m_database.reset(database);
        Check(result);
        sqlite3_busy_timeout(database, BUSY_TIMEOUT_MS);
        Run("PRAGMA journal_mode = WAL");
        Run("CREATE TABLE IF NOT EXISTS preferences (key BLOB PRIMARY KEY, value BLOB NOT NULL)");
    }

    /// Runs one statement, and gives the first cell of its result.
    optional<string> Run(const char* sql, std::initializer_list<string_view> arguments = {}) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(m_database.get(), sql, -1, &statement, nullptr));
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);
        // SQLite numbers parameters from 1. An empty view may have a null pointer, which would
        // bind NULL and break the NOT NULL rule, hence the "". The bytes are not copied, so they
        // must live until the step below.
        for (int index = 1; const string_view text : arguments)
            Check(sqlite3_bind_blob64(statement, index++, text.empty() ? "" : text.data(), text.size(),
                                      nullptr));
        const int result = sqlite3_step(statement);
        Check(result);
        if (result != SQLITE_ROW) return {};
        const auto* cell = static_cast<const char*>(sqlite3_column_blob(statement, 0));
        // SQLite returns null for a blob of length zero, so a stored empty value comes back as "",
        // while a missing row gave no value above. `HasKey` depends on the difference.
        return cell ? string(cell, size_t(sqlite3_column_bytes(statement, 0))) : string();
    }

private:
    void Check(int result) const {
        if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
            Throw(ErrorKind::Io, "Preferences {}: {}", m_file, sqlite3_errstr(result));
    }

    string m_file;
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> m_database{nullptr, sqlite3_close};
};

optional<Store> g_store;

Store& Current() {
    return g_store ? *g_store : g_store.emplace(":memory:");
}

optional<string> Find(string_view key) {
    return Current().Run("SELECT value FROM preferences WHERE key = ?", {key});
}

} // namespace

void Open(const std::filesystem::path& file) {
    std::error_code ignored; // Opening the file reports it.
    std::filesystem::create_directories(file.parent_path(), ignored);
    // The new store is complete before it replaces the old one, so if opening throws, the old one
    // stays in use.
    g_store = Store(file.string());
}

void Close() {
    g_store.reset();
}

bool HasKey(string_view key) {
    return Find(key).has_value();
}

string GetString(string_view key, string_view defaultValue) {
    return Find(key).value_or(string(defaultValue));
}

void SetString(string_view key, string_view value) {
    // A missing key differs from every value, so even an empty string is written the first time.
    if (Find(key) != value) // An unchanged value is not worth a wait for the disk.
        Current().Run("INSERT OR REPLACE INTO preferences VALUES (?, ?)", {key, value});
}

void DeleteKey(string_view key) {
    Current().Run("DELETE FROM preferences WHERE key = ?", {key});
}

void DeleteAll() {
    Current().Run("DELETE FROM preferences");
}

} // namespace kelm::Preferences
