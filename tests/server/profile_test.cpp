/*
 * Changes a producer's profile over the API and compares the result codes, the stored record and
 * the push that announces a change. Refused values are tried before accepted ones, and the record
 * is read back afterwards.
 */
#include "protocol/messages/player.h"
#include "server/test_client.h"

namespace kelm::server {
namespace {

using enum RESULT_CODE;

TEST_F(ServerTest, ProfileChangesAreCheckedAndKept) {
    TestClient client = Device("a");
    client.SignUp();
    // The requests are sent in the order of the list while it is being built, and the codes are
    // compared afterwards. A name of blanks counts as empty.
    const std::pair<RESULT_CODE, RESULT_CODE> refused[] = {
        {client.Try(RecvPlayerUpdateName{"   "}), ERROR_PLAYER_NAME_EMPTY},
        {client.Try(RecvPlayerUpdateName{"運営スタッフ"}), ERROR_NGWORD_FOUND},
        {client.Try(RecvPlayerUpdateFreeComment{string(61, 'a')}), ERROR_PLAYER_FREE_COMMENT_LENGTH},
        {client.Try(RecvPlayerUpdateFreeComment{"tab\there"}), ERROR_NGWORD_FOUND},
        {client.Try(RecvPlayerUpdateTitle{5}), ERROR_NOT_EXISTS}, // an event title that is not held
        {client.Try(RecvPlayerUpdateFavoriteChara{9999}), ERROR_NOT_EXISTS},
    };
    for (const auto& [got, expected] : refused) EXPECT_EQ(got, expected);

    // A line break goes through where the tab was refused. The last comment written is the one
    // that stays.
    client.Do(RecvPlayerUpdateName{"Mio"})
        .Do(RecvPlayerUpdateFreeComment{"Two lines\nof hello"})
        .Do(RecvPlayerUpdateFreeComment{""})
        .Do(RecvPlayerUpdateFreeComment{"Ready!"})
        .Do(RecvPlayerUpdateFavoriteChara{2});
    const PlayerDataP player = client.State().player_data;
    EXPECT_EQ(player.name, "Mio");
    EXPECT_EQ(player.free_comment, "Ready!");
    EXPECT_EQ(player.favorite_chara_id, 2u);
}

// A change to a field that has no push of its own sends the whole record, and a request that changes
// nothing sends none.
TEST_F(ServerTest, AChangedFieldWithoutItsOwnPushSendsTheWholePlayer) {
    TestClient client = Producer("a");
    client.Do(RecvPlayerUpdateName{"Mio"});
    ASSERT_TRUE(client.Has<RecvPlayerUpdateR>());
    // Copied before the state is asked for, since that request brings a reply of its own.
    const PlayerDataP pushed = *client.Got<RecvPlayerUpdateR>().player_data;
    EXPECT_EQ(pushed.name, "Mio");
    EXPECT_EQ(JsonManager::ToJson(pushed), JsonManager::ToJson(client.State().player_data));

    client.Do(RecvPlayerUpdateName{"Mio"});
    EXPECT_FALSE(client.Has<RecvPlayerUpdateR>());
}

} // namespace
} // namespace kelm::server
