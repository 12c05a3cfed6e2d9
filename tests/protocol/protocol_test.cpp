#include "core/codecs.h"
#include "core/kelm_utils.h"
#include "core/packer.h"
#include "core/settings/config_manager.h"
#include "net/message_catalogue.h"
#include "net/wire_format.h"
#include "net/www_network_game_engine.h"
#include "platform/net/network.h"
#include "protocol/messages/debug.h"
#include "protocol/messages/event.h"
#include "protocol/messages/player.h"
#include "protocol/messages/quest.h"
#include "protocol/messages/system.h"
#include "support/allocations.h"
#include "support/api_server.h"

#include <gmock/gmock.h>

#include <span>

namespace kelm {
namespace {

using test::Answer;
using test::FieldOf;
using test::ReceivedRequest;
using test::Reply;
using testing::ElementsAre;

class Client : public testing::Test, public Object {
protected:
    Client() {
        server.OnRequest = [](const ReceivedRequest& request) { return Answer(request); };
        Protocol::Init(server.Url());
        Protocol::RetryAsked += Weak(this, [this](i32 rpc, const string& error, const Action<>& action) {
            retried = {rpc, error};
            retry = action;
        });
    }
    ~Client() override {
        Protocol::Cancel();
        Protocol::SetSources({});
        Protocol::SetTimeout(60);
    }

    static bool Pump(const std::function<bool()>& isDone) {
        return test::PumpNetworkUntil(isDone, [] { Protocol::Update(0); });
    }
    static bool Settle() {
        return Pump([] { return !Protocol::IsSending(); });
    }

    List<string> Sent(string_view field) const {
        List<string> values;
        for (const ReceivedRequest& request : server.Requests) values.push_back(FieldOf(request, field));
        return values;
    }

    /// A request as the server reads it ("ID JSON"), the items that come before its reply, the reply, and
    /// what the sender's callback wrote into `read`.
    struct Exchange {
        std::function<void()> send;
        string sent;
        List<WireFormat::Item> before;
        string reply;
        string heard;
    };
    void Play(std::span<const Exchange> exchanges, string& read) {
        for (const Exchange& c : exchanges) {
            SCOPED_TRACE(c.sent);
            read.clear();
            server.Requests.clear();
            server.OnRequest = [&](const ReceivedRequest& request) {
                return Answer(request, c.reply, "1", c.before);
            };
            c.send();
            ASSERT_TRUE(Settle());
            ASSERT_EQ(server.Requests.size(), 1u);
            EXPECT_EQ(FieldOf(server.Requests[0], "rpc") + " " +
                          Base64Encoder::Decode(FieldOf(server.Requests[0], "param")),
                      c.sent);
            EXPECT_EQ(read, c.heard);
        }
    }

