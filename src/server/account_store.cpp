/*
 * Stores accounts, sessions and recent replies in an SQLite database. Every query goes through
 * Run, which binds its arguments as text, returns the first column of each row and throws on
 * failure. An account is one JSON text in its user's row, with the play time copied beside it for
 * sorting. Device ids, session ids and requests are stored and looked up by their SHA-256 hash.
 * Transact groups several calls into one unit.
 */
#include "server/account_store.h"

#include "core/codecs.h"
#include "core/json.h"
#include "core/parse.h"
#include "core/sequence.h"

#include <sqlite3.h>

namespace kelm::server {

using std::to_string;

/// A request that the client has given up on and resent can still arrive, after later ones. This is far below
/// the count at which sequence numbers come round.
constexpr int KEPT_REPLIES = 64;

AccountStore::AccountStore(const string& file) : m_file(file), m_database(nullptr, sqlite3_close) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open(file.c_str(), &database);
    // SQLite can hand back a handle even when opening fails, so it gets its owner before the
    // result is checked.
    m_database.reset(database);
    Check(result);
    sqlite3_busy_timeout(database, 5000);
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = FULL");
    Run("CREATE TABLE IF NOT EXISTS users (id INTEGER PRIMARY KEY, device TEXT NOT NULL UNIQUE,"
        " session TEXT UNIQUE, played INTEGER NOT NULL DEFAULT 0, account TEXT)");
    Run("CREATE TABLE IF NOT EXISTS replies (id INTEGER PRIMARY KEY, user INTEGER NOT NULL,"
        " request TEXT NOT NULL, reply TEXT NOT NULL)");
    Run("CREATE INDEX IF NOT EXISTS replies_by_user ON replies (user)");
}

// IMMEDIATE takes the write lock at the start, so work that reads and then writes need not upgrade
// its lock midway. Calls cannot nest, since SQLite refuses a BEGIN inside a transaction.
void AccountStore::Transact(const std::function<void()>& work) {
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // The result is ignored so that the first error is the one that reaches the caller.
        sqlite3_exec(m_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

u64 AccountStore::FindDevice(string_view uuid) {
    return RunForId("SELECT id FROM users WHERE device = ?", {Sha256Hex(uuid)});
}

u64 AccountStore::FindSession(string_view sessionId) {
    return RunForId("SELECT id FROM users WHERE session = ?", {Sha256Hex(sessionId)});
}

u64 AccountStore::AddDevice(string_view uuid) {
    Account account;
    // With 41 as the highest id the next is 42, unless FIRST_USER_ID is higher. The read and the
    // insert are separate statements, so the caller needs Transact to keep them together.
    account.userId = std::max(FIRST_USER_ID, RunForId("SELECT coalesce(max(id), 0) + 1 FROM users", {}));
    Run("INSERT INTO users (id, device) VALUES (?, ?)", {to_string(account.userId), Sha256Hex(uuid)});
    Save(account);
    return account.userId;
}

// The new session replaces the old one, which then finds nobody, and the replies kept so far go
// with it.
void AccountStore::SetSession(u64 userId, string_view sessionId) {
    Run("UPDATE users SET session = ? WHERE id = ?", {Sha256Hex(sessionId), to_string(userId)});
    Run("DELETE FROM replies WHERE user = ?", {to_string(userId)});
}

void AccountStore::EndSessions() {
    Run("UPDATE users SET session = NULL");
}

optional<Account> AccountStore::Load(u64 userId) {
    const List<string> rows = Run("SELECT account FROM users WHERE id = ?", {to_string(userId)});
    if (rows.empty()) return {};
    return JsonManager::FromJson<Account>(rows[0]);
}

// Only updates, so the row must exist already. The play time stays 0 until the producer has a
// name, which keeps unfinished accounts out of RecentPlayers.
void AccountStore::Save(const Account& account) {
    Run("UPDATE users SET account = ?, played = ? WHERE id = ?",
        {JsonManager::ToJson(account), to_string(account.HasPlayer() ? account.lastPlayTime : 0),
         to_string(account.userId)});
}

List<u64> AccountStore::RecentPlayers(int limit) {
    return Select(
        Run("SELECT id FROM users WHERE played > 0 ORDER BY played DESC LIMIT ?", {to_string(limit)}),
        [](const string& id) { return Parse<u64>(id); });
}

optional<string> AccountStore::FindReply(u64 userId, string_view request) {
    const List<string> rows = Run("SELECT reply FROM replies WHERE user = ? AND request = ?",
                                  {to_string(userId), Sha256Hex(request)});
    if (rows.empty()) return {};
    return rows[0];
}

void AccountStore::SetReply(u64 userId, string_view request, string_view reply) {
    Run("INSERT INTO replies (user, request, reply) VALUES (?, ?, ?)",
        {to_string(userId), Sha256Hex(request), string(reply)});
    // LIMIT -1 means no limit, so the inner query yields all but the newest 64: the 65th reply
    // deletes the first.
    Run("DELETE FROM replies WHERE id IN"
        " (SELECT id FROM replies WHERE user = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
        {to_string(userId), to_string(KEPT_REPLIES)});
}

List<string> AccountStore::Run(const char* sql, std::initializer_list<string> arguments) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(m_database.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);
    // Parameters count from 1. The null destructor means that SQLite does not copy the text, which
    // lives in the caller's list until Run returns.
    for (int index = 1; const string& text : arguments)
        Check(sqlite3_bind_text64(statement, index++, text.data(), text.size(), nullptr, SQLITE_UTF8));

    List<string> cells;
    int result = 0;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* cell = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // Copied at once, as the next step invalidates the pointer; a NULL cell becomes "".
        cells.emplace_back(cell ? cell : "");
    }
    Check(result);
    return cells;
}

// Returns 0 when no row matches; AddDevice gives out no id below 1.
u64 AccountStore::RunForId(const char* sql, std::initializer_list<string> arguments) {
    const List<string> rows = Run(sql, arguments);
    return rows.empty() ? 0 : Parse<u64>(rows[0]);
}

void AccountStore::Check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_DONE)
        Throw(ErrorKind::Io, "{}: {}", m_file, sqlite3_errstr(result));
}

} // namespace kelm::server
