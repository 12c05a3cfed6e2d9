// Offline, the cheat wrappers change the managers' records themselves, or only complete.

#include "core/settings/mng_server_info.h"
#include "master/cards/card.h"
#include "master/cards/card_level.h"
#include "master/cards/rarity.h"
#include "master/cards/sphere.h"
#include "protocol/messages/free_live.h"
#include "support/player_test.h"
#include "userdata/cards/card_data.h"
#include "userdata/cheats/mng_cheat_command.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_item_data.h"
#include "userdata/managers/mng_lesson_data.h"
#include "userdata/managers/mng_panel_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/managers/mng_stage_data.h"
#include "userdata/managers/mng_topic_data.h"
#include "userdata/managers/mng_tutorial_flag.h"
#include "userdata/quests/expedition_data.h"

#include <gmock/gmock.h>

namespace kelm {
namespace {

class CheatOffline : public OfflinePlayerTest {
protected:
    /// A completion that counts its calls.
    Action<> Done() {
        return [this] { ++completions; };
    }

    int completions = 0;
};

TEST_F(CheatOffline, WrappersWithoutALocalChangeOnlyComplete) {
    const u32 stamina = MngPlayerData::Stamina();
    const int cards = MngCardData::Count();
    MngCheatCommand::SendUpdateStamina(stamina + 5, Done());
    MngCheatCommand::SendAddCardList({101, 101}, Done());
    MngCheatCommand::SendUpdateCurrencyAll(7, Done());
    MngCheatCommand::SendOnceGachaReset(Done());
    MngCheatCommand::SendDeleteItemList({}, Done());
    EXPECT_EQ(completions, 5);
    EXPECT_EQ(MngPlayerData::Stamina(), stamina);
    EXPECT_EQ(MngCardData::Count(), cards);
}

TEST_F(CheatOffline, CardWrappersChangeTheCardAndReadCapsAsEachStepStarts) {
    const Ptr<CardData> card = MngCardData::List().front();
    const u32 growth = card->GrowthTableId();
    MngCheatCommand::SendUpdateCardAllParamMin(card, Done());
    EXPECT_EQ(card->Level(), 1);
    EXPECT_EQ(card->Data().awake, 0);
    EXPECT_EQ(card->TalentLevel(), 1u);

    // Between the exp of two levels the card is at the lower one.
    const u32 exp = CardLevelTable::GetExp(growth, 3) - 1;
    MngCheatCommand::SendUpdateCardExp(card->UniqId(), exp, Done());
    EXPECT_EQ(card->Level(), 2);
    EXPECT_EQ(card->Exp(), exp);

    // Awakening raises the cap to the next grade's, and the level step then reaches it.
    MngCheatCommand::SendUpdateCardAllParamMax(card, Done());
    const auto above = static_cast<RARITY>(static_cast<i32>(card->Mst()->Rarity()) + 1);
    EXPECT_EQ(card->Data().awake, 1);
    EXPECT_EQ(card->LevelMax(), RarityTable::FindAtRarity(above)->LevelMax());
    EXPECT_EQ(card->Level(), card->LevelMax());
    EXPECT_EQ(card->Dear(), card->DearMax());
    EXPECT_EQ(completions, 3);

    // A level that the growth table lacks changes nothing.
    MngCheatCommand::SendUpdateCardLevel(card->UniqId(), 9999, Done());
    EXPECT_EQ(card->Level(), card->LevelMax());
    EXPECT_EQ(completions, 4);
}

// A new remaining time reaches what the expedition shows: its completion time and whether it has ended.
TEST_F(CheatOffline, AnExpeditionsNewRemainingTimeIsWhatItShows) {
    ExpeditionDataP record;
    record.expedition_id = 1;
    record.status = EXPEDITION_STATUS::RUNNING;
    record.complete_time = MngServerInfo::NowUt() - 10;
    const auto expedition = New<ExpeditionData>(record);
    ASSERT_TRUE(expedition->IsEnd());
    MngCheatCommand::SendUpdateExpeditionRemineTime(expedition, 3600, Done());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(expedition->CompleteTimeUt(), MngServerInfo::NowUt() + 3600);
    EXPECT_FALSE(expedition->IsEnd());
}

// The panels of the card's sphere below the given one are released, in table order; the given one is not.
TEST_F(CheatOffline, SpherePanelsBelowTheGivenOneAreReleasedAndItIsNot) {
    const Ptr<CardData> card = MngCardData::List().front();
    const auto rows = IdolSphereTable::FindAllAtSphereId(card->SphereId());
    ASSERT_GE(rows.size(), 3u);
    const u32 given = rows[2]->PanelId();
    ASSERT_FALSE(MngPanelData::IsReleased(card->UniqId(), given));
    MngCheatCommand::SendUpdateSpherePanelList(card->UniqId(), given, Done());
    EXPECT_EQ(completions, 1);
    for (const auto& row : rows) {
        if (row->PanelId() < given) {
            EXPECT_TRUE(MngPanelData::IsReleased(card->UniqId(), row->PanelId())) << row->PanelId();
        }
    }
    EXPECT_FALSE(MngPanelData::IsReleased(card->UniqId(), given));
    // A panel that is not on the card's sphere only completes.
    MngCheatCommand::SendUpdateSpherePanel(card->UniqId(), 999999, Done());
    EXPECT_FALSE(MngPanelData::IsReleased(card->UniqId(), 999999));
    EXPECT_EQ(completions, 2);
}

// Deleting items empties every owned stack of the ids once the command has been answered; ids without a stack
// send nothing.
TEST_F(CheatOffline, DeletedItemsLeaveTheirStacksAndUnownedOnesOnlyComplete) {
    ASSERT_FALSE(MngItemData::List().empty());
    const u32 owned = MngItemData::List().front()->ItemId();
    ASSERT_GT(MngItemData::GetAmount(owned), 0u);
    const u32 amount = MngItemData::GetAmount(owned);
    MngCheatCommand::SendDeleteItemList({999999}, Done());
    EXPECT_EQ(MngItemData::GetAmount(owned), amount);
    MngCheatCommand::SendDeleteItemList({999999, owned}, Done());
    EXPECT_EQ(MngItemData::GetAmount(owned), 0u);
    EXPECT_EQ(completions, 2);
}

// With no card to draw from, the random fill of the box only completes: there is no row to index.
TEST_F(CheatOffline, RandomCardsFromAnEmptyTableOnlyComplete) {
    ASSERT_GT(MngCardData::FreeSpace(), 0);
    CardTable::Clear();
    CardTable::LoadFromCsv("");
    EXPECT_NO_THROW(MngCheatCommand::SendAddCardLimitAtRandom(Done()));
    EXPECT_EQ(completions, 1);
}

// Skipping a live marks the running lesson's live ended and cleared before the command goes.
TEST_F(CheatOffline, ALiveSkipMarksTheLessonsLiveEndedAndCleared) {
    LessonDataP& lesson = MngLessonData::Data()->Data();
    lesson.live_end_flag = lesson.live_clear_flag = 0;
    MngCheatCommand::SendLiveSkip(12, 3, Done());
    EXPECT_EQ(lesson.live_end_flag, 1);
    EXPECT_EQ(lesson.live_clear_flag, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(CheatOffline, TutorialFlagsFollowTheAnswer) {
    MngCheatCommand::SendUpdateTutorialFlagAllNotClear(Done());
    EXPECT_THAT(MngTutorialFlag::List(), testing::IsEmpty());
    MngCheatCommand::SendUpdateTutorialFlagList(true, {TUTORIAL_FLAG::LIVE_PLAY, TUTORIAL_FLAG::LIVE_PLAY},
                                                Done());
    EXPECT_THAT(MngTutorialFlag::List(), testing::ElementsAre(TUTORIAL_FLAG::LIVE_PLAY));
    EXPECT_EQ(completions, 2);
}

// The topic keeps the byte that the server was given, so that a 2 reads as not new on both sides.
TEST_F(CheatOffline, TopicNewFlagsKeepTheByteGiven) {
    ASSERT_FALSE(MngTopicData::List().empty());
    const Ptr<TopicData> topic = MngTopicData::List().front();
    for (const u8 newFlag : {u8(2), u8(1), u8(0)}) {
        MngCheatCommand::SendUpdateTopicNewFlagList(newFlag, {topic->Id()}, Done());
        EXPECT_EQ(topic->Data().new_flag, newFlag);
    }
    EXPECT_EQ(completions, 3);
}

// The stage flag command marks every stage the player holds of each id; an id without a stage marks nothing.
TEST_F(CheatOffline, AStageFlagMarksEveryStageOfEachId) {
    RecvFreeLiveStageInsertR push;
    push.stage_list = {{.stage_id = 901}, {.stage_id = 901}};
    Protocol::recv_free_live_stage_insert_r(push);
    const PtrList<StageData>& stages = MngStageData::List();
    MngCheatCommand::SendUpdateStageNewFlagList(1, {901, 999}, Done());
    EXPECT_EQ(completions, 1);
    ASSERT_GE(stages.Count(), 2);
    EXPECT_TRUE(stages[stages.Count() - 2]->IsNew());
    EXPECT_TRUE(stages[stages.Count() - 1]->IsNew());
}

} // namespace
} // namespace kelm
