#include "core/codecs.h"
#include "core/packer.h"
#include "core/settings/config_manager.h"
#include "net/message_catalogue.h"
#include "net/wire_format.h"
#include "realtime/messages/battle.h"
#include "realtime/messages/coop_live.h"
#include "realtime/messages/pushes.h"
#include "realtime/messages/room.h"
#include "realtime/messages/system.h"
#include "realtime/socket_rpc.h"
#include "support/allocations.h"
#include "support/checks.h"
#include "support/room_link.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kelm {
namespace {

using namespace WebSocketProtocol;
using testing::ElementsAre;
using Kind = ServerError::Kind;

// The hash was made with the openssl program.
constexpr string_view PING_TEXT =
    "rpc=20&param=e30=&hash=732dffdc8636c5320faf4971a0c5bcc1e28b937b85b6d8732bc65a3838145149";

using Link = test::RoomLink;

TEST(RoomMessages, NamesAndKindsComeFromTheDeclaration) {
    const struct {
        i32 id;
        string_view upper, upperCamel, lowerCamel;
        bool isNotify, isReceive;
    } cases[] = {
        {20, "PING", "Ping", "ping", false, false},
        {1011, "ROOM_JOIN_R", "RoomJoinR", "roomJoinR", false, true},
        {2050, "BATTLE_ROOM_JOIN_NOTIFY", "BattleRoomJoinNotify", "battleRoomJoinNotify", true, false},
        {0, "", "", "", false, false},
    };
    using namespace WebSocket::SocketRpcParseExtensions;
    using namespace SocketRpcExtensions;
    for (const auto& [id, upper, upperCamel, lowerCamel, isNotify, isReceive] : cases) {
        EXPECT_EQ(ToUpper(id), upper);
        EXPECT_EQ(ToUpperCamel(id), upperCamel);
        EXPECT_EQ(ToLowerCamel(id), lowerCamel);
        EXPECT_EQ(IsNotify(id), isNotify) << upper;
        EXPECT_EQ(IsReceive(id), isReceive) << upper;
        EXPECT_EQ(IsNotifyOrReceive(id), isNotify || isReceive) << upper;
    }
    EXPECT_EQ(ToLower(1011), "room_join_r");
    EXPECT_EQ(ToComment(1011), "[応答]ルーム参加");
    EXPECT_EQ(ToLog(1011), "【WebSocket】[room_join_r][[応答]ルーム参加]");
    EXPECT_EQ(ToLog(0), "【WebSocket】[][]");
}

string Appeal(const LiveAppealDataP& appeal) {
    return fmt::format("{}:{}/{}/{}:{}:{}:{}:{}", appeal.live_appeal_id, appeal.vocal_score,
                       appeal.dance_score, appeal.style_score, appeal.stun, appeal.sp, appeal.counter_flag,
                       appeal.is_appeal_timing);
}

// Ids, keys and values as the room server writes and reads them, spelt out here rather than taken from the
// declarations that client and server share.
TEST_F(Link, CoopLiveMovesHaveTheirIdsAndKeys) {
    using P = POSITION_TYPE;
    using T = PARAM_TYPE;
    Open();
    const LiveAppealDataP normal{.vocal_score = 10, .dance_score = 20, .style_score = 30, .sp = 5};
    const LiveAppealDataP special{7, 100, 200, 300, 9, 40, 1, 1};
    const string normalJson = R"({"lai":0,"vs":10,"ds":20,"ss":30,"st":0,"sp":5,"cf":0,"iat":0})";
    const string specialJson = R"({"lai":7,"vs":100,"ds":200,"ss":300,"st":9,"sp":40,"cf":1,"iat":1})";
    const auto result = [this](auto reply) { heard.push_back(fmt::format("result {}", i32(reply.result))); };
    const std::pair<std::function<void()>, string> sends[] = {
        {[&] { send_coop_live_change_target(T::DANCE, result); }, R"(3010 {"target":2})"},
        {[&] { send_coop_live_use_appeal(normal, result); },
         R"(3020 {"live_appeal_data":)" + normalJson + "}"},
        {[&] {
             send_coop_live_update_voltage_rate({1, 2, 3}, result);
         },
         R"(3023 {"voltage_rate_data":{"vr":1,"dr":2,"sr":3}})"},
        {[&] { send_coop_live_cpu_change_target(P::LEFT_SIDE, T::DANCE, result); },
         R"(3030 {"position_type":4,"target":2})"},
        {[&] { send_coop_live_cpu_use_appeal(P::RIGHT_FRONT, special, result); },
         R"(3040 {"position_type":3,"live_appeal_data":)" + specialJson + "}"},
        {[&] { send_coop_live_rival_change_target(T::STYLE, result); }, R"(3050 {"target":3})"},
        {[&] { send_coop_live_rival_use_appeal(P::CENTER, normal, result); },
         R"(3060 {"position_type":1,"live_appeal_data":)" + normalJson + "}"},
        {[&] {
             send_coop_live_rival_update_voltage_rate({4, 0, 4294967295}, result);
         },
         R"(3063 {"voltage_rate_data":{"vr":4,"dr":0,"sr":4294967295}})"},
    };
    answer = R"({"result":9})";
    for (const auto& [send, sent] : sends) {
        heard.clear();
        send();
        ASSERT_TRUE(Hears(1)) << sent;
        const auto fields = WireFormat::DecodeForm(Packer::UnpackText(server.Frames.back()));
        ASSERT_GE(fields.size(), 2u);
        EXPECT_EQ(fields[0].Value + " " + Base64Encoder::Decode(fields[1].Value), sent);
        EXPECT_THAT(heard, ElementsAre("result 9")) << sent << ": the reply of the id after it";
    }

    heard.clear();
    recv_coop_live_change_target_notify +=
        Weak(this, [this](const WebSocket::RecvCoopLiveChangeTargetNotify& notice) {
            heard.push_back(fmt::format("target {} {}", notice.position_type, notice.target));
        });
    recv_coop_live_use_appeal_notify += Weak(this, [this](
                                                       const WebSocket::RecvCoopLiveUseAppealNotify& notice) {
        heard.push_back(fmt::format("appeal {} {}", notice.position_type, Appeal(*notice.live_appeal_data)));
    });
    recv_coop_live_rival_change_target_notify +=
        Weak(this, [this](const WebSocket::RecvCoopLiveRivalChangeTargetNotify& notice) {
            heard.push_back(fmt::format("rival target {}", notice.target));
        });
    recv_coop_live_rival_use_appeal_notify +=
        Weak(this, [this](const WebSocket::RecvCoopLiveRivalUseAppealNotify& notice) {
            heard.push_back(
                fmt::format("rival appeal {} {}", notice.position_type, Appeal(*notice.live_appeal_data)));
        });
    Push({{3012, R"({"position_type":4,"target":2})"},
          {3022, R"({"position_type":2,"live_appeal_data":)" + specialJson + "}"},
          {3052, R"({"target":3})"},
          {3062, R"({"position_type":5,"live_appeal_data":)" + normalJson + "}"}});
    ASSERT_TRUE(Hears(4));
    EXPECT_THAT(heard, ElementsAre("target LEFT_SIDE DANCE", "appeal LEFT_FRONT 7:100/200/300:9:40:1:1",
                                   "rival target STYLE", "rival appeal RIGHT_SIDE 0:10/20/30:0:5:0:0"));

    const std::pair<i32, string_view> names[] = {
        {3010, "COOP_LIVE_CHANGE_TARGET"},
        {3011, "COOP_LIVE_CHANGE_TARGET_R"},
        {3012, "COOP_LIVE_CHANGE_TARGET_NOTIFY"},
        {3020, "COOP_LIVE_USE_APPEAL"},
        {3021, "COOP_LIVE_USE_APPEAL_R"},
        {3022, "COOP_LIVE_USE_APPEAL_NOTIFY"},
        {3023, "COOP_LIVE_UPDATE_VOLTAGE_RATE"},
        {3024, "COOP_LIVE_UPDATE_VOLTAGE_RATE_R"},
        {3030, "COOP_LIVE_CPU_CHANGE_TARGET"},
        {3031, "COOP_LIVE_CPU_CHANGE_TARGET_R"},
        {3040, "COOP_LIVE_CPU_USE_APPEAL"},
        {3041, "COOP_LIVE_CPU_USE_APPEAL_R"},
        {3050, "COOP_LIVE_RIVAL_CHANGE_TARGET"},
        {3051, "COOP_LIVE_RIVAL_CHANGE_TARGET_R"},
        {3052, "COOP_LIVE_RIVAL_CHANGE_TARGET_NOTIFY"},
        {3060, "COOP_LIVE_RIVAL_USE_APPEAL"},
        {3061, "COOP_LIVE_RIVAL_USE_APPEAL_R"},
        {3062, "COOP_LIVE_RIVAL_USE_APPEAL_NOTIFY"},
        {3063, "COOP_LIVE_RIVAL_UPDATE_VOLTAGE_RATE"},
        {3064, "COOP_LIVE_RIVAL_UPDATE_VOLTAGE_RATE_R"},
    };
    for (const auto& [id, name] : names) EXPECT_EQ(Catalogue().NamesOf(id).Upper, name) << id;
}

TEST_F(Link, ConnectsPingsAndCloses) {
    EXPECT_EQ(Catalogue().All().size(), 161u);
    Open();
    // "kelm-user:kelmLocal1", the sample credential of the loopback server, in Base64.
    EXPECT_EQ(server.Requests[0].Header("Authorization"), "Basic a2VsbS11c2VyOmtlbG1Mb2NhbDE=");
    const string json =
        R"({"user_id":"9007199254740993","session_id":"","cache_music_id_list":[1,2],"cache_stage_id_list":[]})";
    EXPECT_THAT(Packer::UnpackText(server.Frames[0]),
                testing::StartsWith("rpc=100&param=" + Base64Encoder::Encode(json) + "&hash="));

    const size_t allocations = test::AllocationCount();
    Update(5);
    EXPECT_EQ(test::AllocationCount(), allocations) << "not due yet, so the pump is idle";
    Update(0.1f);
    EXPECT_FALSE(IsSending());
    EXPECT_TRUE(IsAnyAwaitingReply()) << "a ping blocks nobody, yet its answer is on its way";
    ASSERT_TRUE(Pump([] { return recv_ping_r_once.IsEmpty(); }));
    EXPECT_EQ(Packer::UnpackText(server.Frames[1]), PING_TEXT);
    EXPECT_FALSE(IsAnyAwaitingReply());

    Disconnect([&] { heard.push_back("done"); });
    EXPECT_TRUE(IsSending());
    ASSERT_TRUE(Hears(2));
    Update(10);
    EXPECT_THAT(heard, ElementsAre("done", "closed"));
    EXPECT_FALSE(IsConnect() || IsSending());
}

TEST_F(Link, ConnectingWithoutTheCacheSendsEmptyListsAndACloseOfAClosedSocketChangesNothing) {
    bool isAccepted = false;
    ConnectWithoutCacheCheck(server.HostAndPort(), [&] { isAccepted = true; });
    ASSERT_TRUE(Pump([&] { return isAccepted; }));
    EXPECT_EQ(Sent(0), R"(100 {"user_id":"9007199254740993","session_id":"","cache_music_id_list":[],)"
                       R"("cache_stage_id_list":[]})");

    server.CloseSockets();
    ASSERT_TRUE(test::PumpNetworkUntil([&] { return !heard.empty(); }, [] {}));
    bool isClosed = false;
    Disconnect([&] { isClosed = true; });
    EXPECT_TRUE(isClosed) << "nothing is open to close";
    EXPECT_TRUE(IsConnect()) << "the lost link is left to the pump";
    Update(0);
    EXPECT_FALSE(IsConnect());
    EXPECT_THAT(heard, ElementsAre("closed", "lost"));
}

// The replies' one-shot events, counted by name in the order of the catalogue.
TEST_F(Link, CountsTheHandlersOfEachReplysOneShotEvent) {
    const MessageCountMap& counts = CountTable();
    EXPECT_EQ(counts.size(), 48u);
    EXPECT_EQ(counts.begin()->first, "recv_ping_r_once");
    EXPECT_EQ(std::prev(counts.end())->first, "recv_debug_room_display_r_once");
    EXPECT_EQ(counts.at("recv_ping_r_once")(), 0);
    recv_ping_r_once += [](const WebSocket::RecvPingR&) {};
    EXPECT_EQ(counts.at("recv_ping_r_once")(), 1);
    recv_ping_r_once.Clear();
}

TEST_F(Link, GoesDownWhenTheServerFailsIt) {
    const std::pair<const char*, std::function<void()>> failures[] = {
        {"no reply",
         [&] {
             answer = "";
             send_room_leave();
             Update(5);
             EXPECT_TRUE(IsSending());
             Update(0.1f);
         }},
        {"refused ping",
         [&] {
             answer = R"({"result":9})";
             Update(5.1f);
         }},
        {"closed", [&] { server.CloseSockets(); }},
        {"cut", [&] { server.DropConnections(); }},
    };
    for (const auto& [name, fail] : failures) {
        SCOPED_TRACE(name);
        answer = R"({"result":0})";
        Open();
        heard.clear();
        fail();
        ASSERT_TRUE(Pump([] { return !IsConnect(); }));
        Update(10);
        // Time for a socket that was still closing to report it.
        const auto start = std::chrono::steady_clock::now();
        Pump([&] { return std::chrono::steady_clock::now() > start + std::chrono::milliseconds(200); });
        EXPECT_EQ(std::ranges::count(heard, "lost"), 1);
        EXPECT_EQ(std::ranges::count(heard, "closed"), 1) << "the close is told once, however the link went";
        EXPECT_EQ(std::ranges::count(heard, "broken"), 0)
            << "a socket that reports an error is no longer open";
        EXPECT_FALSE(IsSending());
    }
    EXPECT_THAT(errors, ElementsAre()) << "the listener alone hears of it";
}

TEST_F(Link, TheDummyRequestWaitsForAnotherReplyAndTimesOut) {
    Open();
    OnRecvDebug(1501, "{}");
    EXPECT_EQ(GetJsonData(1501), "{}");
    WebSocket::RecvStampR stamp;
    stamp.result = RESULT_CODE(3);
    OnRecvDebug(1501, stamp);
    EXPECT_EQ(GetJsonData(1501), "{\n  \"result\": 3\n}");
    SendDummyProtocol();
    EXPECT_THAT(WaitList(), ElementsAre(2201));
    EXPECT_TRUE(IsSending());
    ASSERT_TRUE(Pump([&] { return server.Frames.size() == 2; }));
    EXPECT_THAT(Packer::UnpackText(server.Frames[1]),
                testing::StartsWith("rpc=1500&param=eyJzdGFtcF9pZCI6MH0=&"));
    Update(4.9f);
    EXPECT_THAT(heard, ElementsAre());
    Update(0.2f);
    EXPECT_THAT(heard, ElementsAre("lost"));
    EXPECT_THAT(WaitList(), ElementsAre());
    ASSERT_TRUE(Hears(2));
    EXPECT_THAT(heard, ElementsAre("lost", "closed"));

    Open();
    EXPECT_EQ(GetJsonData(1501), "") << "each connection starts afresh";
}

// The time-outs come before the dispatch: the link is down first, and the reply is still heard.
TEST_F(Link, AReplyThatArrivesInTheFrameOfItsTimeOutIsStillRaised) {
    Open();
    answer = "";
    send_room_leave([&](const WebSocket::RecvRoomLeaveR& reply) {
        heard.push_back(fmt::format("left {}", i32(reply.result)));
    });
    ASSERT_TRUE(Receives(2));
    Update(5);
    EXPECT_TRUE(IsConnect());
    Push({{1014, R"({"result":0})"}});
    ASSERT_TRUE(test::PumpNetworkUntil([] { return !IsAwaitingReply(); }));
    Update(0.1f);
    EXPECT_THAT(heard, ElementsAre("lost", "left 0"));
    EXPECT_FALSE(IsConnect());
}

TEST_F(Link, AFailedOpeningShowsTheDialogAndNeverCallsBack) {
    const string unused = test::LoopbackListener().HostAndPort();
    for (const string& address : {string(" "), unused}) {
        Connect(address, [] { ADD_FAILURE(); });
        ASSERT_TRUE(Pump([] { return !IsConnect(); }));
    }
    EXPECT_THAT(errors, ElementsAre(Kind::LinkFailed, Kind::LinkFailed));
    EXPECT_THAT(heard, ElementsAre("lost", "lost"));
}

// The port is the second piece of the address between colons; anything after it is not read.
TEST_F(Link, ThePortIsTheSecondPieceOfTheAddress) {
    bool isAccepted = false;
    Connect(server.HostAndPort() + ":7", [&] { isAccepted = true; });
    ASSERT_TRUE(Pump([&] { return isAccepted; }));
    EXPECT_THAT(errors, ElementsAre());
}

// Only requests time out on the game's clock: an opening waits for the socket to report how it went.
TEST_F(Link, AnOpeningWaitsForTheSocketWhateverTheGamesClock) {
    // A port that takes the connection and never answers the upgrade.
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(listen(silent, 1), 0);
    getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length);
    Connect(fmt::format("127.0.0.1:{}", ntohs(address.sin_port)), [] { ADD_FAILURE(); });
    const auto start = std::chrono::steady_clock::now();
    Pump([&] { return std::chrono::steady_clock::now() > start + std::chrono::milliseconds(200); });
    Update(60);
    Update(60);
    EXPECT_TRUE(IsConnect() && IsSending());
    EXPECT_THAT(errors, ElementsAre());
    Disconnect([&] { heard.push_back("not open"); });
    EXPECT_THAT(heard, ElementsAre("not open"));
    EXPECT_TRUE(IsConnect() && IsSending()) << "a socket that is not open has nothing to close";
    close(silent);
}

