#include "support/auto_live.h"

#include "base/checkout.h"
#include "core/numbers.h"
#include "master/player/const.h"
#include "master/quests/quest_live.h"
#include "platform/scene/random.h"
#include "rules_test.h"
#include "userdata/cards/card_list.h"
#include "userdata/offline/offline_player.h"
#include "userdata/quests/rival_data.h"

namespace kelm::test {
namespace {

using AutoLiveTest = RulesTest;

/// Any build on any machine must give these very numbers: two clients compute the same live.
TEST_F(AutoLiveTest, ASeedFixesTheRecord) {
    LoadConstants({{"APPEAL_SCORE_RANDOM_CORRECTION_MIN_VALUE", 0.9},
                   {"APPEAL_SCORE_RANDOM_CORRECTION_MAX_VALUE", 1.1},
                   {"ENABLE_VOLTAGE_GAUGE_RANGE", 60},
                   {"VOLTAGE_BASE_COEFFICIENT", 5},
                   {"DAMAGE_CORRECTION_VALUE", 0.7}});
    const LiveResultData result = PlayAutoLive(
        {.Music = music, .Mine = {.Unit = Unit({1, 2, 3, 4, 5})}, .Rival = {.Unit = Unit({3, 3, 2, 1, 5})}},
        7);
    EXPECT_EQ(result.m_myScoreData->Values(), (Scores{33830, 39740, 136760}));
    EXPECT_EQ(result.m_rivalScoreData->Values(), (Scores{48450, 61610, 227990}));
    EXPECT_EQ(result.m_myVoltageData, (VoltageRates{39, 42, 44}));
}

struct SampleLiveTest : RulesTest {
    SampleLiveTest() { MasterManager::LoadFolder(CheckoutPath("assets/master")); }

    static Ptr<UnitInfo> RivalUnit(const Ptr<RivalUnitMst>& row) {
        const RivalUnitData rival(row);
        return SetUpUnit(LiveDataCreator::CreateUnitData(rival.CharaList(), rival.UnderCharaList()));
    }

