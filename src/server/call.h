#pragma once

#include "core/json.h"
#include "net/result_code.h"
#include "net/wire_format.h"
#include "server/account_store.h"

#include <map>

namespace kelm::server {

class RoomServer;

/// Thrown to answer a request with an error code. Whatever its handler has changed is dropped.
struct Refusal {
    RESULT_CODE code;
};

inline void Require(bool isMet, RESULT_CODE otherwise = RESULT_CODE::ERROR_DATA_MISMATCH) {
    if (!isMet) throw Refusal{otherwise};
}

/// The reply to a refused request: its own record whole, every field at its default but the result, since the
/// client reads a nested record, a list or a 64-bit number that a reply leaves out as a fault.
template <class Reply>
string RefusalReply(RESULT_CODE code) {
    Reply reply{};
    reply.result = code;
    return JsonManager::ToJson(reply);
}

/// What a look-up found; refuses the request if it found nothing.
template <class Pointer>
auto& Required(const Pointer& found, RESULT_CODE otherwise = RESULT_CODE::ERROR_NOT_EXISTS) {
    Require(static_cast<bool>(found), otherwise);
    return *found;
}

/// One request while it is being served. A handler changes `account`; the pushes that tell the client of
/// those changes are added for it (server/pushes.h).
/// Which multiplayer modes the server has closed, as the lobby's status reports them.
struct ClosedModes {
    bool coop = false, rankBattle = false, freeBattle = false, playerIdBattle = false;
};

struct Call {
    AccountStore& store;
    u32 now; ///< Unix seconds.
    Account account = {};
    string items = {};        ///< The reply's payload so far.
    string newSessionId = {}; ///< Set by a login.
    bool isClockBroken = false;
    bool allowsCheats = false;       ///< Whether developer commands may change the account.
    bool startsPastTutorial = false; ///< Whether a new player has the tutorial behind her.
    /// The multiplayer modes that the lobby is told are closed.
    ClosedModes closedModes = {};
    /// Where the client reached the server, as "http://127.0.0.1:3000": the start of the server's own pages.
    string origin = {};
    const RoomServer* rooms = nullptr; ///< For the lobby's look-ups.

    LoadDataP& State() { return account.state; }
    PlayerDataP& Player() { return account.state.player_data; }

    /// Adds an info item or a push to the reply.
    template <class Item>
    void Send(const Item& item) {
        WireFormat::AppendItem(items, Item::Id, JsonManager::ToJson(item));
    }
};

/// Who may send a request. `Call::account` is filled for all but `Anyone`.
enum class Access { Anyone, User, Player };

struct Route {
    Access access;
    /// Takes the request's JSON and gives the reply's.
    std::function<string(Call&, string_view)> serve;
    /// The reply's JSON when the request is refused with this code.
    std::function<string(RESULT_CODE)> refuse;
};

class Routes {
public:
    /// A handler returns the request's reply record, or nothing if that holds only the result.
    template <class Request, class Reply>
    void Add(Reply (*handler)(Call&, const Request&), Access access = Access::Player) {
        const auto serve = [handler](Call& call, string_view json) {
            Request request;
            Read(json, &request, TypeOf<Request>());
            typename Request::Reply reply;
            if constexpr (std::is_void_v<Reply>)
                handler(call, request);
            else
                reply = handler(call, request);
            return JsonManager::ToJson(reply);
        };
        m_routes[Request::Id] = {access, serve, &RefusalReply<typename Request::Reply>};
    }

    /// Null for a request that is not handled.
    const Route* Find(i32 id) const;

    /// Refuses the request unless the text fits the record.
    static void Read(string_view json, void* record, const TypeInfo& type);

private:
    std::map<i32, Route> m_routes;
};

// One for each file of server/handlers.
void AddAccountRoutes(Routes& routes);
void AddHomeRoutes(Routes& routes);
void AddSubMenuRoutes(Routes& routes);
void AddProfileRoutes(Routes& routes);
void AddFriendRoutes(Routes& routes);

/// Refuses an empty or too long name, or one with a control character or a word kept for the staff.
void RequireGoodName(const string& name);
/// Refuses a text with a word kept for the staff or a control character; a line break is allowed only where
/// `isMultiline`.
void RequireGoodText(const string& text, bool isMultiline,
                     RESULT_CODE otherwise = RESULT_CODE::ERROR_NGWORD_FOUND);
void AddBelongingRoutes(Routes& routes);
void AddQuestRoutes(Routes& routes);
void AddCheatRoutes(Routes& routes);
void AddGachaRoutes(Routes& routes);
void AddShopRoutes(Routes& routes);
void AddPresentRoutes(Routes& routes);
void AddMissionRoutes(Routes& routes);
void AddLobbyRoutes(Routes& routes);
void AddFreeBattleRoutes(Routes& routes);
void AddCampusRoutes(Routes& routes);
void AddGrowthRoutes(Routes& routes);
void AddTutorialRoutes(Routes& routes);
void AddExpeditionRoutes(Routes& routes);
void AddElectionRoutes(Routes& routes);
void AddRankingRoutes(Routes& routes);
void AddEventRoutes(Routes& routes);
void AddCardSettingRoutes(Routes& routes);
void AddSavedDeckRoutes(Routes& routes);
void AddVrRoutes(Routes& routes);

} // namespace kelm::server