TEST_F(Link, AConnectionAskedForWhileTheLastOneClosesOpensOnceItHasClosed) {
    Open();
    int closes = 0;
    bool isAccepted = false;
    Disconnect([&] { ++closes; });
    EXPECT_EQ(closes, 0);
    // The socket is no longer open: a second close has nothing to wait for.
    Disconnect([&] { ++closes; });
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(IsConnect());
    Connect(server.HostAndPort(), [&] { isAccepted = true; });
    ASSERT_TRUE(Pump([&] { return isAccepted; }));
    EXPECT_EQ(closes, 2);
    EXPECT_TRUE(IsConnect());
    EXPECT_FALSE(IsSending());
}

TEST_F(Link, ALinkLostAfterItOpenedIsToldToItsListenerAlone) {
    // The socket opens, but the server never accepts the player.
    answer = "";
    Connect(server.HostAndPort(), [] { ADD_FAILURE(); });
    ASSERT_TRUE(Receives(1));
    Update(5.1f);
    EXPECT_FALSE(IsConnect() || IsSending());
    EXPECT_THAT(heard, ElementsAre("lost")) << "the close is told when the socket reports it";
    ASSERT_TRUE(Hears(2));
    EXPECT_THAT(heard, ElementsAre("lost", "closed"));

    // A request that nobody but its sender waits on.
    answer = R"({"result":0})";
    Open();
    mOnDisconnect = {};
    answer = "";
    send_room_leave([] { ADD_FAILURE(); });
    Update(5.1f);
    EXPECT_FALSE(IsConnect() || IsSending());
    EXPECT_THAT(errors, ElementsAre());
}