    static LiveResultData PlayChecked(const Ptr<UnitInfo>& mine, const Ptr<UnitInfo>& rival, int seed) {
        // The songs a player can choose; a rehearsal song stands in only for a live opened without data.
        const auto songs = MusicTable::FindAllAtNonPlayableFlag(0);
        const LiveSetup setup{.Music = songs[seed % songs.size()],
                              .Setting = LiveSettingTable::First(),
                              .Mine = {mine},
                              .Rival = {rival}};
        bool isInRange = true;
        const LiveResultData result = PlayAutoLive(setup, seed, [&](const LiveMatch& match) {
            for (const PARAM_TYPE type : PARAM_TYPES) {
                const int rate = match.Mine()->VoltageData()->GetRate(type);
                isInRange &=
                    InRange(rate, 0, 100) && rate + match.Rival()->VoltageData()->GetRate(type) == 100;
            }
            isInRange &= InRange(match.Mine()->ApData().Value(), 0, 9);
        });
        EXPECT_TRUE(isInRange) << "seed " << seed;
        return result;
    }
};

TEST_F(SampleLiveTest, TheStrongerDeckUsuallyWins) {
    const auto weaker = SampleUnit({102, 202, 302, 402, 502}),
               stronger = SampleUnit({103, 203, 303, 403, 503});
    int wins = 0;
    for (int seed = 0; seed < 20; ++seed) wins += PlayChecked(weaker, stronger, seed).IsLose();
    EXPECT_GE(wins, 14);
}

/// The sample decks' numbers of a whole live, written out; they move with the sample content (cards, costumes
/// and their skills). Both builds run this, so that a compiler that reorders float arithmetic or a read of
/// uninitialised state shows up as a different record.
TEST_F(SampleLiveTest, SeedsFixTheRecordsOfSampleDecks) {
    const List<u32> rookies = {102, 202, 302, 402, 502},
                    leaders = {104, 204, 1004, 1404, 2104, 601, 701, 801, 901, 1101},
                    rivals = {603, 703, 803, 903, 1103, 1201, 1301, 1501, 1601, 1701};
    const struct {
        const List<u32>& mine;
        const List<u32>& rival;
        int seed;
        string_view record;
    } cases[] = {
        {rookies, leaders, 1,
         "scores 633890/346890/226900 against 5352150/4033270/2999430"
         ", rates 0/0/0, 11 appeals, 1 special, 1 counters, 0 breaks"},
        {leaders, rivals, 2,
         "scores 2486510/2047040/2022930 against 384150/919860/859390"
         ", rates 100/100/100, 11 appeals, 2 special, 3 counters, 3 breaks"},
        {rivals, leaders, 3,
         "scores 471910/1148000/360090 against 3578940/2876960/1548150"
         ", rates 0/16/0, 12 appeals, 1 special, 0 counters, 0 breaks"},
        {leaders, leaders, 4,
         "scores 2209890/2376600/1682180 against 851870/1014170/991470"
         ", rates 100/87/64, 11 appeals, 2 special, 0 counters, 1 breaks"},
        {rivals, rivals, 5,
         "scores 432460/1061150/587460 against 400090/1351480/445930"
         ", rates 49/8/68, 13 appeals, 1 special, 0 counters, 0 breaks"},
    };
    for (const auto& [mine, rival, seed, record] : cases) {
        const LiveResultData result = PlayChecked(SampleUnit(mine), SampleUnit(rival), seed);
        EXPECT_EQ(fmt::format("scores {}/{}/{} against {}/{}/{}, rates {}/{}/{}, {} appeals, {} special, "
                              "{} counters, {} breaks",
                              result.m_myScoreData->Vocal(), result.m_myScoreData->Dance(),
                              result.m_myScoreData->Style(), result.m_rivalScoreData->Vocal(),
                              result.m_rivalScoreData->Dance(), result.m_rivalScoreData->Style(),
                              result.m_myVoltageData.Vocal, result.m_myVoltageData.Dance,
                              result.m_myVoltageData.Style, result.m_appealCount, result.m_spAppealCount,
                              result.m_counterCount, result.m_gaugeBreak),
                  record)
            << "seed " << seed;
    }
}

/// What a live did: each side's hand, target, points and appeals, at every frame in which one of them
/// changed; and the fewest cards that a side played from its hand.
struct LiveRecord {
    string frames;
    int fewestPlayed = 0;
};

/// `betweenFrames` runs after each frame.
LiveRecord RecordOfLive(const LiveSetup& setup, u64 seed, const Action<>& betweenFrames) {
    LiveRecord record;
    string last;
    PlayAutoLive(setup, seed, [&](const LiveMatch& match) {
        string frame;
        record.fewestPlayed = std::min(match.Mine()->LiveAppealCount(), match.Rival()->LiveAppealCount());
        for (const bool isMine : {true, false}) {
            const LivePlayerData& side = *match.Side(isMine);
            for (const Ptr<AppealCardData>& card : side.AppealDeck()->Hand())
                frame += fmt::format("{},", card ? card->Owner()->CardData()->CardId() : 0);
            const Scores points = side.ScoreData()->Values();
            frame += fmt::format(" aim {} points {}/{}/{} appeals {}+{}, ",
                                 static_cast<int>(side.TargetType()), points.Vocal, points.Dance,
                                 points.Style, side.LiveAppealCount(), side.SpAppealCount());
        }
        if (frame != last)
            record.frames += fmt::format("{}: {}\n", LiveTimeManager::MusicTime(), last = frame);
        betweenFrames();
    });
    return record;
}

/// The stage, the audience and the screen draw from the shared generator between the frames of a live, and a
/// stage seeds it afresh as it loads: none of that may change what the live's rules draw.
TEST_F(SampleLiveTest, TheSharedGeneratorChangesNothingInALive) {
    const LiveSetup setup{.Music = MusicTable::First(),
                          .Setting = LiveSettingTable::First(),
                          .Mine = {SampleUnit({104, 204, 1004, 1404, 2104, 601, 701, 801, 901, 1101})},
                          .Rival = {SampleUnit({603, 703, 803, 903, 1103, 1201, 1301, 1501, 1601, 1701})}};
    const LiveRecord calm = RecordOfLive(setup, 6, [] {});
    int frame = 0;
    const LiveRecord stirred = RecordOfLive(setup, 6, [&] {
        Random::Range(0, 10);
        Random::InsideUnitCircle();
        if (++frame % 90 == 0) Random::Seed(frame);
    });
    EXPECT_EQ(stirred.frames, calm.frames);
    // A side is dealt five of its ten cards: from the sixth card it plays, its discards have been shuffled.
    EXPECT_GE(calm.fewestPlayed, 6);
    EXPECT_NE(RecordOfLive(setup, 7, [] {}).frames, calm.frames) << "another seed, another live";
}

/// A new account's main deck in a course's live, at the condition a course starts with, with no supporter.
struct NewAccountTest : SampleLiveTest {
    /// The wins in 20 lives against the rival of the course's live `liveId`, over the sample songs.
    static int WinsAgainst(u32 liveId) {
        const LoadDataP player = BuildOfflinePlayer(NewAccountConfig(), PlayerProgress::Beginner);
        const PtrList<CardData> cards = ToWithMst<CardData>(player.card_list);
        const MainDeckDataP& deck = player.main_deck_data;
        const Ptr<UnitInfo> mine = SetUpUnit(
            LiveDataCreator::CreateUnitData(ToListFromCardUniqIdList(cards, deck.card_uniqid_list),
                                            ToListFromCardUniqIdList(cards, deck.under_card_uniqid_list),
                                            nullptr, GetValue(CONST_ID::INIT_LESSON_CONDITION), liveId));
        const Ptr<UnitInfo> rival = RivalUnit(QuestLiveTable::FindAtLiveId(liveId)->RivalUnitMst());
        int wins = 0;
        for (int seed = 0; seed < 20; ++seed) wins += !PlayChecked(mine, rival, seed).IsLose();
        return wins;
    }
};

TEST_F(NewAccountTest, WinsTheFirstEpisodeAndCanLoseInTheSecondChapter) {
    EXPECT_GE(WinsAgainst(111), 17); // the first episode, easy
    EXPECT_LE(WinsAgainst(211), 15); // the first episode of chapter 2, easy
}

TEST_F(SampleLiveTest, EveryRivalUnitGivesAProperLive) {
    int seed = 0;
    for (const auto& row : RivalUnitTable::List()) {
        const LiveResultData result = PlayChecked(RivalUnit(row), RivalUnit(row), ++seed);
        EXPECT_GE(result.m_appealCount, 6u) << row->RivalUnitId();
        EXPECT_GE(result.m_spAppealCount, 1u) << row->RivalUnitId();
    }
}

} // namespace
} // namespace kelm::test
