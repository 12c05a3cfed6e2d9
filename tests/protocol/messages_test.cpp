#include "core/json.h"
#include "core/settings/config_manager.h"
#include "core/strings.h"
#include "net/message_catalogue.h"
#include "net/wire_format.h"
#include "protocol/messages/card.h"
#include "protocol/messages/deck.h"
#include "protocol/messages/player.h"
#include "protocol/messages/quest.h"
#include "protocol/messages/system.h"
#include "support/checks.h"

#include <gmock/gmock.h>

namespace kelm {
namespace {

using JsonManager::ToJson;
using testing::ElementsAre;

constexpr u64 LARGEST = 18446744073709551615u;

TEST(Messages, TheCatalogueIsComplete) {
    EXPECT_EQ(Protocol::Catalogue().All().size(), 392u);
    EXPECT_EQ(Protocol::Catalogue().CountTable().size(), 141u);
    EXPECT_EQ(Protocol::Catalogue().Find(20)->ToLog(), "[ping][[送信]定期通信]");
}

TEST(Messages, NamesAndKindsComeFromTheDeclaration) {
    const struct {
        i32 id;
        string_view upper, upperCamel, lowerCamel;
        bool isNotify;
    } cases[] = {
        {3028, "QUEST_LESSON_CONDITION_ADJUST_R", "QuestLessonConditionAdjustR",
         "questLessonConditionAdjustR", false},
        {2013, "PLAYER_UPDATE_BILLING_BUFF_ID_R", "PlayerUpdateBillingBuffIdR", "playerUpdateBillingBuffIdR",
         false},
        {20, "PING", "Ping", "ping", false},
        {21, "PING_R", "PingR", "pingR", false},
        {1, "ERROR_NOTIFY", "ErrorNotify", "errorNotify", false},
        {1010, "LOAD_HOME", "LoadHome", "loadHome", false},
        {1011, "LOAD_HOME_R", "LoadHomeR", "loadHomeR", false},
        {1012, "LOAD_HOME_INFO_R", "LoadHomeInfoR", "loadHomeInfoR", true},
        {2111, "PLAYER_GET_MULTI_INFO_R", "PlayerGetMultiInfoR", "playerGetMultiInfoR", true},
        {9010, "GACHA_RUN", "GachaRun", "gachaRun", false},
        {0, "", "", "", false},
        {12345, "", "", "", false},
    };
    const MessageCatalogue& catalogue = Protocol::Catalogue();
    for (const auto& [id, upper, upperCamel, lowerCamel, isNotify] : cases) {
        const MessageNames& names = catalogue.NamesOf(id);
        EXPECT_EQ(names.Upper, upper);
        EXPECT_EQ(names.Lower, ToLower(upper));
        EXPECT_EQ(names.UpperCamel, upperCamel);
        EXPECT_EQ(names.LowerCamel, lowerCamel);
        EXPECT_EQ(catalogue.IsNotify(id), isNotify) << upper;
        EXPECT_EQ(catalogue.IsReceive(id), !isNotify) << upper;
        EXPECT_TRUE(catalogue.IsNotifyOrReceive(id));
    }
    EXPECT_EQ(std::ranges::count_if(catalogue.All(),
                                    [&](const auto& entry) { return catalogue.IsNotify(entry.first); }),
              46);
}

TEST(Messages, CommentsTellTheDirection) {
    const std::pair<i32, string_view> cases[] = {
        {20, "[送信]定期通信"},
        {21, "[応答]定期通信"},
        {3010, "[送信]クエスト受注"},
        {3011, "[応答]クエストチェック"},
        {30, "[開発][送信]クライアントエラー文言"},
        {31, "[開発][応答]クライアントエラー文言"},
        {1, "[通知]汎用エラー"},
        {2, "[通知]未定義エラー"},
        {99992, "[通知]テスト"},
        {1012, "[応答]ホーム画面読込"},
        {8012, "[応答]プレゼント一覧"},
        {2015, "[応答]称号更新"},
        {2051, "[応答]称号更新"},
        {5900, "[応答]衣装追加"},
        {99983, "[応答]衣装追加"},
        {9012, "[送信]ガチャ実行(チケット使用)"},
    };
    for (const auto& [id, comment] : cases)
        EXPECT_EQ(Protocol::Catalogue().Find(id)->ToComment(), comment) << id;
}

TEST(Messages, RecordsHaveTheirWireKeysInOrder) {
    CardDataP card{.card_uniqid = LARGEST, .card_id = 7, .level = 3, .created = 9};
    card.card_skill_data.skill_data_list = {{1, 2, 3}};
    const std::pair<string, string> cases[] = {
        {ToJson(RecvPing{}), "{}"},
        {ToJson(RecvMixCard{LARGEST, {0, 5}, {}}),
         R"({"base_card_uniqid":"18446744073709551615","add_card_uniqids":["0","5"],"add_item_uniqids":[]})"},
        {ToJson(RecvQuestSetLessonPolicy{LESSON_POLICY_TYPE::BALANCE_EMPHASIS, 1}),
         R"({"lesson_policy_type":4,"hot_flag":1})"},
        {ToJson(RecvSetMainDeckData{{"A \"deck\"", {1, 2}, {}}}),
         R"({"main_deck_data":{"dn":"A \"deck\"","ui":["1","2"],"ucl":[]}})"},
        {ToJson(RecvQuestLiveSkipR{RESULT_CODE::ERROR_SHOP_BUY_EXPIRE, LIVE_RESULT_TYPE::LOSE}),
         R"({"result":107,"live_result":2})"},
        {ToJson(RecvMixCardInfoR{card, MIX_SUCCESS_TYPE::GREAT}),
         R"({"card_data":{"cu":"18446744073709551615","ca":7,"l":3,"e":0,"v":0,"d":0,"s":0,"a":0,"tl":0,)"
         R"("de":0,"ab":0,"mp":0,"pc":0,"plf":0,"prf":0,"pls":0,"prs":0,"cr":0,)"
         R"("sl":{"csd":{"i":0,"t":0,"l":0},"sdl":[{"i":1,"t":2,"l":3}]},"la":0,"sla":0,"cb":0,"ch":0,"cf":0,)"
         R"("cba":0,"chdf":0,"cfdf":0,"cbdf":0,"a1":0,"a2":0,"a3":0,"a4":0,"lf":0,"nf":0,"aw":0,"ml":0,"c":9},)"
         R"("success_type":2})"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

class Dispatch : public testing::Test, public Object {
protected:
    Dispatch() {
        Protocol::Init("");
        Protocol::recv_player_update_total_fan_r += Weak(this, [this](const RecvPlayerUpdateTotalFanR& push) {
            heard.push_back(std::to_string(push.total_fan));
        });
        Protocol::recv_ping_r +=
            Weak(this, [this](const RecvPingR& reply) { heard.push_back(reply.server_utc); });
    }

    static string Item(i32 id, string_view json) {
        string text;
        WireFormat::AppendItem(text, id, json);
        return text + "#";
    }

    static bool Run(const string& payload) { return Protocol::Dispatch(payload, FUNCTIONS::PING); }

    const string push = Item(2007, R"({"total_fan":"18446744073709551615","unknown":[1]})");
    const string reply = Item(21, R"({"server_utc":"now","result":0})");
    List<string> heard;
};

TEST_F(Dispatch, RaisesItemsInOrderAndPassesOverWhatItDoesNotKnow) {
    Protocol::recv_player_update_total_fan_r_once += [&](const auto&) { heard.push_back("once"); };
    EXPECT_TRUE(Run("#" + push + "#bare#1;2;3#x;e30=#9999999999;e30=#" + Item(20, "{}") + Item(777, "{}") +
                    push + reply));
    EXPECT_THAT(heard, ElementsAre("18446744073709551615", "once", "18446744073709551615", "now"));
}

TEST_F(Dispatch, OfflineRequestsSucceedAtOnceWithoutEvents) {
    const SERVER_TYPE type = ConfigManager::ServerType();
    ConfigManager::SetServerType(SERVER_TYPE::OFF_LINE);
    Protocol::send_ping([&](const RecvPingR& answer) { heard.push_back("[" + answer.server_utc + "]"); });
    EXPECT_THAT(heard, ElementsAre("[]"));
    EXPECT_FALSE(Protocol::IsSending());
    ConfigManager::SetServerType(type);
}

TEST_F(Dispatch, AnswersTrueOnceEveryItemIsRead) {
    Protocol::recv_undefined_notify += Weak(this, [this](const RecvUndefinedNotify& notice) {
        heard.push_back(fmt::format("undefined {}", i32(notice.result)));
    });
    Protocol::recv_login_r +=
        Weak(this, [this](const RecvLoginR& login) { heard.push_back(login.contact_code); });
    const struct {
        const char* name;
        string payload;
        bool answer;
        List<string> heard;
    } cases[] = {
        {"empty", "", false, {}},
        {"one separator", "#", true, {}},
        {"two separators", "##", true, {}},
        {"a push without the reply", push, true, {"18446744073709551615"}},
        {"only an undefined notice", Item(2, R"({"result":5})"), true, {"undefined 5"}},
        {"a long contact code",
         Item(111, R"({"contact_code":"ABCDEFGHIJKLMNOP"})"),
         true,
         {"ABCDEFGHIJKLMNOP"}},
        {"unreadable items", "bare#1;2;3#x;e30=#9999999999;e30=#-2147483649;e30=#" + reply, true, {"now"}},
        {"a request's item", Item(20, R"({"server_utc":"request"})") + reply, true, {"now"}},
        {"an empty record", push + Item(2002, "") + reply, false, {}},
        {"a null record", push + Item(2002, "null") + reply, false, {}},
    };
    for (const auto& [name, payload, answer, expected] : cases) {
        SCOPED_TRACE(name);
        heard.clear();
        bool isRemoved = false;
        Protocol::AddSequenceAction(0, [&] { isRemoved = true; });
        EXPECT_EQ(Run(payload), answer);
        EXPECT_EQ(heard, expected);
        EXPECT_EQ(isRemoved, answer) << "the sequence action runs only for a reply read whole";
        Protocol::Init("");
    }
}

TEST_F(Dispatch, AMalformedItemThrowsBeforeAnythingIsRaised) {
    bool isRemoved = false;
    Protocol::AddSequenceAction(0, [&] { isRemoved = true; });
    for (const string& bad :
         {Item(2007, R"({"total_fan":"18446744073709551616"})"), Item(2007, R"({"total_fan":"12a"})"),
          Item(2002, "{"), Item(2002, R"({"stamina":70000})"), string("777;!!#"), string("20;!!#")})
        EXPECT_THROW(Run(push + bad + reply), Error) << bad;
    EXPECT_THAT(heard, ElementsAre());
    EXPECT_FALSE(isRemoved);
}

TEST_F(Dispatch, SequenceActionsRunAfterTheItemsOfTheirReply) {
    const auto note = [this](string text) { return [this, text] { heard.push_back(text); }; };
    Protocol::AddSequenceAction(0, note("first"));
    Protocol::AddSequenceAction(0, note("second"), note("never"));
    Protocol::AddSequenceAction(1, note("cancelled"));
    Protocol::RemoveSequenceAction(5);
    EXPECT_TRUE(Run(push + reply));
    EXPECT_TRUE(Run(reply));
    EXPECT_THAT(heard, ElementsAre("18446744073709551615", "now", "first", "second", "now"));

    heard.clear();
    Protocol::Cancel();
    Protocol::Cancel();
    Protocol::RemoveSequenceAction(1);
    EXPECT_THAT(heard, ElementsAre("cancelled"));
}

TEST_F(Dispatch, KeepsTheLastJsonOfEachMessageForDebugging) {
    Protocol::OnRecvDebug(21, "{}");
    Protocol::OnRecvDebug(21, R"({"result":0})");
    EXPECT_EQ(Protocol::GetJsonData(21), R"({"result":0})");
    EXPECT_EQ(Protocol::GetJsonData(11), "");
    Protocol::Init("");
    EXPECT_EQ(Protocol::GetJsonData(21), "");
}

TEST_F(Dispatch, AThrowingHandlerDoesNotStopTheOthers) {
    test::LogCapture log;
    const auto fail = [](const RecvPingR&) { Throw(ErrorKind::Index, "broken"); };
    Protocol::recv_ping_r += Weak(this, fail);
    Protocol::recv_ping_r_once += fail;
    Protocol::recv_ping_r_once += [&](const RecvPingR&) {
        heard.push_back("waiting");
        Protocol::recv_ping_r_once += [&](const RecvPingR&) { heard.push_back("next"); };
    };
    EXPECT_TRUE(Run(reply));
    EXPECT_THAT(heard, ElementsAre("now", "waiting"));
    EXPECT_EQ(log.warnings.size(), 2u);
    EXPECT_TRUE(log.errors.empty());
    EXPECT_EQ(Protocol::Catalogue().CountTable()["recv_ping_r_once"], 1);
}

} // namespace
} // namespace kelm