TEST_F(Link, TheServerRefusingThePlayerShowsItsErrorAndHoldsTheLinkBusy) {
    answer = R"({"result":9})";
    Connect(server.HostAndPort(), [] { ADD_FAILURE(); });
    ASSERT_TRUE(Pump([&] { return !errors.empty(); }));
    Update(0);
    EXPECT_THAT(errors, ElementsAre(Kind::General));
    EXPECT_TRUE(IsConnect() && IsSending()) << "until the link is cleared";
    Clear();
    EXPECT_FALSE(IsConnect() || IsSending());
}

TEST_F(Link, ASecondConnectionAskedForWhileTheFirstOpensIsAnsweredWhenTheSocketOpens) {
    Connect(server.HostAndPort(), [&] { heard.push_back("first accepted"); });
    Connect(server.HostAndPort(), [&] { heard.push_back("second"); });
    ASSERT_TRUE(Hears(2));
    EXPECT_THAT(heard, ElementsAre("second", "first accepted"));
    EXPECT_EQ(server.Requests.size(), 1u) << "one socket";

    // Once the socket is open, a connection asked for during the handshake is answered at once.
    Clear();
    heard.clear();
    answer.clear();
    const size_t frames = server.Frames.size();
    Connect(server.HostAndPort(), [&] { heard.push_back("handshake done"); });
    ASSERT_TRUE(Pump([&] { return server.Frames.size() > frames; })) << "CONNECT sent";
    ASSERT_EQ(ReadyState(), WebSocketState::OPEN);
    Connect(server.HostAndPort(), [&] { heard.push_back("at once"); });
    EXPECT_THAT(heard, ElementsAre("at once"));
    Push({{101, R"({"result":0})"}});
    ASSERT_TRUE(Hears(2));
    EXPECT_THAT(heard, ElementsAre("at once", "handshake done"));
}

