/*
 * Holds the friend messages to literal ids, names and JSON, then plays an answer to a friend
 * search through the dispatcher. Requests are checked by the text they write, and the search kind
 * also by reading it back. In the last test handlers are subscribed first and a payload is
 * dispatched after that, so the order of the lines in heard is the order in which the items were
 * raised.
 */
#include "core/json.h"
#include "protocol/answers.h"
#include "protocol/messages/friend.h"
#include "support/dispatch.h"

#include <gmock/gmock.h>

namespace kelm {
namespace {

using JsonManager::ToJson;
using testing::ElementsAre;

// The friend family as the server reads and writes it. The ids, names and keys are written out here rather
// than taken from the declarations, which client and server share.

TEST(FriendMessages, HaveTheirIdsAndNames) {
    // A row sets the typed id and name beside the id that the message type declares. A reply has
    // the number after its request, as 10030 and 10031; 10000 is a list that has no request of its
    // own.
    ExpectIdsAndNames({
        {10000, RecvFriendListR::Id, "FRIEND_LIST_R"},
        {10010, RecvFriendGetList::Id, "FRIEND_GET_LIST"},
        {10011, RecvFriendGetListR::Id, "FRIEND_GET_LIST_R"},
        {10030, RecvFriendRequest::Id, "FRIEND_REQUEST"},
        {10031, RecvFriendRequestR::Id, "FRIEND_REQUEST_R"},
        {10032, RecvFriendRequestCancel::Id, "FRIEND_REQUEST_CANCEL"},
        {10033, RecvFriendRequestCancelR::Id, "FRIEND_REQUEST_CANCEL_R"},
        {10040, RecvFriendAccept::Id, "FRIEND_ACCEPT"},
        {10041, RecvFriendAcceptR::Id, "FRIEND_ACCEPT_R"},
        {10050, RecvFriendReject::Id, "FRIEND_REJECT"},
        {10051, RecvFriendRejectR::Id, "FRIEND_REJECT_R"},
        {10060, RecvFriendDelete::Id, "FRIEND_DELETE"},
        {10061, RecvFriendDeleteR::Id, "FRIEND_DELETE_R"},
        {10100, RecvFriendSearchId::Id, "FRIEND_SEARCH_ID"},
        {10101, RecvFriendSearchIdR::Id, "FRIEND_SEARCH_ID_R"},
        {10110, RecvFriendSearchTerms::Id, "FRIEND_SEARCH_TERMS"},
        {10111, RecvFriendSearchTermsR::Id, "FRIEND_SEARCH_TERMS_R"},
    });
}

/// A 64-bit user id goes as its decimal digits in a text, which loses nothing past 2^53.
TEST(FriendMessages, RequestsWriteTheirKeys) {
    // The ids cover both ends of the range, 0 and 2^64 - 1, and 9007199254740993, which is 2^53 +
    // 1 and would turn into ...992 in a double. The player id is a text and keeps its spaces and
    // leading zeros.
    const std::pair<string, string_view> cases[] = {
        {ToJson(RecvFriendGetList{}), "{}"},
        {ToJson(RecvFriendRequest{18446744073709551615u}), R"({"friend_user_id":"18446744073709551615"})"},
        {ToJson(RecvFriendRequestCancel{2}), R"({"friend_user_id":"2"})"},
        {ToJson(RecvFriendAccept{9007199254740993}), R"({"friend_user_id":"9007199254740993"})"},
        {ToJson(RecvFriendReject{40}), R"({"friend_user_id":"40"})"},
        {ToJson(RecvFriendDelete{0}), R"({"friend_user_id":"0"})"},
        {ToJson(RecvFriendSearchId{" 0012 "}), R"({"player_id":" 0012 "})"},
        {ToJson(RecvFriendSearchTerms{FRIEND_SEARCH_TYPE::RECOMMEND}), R"({"search_type":1})"},
        {ToJson(RecvFriendSearchTerms{FRIEND_SEARCH_TYPE::SAME_PRODUCER_LEVEL}), R"({"search_type":2})"},
        {ToJson(RecvFriendSearchTerms{FRIEND_SEARCH_TYPE::SAME_DECK_RANK}), R"({"search_type":3})"},
        {ToJson(RecvFriendSearchTerms{FRIEND_SEARCH_TYPE::LATEST_LOGIN}), R"({"search_type":4})"},
    };
    // The first column owns its strings because ToJson returns temporaries; the second may be a
    // view because it points at literals.
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

/// The search kind has one property under two names, since the request record is its own public mirror.
TEST(FriendMessages, TheSearchKindReadsAndWritesAsItsEnum) {
    RecvFriendSearchTerms terms;
    // Sets the value under one name and reads it under the other, then the reverse, so two
    // separate fields behind the names would be caught.
    terms.SetSearchType(FRIEND_SEARCH_TYPE::LATEST_LOGIN);
    EXPECT_EQ(ToJson(terms), R"({"search_type":4})");
    EXPECT_EQ(terms.FriendSearchType(), FRIEND_SEARCH_TYPE::LATEST_LOGIN);
    terms.SetFriendSearchType(FRIEND_SEARCH_TYPE::SAME_DECK_RANK);
    EXPECT_EQ(terms.SearchType(), FRIEND_SEARCH_TYPE::SAME_DECK_RANK);
    // Reading fills the same property from the plain number: 2 becomes SAME_PRODUCER_LEVEL.
    EXPECT_EQ(JsonManager::FromJson<RecvFriendSearchTerms>(R"({"search_type":2})").SearchType(),
              FRIEND_SEARCH_TYPE::SAME_PRODUCER_LEVEL);
}

// Adds nothing to its base; it names the suite and gives the handlers an object to be tied to.
class FriendAnswers : public AnswersTest {};

TEST_F(FriendAnswers, TheListComesAheadOfItsReply) {
    Protocol::recv_friend_list_r += Weak(this, [this](const RecvFriendListR& item) {
        for (const FriendDataP& f : item.friend_list) {
            const PlayerSummaryDataP& player = f.user_summary_data.player_summary_data;
            // One line per friend holds the fields from three nested records, so a value that
            // landed in the wrong field changes the text. The cast prints the status as its
            // number.
            heard.push_back(fmt::format("{} {} {} lv{} {} {} {} {}", player.user_id, player.player_id,
                                        player.name, player.level, f.user_summary_data.last_play_time,
                                        i32(f.status), f.request_time, f.regist_time));
        }
    });
    Protocol::recv_friend_search_terms_r += Weak(this, [this](const RecvFriendSearchTermsR& reply) {
        heard.push_back(fmt::format("result {}", i32(reply.result)));
    });
    // The reply 10111 belongs to the request 10110 and carries just a result; the friends found
    // come in the item 10000 before it. A screen that fills itself on the reply can therefore
    // count on the list being there.
    EXPECT_TRUE(test::Dispatch(
        Item(10000, R"({"friend_list":[)"
                    R"({"d":{"p":{"u":"9007199254740993","p":"000042","n":"Aoi","l":12},"t":1780000000},)"
                    R"("s":2,"ret":1780000100,"rgt":0},)"
                    R"({"d":{"p":{"u":"7","p":"7","n":"Ren","l":3}},"s":3,"ret":0,"rgt":1780000200}]})") +
            Item(10111, R"({"result":0})"),
        FUNCTIONS(10110)));
    // The second friend has no "t", so the last play time reads as 0. The id 2^53 + 1 arrives
    // whole, and "000042" keeps its zeros.
    EXPECT_THAT(heard, ElementsAre("9007199254740993 000042 Aoi lv12 1780000000 2 1780000100 0",
                                   "7 7 Ren lv3 0 3 0 1780000200", "result 0"));
}

} // namespace
} // namespace kelm
