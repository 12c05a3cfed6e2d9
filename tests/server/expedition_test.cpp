/*
 * Sends the expedition messages through one signed-up client: start a run, check it against the
 * clock, collect what it earned. The tests move the shared `now` forward by hand, so a run of 1800
 * seconds takes no real time. Record sends nothing itself and reads the expedition out of a reply
 * the client already holds, so a message that brings one has to come first. BoxSize does send a
 * message, asking for the present box where the rewards arrive.
 */
#include "protocol/messages/debug.h"
#include "protocol/messages/expedition.h"
#include "protocol/messages/present.h"
#include "server/test_client.h"

#include <set>

namespace kelm::server {
namespace {

using enum RESULT_CODE;

class ExpeditionTest : public ServerTest {
protected:
    ExpeditionTest() {
        // Cheats are allowed and the player exists before the level command goes out, as that
        // command is itself a cheat message.
        game.AllowsCheats = true;
        client.SignUp();
        client.Do(RecvCheatCommand{"UPDATE_LEVEL", {"3"}});
    }

    /// Five cards of five idols that are in no deck.
    List<u64> FreeParty() {
        const LoadDataP state = client.State();
        List<u64> party;
        std::set<u32> idols;
        for (const CardDataP& card : state.card_list) {
            const u64 id = card.card_uniqid;
            const auto& deck = state.main_deck_data;
            if (Contains(deck.card_uniqid_list, id) || Contains(deck.under_card_uniqid_list, id)) continue;
            // The card id divided by 100 stands for the idol: 101 and 103 both give 1, so the
            // second of them is passed over. Fewer than five idols give a shorter party, which is
            // why the first test asserts the size.
            if (party.size() < 5 && idols.insert(card.card_id / 100).second) party.push_back(id);
        }
        return party;
    }

    ExpeditionDataP Record() { return client.Got<RecvExpeditionDataR>().expedition_data; }
    size_t BoxSize() {
        return client.Do(RecvPresentGetList{}).Got<RecvPresentGetListInfoR>().present_list.size();
    }

    TestClient client = Device("tester");
};

TEST_F(ExpeditionTest, RefusesPartiesThatAreNotFiveFreeCardsOfFiveIdols) {
    const List<u64> party = FreeParty();
    ASSERT_EQ(party.size(), 5u);
    const LoadDataP state = client.State();
    List<u64> withDeckCard = party;
    withDeckCard[0] = state.main_deck_data.card_uniqid_list[0];
    List<u64> twice = party;
    twice[1] = twice[0];

    // Each refused party differs from the good one in a single way. The refusals leave nothing
    // behind, since the same party then starts the same expedition.
    EXPECT_EQ(client.Try(RecvExpeditionRun{1, withDeckCard}), ERROR_CARD_IN_DECK);
    EXPECT_EQ(client.Try(RecvExpeditionRun{1, twice}), ERROR_CARD_UNIQID_DUPLICATE);
    EXPECT_EQ(client.Try(RecvExpeditionRun{1, {party.begin(), party.begin() + 4}}),
              ERROR_CARD_UNIQID_DUPLICATE);
    EXPECT_EQ(client.Try(RecvExpeditionRun{999, party}), ERROR_NOT_EXISTS);
    EXPECT_EQ(client.Try(RecvExpeditionRun{1, party}), SUCCESS);
    // FreeParty looks at the decks alone, so it can offer cards that are already away.
    EXPECT_EQ(client.Try(RecvExpeditionRun{2, FreeParty()}), ERROR_CARD_EXPEDITION_RUNNING);
}

TEST_F(ExpeditionTest, EndsByTheClockAndPaysIntoThePresentBoxOnce) {
    client.Do(RecvExpeditionRun{1, FreeParty()});
    EXPECT_EQ(Record().complete_time, now + 1800);

    // One second short of the 1800 the run still counts as running and pays nothing; at exactly
    // 1800 it is complete.
    now += 1799;
    client.Do(RecvExpeditionCheck{1});
    EXPECT_EQ(Record().status, EXPEDITION_STATUS::RUNNING);
    EXPECT_EQ(client.Try(RecvExpeditionRewardReceive{1}), ERROR_DATA_MISMATCH);

    now += 1;
    client.Do(RecvExpeditionCheck{1});
    const ExpeditionDataP done = Record();
    EXPECT_EQ(done.status, EXPEDITION_STATUS::COMPLETE);
    // The party's corrected parameters pass the 12000 that the first expedition recommends: normal and
    // great rewards both.
    EXPECT_EQ(done.success_type, EXPEDITION_SUCCESS_TYPE::GREAT);
    EXPECT_EQ(done.dear, 20u);
    ASSERT_EQ(done.reward_list.size(), 4u);
    EXPECT_EQ(done.reward_list[0].reward_amount, 500u);
    EXPECT_EQ(done.reward_list[2].reward_amount, 1000u);

    // Counted just before collecting, so that the difference is the four rewards listed above.
    const size_t before = BoxSize();
    client.Do(RecvExpeditionRewardReceive{1});
    EXPECT_EQ(Record().status, EXPEDITION_STATUS::NONE);
    EXPECT_EQ(BoxSize(), before + 4);
    EXPECT_EQ(client.Try(RecvExpeditionRewardReceive{1}), ERROR_DATA_MISMATCH);
    EXPECT_EQ(BoxSize(), before + 4);
}

} // namespace
} // namespace kelm::server