TEST_F(Link, AClosePutDuringTheHandshakeLeavesTheLinkIdle) {
    answer = "";
    Connect(server.HostAndPort(), [] { ADD_FAILURE(); });
    ASSERT_TRUE(Receives(1));
    int closes = 0;
    Disconnect([&] { ++closes; });
    ASSERT_TRUE(Pump([&] { return closes > 0; }));
    Update(10);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(IsConnect() || IsSending()) << "the buttons take taps again";
    EXPECT_THAT(heard, ElementsAre("closed"));
}

// A connection asked for while the last one closes waits for that close; should the link be lost first, the
// listener hears of it once, and the connection asked for then opens.
TEST_F(Link, AConnectionWaitingForACloseOpensAfterTheLinkIsLost) {
    Open();
    heard.clear();
    answer = "";
    send_room_leave_async();
    Disconnect();
    Connect(server.HostAndPort(), [&] { heard.push_back("accepted"); });
    Update(TIME_OUT + 0.1f);
    EXPECT_THAT(heard, ElementsAre("lost"));
    answer = R"({"result":0})";
    ASSERT_TRUE(Pump([&] { return std::ranges::count(heard, "accepted") > 0; }));
    Update(0);
    EXPECT_THAT(heard, ElementsAre("lost", "accepted"));
    EXPECT_TRUE(IsConnect());
    EXPECT_FALSE(IsSending());
}

