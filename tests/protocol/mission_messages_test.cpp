/*
 * Checks the mission messages in three ways: their ids and catalogue names, the JSON their
 * requests write, and what subscribers hear when an answer is dispatched. The answer tests join
 * items into one text, hand it to test::Dispatch with the request's function id, and compare the
 * lines their subscribers pushed into the fixture's heard list. Since the lines are compared in
 * order, these tests fix the sequence of events as well as their contents.
 */
#include "core/json.h"
#include "net/message_catalogue.h"
#include "protocol/answers.h"
#include "protocol/messages/mission.h"
#include "support/dispatch.h"

#include <gmock/gmock.h>

namespace kelm {
namespace {

using JsonManager::ToJson;
using testing::ElementsAre;

// The mission family as the server writes it. The ids, names and keys are written out here rather than taken
// from the declarations, which client and server share.

TEST(MissionMessages, HaveTheirIdsAndNames) {
    const struct {
        i32 id, declared;
        string_view name;
        bool isInfo;
    } cases[] = {
        {19000, RecvMissionGetList::Id, "MISSION_GET_LIST", false},
        {19001, RecvMissionGetListR::Id, "MISSION_GET_LIST_R", false},
        {19002, RecvMissionGetListInfoR::Id, "MISSION_GET_LIST_INFO_R", true},
        {19003, RecvMissionAchieveR::Id, "MISSION_ACHIEVE_R", false},
        {19010, RecvMissionRewardReceive::Id, "MISSION_REWARD_RECEIVE", false},
        {19011, RecvMissionRewardReceiveR::Id, "MISSION_REWARD_RECEIVE_R", false},
        {19012, RecvMissionUpdateReceiveFlagR::Id, "MISSION_UPDATE_RECEIVE_FLAG_R", false},
        {19013, RecvMissionNoReceiveR::Id, "MISSION_NO_RECEIVE_R", false},
    };
    const MessageCatalogue& catalogue = Protocol::Catalogue();
    for (const auto& [id, declared, name, isInfo] : cases) {
        EXPECT_EQ(declared, id) << name;
        EXPECT_EQ(catalogue.NamesOf(id).Upper, name);
        // Of these eight ids only 19002, the list itself, is expected to count as a notify. The
        // pushes 19003, 19012 and 19013 are not, although a reply can bring them along too.
        EXPECT_EQ(catalogue.IsNotify(id), isInfo) << name;
    }
}

TEST(MissionMessages, RequestsWriteTheirKeys) {
    // The id 4294967295 is the largest 32-bit unsigned value and has to appear as a bare number,
    // without quotes. A request with no missions still writes its key, with an empty array.
    const std::pair<string, string_view> cases[] = {
        {ToJson(RecvMissionGetList{}), "{}"},
        {ToJson(RecvMissionRewardReceive{{202, 101, 4294967295}}),
         R"({"mission_id_list":[202,101,4294967295]})"},
        {ToJson(RecvMissionRewardReceive{}), R"({"mission_id_list":[]})"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

class MissionAnswers : public AnswersTest {};

TEST_F(MissionAnswers, TheListComesAheadOfItsReply) {
    Protocol::recv_mission_get_list_info_r += Weak(this, [this](const RecvMissionGetListInfoR& info) {
        for (const SharedValue<MissionDataP>& m : info.mission_list)
            heard.push_back(fmt::format("{} {}/{} {} {}", m->mission_id, m->progress, m->progress_max,
                                        m->receive_flag, m->end_time));
    });
    Protocol::recv_mission_get_list_r += Weak(this, [this](const RecvMissionGetListR& reply) {
        heard.push_back(fmt::format("result {}", i32(reply.result)));
    });
    EXPECT_TRUE(test::Dispatch(Item(19002, R"({"mission_list":[{"mi":101,"p":1,"pm":1,"rf":1,"et":0},)"
                                           R"({"mi":201,"p":3,"pm":10,"rf":0,"et":1798729200}]})") +
                                   Item(19001, R"({"result":0})"),
                               FUNCTIONS(19000)));
    EXPECT_THAT(heard, ElementsAre("101 1/1 1 0", "201 3/10 0 1798729200", "result 0"));

    // The subscribers stay connected and heard keeps growing, so without this the three lines of
    // the first answer would be compared again.
    heard.clear();
    // The subscriber writes one line per mission, so an empty list adds nothing and only the
    // reply's line is left.
    EXPECT_TRUE(test::Dispatch(Item(19002, R"({"mission_list":[]})") + Item(19001, R"({"result":0})"),
                               FUNCTIONS(19000)));
    EXPECT_THAT(heard, ElementsAre("result 0")) << "an empty list";
}

TEST_F(MissionAnswers, AReceiptNamesWhatWasPaidAndWhatWasNot) {
    // Builds one subscriber for three message types, which works because each has a
    // mission_id_list. The word is captured by value, since the returned lambda is called long
    // after ids has returned.
    const auto ids = [this](string_view kind) {
        return [this, kind](const auto& item) {
            heard.push_back(fmt::format("{} {}", kind, fmt::join(item.mission_id_list, ",")));
        };
    };
    Protocol::recv_mission_update_receive_flag_r += Weak(this, ids("paid"));
    Protocol::recv_mission_no_receive_r += Weak(this, ids("unpaid"));
    Protocol::recv_mission_achieve_r += Weak(this, ids("achieved"));
    Protocol::recv_mission_reward_receive_r += Weak(this, [this](const RecvMissionRewardReceiveR& reply) {
        heard.push_back(fmt::format("result {}", i32(reply.result)));
    });
    // The ids run 19003, 19012, 19013, 19011, so the expected lines hold only if items are handled
    // in the order they are written and not sorted by id.
    EXPECT_TRUE(test::Dispatch(
        Item(19003, R"({"mission_id_list":[401,402]})") + Item(19012, R"({"mission_id_list":[101,201]})") +
            Item(19013, R"({"mission_id_list":[301]})") + Item(19011, R"({"result":0})"),
        FUNCTIONS(19010)));
    EXPECT_THAT(heard, ElementsAre("achieved 401,402", "paid 101,201", "unpaid 301", "result 0"));
}

} // namespace
} // namespace kelm
