/*
 * Plays courses message by message and checks what the server pays, opens and refuses. A course is
 * received, given a lesson policy, taken through its lessons and its live, and closed by
 * `RecvQuestResult`, with 1 for a clear and 0 to end it unfinished. Until then it stays open on
 * the account, and another cannot start. Stamina and the event follow the test's clock `now`, so
 * tests move it to recover the one or close the other. `Do` is used for steps that should succeed,
 * and `Try` where the result code itself is checked.
 */
#include "core/sequence.h"
#include "master/cards/initial.h"
#include "master/quests/quest.h"
#include "protocol/messages/album.h"
#include "protocol/messages/card.h"
#include "protocol/messages/event.h"
#include "protocol/messages/load.h"
#include "protocol/messages/player.h"
#include "protocol/messages/quest.h"
#include "server/test_client.h"
#include "userdata/cards/card_data.h"
#include "userdata/quests/quest_data.h"

namespace kelm::server {
namespace {

using enum RESULT_CODE;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// The first sample quest costs 8 stamina, and has four lessons and then one live.
constexpr u32 QUEST = 100101000;
constexpr u32 LIVE = 111;
constexpr u32 MUSIC = 2;

class CourseTest : public ServerTest {
protected:
    CourseTest() { client.SignUp(); }

    // Starts a course and takes its four lessons, which leaves the live as the only next step.
    // Pass `start` to borrow a supporter's card or to play another quest; that quest must have
    // four lessons before its live too. The policy's second argument is 0 because 1 costs stamina,
    // as the stamina test shows.
    void ReachTheLive(const RecvQuestReceive& start = {QUEST}) {
        client.Do(start).Do(RecvQuestSetLessonPolicy{LESSON_POLICY_TYPE::VOCAL_EMPHASIS, 0});
        for (int turn = 0; turn < 4; ++turn) client.Do(RecvQuestLesson{});
    }

    // Starts the live and reports its end. The course stays open either way: a win still needs its
    // result claimed, and a loss can be continued. The null in the card list must be accepted by
    // the server.
    void PlayTheLive(u32 score, bool isWon) {
        client.Do(RecvQuestLiveStart{LIVE, MUSIC});
        client.Do(RecvQuestLiveEnd{score, isWon, R"({"special_appeal_count":1,"card_list":[null]})"});
    }