// The lost-link check passes over a close alone: a socket that fails while it closes is a lost link.
TEST_F(Link, ASocketThatFailsWhileItClosesIsALostLink) {
    Open();
    heard.clear();
    Disconnect([&] { heard.push_back("disconnected"); });
    OnError("gone");
    EXPECT_THAT(heard, ElementsAre()) << "a socket that is closing is not open";
    Update(0);
    EXPECT_THAT(heard, ElementsAre("lost", "disconnected"));
    EXPECT_FALSE(IsConnect() || IsSending());
}

// A close under way never finishes on a link that is lost meanwhile; whoever waits for it still hears.
TEST_F(Link, ACloseWaitedForWhenTheLinkIsLostStillCallsBack) {
    const std::pair<const char*, std::function<void(Action<>)>> waiters[] = {
        {"before", [](Action<> onClose) { Disconnect(std::move(onClose)); }},
        {"the listener",
         [this](Action<> onClose) {
             mOnDisconnect = [this, onClose] {
                 heard.push_back("lost");
                 Disconnect(onClose);
             };
         }},
    };
    for (const auto& [who, wait] : waiters) {
        SCOPED_TRACE(who);
        answer = R"({"result":0})";
        Open();
        heard.clear();
        answer = "";
        send_room_leave();
        int closes = 0;
        wait([&] { ++closes; });
        Update(5.1f);
        EXPECT_EQ(closes, 1);
        EXPECT_FALSE(IsConnect() || IsSending());
        Pump([&] { return std::ranges::count(heard, "closed") > 0; });
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(std::ranges::count(heard, "lost"), 1);
        mOnDisconnect = [this] { heard.push_back("lost"); };
    }
}

// The builder takes the blocking flag before the callback; only a blocking request holds the link busy.
TEST_F(Link, TheBuilderTakesTheBlockingFlagBeforeTheCallback) {
    Open();
    answer = "";
    int completed = 0;
    send_ping_impl(false, [&completed](const WebSocket::RecvPingR&) { ++completed; });
    EXPECT_FALSE(IsSending());
    send_ping_impl(true, [&completed](const WebSocket::RecvPingR&) { ++completed; });
    EXPECT_TRUE(IsSending());
    Push({{21, R"({"result":0,"server_utc":""})"}});
    ASSERT_TRUE(Pump([&completed] { return completed == 2; }));
    EXPECT_FALSE(IsSending());
}

// A request's id heard from the server is no message the client receives: it answers nobody.
TEST_F(Link, ARequestIdHeardFromTheServerIsIgnored) {
    Open();
    answer = "";
    bool isAnswered = false;
    send_ping([&isAnswered](const WebSocket::RecvPingR&) { isAnswered = true; });
    recv_player_update_level_r += Weak(
        this, [this](const RecvPlayerUpdateLevelR& push) { heard.push_back(std::to_string(push.level)); });
    PushPayload("20;e30=#4000;" + Base64Encoder::Encode(R"({"level":2})"));
    ASSERT_TRUE(Hears(1));
    EXPECT_FALSE(isAnswered);
    EXPECT_TRUE(IsSending()) << "the ping still waits for its reply";
    recv_ping_r_once.Clear();
}