    test::LoopbackListener server;
    Action<> retry;
    std::pair<i32, string> retried; ///< What the retry dialog was asked with.
    int completed = 0;
    const Action<> count = [this] { ++completed; };
};

// The hash and the reply were made with the openssl and gzip programs, under the keys of config/local.json.
TEST_F(Client, TalksToAnIndependentPeer) {
    const Bytes reply = Base64Encoder::DecodeBytes(
        "Y6z3DhM5noFv/umv2Lmi5vIMoZyjIdPEMTlKCJYvAD06MnGC5glBR42FvFrCyHIYPOx1HEwgbNlP3MLt"
        "s/O8yH9bL2airWlvuZY/BChhHwWNk/R7idFMyJPkD+jZ62K9nIty4APL92FxxupfSS9fFb7pufgWNFq+"
        "UIic/tf4+51EYiKHrdnNt8iwZUTF6GglC/sbnKOeHqXWZM8Be44trA==");
    server.OnRequest = [&](const ReceivedRequest&) {
        return Reply{200, reply, {{"set-cookie", "connect.sid=s%3Aabc.mac; Path=/; HttpOnly"}}};
    };
    Protocol::SetSources({.ResourceVersion = [] { return string("1.2 b"); }});

    const auto stamina = Protocol::Collect(Protocol::recv_player_update_stamina_r_once);
    string seen;
    Protocol::send_login(
        {.uuid = "?\?>~", .device_type = 2, .terminal_id = "t"}, [&](const RecvLoginR& login) {
            seen = fmt::format("{} {} {}", login.contact_code, stamina->stamina, Protocol::IsSending());
        });
    ASSERT_TRUE(Settle());

    EXPECT_EQ(seen, "ABC123 50 true");
    const ReceivedRequest& request = server.Requests[0];
    EXPECT_EQ(Packer::UnpackText(request.Body),
              "act=1&rpc=110&req=0&seq=1&param="
              "eyJhdXRoIjp7InUiOiI%2fPz5%2bIiwiZCI6MiwiaWR0IjoiIiwiYXJpIjoiIiwiZnJpIjoiIiwidGkiOiJ0In19"
              "&rver=1.2+b&hash=e90970bd8fb624f0ee7e6a4a4d67c826b5dbbda974a23885053b2efc1a01a051");
    EXPECT_EQ(request.Method, "POST");
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
    EXPECT_EQ(request.Header("Cookie"), "1");
    EXPECT_EQ(request.Header("Authorization"), "Basic a2VsbS11c2VyOmtlbG1Mb2NhbDE=");
    EXPECT_EQ(Protocol::SessionId(), "connect.sid=s%3Aabc.mac");
    EXPECT_EQ(Protocol::WebSocketSessionId(), "abc");
}

/// Each element of a list as `describe` gives it, in the list's order.
template <class T, class F>
string Listed(const List<T>& list, F describe) {
    return fmt::format("[{}]", fmt::join(Select(list, describe), " "));
}
string Cards(const List<CardDataP>& cards) {
    return Listed(cards, [](const CardDataP& card) {
        return fmt::format("{}/{}/{}", card.card_uniqid, card.card_id, card.level);
    });
}
string Items(const List<RewardItemDataP>& items) {
    return Listed(
        items, [](const RewardItemDataP& item) { return fmt::format("{}x{}", item.item_id, item.amount); });
}
string Currencies(const List<CurrencyDataP>& currencies) {
    return Listed(currencies, [](const CurrencyDataP& currency) {
        return fmt::format("{}:{}", currency.currency_type, currency.amount);
    });
}
string Ranks(const List<RankingDataP>& rows) {
    return Listed(rows, [](const RankingDataP& row) {
        const UserSummaryDataP& user = *row.user_summary_data;
        return fmt::format("{}:{}/{}/{}/{}:{}", row.rank, user.player_summary_data.user_id,
                           user.player_summary_data.name, user.card_data.card_id, user.last_play_time,
                           row.point);
    });
}

// Ids, keys and values as the server writes and reads them, spelt out here rather than taken from the
// declarations that client and server share.
TEST_F(Client, SimulationAndEventMessagesHaveTheirIdsAndKeys) {
    string read;
    const Exchange cases[] = {
        {[&] {
             Protocol::send_gacha_simulate(5, 10, [&](const RecvGachaSimulateR& r) {
                 read = fmt::format("{} {} {} {} {}", i32(r.result), Cards(r.sr_decision_card_list),
                                    Cards(r.card_list), Items(r.item_list), Currencies(r.currency_list));
             });
         },
         R"(99950 {"gacha_id":5,"simulate_count":10})",
         {},
         R"({"result":0,"sr_decision_card_list":[{"cu":"4294967296","ca":7,"l":1}],)"
         R"("card_list":[{"cu":"2","ca":8,"l":3},{"cu":"1","ca":9,"l":2}],"item_list":[{"i":101,"a":3}],)"
         R"("currency_list":[{"c":3,"a":50}]})",
         "0 [4294967296/7/1] [2/8/3 1/9/2] [101x3] [BILLING:50]"},
        {[&] {
             Protocol::send_gacha_simulate(
                 5, 1, [&] { read = "success"; },
                 [&](RESULT_CODE code) { read = fmt::format("error {}", i32(code)); });
         },
         R"(99950 {"gacha_id":5,"simulate_count":1})",
         {},
         R"({"result":107,"sr_decision_card_list":[],"card_list":[],"item_list":[],"currency_list":[]})",
         "error 107"},
        {[&] {
             Protocol::send_expedition_drop_simulate(3, 2, 4, [&](const RecvExpeditionDropSimulateR& r) {
                 read = fmt::format("{} {} {} {}", i32(r.result), Cards(r.card_list), Items(r.item_list),
                                    Currencies(r.currency_list));
             });
         },
         R"(99952 {"expedition_id":3,"success_type":2,"simulate_count":4})",
         {},
         R"({"result":0,"card_list":[],"item_list":[{"i":5,"a":1},{"i":4,"a":2}],"currency_list":[{"c":1,"a":200}]})",
         "0 [] [5x1 4x2] [FREE:200]"},
        {[&] {
             Protocol::send_quest_drop_simulate(100101000, 1, 100, [&](const RecvQuestDropSimulateR& r) {
                 read = fmt::format("{} {} {} {} {}", i32(r.result), r.card_empty_num, r.item_empty_num,
                                    Cards(r.card_list), Items(r.item_list));
             });
         },
         R"(99954 {"quest_id":100101000,"rare_table_flag":1,"simulate_count":100})",
         {},
         R"({"result":0,"card_empty_num":7,"item_empty_num":2,"card_list":[{"cu":"3","ca":1,"l":1}],"item_list":[]})",
         "0 7 2 [3/1/1] []"},
        {[&] {
             Protocol::send_quest_live_drop_simulate(12, 3, [&](const RecvQuestLiveDropSimulateR& r) {
                 read = fmt::format("{} {} {} {} {}", i32(r.result), r.card_empty_num, r.item_empty_num,
                                    Cards(r.card_list), Items(r.item_list));
             });
         },
         R"(99956 {"live_id":12,"simulate_count":3})",
         {},
         R"({"result":0,"card_empty_num":1,"item_empty_num":0,"card_list":[],"item_list":[{"i":9,"a":255}]})",
         "0 1 0 [] [9x255]"},
        {[&] {
             Protocol::send_coop_live_drop_simulate(2, 5, [&](const RecvCoopLiveDropSimulateR& r) {
                 read = fmt::format("{} {} {} {}", i32(r.result), Cards(r.card_list), Items(r.item_list),
                                    Currencies(r.currency_list));
             });
         },
         R"(99958 {"live_id":2,"simulate_count":5})",
         {},
         R"({"result":0,"card_list":[],"item_list":[],"currency_list":[{"c":2,"a":30},{"c":4,"a":1}]})",
         "0 [] [] [FRIEND:30 BATTLE_MEDAL:1]"},
        {[&] {
             const auto events = Protocol::Collect(Protocol::recv_event_get_list_info_r_once);
             const auto points = Protocol::Collect(Protocol::recv_event_update_point_r_once);
             Protocol::send_event_get_list([&, events, points] {
                 for (const EventDataP& event : events->event_list)
                     read += fmt::format("{} {} {} {} {} {} {} {} {} {}; ", event.event_id, event.event_name,
                                         event.event_type, event.event_ranking_flag, event.event_status,
                                         event.sprite_name, event.begin_time, event.end_time,
                                         event.calc_begin_time, event.calc_end_time);
                 read += fmt::format("{} +{}", points->point, points->add_point);
             });
         },
         "22000 {}",
         {{22002, R"({"event_list":[{"e":4,"evn":"Spring","evt":3,"erf":1,"es":1,"sn":"spring",)"
                  R"("bt":100,"et":200,"cbt":200,"cet":300},{"e":2,"evn":"Old","evt":1,"es":4}]})"},
          {22010, R"({"point":"4294967301","add_point":5})"}},
         R"({"result":0})",
         "4 Spring COOP_LIVE 1 RUNNING spring 100 200 200 300; 2 Old QUEST 0 END  0 0 0 0; 4294967301 +5"},
        {[&] {
             Protocol::send_event_ranking_get_self_near(
                 4, [&](const RecvEventRankingGetSelfNearR& r) { read = Ranks(r.ranking_list); });
         },
         R"(22100 {"event_id":4})",
         {},
         R"({"result":0,"ranking_list":[{"r":3,"u":{"p":{"u":"9","n":"Mio"},"c":{"cu":"1","ca":2},"t":77},)"
         R"("p":"5000000000"}]})",
         "[3:9/Mio/2/77:5000000000]"},
        {[&] {
             Protocol::send_event_ranking_get_range(
                 4, 101, [&](const RecvEventRankingGetRangeR& r) { read = Ranks(r.ranking_list); });
         },
         R"(22110 {"event_id":4,"rank_start":101})",
         {},
         R"({"result":0,"ranking_list":[{"r":102,"u":{"p":{"u":"8","n":"B"}},"p":"7"},)"
         R"({"r":101,"u":{"p":{"u":"7","n":"A"}},"p":"9"}]})",
         "[102:8/B/0/0:7 101:7/A/0/0:9]"},
    };
    Play(cases, read);

    const std::pair<i32, string_view> names[] = {
        {99950, "GACHA_SIMULATE"},
        {99951, "GACHA_SIMULATE_R"},
        {99952, "EXPEDITION_DROP_SIMULATE"},
        {99953, "EXPEDITION_DROP_SIMULATE_R"},
        {99954, "QUEST_DROP_SIMULATE"},
        {99955, "QUEST_DROP_SIMULATE_R"},
        {99956, "QUEST_LIVE_DROP_SIMULATE"},
        {99957, "QUEST_LIVE_DROP_SIMULATE_R"},
        {99958, "COOP_LIVE_DROP_SIMULATE"},
        {99959, "COOP_LIVE_DROP_SIMULATE_R"},
        {22000, "EVENT_GET_LIST"},
        {22001, "EVENT_GET_LIST_R"},
        {22002, "EVENT_GET_LIST_INFO_R"},
        {22010, "EVENT_UPDATE_POINT_R"},
        {22100, "EVENT_RANKING_GET_SELF_NEAR"},
        {22101, "EVENT_RANKING_GET_SELF_NEAR_R"},
        {22110, "EVENT_RANKING_GET_RANGE"},
        {22111, "EVENT_RANKING_GET_RANGE_R"},
    };
    for (const auto& [id, name] : names) EXPECT_EQ(Protocol::Catalogue().NamesOf(id).Upper, name) << id;
    for (const char* once :
         {"recv_gacha_simulate_r_once", "recv_expedition_drop_simulate_r_once",
          "recv_quest_drop_simulate_r_once", "recv_quest_live_drop_simulate_r_once",
          "recv_coop_live_drop_simulate_r_once", "recv_event_get_list_r_once",
          "recv_event_ranking_get_self_near_r_once", "recv_event_ranking_get_range_r_once"})
        EXPECT_TRUE(Protocol::CountTable().contains(once)) << once;
}

// The developer messages, read off the wire and answered in literal JSON. A 64-bit id goes as its digits.
TEST_F(Client, DebugMessagesHaveTheirIdsAndKeys) {
    string read;
    Protocol::recv_test_notify +=
        Weak(this, [&](const RecvTestNotify& notice) { read += notice.text + " "; });
    const auto result = [&](const auto& reply) { read += fmt::format("{}", i32(reply.result)); };
    const Exchange cases[] = {
        {[&] {
             Protocol::send_cheat_command("UPDATE_STAR", {"3", "", ""}, result);
         },
         R"(500 {"command":"UPDATE_STAR","args":["3","",""]})",
         {},
         R"({"result":0})",
         "0"},
        {[&] { Protocol::send_cheat_command("STAMINA_MAX", {}, result); },
         R"(500 {"command":"STAMINA_MAX","args":[]})",
         {},
         R"({"result":0})",
         "0"},
        {[&] { Protocol::send_add_chara(18446744073709551615u, result); },
         R"(99980 {"chara_id":"18446744073709551615"})",
         {},
         R"({"result":0})",
         "0"},
        {[&] { Protocol::send_add_costume(4294967296, 7, result); },
         R"(99982 {"costume_id":"4294967296","chara_id":7})",
         {},
         R"({"result":0})",
         "0"},
        {[&] { Protocol::send_test("こんにちは", result); },
         R"(99990 {"text":"こんにちは"})",
         {{99992, R"({"text":"pushed"})"}},
         R"({"result":0})",
         "pushed 0"},
        {[&] { Protocol::send_error_test(result); }, "99993 {}", {}, R"({"result":0})", "0"},
    };
    Play(cases, read);

    const std::pair<i32, string_view> names[] = {
        {500, "CHEAT_COMMAND"}, {501, "CHEAT_COMMAND_R"}, {99980, "ADD_CHARA"},    {99981, "ADD_CHARA_R"},
        {99982, "ADD_COSTUME"}, {99983, "ADD_COSTUME_R"}, {99990, "TEST"},         {99991, "TEST_R"},
        {99992, "TEST_NOTIFY"}, {99993, "ERROR_TEST"},    {99994, "ERROR_TEST_R"},
    };
    for (const auto& [id, name] : names) EXPECT_EQ(Protocol::Catalogue().NamesOf(id).Upper, name) << id;
}

TEST(ProtocolUtility, FindsTheSessionCookieItemByItsName) {
    const std::pair<string_view, string_view> cases[] = {
        {"connect.sid=s%3Aabc.def; Path=/; HttpOnly", "connect.sid=s%3Aabc.def"},
        {"Path=/;CONNECT.SID=x", "CONNECT.SID=x"},
        {"a=b; connect.sid=x", ""}, // items are not trimmed
        {"connect", ""},
        {"", ""},
        {"   ", ""},
    };
    for (const auto& [header, expected] : cases)
        EXPECT_EQ(ProtocolUtility::GetSessionId(header), expected) << header;
}

TEST_F(Client, ANewCookieReachesQueuedRequestsAndSignsLaterOnes) {
    server.OnRequest = [](const ReceivedRequest& request) {
        Reply reply = Answer(request, "{}", "new");
        reply.Headers = {{"Set-Cookie", "connect.sid=new"}};
        return reply;
    };
    Protocol::send_session_create(count);
    Protocol::send_backup_check([&] { Protocol::send_player_exist(count); });
    ASSERT_TRUE(Settle());

    EXPECT_EQ(completed, 2);
    EXPECT_THAT(Sent("seq"), ElementsAre("1", "2", "3"));
    EXPECT_EQ(server.Requests[1].Header("Cookie"), "connect.sid=new");
    EXPECT_EQ(Sent("hash")[2], KelmUtils::CreateHash("e30=", "kelm-sample-hashnew"));
}

// The persistent listeners hear the refused reply too, before the request's own callbacks.
TEST_F(Client, AnErrorResultGoesToTheErrorCallbackOrElseToTheDialog) {
    server.OnRequest = [](const ReceivedRequest& request) { return Answer(request, R"({"result":32})"); };
    List<string> heard;
    ServerErrors::Raised += Weak(
        this, [&](const ServerError& error) { heard.push_back(fmt::format("dialog {}", i32(error.Code))); });
    Protocol::recv_backup_check_r += Weak(this, [&](const RecvBackupCheckR& reply) {
        heard.push_back(fmt::format("heard {}", i32(reply.ResultCode())));
    });
    Protocol::send_player_create("", count, [&](RESULT_CODE code) { heard.emplace_back(EnumName(code)); });
    Protocol::send_backup_check(count);
    ASSERT_TRUE(Settle());
    EXPECT_THAT(heard, ElementsAre("ERROR_PLAYER_NAME_EMPTY", "heard 32", "dialog 32"));
    EXPECT_EQ(completed, 0);
}

TEST_F(Client, AFailedRequestIsResentOnceAndThenThePlayerIsAsked) {
    using Fault = std::function<Reply(const ReceivedRequest&)>;
    const auto delivered = [](Reply::Delivery how) -> Fault {
        return [how](const ReceivedRequest& request) { return Reply{200, Answer(request).Body, {}, how}; };
    };
    // The dialog is asked about the first blocking request (130), with the reason phrase of the last reply.
    const std::tuple<const char*, Fault, size_t, const char*> faults[] = {
        {"status 500", [](const ReceivedRequest&) { return Reply{500}; }, 2, "Internal Server Error"},
        {"wrong signature", [](const ReceivedRequest& request) { return Answer(request, "{}", "other"); }, 2,
         ""},
        {"not packed",
         [](const ReceivedRequest&) {
             return Reply{200, ToBytes("hello")};
         },
         2, "OK"},
        {"malformed item", [](const ReceivedRequest& request) { return Answer(request, "{"); }, 2, "OK"},
        {"dropped connection", delivered(Reply::Delivery::Truncated), 2, "OK"},
        {"time-out", delivered(Reply::Delivery::Stalled), 2, "OK"},
        {"empty item", [](const ReceivedRequest& request) { return Answer(request, ""); }, 1, ""},
    };
    for (const auto& [name, fault, posts, reason] : faults) {
        SCOPED_TRACE(name);
        Protocol::Init(server.Url());
        Protocol::SetTimeout(string_view(name) == "time-out" ? 0.4f : 60);
        server.Requests.clear();
        server.OnRequest = fault;
        completed = 0;
        Protocol::send_backup_check(count);
        Protocol::send_player_exist(count);
        ASSERT_TRUE(Pump([&] { return bool(retry); }));
        EXPECT_EQ(server.Requests.size(), posts);
        EXPECT_EQ(retried.first, 130);
        EXPECT_EQ(retried.second, reason);
        EXPECT_TRUE(Protocol::IsSending());

        Protocol::SetTimeout(60);
        server.OnRequest = [](const ReceivedRequest& request) { return Answer(request); };
        retry.Take()();
        ASSERT_TRUE(Settle());
        EXPECT_EQ(completed, 2);
        // Packed anew, so only the time of packing may differ.
        EXPECT_EQ(Packer::UnpackText(server.Requests[posts].Body),
                  Packer::UnpackText(server.Requests[0].Body));
    }
}

// A reply that fails on one of its items is posted again and answered again, pushes included: the pushes of
// the failed answer must not be taken as well, or a buff that the server added once would be held twice.
// A push in front of a reply that fails is taken at once and stays taken: the resend's answer need not carry
// it.
TEST_F(Client, APushOfAFailedReplyStaysTakenAfterTheResend) {
    List<u32> buffs;
    Protocol::recv_quest_buff_insert_r += Weak(this, [&](const RecvQuestBuffInsertR& push) {
        buffs.insert(buffs.end(), push.quest_buff_id_list.begin(), push.quest_buff_id_list.end());
    });
    const List<WireFormat::Item> buff = {{3004, R"({"quest_buff_id_list":[3]})"}};
    server.OnRequest = [&](const ReceivedRequest& request) { return Answer(request, "", "1", buff); };
    Protocol::send_backup_check(count);
    ASSERT_TRUE(Pump([&] { return bool(retry); }));
    EXPECT_EQ(completed, 0);
    EXPECT_THAT(buffs, ElementsAre(3));

    server.OnRequest = [&](const ReceivedRequest& request) { return Answer(request); };
    retry.Take()();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(completed, 1);
    EXPECT_THAT(buffs, ElementsAre(3));
}

// The ping (20) and the error report (30) block nobody. Alone, a failing ping is dropped after the engine's
// own resend, while the report is posted again in a new round until the server takes it; with a blocking
// request (130) queued behind either, the player is asked, and OK posts it again.
TEST_F(Client, AFailingPingIsDroppedAndAnErrorReportPostedAgainUnlessABlockingRequestWaitsBehindIt) {
    const auto ping = [] { Protocol::send_ping_async(); };
    const auto report = [] { Protocol::send_dev_client_error_async("oops"); };
    const struct {
        std::function<void()> send;
        bool isBlockingBehind;
        int failures;
        List<string> posted;
    } cases[] = {
        {ping, false, 99, {"20", "20"}},
        {report, false, 2, {"30", "30", "30"}},
        {ping, true, 99, {"20", "20", "20", "130"}},
        {report, true, 99, {"30", "30", "30", "130"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.posted[0] + (c.isBlockingBehind ? " with 130 behind" : " alone"));
        Protocol::Init(server.Url());
        server.Requests.clear();
        server.OnRequest = [failures = c.failures](const ReceivedRequest& request) mutable {
            return FieldOf(request, "rpc") == "130" || failures-- <= 0 ? Answer(request) : Reply{503};
        };
        completed = 0;
        c.send();
        if (c.isBlockingBehind) {
            Protocol::send_backup_check(count);
            ASSERT_TRUE(Pump([&] { return bool(retry); }));
            EXPECT_EQ(server.Requests.size(), 2u);
            EXPECT_TRUE(Protocol::IsSending());
            server.OnRequest = [](const ReceivedRequest& request) { return Answer(request); };
            retry.Take()();
        }
        ASSERT_TRUE(Pump([] { return Protocol::SendList().empty(); }));
        EXPECT_EQ(Sent("rpc"), c.posted);
        EXPECT_EQ(completed, c.isBlockingBehind ? 1 : 0);
        EXPECT_FALSE(retry);
    }
}

TEST_F(Client, TheLateReplyToACancelledRequestAnswersNobody) {
    server.OnRequest = [&](const ReceivedRequest& request) {
        const bool isFirst = server.Requests.size() <= 1;
        Reply reply = Answer(request, isFirst ? R"({"is_exist":1})" : R"({"is_exist":2})");
        if (isFirst) reply.How = Reply::Delivery::Held;
        return reply;
    };
    Protocol::send_player_exist(count);
    ASSERT_TRUE(Pump([&] { return !server.Requests.empty(); }));
    Protocol::Cancel();
    EXPECT_FALSE(Protocol::IsSending());

    int answer = 0;
    Protocol::send_player_exist([&](const RecvPlayerExistR& reply) { answer = reply.is_exist; });
    server.ReleaseHeld();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(answer, 2);
    EXPECT_EQ(completed, 0);
    EXPECT_THAT(Sent("seq"), ElementsAre("1", "1"));
}

TEST_F(Client, ACancelWithNothingPendingLeavesTheSequenceRunning) {
    Protocol::send_backup_check(count);
    ASSERT_TRUE(Settle());
    Protocol::Cancel();
    Protocol::send_backup_check(count);
    ASSERT_TRUE(Settle());
    EXPECT_THAT(Sent("seq"), ElementsAre("1", "2"));
    EXPECT_EQ(completed, 2);
}

// The silent resend posts the request as it was first posted; only those still queued take up a new session.
TEST_F(Client, AResendKeepsItsCookieWhenItsReplySetsANewSessionAndFails) {
    int replies = 0;
    server.OnRequest = [&](const ReceivedRequest& request) {
        if (++replies > 1) return Answer(request, "{}", "connect.sid=new");
        Reply reply = Answer(request, "{}", "other");
        reply.Headers.push_back({"Set-Cookie", "connect.sid=new; Path=/"});
        return reply;
    };
    Protocol::send_backup_check(count);
    Protocol::send_player_exist(count);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(completed, 2);
    ASSERT_EQ(server.Requests.size(), 3u);
    EXPECT_EQ(server.Requests[0].Header("Cookie"), "1");
    EXPECT_EQ(server.Requests[1].Header("Cookie"), "1");
    EXPECT_EQ(Packer::UnpackText(server.Requests[1].Body), Packer::UnpackText(server.Requests[0].Body));
    EXPECT_EQ(server.Requests[2].Header("Cookie"), "connect.sid=new");
    EXPECT_EQ(Protocol::SessionId(), "connect.sid=new");
}

TEST_F(Client, InitForgetsTheSessionAndCancelKeepsIt) {
    const string cookie = "connect.sid=s%3Aabc.mac";
    struct Case {
        bool isInit;
        string session, webSocketSession, signingKey;
    };
    const Case cases[] = {{true, "1", "", "kelm-sample-hash1"},
                          {false, cookie, "abc", "kelm-sample-hashabc"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.isInit ? "Init" : "Cancel");
        Protocol::Init("http://elsewhere.invalid/");
        Protocol::SetSeesionId(cookie);
        Protocol::send_backup_check(count);
        c.isInit ? Protocol::Init(server.Url()) : (Protocol::Cancel(), Protocol::SetUrl(server.Url()));
        EXPECT_EQ(Protocol::SessionId(), c.session);
        EXPECT_EQ(Protocol::WebSocketSessionId(), c.webSocketSession);
        EXPECT_EQ(Protocol::Url(), server.Url());

        server.Requests.clear();
        server.OnRequest = [&](const ReceivedRequest& request) { return Answer(request, "{}", c.session); };
        Protocol::send_player_exist(count);
        ASSERT_TRUE(Settle());
        ASSERT_EQ(server.Requests.size(), 1u);
        const ReceivedRequest& sent = server.Requests[0];
        EXPECT_EQ(sent.Header("Cookie"), c.session);
        EXPECT_EQ(FieldOf(sent, "seq"), "1");
        EXPECT_EQ(FieldOf(sent, "hash"), KelmUtils::CreateHash(FieldOf(sent, "param"), c.signingKey));
    }
}

TEST_F(Client, TheSequenceActionOfARequestRunsAfterItsCallback) {
    List<string> heard;
    Protocol::AddSequenceAction(2, [&] { heard.emplace_back("second removed"); });
    Protocol::AddSequenceAction(1, [&] { heard.emplace_back("first removed"); });
    Protocol::send_backup_check([&] { heard.emplace_back("first"); });
    Protocol::send_player_exist([&] { heard.emplace_back("second"); });
    ASSERT_TRUE(Settle());
    EXPECT_THAT(heard, ElementsAre("first", "first removed", "second", "second removed"));
}

TEST_F(Client, ARefusedRequestStaysBlockingAndWaitingButIsNotSending) {
    for (size_t i = 0; i < WWWNetworkGameEngine::MAX_QUEUED; ++i) Protocol::send_backup_check(count);
    EXPECT_THROW(Protocol::send_player_exist(count), Error);
    EXPECT_THAT(Protocol::SyncList(), ElementsAre(130, 32));
    EXPECT_EQ(Protocol::SendList().size(), WWWNetworkGameEngine::MAX_QUEUED);
    EXPECT_EQ(Protocol::CountTable().at("recv_player_exist_r_once")(), 1);
    Protocol::Cancel();
    EXPECT_THAT(Protocol::SyncList(), ElementsAre());
    EXPECT_TRUE(Protocol::IsNotSending());
}

// Callbacks wait on the message, not on the request: the first reply of a kind answers them all, in the order
// they were sent, and the second finds nobody waiting.
TEST_F(Client, TheFirstReplyOfAKindAnswersEveryRequestOfThatKind) {
    server.OnRequest = [](const ReceivedRequest& request) {
        return Answer(request, fmt::format(R"({{"server_utc":"seq {}"}})", FieldOf(request, "seq")));
    };
    const auto& table = Protocol::CountTable();
    const auto waiting = table.at("recv_ping_r_once");
    EXPECT_EQ(waiting(), 0);
    List<string> heard;
    Protocol::send_ping_async([&](const RecvPingR& reply) { heard.push_back("first " + reply.server_utc); });
    Protocol::send_ping_async([&](const RecvPingR& reply) { heard.push_back("second " + reply.server_utc); });
    EXPECT_EQ(waiting(), 2);
    ASSERT_TRUE(Pump([] { return Protocol::SendList().empty(); }));
    EXPECT_EQ(server.Requests.size(), 2u);
    EXPECT_THAT(heard, ElementsAre("first seq 1", "second seq 1"));
    EXPECT_EQ(waiting(), 0);
    EXPECT_EQ(&Protocol::CountTable(), &table);
}

// A fresh start forgets what was waiting: the request in flight and its callback, while a listener stays.
TEST_F(Client, InitDropsTheRequestsAndTheCallbacksThatWaitOnThem) {
    const auto waiting = Protocol::CountTable().at("recv_ping_r_once");
    List<string> heard;
    Protocol::recv_ping_r += Weak(this, [&](const RecvPingR&) { heard.push_back("listener"); });
    Protocol::send_ping([&] { heard.push_back("callback"); });
    Protocol::Update(0);
    EXPECT_EQ(waiting(), 1);
    Protocol::Init(server.Url());
    EXPECT_EQ(waiting(), 0);
    EXPECT_TRUE(Protocol::SendList().empty());
    EXPECT_TRUE(Protocol::SyncList().empty());
    EXPECT_FALSE(Protocol::IsSending());
    Protocol::send_ping_async();
    ASSERT_TRUE(Pump([] { return Protocol::SendList().empty(); }));
    EXPECT_THAT(heard, ElementsAre("listener"));
}

TEST_F(Client, EveryChangeOfTheSendListDecidesWhetherTheClientIsSending) {
    // 20 is the ping, 130 and 32 blocking requests.
    const struct {
        std::function<void()> change;
        bool isSending;
    } steps[] = {{[] { Protocol::OnRequested(20); }, false}, {[] { Protocol::OnRequested(130); }, true},
                 {[] { Protocol::OnRequested(32); }, true},  {[] { Protocol::Cancel(); }, false},
                 {[] { Protocol::OnRequested(20); }, false}, {[] { Protocol::OnRequested(20); }, false},
                 {[] { Protocol::OnRequested(32); }, true},  {[] { Protocol::Init(""); }, false},
                 {[] { Protocol::OnRequested(130); }, true}};
    for (size_t i = 0; i < std::size(steps); ++i) {
        steps[i].change();
        EXPECT_EQ(Protocol::IsSending(), steps[i].isSending) << "step " << i;
        EXPECT_EQ(Protocol::IsNotSending(), !steps[i].isSending) << "step " << i;
    }
    Protocol::Cancel();
}

TEST_F(Client, ACallbackMayCancelAndSendAgain) {
    Protocol::send_backup_check([&] {
        Protocol::Cancel();
        Protocol::send_backup_check(count);
    });
    ASSERT_TRUE(Settle());
    EXPECT_EQ(completed, 1);
}

TEST_F(Client, PingsWhenDueWithoutBlocking) {
    bool isLoggedIn = false, isHeld = true;
    Protocol::SetSources({.IsLoggedIn = [&] { return isLoggedIn; }, .IsPingHeld = [&] { return isHeld; }});
    Protocol::Pinged += Weak(this, [this](const RecvPingR&) { ++completed; });
    const auto waiting = [] { return Protocol::recv_ping_r_once.Count(); };

    Protocol::Update(100);
    isLoggedIn = true;
    isHeld = false;
    Protocol::Update(59);
    EXPECT_EQ(waiting(), 0);
    isHeld = true;
    Protocol::Update(2);
    EXPECT_EQ(waiting(), 0);
    isHeld = false;
    Protocol::Update(0);
    EXPECT_EQ(waiting(), 1);
    Protocol::Update(100);
    EXPECT_EQ(waiting(), 1);
    EXPECT_FALSE(Protocol::IsSending());
    EXPECT_TRUE(Pump([&] { return completed > 0; }));
}

// Offline the timer stands still, so the time spent there does not count towards the first ping online.
TEST_F(Client, TheTimeSpentOfflineDoesNotCountTowardsAPing) {
    Protocol::SetSources({.IsLoggedIn = [] { return true; }, .IsPingHeld = [] { return false; }});
    const SERVER_TYPE online = ConfigManager::ServerType();
    ConfigManager::SetServerType(SERVER_TYPE::OFF_LINE);
    Protocol::Update(100);
    EXPECT_EQ(Protocol::recv_ping_r_once.Count(), 0);
    ConfigManager::SetServerType(online);
    Protocol::Update(59);
    EXPECT_EQ(Protocol::recv_ping_r_once.Count(), 0);
    Protocol::Update(1);
    EXPECT_EQ(Protocol::recv_ping_r_once.Count(), 1);
    EXPECT_TRUE(Pump([] { return Protocol::SendList().empty(); }));
}

TEST_F(Client, AnIdlePumpAllocatesNothing) {
    Protocol::SetSources({.IsLoggedIn = [] { return true; }});
    Protocol::send_backup_check(count);
    ASSERT_TRUE(Settle());
    const size_t before = test::AllocationCount();
    for (int frame = 0; frame < 100; ++frame) {
        Network::Poll();
        Protocol::Update(0.016f);
    }
    EXPECT_EQ(test::AllocationCount(), before);
}

} // namespace
} // namespace kelm
