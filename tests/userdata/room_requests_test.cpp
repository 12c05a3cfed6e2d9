#include "core/settings/config_manager.h"
#include "core/settings/mng_server_info.h"
#include "realtime/messages/battle.h"
#include "realtime/messages/coop_live.h"
#include "support/room_link.h"
#include "userdata/cards/card_data.h"
#include "userdata/cheats/mng_cheat_command.h"
#include "userdata/rooms/room_requests.h"

#include <gmock/gmock.h>

namespace kelm {
namespace {

using namespace WebSocketProtocol;
using Kind = ServerError::Kind;
using testing::ElementsAre;

using RoomRequests = test::RoomLink;

// What each room operation sends, and what it does with a reply that succeeds and with one that refuses: most
// call back on success only and open the matching dialog of their kind; a leave, a cancel or a battle card's
// change goes on whatever the reply says.
TEST_F(RoomRequests, SendTheirMessageAndCallBackOnlyAsTheirKindSays) {
    Open();
    // A main card whose head part shows and whose face and back parts are hidden.
    CardDataP worn;
    worn.costume_bodyid = 11;
    worn.costume_headid = 12;
    worn.costume_faceid = 13;
    worn.costume_backid = 14;
    worn.costume_head_disp_flag = 1;
    worn.ability_id1 = 1;
    worn.ability_id2 = 2;
    worn.ability_id4 = 4;
    const auto card = New<CardData>(worn);
    const struct {
        std::function<void(Action<>)> send;
        string sent;
        bool isDoneOnRefusal;
        optional<Kind> dialog;
    } cases[] = {
        {[](Action<> done) { SendCoopRoomReady(true, done); }, R"(1040 {"ready_flag":1})", false,
         Kind::CoopMatching},
        {[](Action<> done) { SendCoopRoomReady(false, done); }, R"(1040 {"ready_flag":0})", false,
         Kind::CoopMatching},
        {[](Action<> done) { SendUserKick(4294967301, done); }, R"(1020 {"user_id":"4294967301"})", false,
         Kind::CoopMatching},
        {[](Action<> done) { SendCoopRoomLeave(done); }, "1013 {}", true, {}},
        {[](Action<> done) { SendCoopRoomReadyComplete(done); }, "3000 {}", false, Kind::CoopMatching},
        {[](Action<> done) { SendCoopLiveStart(done); }, "3003 {}", false, Kind::CoopMatching},
        {[](Action<> done) { SendCoopChangeMain(18446744073709551615u, done); },
         R"(1050 {"card_uniqid":"18446744073709551615"})", false, Kind::CoopMatching},
        {[](Action<> done) { SendCoopChangeUnder(1, 77, done); }, R"(1060 {"slot_num":1,"card_uniqid":"77"})",
         false, Kind::CoopMatching},
        {[](Action<> done) { SendCoopChangeUnder(1, 4294967301, done); },
         R"(1060 {"slot_num":1,"card_uniqid":"4294967301"})", false, Kind::CoopMatching},
        {[&](Action<> done) { SendCoopChangeCostume(*card, done); },
         R"(1053 {"costume_bodyid":11,"costume_headid":12,"costume_faceid":13,"costume_backid":14,)"
         R"("costume_head_disp_flag":1,"costume_face_disp_flag":0,"costume_back_disp_flag":0})",
         false, Kind::CoopMatching},
        {[&](Action<> done) { SendCoopChangeAbility(*card, done); },
         R"(1056 {"ability_id1":1,"ability_id2":2,"ability_id3":0,"ability_id4":4})", false,
         Kind::CoopMatching},
        {[](Action<> done) { SendCancelRankMatch(done); }, "2002 {}", true, {}},
        {[](Action<> done) { SendBattleRoomReady(true, done); }, R"(2200 {"ready_flag":1})", false,
         Kind::BattleMatching},
        {[](Action<> done) { SendDeckChange(3, done); }, R"(2110 {"deck_num":3})", false,
         Kind::BattleMatching},
        {[](Action<> done) { SendBattleRoomLeave(done); }, "2100 {}", true, {}},
        // A battle room's card, costume and ability changes take the reply as it comes.
        {[](Action<> done) { send_battle_card_change(7, 77, done); },
         R"(2120 {"slot_num":7,"card_uniqid":"77"})",
         true,
         {}},
        {[](Action<> done) { send_battle_card_costume_change(77, 11, 12, 13, 14, 1, 0, 0, done); },
         R"(2130 {"card_uniqid":"77","costume_bodyid":11,"costume_headid":12,"costume_faceid":13,)"
         R"("costume_backid":14,"costume_head_disp_flag":1,"costume_face_disp_flag":0,"costume_back_disp_flag":0})",
         true,
         {}},
        {[](Action<> done) { send_battle_card_ability_change(77, 1, 2, 0, 4, done); },
         R"(2140 {"card_uniqid":"77","ability_id1":1,"ability_id2":2,"ability_id3":0,"ability_id4":4})",
         true,
         {}},
    };
    for (const auto& [send, sent, isDoneOnRefusal, dialog] : cases) {
        for (const string result : {"0", "102"}) {
            SCOPED_TRACE(sent + " answered " + result);
            answer = R"({"result":)" + result + "}";
            errors.clear();
            const size_t count = server.Frames.size();
            bool isDone = false;
            send([&] { isDone = true; });
            ASSERT_TRUE(Receives(count + 1));
            EXPECT_EQ(Sent(count), sent);
            ASSERT_TRUE(Pump([] { return !IsAnyAwaitingReply(); }));
            const bool isRefused = result != "0";
            EXPECT_EQ(isDone, !isRefused || isDoneOnRefusal);
            if (isRefused && dialog)
                EXPECT_THAT(errors, ElementsAre(*dialog));
            else
                EXPECT_THAT(errors, ElementsAre());
        }
    }
}

// A stamp is sent only over an open link and never waited for: the caller goes on at once, sent or not.
TEST_F(RoomRequests, AStampGoesOnlyOverAnOpenLinkAndNeverWaits) {
    int done = 0;
    SendStamp(3, [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(server.Frames.empty());

    Open();
    const size_t count = server.Frames.size();
    SendStamp(3, [&] { ++done; });
    EXPECT_EQ(done, 2) << "before any reply";
    EXPECT_FALSE(IsSending());
    ASSERT_TRUE(Receives(count + 1));
    EXPECT_EQ(Sent(count), R"(1500 {"stamp_id":3})");
    EXPECT_EQ(server.Frames.size(), count + 1);
}

// The room's cheat command has no error path: any reply completes it. Without a socket it completes at once;
// a socket that is closing or closed sends nothing and leaves it waiting, until the next connection drops it.
TEST_F(RoomRequests, TheRoomExpiryCheatCompletesOnAnyReplyAndWaitsOnALinkThatIsNotOpen) {
    enum class Then { AtOnce, OnTheReply, UntilTheNextConnection };
    const struct {
        const char* link;
        std::function<void()> prepare;
        Then then;
    } cases[] = {
        {"never connected", [] {}, Then::AtOnce},
        {"open, refusing",
         [this] {
             Open();
             answer = R"({"result":32})";
         },
         Then::OnTheReply},
        {"closing",
         [this] {
             Open();
             Disconnect();
         },
         Then::UntilTheNextConnection},
        {"closed",
         [this] {
             Open();
             bool isClosed = false;
             Disconnect([&] { isClosed = true; });
             ASSERT_TRUE(Pump([&] { return isClosed; }));
         },
         Then::UntilTheNextConnection},
    };
    for (const auto& [link, prepare, then] : cases) {
        SCOPED_TRACE(link);
        prepare();
        const size_t frames = server.Frames.size();
        int completions = 0;
        MngCheatCommand::SendUpdateRoomExpire(30, [&] { ++completions; });
        switch (then) {
        case Then::AtOnce:
            EXPECT_EQ(completions, 1);
            EXPECT_EQ(server.Frames.size(), frames);
            break;
        case Then::OnTheReply:
            ASSERT_TRUE(Pump([&] { return completions > 0; }));
            EXPECT_EQ(Sent(frames), R"(500 {"command":"UPDATE_ROOM_EXPIRE","args":["30"]})");
            break;
        case Then::UntilTheNextConnection:
            Update(6);
            EXPECT_EQ(completions, 0) << "no time-out applies";
            EXPECT_EQ(server.Frames.size(), frames);
            EXPECT_FALSE(recv_cheat_command_r_once.IsEmpty());
            Open();
            EXPECT_TRUE(recv_cheat_command_r_once.IsEmpty());
            break;
        }
        Update(0.1f);
        EXPECT_EQ(completions, then == Then::UntilTheNextConnection ? 0 : 1);
        Clear();
        answer = R"({"result":0})";
    }
}

// Offline the room answers a change of the player's card at once, as a success, and nothing goes out.
TEST_F(RoomRequests, OfflineACardChangeIsDoneAtOnceAndSendsNothing) {
    const SERVER_TYPE online = ConfigManager::ServerType();
    ConfigManager::SetServerType(SERVER_TYPE::OFF_LINE);
    Connect(server.HostAndPort(), [] {});
    const CardData card(CardDataP{.card_uniqid = 5, .costume_bodyid = 11});
    int done = 0;
    SendCoopChangeMain(5, [&] { ++done; });
    SendCoopChangeUnder(1, 5, [&] { ++done; });
    SendCoopChangeCostume(card, [&] { ++done; });
    SendCoopChangeAbility(card, [&] { ++done; });
    EXPECT_EQ(done, 4);
    EXPECT_FALSE(IsAnyAwaitingReply());
    EXPECT_THAT(errors, ElementsAre());
    ConfigManager::SetServerType(online);
    EXPECT_TRUE(server.Frames.empty());
}

// A refused ready flag opens its dialog with the code alone and never completes.
TEST_F(RoomRequests, ARefusedReadyFlagOpensItsDialogAndNeverCompletes) {
    Open();
    ServerErrors::Raised += Weak(this, [this](const ServerError& error) {
        heard.push_back(fmt::format("dialog {}", i32(error.Code)));
    });
    answer = R"({"result":97})";
    SendCoopRoomReady(true, [this] { heard.push_back("ready"); });
    ASSERT_TRUE(Pump([&] { return !IsAnyAwaitingReply(); }));
    EXPECT_THAT(heard, ElementsAre("dialog 97"));
}

// Offline nothing is sent: a created room is room 0, closing at 0; a player-id join closes an hour from now;
// a battle join hands on an empty host.
TEST_F(RoomRequests, OfflineRoomsAreMadeUpAtOnce) {
    const SERVER_TYPE online = ConfigManager::ServerType();
    ConfigManager::SetServerType(SERVER_TYPE::OFF_LINE);
    ASSERT_TRUE(MngServerInfo::SetServerTime("2027/01/02 12:00:00"));
    const u32 now = MngServerInfo::NowUt();
    SendCoopRoomCreate(RoomSettingData(RoomSettingDataP{}), [this](u32 id, u32 expire) {
        heard.push_back(fmt::format("created {} {}", id, expire));
    });
    SendPlayerIdMatchRoomJoin(5, [&](const Ptr<BattleUserData>&, u32 expire) {
        heard.push_back(fmt::format("joined {}", expire - now));
    });
    SendRankMatchJoin(6, [this](const Ptr<BattleUserData>& host) {
        heard.push_back(fmt::format("host {} '{}'", host->UserID(), host->Name()));
    });
    SendPlayerIdRoomCreate("h:9", [this](const Ptr<BattleRoomData>& room) {
        heard.push_back(fmt::format("{} {} {}", room->Url(), room->RoomID(), room->IsHost()));
    });
    ConfigManager::SetServerType(online);
    EXPECT_THAT(heard, ElementsAre("created 0 0", "joined 3600", "host 0 ''", "h:9 0 true"));
    EXPECT_TRUE(server.Frames.empty());
}

// A search waits for its notice; a second search replaces the first one's wait, and a refused search still
// waits after its dialog.
TEST_F(RoomRequests, AMatchSearchWaitsForItsNoticeAndALaterSearchReplacesIt) {
    Open();
    ServerErrors::Raised += Weak(this, [this](const ServerError& error) {
        heard.push_back(fmt::format("dialog {}", i32(error.Code)));
    });
    const auto matched = [this](string who) {
        return [this, who](const Ptr<BattleRoomData>& room) {
            heard.push_back(fmt::format("{} {} {} {}", who, room->Url(), room->RoomID(), room->IsHost()));
        };
    };
    // A search takes the persistent notify for itself: a handler added there earlier no longer hears it.
    recv_free_battle_matching_notify +=
        Weak(this, [this](const WebSocket::RecvFreeBattleMatchingNotify&) { heard.push_back("earlier"); });
    SendGetFreeMatchUser(matched("first"));
    SendGetFreeMatchUser(matched("second"));
    ASSERT_TRUE(Pump([&] { return !IsAnyAwaitingReply(); }));
    Push({{2014, R"({"server_url":"h:1","room_id":4294967295,"room_expire":9,"is_host":1})"},
          {2014, R"({"server_url":"h:2","room_id":3,"room_expire":9,"is_host":0})"}});
    ASSERT_TRUE(Hears(1));
    EXPECT_THAT(heard, ElementsAre("second h:1 4294967295 true"));

    heard.clear();
    answer = R"({"result":9})";
    SendGetRankMatchUser(matched("rank"));
    ASSERT_TRUE(Hears(1));
    Push({{2004, R"({"server_url":"h:3","room_id":6,"room_expire":9,"is_host":2})"}});
    ASSERT_TRUE(Hears(2));
    EXPECT_THAT(heard, ElementsAre("dialog 9", "rank h:3 6 false"));
}

// A refused join opens the battle dialog with the code and never completes.
TEST_F(RoomRequests, ARefusedBattleJoinOpensItsDialog) {
    Open();
    ServerErrors::Raised += Weak(this, [this](const ServerError& error) {
        heard.push_back(fmt::format("{} {}", error.About == Kind::BattleMatching, i32(error.Code)));
    });
    answer = R"({"result":9})";
    const auto joined = [this](const Ptr<BattleUserData>&) { heard.push_back("joined"); };
    SendRankMatchJoin(1, joined);
    SendFreeMatchJoin(2, joined);
    SendPlayerIdMatchRoomJoin(3, [this](const Ptr<BattleUserData>&, u32) { heard.push_back("joined"); });
    ASSERT_TRUE(Hears(3));
    Update(0);
    EXPECT_THAT(heard, ElementsAre("true 9", "true 9", "true 9"));
}

// The live tells the room that it has loaded without holding the screen, and whatever the room answers, the
// member waits for the others: no dialog opens over the loading screen.
TEST_F(RoomRequests, TheLivesLoadHoldsNothingAndAnyAnswerStartsTheWait) {
    Open();
    for (const string result : {"0", "1"}) {
        answer = R"({"result":)" + result + "}";
        send_coop_live_load_complete_async([this] { heard.push_back("waiting"); });
        EXPECT_FALSE(IsSending());
        ASSERT_TRUE(Hears(1));
        EXPECT_THAT(heard, ElementsAre("waiting"));
        EXPECT_THAT(errors, ElementsAre());
        heard.clear();
    }
}

} // namespace
} // namespace kelm

namespace kelm {
namespace {

// Room creation and a join hand on what the server answers, a join its room with the members in order; a
// refusal calls the caller's own handler before the dialog with its code, and the dialog's close after it,
// and never the completion.
TEST_F(RoomRequests, RoomCreationHandsOnTheServersAnswer) {
    using namespace WebSocketProtocol;
    Open();
    ServerErrors::Raised += Weak(this, [this](const ServerError& error) {
        heard.push_back(fmt::format("dialog {}", i32(error.Code)));
        error.OnClosed();
    });
    const Action<> refused = [this] { heard.push_back("refused"); };
    const Action<> closed = [this] { heard.push_back("closed"); };
    const RoomSettingData setting(RoomSettingDataP{});
    const struct {
        std::function<void()> send;
        string answer, sent, done;
    } cases[] = {
        {[&] {
             SendCoopRoomCreate(
                 setting,
                 [&](u32 id, u32 expire) { heard.push_back(fmt::format("created {} {}", id, expire)); },
                 refused, closed);
         },
         R"({"result":0,"room_id":12,"room_expire":1798729200})", "", "created 12 1798729200"},
        {[&] {
             SendCoopRoomJoin(
                 31, "pw",
                 [&](const Ptr<CoopRoomData>& room) {
                     string members;
                     for (const Ptr<CoopRoomUserData>& member : room->UserList())
                         members += fmt::format(" {}", member->UserID());
                     heard.push_back(fmt::format("room {} {}{}", room->RoomId(), room->Expire(), members));
                 },
                 refused, closed);
         },
         R"({"result":0,"room_data":{"ri":31,"e":1798729200,"ul":[{"p":{"u":"4294967301"}},{"p":{"u":"7"}}]}})",
         R"(1010 {"room_id":31,"password":"pw"})", "room 31 1798729200 4294967301 7"},
        // A password goes out whole, however long.
        {[&] {
             SendCoopRoomJoin(
                 5, string(300, '7'),
                 [&](const Ptr<CoopRoomData>& room) {
                     heard.push_back(fmt::format("room {}", room->RoomId()));
                 },
                 refused, closed);
         },
         R"({"result":0,"room_data":{"ri":5,"e":0,"ul":[]}})",
         R"(1010 {"room_id":5,"password":")" + string(300, '7') + R"("})", "room 5"},
    };
    for (const auto& [send, success, sent, done] : cases) {
        SCOPED_TRACE(done);
        answer = success;
        send();
        ASSERT_TRUE(Hears(1));
        if (!sent.empty()) {
            EXPECT_EQ(Sent(server.Frames.size() - 1), sent);
        }
        EXPECT_THAT(heard, ElementsAre(done));

        heard.clear();
        answer = R"({"result":90})";
        send();
        ASSERT_TRUE(Hears(3));
        EXPECT_THAT(heard, ElementsAre("refused", "dialog 90", "closed"));
        heard.clear();
    }

    // The start of a co-op live: a refusal is told before its dialog opens, and the start is not.
    answer = R"({"result":102})";
    SendCoopRoomReadyComplete([&] { heard.push_back("started"); }, refused);
    ASSERT_TRUE(Hears(2));
    EXPECT_THAT(heard, ElementsAre("refused", "dialog 102"));

    heard.clear();
    answer = R"({"result":0,"room_id":8,"room_expire":1798729200})";
    SendPlayerIdRoomCreate("h:9", [&](const Ptr<BattleRoomData>& room) {
        heard.push_back(fmt::format("{} {} {}", room->Url(), room->RoomID(), room->IsHost()));
    });
    ASSERT_TRUE(Hears(1));
    EXPECT_EQ(Sent(server.Frames.size() - 1), "2020 {}");
    EXPECT_THAT(heard, ElementsAre("h:9 8 true"));
}

} // namespace
} // namespace kelm