TEST_F(Link, OfflineTheLinkAnswersAtOnceAndSendsNothing) {
    const SERVER_TYPE online = ConfigManager::ServerType();
    ConfigManager::SetServerType(SERVER_TYPE::OFF_LINE);
    Connect(server.HostAndPort(), [&] { heard.push_back("connected"); });
    send_ping([&](const WebSocket::RecvPingR& reply) {
        heard.push_back(fmt::format("ping {} '{}'", i32(reply.result), reply.server_utc));
    });
    Disconnect([&] { heard.push_back("disconnected"); });
    EXPECT_THAT(heard, ElementsAre("connected", "ping 0 ''", "disconnected"));
    EXPECT_FALSE(IsNotConnect());
    ConfigManager::SetServerType(online);
    EXPECT_TRUE(server.Requests.empty());
}

// Offline there is no room: each request of a co-op live is answered at once, and nothing else arrives after
// it, neither the start after the load report nor the end after the end report.
TEST_F(Link, OfflineTheCoopLiveRequestsAnswerAtOnceAndNoRoomSpeaks) {
    const SERVER_TYPE online = ConfigManager::ServerType();
    ConfigManager::SetServerType(SERVER_TYPE::OFF_LINE);
    recv_coop_live_load_complete_notify +=
        Weak(this, [this](const WebSocket::RecvCoopLiveLoadCompleteNotify&) { heard.push_back("started"); });
    recv_coop_live_end_notify +=
        Weak(this, [this](const WebSocket::RecvCoopLiveEndNotify&) { heard.push_back("ended"); });
    const auto result = [this](auto reply) { heard.push_back(fmt::format("result {}", i32(reply.result))); };
    send_coop_live_load_complete_async(result);
    send_coop_live_end(string(4100, 'x'), result);
    send_coop_live_result(
        [&](const auto& reply) { heard.push_back(fmt::format("success {}", i32(reply.result))); },
        [&](RESULT_CODE code) { heard.push_back(fmt::format("error {}", i32(code))); });
    send_coop_live_exit(result);
    EXPECT_THAT(heard, ElementsAre("result 0", "result 0", "success 0", "result 0"));
    Update(0.1f);
    Update(0.1f);
    EXPECT_EQ(heard.size(), 4u) << "no notify follows";
    EXPECT_TRUE(recv_coop_live_load_complete_r_once.IsEmpty());
    EXPECT_TRUE(recv_coop_live_end_r_once.IsEmpty());
    ConfigManager::SetServerType(online);
    EXPECT_TRUE(server.Requests.empty());
    recv_coop_live_load_complete_notify.Remove(this);
    recv_coop_live_end_notify.Remove(this);
}
// A socket that is there but closed is no offline link: a request sends nothing and is not told of a
// success. It waits for its reply, with no time-out, until the next connection drops it.
TEST_F(Link, ARequestAfterTheLinkHasClosedSendsNothingAndWaitsUntilTheNextConnection) {
    Open();
    Disconnect([&] { heard.push_back("done"); });
    ASSERT_TRUE(Hears(2));
    const size_t frames = server.Frames.size();
    send_debug_room_display([&](const WebSocket::RecvDebugRoomDisplayR& reply) {
        heard.push_back(fmt::format("display {}", i32(reply.result)));
    });
    Update(10);
    EXPECT_THAT(heard, ElementsAre("done", "closed"));
    EXPECT_EQ(server.Frames.size(), frames);
    EXPECT_FALSE(recv_debug_room_display_r_once.IsEmpty()) << "the completion waits for a reply";

    Open();
    EXPECT_TRUE(recv_debug_room_display_r_once.IsEmpty()) << "a new connection drops what waited";
    EXPECT_THAT(heard, testing::Not(testing::Contains(testing::HasSubstr("display"))));
}

TEST_F(Link, RepliesAnswerEveryoneWaitingAndItemsAreRaisedOnceInOrder) {
    Open();
    answer = "";
    send_stamp(3, [&] { heard.push_back("a"); });
    send_stamp(3, [&] { heard.push_back("b"); });
    EXPECT_THAT(WaitList(), ElementsAre(1501, 1501));
    Push({{1501, R"({"result":0})"}});
    ASSERT_TRUE(Hears(2));
    EXPECT_THAT(heard, ElementsAre("a", "b")) << "one reply answers both";
    EXPECT_THAT(WaitList(), ElementsAre(1501));
    Push({{1501, R"({"result":0})"}});
    ASSERT_TRUE(Pump([] { return WaitList().empty(); }));
    EXPECT_THAT(heard, ElementsAre("a", "b"));

    heard.clear();
    recv_player_update_level_r += Weak(this, [this](const RecvPlayerUpdateLevelR& push) {
        heard.push_back(fmt::format("level {}", push.level));
    });
    recv_player_update_exp_r += Weak(
        this, [this](const RecvPlayerUpdateExpR& push) { heard.push_back(fmt::format("exp {}", push.exp)); });
    // A one-time listener that listens again for the next message only.
    std::function<void(const RecvPlayerUpdateLevelR&)> again = [&](const RecvPlayerUpdateLevelR&) {
        heard.push_back("once");
        recv_player_update_level_r_once += again;
    };
    recv_player_update_level_r_once += again;
    PushPayload("#4000;" + Base64Encoder::Encode(R"({"level":7})") + "##4001;" +
                Base64Encoder::Encode(R"({"exp":340})") + "#");
    ASSERT_TRUE(Hears(3));
    Update(0);
    EXPECT_THAT(heard, ElementsAre("level 7", "once", "exp 340"));
    recv_player_update_level_r_once.Clear();
}