    TestClient client = Device("a");
};

// The sample event runs on the test's date. Its courses are its own: the main story earns it nothing.
TEST_F(CourseTest, OnlyTheEventsOwnCoursesEarnItsPoints) {
    constexpr u32 EVENT_QUEST = 300101000;
    // The event's course is not there after signing up; loading the home screen opens it and
    // pushes it.
    EXPECT_FALSE(Contains(Select(client.State().quest_list, &QuestDataP::quest_id), EVENT_QUEST));
    client.Do(RecvLoadHome{});
    EXPECT_THAT(Select(client.Got<RecvQuestOccurR>().quest_list, &QuestDataP::quest_id),
                ElementsAre(EVENT_QUEST));

    // The main course is played with the same score as the event's below, so only the kind of
    // course differs.
    ReachTheLive();
    PlayTheLive(699999, true);
    client.Do(RecvQuestResult{1});
    EXPECT_FALSE(client.Has<RecvEventUpdatePointR>());

    ReachTheLive({EVENT_QUEST});
    PlayTheLive(699999, true);
    const RecvQuestResultInfoR result = client.Do(RecvQuestResult{1}).Got<RecvQuestResultInfoR>();
    const RecvEventUpdatePointR points = client.Got<RecvEventUpdatePointR>();
    EXPECT_EQ(points.add_point, 100 + result.fan_number) << "an easy course of grade 1";
    // The total equals what was just added, so the main course before it left no points behind.
    EXPECT_EQ(points.point, points.add_point);
    EXPECT_THAT(Select(client.Got<RecvQuestOccurR>().quest_list, &QuestDataP::quest_id),
                ElementsAre(EVENT_QUEST + 1));

    now += 5 * 24 * 60 * 60;
    EXPECT_EQ(client.Try(RecvQuestReceive{EVENT_QUEST}), ERROR_EVENT_NOT_OPEN)
        << "the round is being counted";
}

TEST_F(CourseTest, AClearPaysAndUnlocks) {
    const LoadDataP before = client.State();
    const SupportUserDataP supporter =
        client.Do(RecvPlayerGetSupportList{}).Got<RecvPlayerGetSupportListInfoR>().support_user_list[0];
    // Borrows the first supporter's card, whose points are checked further down.
    ReachTheLive({QUEST, supporter.player_summary_data->user_id, supporter.support_card_data->card_uniqid});
    PlayTheLive(699999, true);
    const LessonDataP lesson = *client.Got<RecvQuestLessonDataR>().lesson_data;
    // Stars from the lessons stay with the course until its result is claimed, so the account has
    // none of them yet; further down the result adds them.
    EXPECT_EQ(client.State().player_data.star_data.vocal_star, before.player_data.star_data.vocal_star);

    const RecvQuestResultInfoR result = client.Do(RecvQuestResult{1}).Got<RecvQuestResultInfoR>();
    EXPECT_THAT(
        (std::array{result.mission1_clear_flag, result.mission2_clear_flag, result.mission3_clear_flag}),
        ElementsAre(1, 0, 1));
    // The clear opens two quests: the next in this quest's own row and the first of another.
    EXPECT_THAT(Select(client.Got<RecvQuestOccurR>().quest_list, &QuestDataP::quest_id),
                UnorderedElementsAre(100101001, 100102000));
    EXPECT_THAT(Select(client.Got<RecvAlbumStoryInsertR>().story_list, &StoryDataP::story_id),
                testing::Contains(10104));
    EXPECT_THAT(Select(client.Got<RecvCardInsertR>().card_list, &CardDataP::card_id),
                testing::Contains(1802));
    EXPECT_EQ(Select(client.Got<RecvCardUpdateParamR>().card_list, &CardParamDataP::card_uniqid),
              before.main_deck_data.card_uniqid_list);
    EXPECT_GT(client.Got<RecvCardUpdateParamR>().card_list[0].level, 1);
    EXPECT_EQ(client.Got<RecvPlayerUpdateExpR>().exp, result.exp);
    // The total grows by five times the number that the result shows: 20 there would mean 100
    // here.
    EXPECT_EQ(client.Got<RecvPlayerUpdateTotalFanR>().total_fan, result.fan_number * 5);
    EXPECT_EQ(client.Got<RecvPlayerUpdateStarR>().star_data->vocal_star,
              before.player_data.star_data.vocal_star + lesson.star_data->vocal_star);
    // The whole balance is the supporter's points, so the account had no friend points before.
    EXPECT_EQ(client.Balance(CURRENCY_TYPE::FRIEND), supporter.support_point);
    // Claiming the result closed the course, so a second claim finds nothing to pay.
    EXPECT_EQ(client.Try(RecvQuestResult{1}), ERROR_QUEST_LESSON_IS_NULL);

    // A second clear gives no first-clear reward, and its experience brings a level and a refill.
    const u32 gems = client.Balance(CURRENCY_TYPE::BILLING);
    ReachTheLive();
    // The skip stands in for both the start and the end of the live, and counts as won.
    client.Do(RecvQuestLiveSkip{LIVE, MUSIC});
    EXPECT_EQ(client.Got<RecvQuestLiveSkipR>().live_result, LIVE_RESULT_TYPE::WIN);
    client.Do(RecvQuestResult{1});
    EXPECT_FALSE(client.Has<RecvQuestOccurR>());
    EXPECT_EQ(client.Got<RecvPlayerUpdateLevelR>().level, 2);
    // Two courses at 8 each leave 34 of 50, and the new level adds 51 to that rather than setting
    // it, which makes 85.
    EXPECT_EQ(client.Got<RecvPlayerUpdateStaminaR>().stamina, 50 - 16 + 51);
    // This clear may still pay for missions that the first one missed. The third clear below must
    // add nothing to it, as a mission pays once.
    const u32 missionGems = client.Balance(CURRENCY_TYPE::BILLING) - gems;
    ReachTheLive();
    client.Do(RecvQuestLiveSkip{LIVE, MUSIC}).Do(RecvQuestResult{1});
    EXPECT_EQ(client.Balance(CURRENCY_TYPE::BILLING), gems + missionGems);
}

TEST_F(CourseTest, WonCardsStartAtTheirInitialValuesAndDropsNeverOverfillTheBox) {
    const auto clear = [this] {
        // A day restores all stamina, at one point in 180 seconds, so that repeated clears never
        // run short.
        now += 86400;
        ReachTheLive();
        client.Do(RecvQuestLiveSkip{LIVE, MUSIC}).Do(RecvQuestResult{1});
    };
    clear();
    for (const CardDataP& card : client.Got<RecvCardInsertR>().card_list) {
        // A won card must hold the values of the master table, not zeros, from the moment it is
        // inserted.
        const InitialMst& initial = *InitialTable::FindAtCardId(card.card_id);
        EXPECT_EQ(std::tuple(card.vocal, card.dance, card.style),
                  std::tuple(initial.Vocal(), initial.Dance(), initial.Style()));
        EXPECT_NE(card.main_position, 0);
    }

    // The limit is written straight into the server's database and equals the number of cards
    // owned, so the box is exactly full. This test's only account is the first one in the store.
    const u32 owned = client.State().card_list.size();
    AccountStore store(folder / "data/accounts.sqlite");
    Account account = store.Load(AccountStore::FIRST_USER_ID).value();
    account.state.player_data.max_card = owned;
    store.Save(account);
    // Ten clears give drops many chances to arrive, and the count must not move.
    for (int i = 0; i < 10; ++i) clear();
    EXPECT_EQ(client.State().card_list.size(), owned);
}

TEST_F(CourseTest, StaminaIsSpentAndRecovers) {
    // Six courses at 8 take 48 of the 50 points, and ending them unfinished gives nothing back.
    // The 2 left do not pay for a seventh.
    for (int i = 0; i < 6; ++i) client.Do(RecvQuestReceive{QUEST}).Do(RecvQuestResult{0});
    EXPECT_EQ(client.Try(RecvQuestReceive{QUEST}), ERROR_SHORTAGE_STAMINA);
    // The refused start leaves no half-opened course on the account.
    EXPECT_TRUE(client.State().suspend_data.empty());

    // Six periods of 180 seconds bring 6 points, which with the 2 left pay exactly the 8 needed.
    // The odd 100 seconds are not lost: the recovery time stays that far in the past and counts
    // towards the next point.
    now += 6 * 180 + 100;
    client.Do(RecvQuestReceive{QUEST});
    EXPECT_EQ(client.Got<RecvPlayerUpdateStaminaR>().stamina, 0);
    EXPECT_EQ(client.Got<RecvPlayerUpdateStaminaRecoveryTimeR>().stamina_recovery_time, now - 100);
    EXPECT_EQ(client.Try(RecvQuestSetLessonPolicy{LESSON_POLICY_TYPE::DANCE_EMPHASIS, 1}),
              ERROR_SHORTAGE_STAMINA);
    // Enough time for 5555 points, but recovery stops at the maximum of 50.
    now += 1000000;
    EXPECT_EQ(client.State().player_data.stamina, 50);
}

TEST_F(CourseTest, StepsOutOfOrderAreRefused) {
    EXPECT_EQ(client.Try(RecvQuestReceive{100102000}), ERROR_QUEST_NOT_OPEN);
    // The user and card named are no such pair, so the course is refused before it starts, and the
    // next line can still start it.
    EXPECT_EQ(client.Try(RecvQuestReceive{QUEST, 1, 12345}), ERROR_PLAYER_SUPPORT_CARD_CHANGED);
    client.Do(RecvQuestReceive{QUEST});
    EXPECT_EQ(client.Try(RecvQuestReceive{QUEST}), ERROR_ALREADY_DO);
    // Where only a refusal matters, the code is left open: any result but `SUCCESS` passes.
    EXPECT_NE(client.Try(RecvQuestLiveStart{LIVE, MUSIC}), SUCCESS);
    EXPECT_NE(client.Try(RecvQuestResult{1}), SUCCESS);

    // Drops the open course, so that a new one can be started.
    client.Do(RecvQuestSuspendDelete{});
    ReachTheLive();
    // With the lessons used up and the live not started, a fifth lesson, the live's end, the
    // result and a continue must each be refused.
    EXPECT_NE(client.Try(RecvQuestLesson{}), SUCCESS);
    EXPECT_NE(client.Try(RecvQuestLiveEnd{1, 1, "{}"}), SUCCESS);
    EXPECT_NE(client.Try(RecvQuestResult{1}), SUCCESS);
    EXPECT_NE(client.Try(RecvQuestContinue{}), SUCCESS);
    PlayTheLive(1, true);
    EXPECT_NE(client.Try(RecvQuestLiveSkip{LIVE, MUSIC}), SUCCESS);
}

TEST_F(CourseTest, ALostLiveIsContinuedForGemsAndResumedAfterALogin) {
    const u32 gems = client.Balance(CURRENCY_TYPE::BILLING);
    ReachTheLive();
    PlayTheLive(1, false);
    EXPECT_NE(client.Try(RecvQuestResult{1}), SUCCESS);
    EXPECT_NE(client.Try(RecvQuestLiveStart{LIVE, MUSIC}), SUCCESS);
    // The continue reopens the lost live for 50 gems. The buff costs nothing more and is given
    // once; the refused second request charges nothing either.
    client.Do(RecvQuestContinue{}).Do(RecvQuestContinueBuff{1});
    EXPECT_EQ(client.Try(RecvQuestContinueBuff{1}), ERROR_ALREADY_DO);
    EXPECT_EQ(client.Balance(CURRENCY_TYPE::BILLING), gems - 50);

    // Logging in again returns the open course as it stood: after four turns, with the live
    // started and not ended. So the live's end can be sent next without another start.
    const LessonDataP resumed = *client.Do(RecvLogin{client.Auth}).State().suspend_data[0].lesson_data;
    EXPECT_EQ(std::tuple(resumed.turn, resumed.live_music_id, resumed.live_play_flag, resumed.live_end_flag),
              std::tuple(4, MUSIC, 1, 0));
    EXPECT_THAT(resumed.live_continue_buff_list, ElementsAre(1));
    client.Do(RecvQuestLiveEnd{1, 1, "{}"}).Do(RecvQuestResult{1});
    EXPECT_EQ(client.Got<RecvQuestResultInfoR>().mission1_clear_flag, 0) << "win without continuing";
}

TEST_F(CourseTest, OtherAccountsLendTheirCards) {
    // The client is discarded at once, but its account stays on the server and can lend its card.
    Device("b").SignUp("ほのか");
    const auto supporters =
        client.Do(RecvPlayerGetSupportList{}).Got<RecvPlayerGetSupportListInfoR>().support_user_list;
    const auto names =
        Select(supporters, [](const SupportUserDataP& user) { return user.player_summary_data->name; });
    // Another player's card comes first in the list, and the player's own is never offered.
    EXPECT_EQ(names[0], "ほのか");
    EXPECT_FALSE(Contains(names, "ひかり"));
    for (const SupportUserDataP& user : supporters) EXPECT_GT(user.support_card_data->vocal, 0u);
}

TEST_F(CourseTest, ALentCardShowsWhatItsOwnerSees) {
    TestClient owner = Producer("ほのか");
    const LoadDataP state = owner.State();
    // The card that the owner has set as her support card is the one lent to others.
    const CardDataP& own =
        *FindBy(state.card_list, &CardDataP::card_uniqid, state.player_data.support_card_uniqid);
    // Her card holds its initial values as its own addition, on top of its level's base.
    const InitialMst& initial = *InitialTable::FindAtCardId(own.card_id);
    EXPECT_EQ(std::tuple(own.vocal, own.dance, own.style),
              std::tuple(initial.Vocal(), initial.Dance(), initial.Style()));

    // Whoever lends it, a card borrowed reads as the same card owned at its level and talent.
    const auto supporters =
        client.Do(RecvPlayerGetSupportList{}).Got<RecvPlayerGetSupportListInfoR>().support_user_list;
    // More than one supporter is needed, so that the loop covers others besides this owner.
    ASSERT_GT(supporters.size(), 1u);
    for (const SupportUserDataP& user : supporters) {
        SCOPED_TRACE(user.player_summary_data->name);
        const CardData lent(*user.support_card_data, true);
        // Builds the same card as if owned, with only the level and talent taken from the lent
        // one, so a difference in the values comes from how a lent card is read.
        CardDataP owned = CreateCardDataP(lent.CardId());
        owned.level = lent.Level();
        owned.talent_level = lent.TalentLevel();
        const CardData asOwned(owned);
        EXPECT_EQ(std::tuple(lent.Vocal(), lent.Dance(), lent.Style()),
                  std::tuple(asOwned.Vocal(), asOwned.Dance(), asOwned.Style()));
        // For her the owned card is at hand, so the value lent is also compared with what she sees
        // herself.
        if (user.player_summary_data->name == "ほのか") {
            EXPECT_EQ(lent.Vocal(), CardData(own).Vocal());
        }
    }
}

TEST_F(CourseTest, EverySampleMissionHasTheGoalThatItNames) {
    for (const Ptr<QuestMissionGoalMst>& goal : QuestMissionGoalTable::List()) {
        // A goal of 0 or 1 need not appear as a number in the mission's name.
        if (goal->Value() <= 1) continue;
        // The spaces around the number keep a goal of 5 from matching a name that says 50 or 15.
        EXPECT_THAT(QuestMissionData(goal->QuestMissionId(), false).Name(),
                    testing::HasSubstr(fmt::format(" {} ", goal->Value())));
    }
    // A quest may leave a mission slot empty with id 0; any other id must have a goal in the
    // table.
    for (const Ptr<QuestMst>& quest : QuestTable::List())
        for (const u32 id : {quest->MissionId1(), quest->MissionId2(), quest->MissionId3()})
            EXPECT_TRUE(id == 0 || QuestMissionGoalTable::FindAtQuestMissionId(id)) << id;
}

} // namespace
} // namespace kelm::server
