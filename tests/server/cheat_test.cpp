/*
 * Sends debug commands that change an account directly, and checks what they change, what the
 * client is told and when they are refused. `Cheat` returns the server's result code, so successes
 * and refusals are checked alike, and the tests then read the account again through the client.
 * The server obeys only while `game.AllowsCheats` is true; the tests that need it turn it on, and
 * the refusal test relies on its being off at the start. Tests of refusals compare the whole
 * account before and after as JSON, so a change in any field shows.
 */
#include "protocol/messages/debug.h"
#include "protocol/messages/present.h"
#include "protocol/messages/title.h"
#include "server/test_client.h"
#include "support/checks.h"

namespace kelm::server {
namespace {

using enum RESULT_CODE;

class CheatTest : public ServerTest {
protected:
    CheatTest() { client.SignUp(); }

    // Arguments travel as text, numbers too, so a wrong count or a text that is no number reaches
    // the server and is refused there.
    RESULT_CODE Cheat(const string& command, List<string> args = {}) {
        return client.Try(RecvCheatCommand{command, std::move(args)});
    }

    TestClient client = Device("tester");
};

TEST_F(CheatTest, CommandsChangeTheAccount) {
    game.AllowsCheats = true;
    // The commands run in this order on one account. The level is set after the stamina, so the
    // 321 expected below also shows that setting a level refills nothing.
    const List<std::pair<string, List<string>>> commands = {
        {"UPDATE_STAMINA", {"321"}},
        {"UPDATE_LEVEL", {"3"}},
        {"UPDATE_CURRENCY", {"1", "12345"}},
        {"UPDATE_CURRENCY", {"2", "777"}},
        {"UPDATE_BILLING_POINT", {"0", "60000"}},
        {"UPDATE_STAR", {"", "7", ""}},
        {"ADD_CARD", {"102", "102"}},
        {"ADD_ITEM", {"101", "5"}},
        {"UPDATE_TUTORIAL_FLAG", {"0", "1", "2"}},
        {"UPDATE_ADDITION_MAX_CARD", {"20"}},
    };
    // Counted first, because the account may own this card already; the command names it twice and
    // so adds two.
    const auto owned = std::ranges::count(client.State().card_list, 102u, &CardDataP::card_id);
    for (const auto& [command, args] : commands) EXPECT_EQ(Cheat(command, args), SUCCESS) << command;

    const LoadDataP state = client.State();
    const PlayerDataP& player = state.player_data;
    EXPECT_EQ(player.stamina, 321);
    EXPECT_EQ(player.level, 3);
    // No command sends this: setting level 3 brings the experience that belongs to it.
    EXPECT_EQ(player.exp, 240u);
    EXPECT_EQ(client.Balance(CURRENCY_TYPE::FREE), 12345u);
    EXPECT_EQ(client.Balance(CURRENCY_TYPE::FRIEND), 777u);
    EXPECT_EQ(client.Balance(CURRENCY_TYPE::BILLING), 60000u);
    EXPECT_EQ(player.star_data.dance_star, 7u);
    EXPECT_EQ(player.star_data.vocal_star, 50u); // a new player's, which an empty argument leaves
    EXPECT_EQ(std::ranges::count(state.card_list, 102u, &CardDataP::card_id), owned + 2);
    EXPECT_EQ(FindBy(state.item_list, &ItemDataP::item_id, 101u)->amount, 5u);
    // The command's first argument, 0, clears the flags named after it, here 1 and 2.
    EXPECT_FALSE(Contains(player.tutorial_flag_list, TUTORIAL_FLAG(1)));
    EXPECT_FALSE(Contains(player.tutorial_flag_list, TUTORIAL_FLAG(2)));
    // The argument 20 is an addition and not the new limit, which would make this 20.
    EXPECT_EQ(player.max_card, 120u);

    // The card commands name a card by its unique id.
    const u64 card = FindBy(state.card_list, &CardDataP::card_id, 102u)->card_uniqid;
    EXPECT_EQ(Cheat("UPDATE_CARD_DEAR", {std::to_string(card), "42"}), SUCCESS);
    EXPECT_EQ(Cheat("UPDATE_CARD_LEVEL", {std::to_string(card), "5"}), SUCCESS);
    // `state` is a copy from before the two card commands, so the account is read again.
    const LoadDataP after = client.State();
    const CardDataP grown = *FindBy(after.card_list, &CardDataP::card_uniqid, card);
    EXPECT_EQ(grown.dear, 42u);
    EXPECT_EQ(grown.level, 5);

    // The client hears of what changed, titles too.
    EXPECT_EQ(Cheat("ADD_TITLE", {"2"}), SUCCESS);
    EXPECT_THAT(client.Got<RecvTitleInsertR>().title_list, testing::ElementsAre(2));
    EXPECT_EQ(Cheat("DELETE_TITLE", {"2"}), SUCCESS);
    EXPECT_THAT(client.Got<RecvTitleRemoveR>().title_list, testing::ElementsAre(2));
}

TEST_F(CheatTest, WithoutTheSettingCommandsAreRefusedAndLogged) {
    const LoadDataP before = client.State();
    // Captures from here on, so that the count below covers the two commands alone.
    const test::LogCapture log;
    EXPECT_EQ(Cheat("UPDATE_STAMINA", {"321"}), ERROR_NOT_COMPLIANT);
    EXPECT_EQ(Cheat("ADD_CARD", {"102"}), ERROR_NOT_COMPLIANT);
    ASSERT_EQ(log.warnings.size(), 2u);
    EXPECT_THAT(log.warnings[0], testing::HasSubstr("UPDATE_STAMINA"));
    EXPECT_EQ(JsonManager::ToJson(client.State()), JsonManager::ToJson(before));
}

TEST_F(CheatTest, AFailedCommandChangesNothing) {
    game.AllowsCheats = true;
    const LoadDataP before = client.State();
    const test::LogCapture log;
    // Each row holds a command, its arguments and the expected result. All rows run on one
    // account, so a row that changed anything would show in the comparison after the loop.
    const std::tuple<string, List<string>, RESULT_CODE> cases[] = {
        {"ADD_CARD", {"102", "999999"}, ERROR_NOT_EXISTS},     // the first card is not kept either
        {"UPDATE_STAMINA", {"many"}, ERROR_DATA_MISMATCH},     // not a number
        {"UPDATE_STAMINA", {"1", "2"}, ERROR_DATA_MISMATCH},   // one too many
        {"UPDATE_STAR", {"5", ""}, ERROR_DATA_MISMATCH},       // one too few
        {"UPDATE_CURRENCY", {"3", "10"}, ERROR_DATA_MISMATCH}, // gems have their own command
        {"UPDATE_CARD_DEAR", {"404", "1"}, ERROR_CARD_NOT_FOUND},
        {"update_stamina", {"1"}, ERROR_GENERIC},
        {"UPDATE_EVENT_POINT", {"1", "1"}, ERROR_GENERIC}, // the server keeps no events
        // An enum's closing count SIZEOF is named, but it is no value: 21 tutorial flags, 5 reward types.
        {"UPDATE_TUTORIAL_FLAG", {"1", "3", "21"}, ERROR_DATA_MISMATCH},
        {"UPDATE_TUTORIAL_FLAG", {"0", "22"}, ERROR_DATA_MISMATCH},
        {"ADD_PRESENT", {"5", "1", "10", "1"}, ERROR_DATA_MISMATCH},
        {"ADD_PRESENT", {"6", "1", "10", "1"}, ERROR_DATA_MISMATCH},
    };
    // Presents are asked for by a request of their own, so the box is compared separately from the
    // account.
    const auto box = [&] {
        return JsonManager::ToJson(client.Do(RecvPresentGetList{}).Got<RecvPresentGetListInfoR>());
    };
    const string boxBefore = box();
    for (const auto& [command, args, result] : cases) EXPECT_EQ(Cheat(command, args), result) << command;
    EXPECT_EQ(JsonManager::ToJson(client.State()), JsonManager::ToJson(before));
    EXPECT_EQ(box(), boxBefore);
    // They are the two `ERROR_GENERIC` rows: an unknown name, as names are case-sensitive, and the
    // event command. A known command with a bad argument is refused without a warning.
    EXPECT_EQ(log.warnings.size(), 2u); // the commands that are not handled
}

} // namespace
} // namespace kelm::server