TEST_F(Link, BadFramesAreReportedAndNothingIsRaisedTwice) {
    Open();
    test::LogCapture log;
    recv_player_update_level_r += Weak(this, [this](const RecvPlayerUpdateLevelR& push) {
        heard.push_back(std::to_string(push.level));
        if (push.level == 2) Throw(ErrorKind::Index, "broken");
    });

    server.SendFrame(ToBytes("not packed"));
    server.SendFrame(Packer::PackText("4000;e30="));
    server.SendFrame(ToBytes(WireFormat::Sign("4000;e30=", "another key")), true);
    // The signature is compared as the lower-case text it is written in.
    string shouted = WireFormat::Sign("4000;e30=", Packer::GetHashKey());
    std::ranges::transform(shouted, shouted.begin(), [](char c) { return std::toupper(c); });
    server.SendFrame(Packer::PackText(shouted.replace(0, 9, "4000;e30=")));
    Push({{4000, R"({"level":1})"},
          {1015, R"({"user_id":"x"})"},
          {4000, R"({"level":2})"},
          {4008, "{}"},
          {4000, R"({"level":5})"}});
    Push({{4000, R"({"level":3})"}});
    PushPayload("4000;" + Base64Encoder::Encode(R"({"level":4})") + ";more");
    // An item that cannot be read ends the frame's pump; what follows it is dispatched in the next frame. A
    // handler that throws is logged by the event and stops nothing.
    ASSERT_TRUE(Hears(1));
    EXPECT_THAT(heard, ElementsAre("1"));
    ASSERT_TRUE(Hears(5));
    Update(0);

    EXPECT_THAT(heard, ElementsAre("1", "2", "5", "3", "4"));
    EXPECT_THAT(errors,
                ElementsAre(Kind::LinkTampered, Kind::LinkTampered, Kind::LinkTampered, Kind::LinkTampered));
    EXPECT_EQ(log.errors.size(), 2u);
    EXPECT_TRUE(IsConnect());
}

