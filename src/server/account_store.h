#pragma once

#include "server/account.h"

#include <functional>

struct sqlite3;

namespace kelm::server {

/// The accounts, in one SQLite file. Device identities and session ids are kept only as digests. Every
/// operation throws an `Io` error that names the file when it fails.
class AccountStore {
public:
    /// Ids below this one belong to the sample producers.
    static constexpr u64 FIRST_USER_ID = 1001;

    explicit AccountStore(const string& file);

    /// What `work` changes is on disk when this returns, or is undone if it throws.
    void Transact(const std::function<void()>& work);

    /// 0 when there is none.
    u64 FindDevice(string_view uuid);
    u64 FindSession(string_view sessionId);
    u64 AddDevice(string_view uuid);
    /// Ends the user's former session.
    void SetSession(u64 userId, string_view sessionId);
    void EndSessions();

    optional<Account> Load(u64 userId);
    void Save(const Account& account);
    /// Users who have a producer, the most recently active first.
    List<u64> RecentPlayers(int limit);

    /// The reply that `request` got, if it is one of the latest of the user's session.
    optional<string> FindReply(u64 userId, string_view request);
    void SetReply(u64 userId, string_view request, string_view reply);

private:
    /// Runs one statement, and gives the first cell of each row.
    List<string> Run(const char* sql, std::initializer_list<string> arguments = {});
    u64 RunForId(const char* sql, std::initializer_list<string> arguments);
    void Check(int result) const;

    string m_file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_database;
};

} // namespace kelm::server