// Sent raw: a room server may leave a key out. A member of the message itself that is missing or null keeps
// its default, a list or a record too; within a payload record a missing list or nested record refuses the
// item, and so does a 64-bit number missing at any depth.
TEST_F(Link, AMessageKeepsItsOwnDefaultsButNotThoseOfItsRecordsOrIds) {
    Open();
    test::LogCapture log;
    recv_room_join_notify += Weak(this, [this](const WebSocket::RecvRoomJoinNotify& notify) {
        heard.push_back(fmt::format("join {}", notify.user_list.size()));
    });
    recv_room_join_r += Weak(this, [this](const WebSocket::RecvRoomJoinR& reply) {
        heard.push_back(fmt::format("room {} {}", reply.room_data.room_id, reply.room_data.user_list.size()));
    });
    recv_battle_room_join_notify += Weak(this, [this](const WebSocket::RecvBattleRoomJoinNotify& notify) {
        heard.push_back(fmt::format("battle join {} '{}'", notify.user_data.player_summary_data->user_id,
                                    notify.user_data.player_summary_data->name));
    });
    recv_room_leave_notify +=
        Weak(this, [this](const WebSocket::RecvRoomLeaveNotify&) { heard.push_back("leave"); });
    recv_room_break_notify +=
        Weak(this, [this](const WebSocket::RecvRoomBreakNotify&) { heard.push_back("break"); });
    recv_coop_live_end_notify +=
        Weak(this, [this](const WebSocket::RecvCoopLiveEndNotify&) { heard.push_back("end"); });
    recv_battle_live_end_notify +=
        Weak(this, [this](const WebSocket::RecvBattleLiveEndNotify&) { heard.push_back("battle end"); });
    recv_room_main_card_change_notify +=
        Weak(this, [this](const WebSocket::RecvRoomMainCardChangeNotify& notify) {
            heard.push_back(fmt::format("card {} {}", notify.user_id, notify.card_data->card_id));
        });
    recv_coop_live_result_info_r += Weak(this, [this](const WebSocket::RecvCoopLiveResultInfoR& info) {
        heard.push_back(fmt::format("result {} {} {} {}", info.exp, info.star_data->vocal_star,
                                    info.item_list.size(), info.card_list.size()));
    });
    recv_coop_live_load_complete_notify +=
        Weak(this, [this](const WebSocket::RecvCoopLiveLoadCompleteNotify& notify) {
            heard.push_back(fmt::format("loaded {} {}", notify.host_user_id, notify.user_id_list.size()));
        });
    recv_battle_live_load_complete_notify +=
        Weak(this, [this](const WebSocket::RecvBattleLiveLoadCompleteNotify& notify) {
            heard.push_back(fmt::format("battle loaded {}", notify.host_user_id));
        });

    struct Case {
        int id;
        string json;
        bool isRaised;
    };
    const string settings = JsonManager::ToJson(RoomSettingDataP{});
    CardDataP card;
    card.card_id = 5;
    const string cardJson = JsonManager::ToJson(card);
    const List<Case> cases{
        {1012, "{}", true},
        {1012, R"({"user_list":null})", true},
        {1012, R"({"user_list":[]})", true},
        {1011, R"({"result":0})", true},
        {1011, R"({"result":0,"room_data":{"ri":4,"rsd":)" + settings + R"(,"ul":[],"e":9}})", true},
        {1011, R"({"result":0,"room_data":{"ri":4,"rsd":)" + settings + R"(,"e":9}})", false},
        {1011, R"({"result":0,"room_data":{"ri":4,"ul":[],"e":9}})", false},
        {1015, "{}", false},
        {2050, "{}", true},
        {1016, R"({"whatever":1})", true},
        {3082, R"({"x":1})", true},
        {2332, R"({"extra":1})", true},
        {1052, R"({"user_id":"7","card_data":null})", true},
        {1052, R"({"user_id":"8","card_data":{"cu":"3"}})", false},
        {1052, R"({"user_id":"8","card_data":)" + cardJson + "}", true},
        {3102, R"({"exp":1,"coin":2,"card_exp":3,"dear":4,"fan_number":5})", true},
        {3102, R"({"exp":6,"star_data":{"v":7},"item_list":[],"card_list":[]})", true},
        {3102, R"({"exp":7,"star_data":{"v":7},"item_list":null,"card_list":[]})", true},
        {3102, R"({"exp":8,"star_data":{},"item_list":[],"card_list":[{"n":1}]})", false},
        {3102, R"({"exp":9,"star_data":{},"item_list":[],"card_list":[{"c":)" + cardJson + R"(,"n":1}]})",
         true},
        {3005, R"({"host_user_id":"5"})", true},
        {3005, R"({"host_user_id":"5","user_id_list":["5"]})", true},
        {3005, R"({"user_id_list":["5"]})", false},
        {2302, R"({"host_user_id":"5","user_id_list":["x"]})", false},
        {2302, R"({"host_user_id":"6","user_id_list":[]})", true},
    };
    string payload;
    size_t refused = 0;
    for (const Case& item : cases) {
        payload += fmt::format("{};{}#", item.id, Base64Encoder::Encode(item.json));
        refused += !item.isRaised;
    }
    PushPayload(payload);
    ASSERT_TRUE(Hears(cases.size() - refused));
    Update(0);

    EXPECT_THAT(heard, ElementsAre("join 0", "join 0", "join 0", "room 0 0", "room 4 0", "battle join 0 ''",
                                   "break", "end", "battle end", "card 7 0", "card 8 5", "result 1 0 0 0",
                                   "result 6 7 0 0", "result 7 7 0 0", "result 9 0 0 1", "loaded 5 0",
                                   "loaded 5 1", "battle loaded 6"));
    ASSERT_EQ(log.errors.size(), refused);
    EXPECT_NE(log.errors[0].find("$.room_data.ul"), string::npos) << log.errors[0];
    EXPECT_TRUE(IsConnect());
}

// The cards and items a push brings are known by their 64-bit ids: a push with one missing or unreadable is
// not applied at all, and nor is a card that leaves out a record of its own.
TEST_F(Link, APushWithACardOrItemWithoutItsIdIsRefused) {
    Open();
    test::LogCapture log;
    recv_card_insert_r += Weak(this, [this](const WebSocket::RecvCardInsertR& push) {
        heard.push_back(fmt::format("cards {} {}", push.card_list.size(), push.card_list.back().card_uniqid));
    });
    recv_card_update_param_r +=
        Weak(this, [this](const WebSocket::RecvCardUpdateParamR&) { heard.push_back("card params"); });
    recv_item_insert_r += Weak(this, [this](const WebSocket::RecvItemInsertR&) { heard.push_back("items"); });
    recv_item_update_amount_r +=
        Weak(this, [this](const WebSocket::RecvItemUpdateAmountR&) { heard.push_back("item amounts"); });

    // A card with every record of its own, as the server writes one.
    CardDataP card;
    card.card_uniqid = UINT64_MAX;
    const string whole = R"({"card_list":[)" + JsonManager::ToJson(card) + "]}";
    string payload;
    for (const auto& [id, json] :
         List<std::pair<int, string>>{{4200, R"({"card_list":[{"cu":"9"},{"ca":1}]})"},
                                      {4200, R"({"card_list":[{"cu":"x"}]})"},
                                      {4201, R"({"card_list":[{"l":2}]})"},
                                      {4400, R"({"item_list":[{"ii":3}]})"},
                                      {4401, R"({"item_list":[{"a":1}]})"},
                                      {4200, R"({"card_list":[{"cu":"18446744073709551615"}]})"},
                                      {4200, whole}})
        payload += fmt::format("{};{}#", id, Base64Encoder::Encode(json));
    PushPayload(payload);
    ASSERT_TRUE(Hears(1));
    Update(0);

    EXPECT_THAT(heard, ElementsAre("cards 1 18446744073709551615"));
    EXPECT_EQ(log.errors.size(), 6u);
}

} // namespace
} // namespace kelm
