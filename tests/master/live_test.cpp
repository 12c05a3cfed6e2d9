/*
 * Loads short CSV lines into the live's master tables and checks what the rows make of their
 * cells: converted constants, rates, ranks, paths, and rows looked up in other tables. The tables,
 * the loaded constants and the system texts are shared by the whole process, so a test loads what
 * it reads, and several empty their tables or call Clear at the end. Some rows and typed constants
 * keep their first answer, which makes the order of loads and reads part of what is tested: a
 * table must be filled before the first look that is meant to find something.
 */
#include "core/enums/live_appeal_effect_classification.h"
#include "core/settings/mng_server_info.h"
#include "master/live/appeal_timing.h"
#include "master/live/battle_rank.h"
#include "master/live/coop_live.h"
#include "master/live/live_appeal.h"
#include "master/live/live_const.h"
#include "master/live/live_motion.h"
#include "master/live/live_setting.h"
#include "master/live/music.h"
#include "master/live/stage.h"
#include "master/texts/system_text.h"
#include "platform/scene/random.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

// A value in the setting row wins over the column of the constant table; where the setting has
// none, the column of the loaded kind of live counts.
TEST(LiveConst, ReadsTheColumnOfTheLiveUnlessASettingReplacesIt) {
    // PRODUCE reads the second number of a row and BATTLE the fifth. The second
    // AP_ADD_VALUE_PER_SECOND row, all nines, must lose to the first one.
    LiveConstTable::LoadFromCsv("AP_ADD_VALUE_PER_SECOND,1,150,3,4,500\nAP_ADD_VALUE_PER_SECOND,9,9,9,9,9\n"
                                "VOLTAGE_BASE_COEFFICIENT,1,2,3,4,-5.9\ninit_ap_value,1,1,1,1,1");
    // The last two cells are the ones that matter: 60 is the enabled range of the voltage gauge
    // and 7 the voltage base coefficient.
    LiveSettingTable::LoadFromCsv("1,,,,,,,,,,60,7");
    LiveConstIdExt::Load(LiveConstType::PRODUCE, LiveSettingTable::First());
    // The typed accessor gives a hundredth of the cell: 150 becomes 1.5, and 500 becomes 5 for
    // BATTLE below.
    EXPECT_EQ(LiveConstIdExt::ApAddValuePerSecond(), 1.5f);
    // The setting's 7 replaces the 2 in the PRODUCE column.
    EXPECT_EQ(LiveConstIdExt::VoltageBaseCoefficient(), 7);
    // No constant row has this id, so the 60 can come from the setting alone.
    EXPECT_EQ(LiveConstIdExt::EnableVoltageGaugeRange(), 60);
    // The row's key is in small letters and does not match the id, so the constant counts as
    // missing and reads 0.
    EXPECT_EQ(LiveConstIdExt::InitApValue(), 0.0f);
    // The two sources can still be asked one by one: the table keeps its 2 although the setting
    // overrides it, and the setting answers 0 for an id it does not cover.
    EXPECT_EQ(LiveConstIdExt::GetValueFromLiveConstMst(LIVE_CONST_ID::VOLTAGE_BASE_COEFFICIENT), 2.0f);
    EXPECT_EQ(LiveConstIdExt::GetValueFromLiveSettingMst(LIVE_CONST_ID::VOLTAGE_BASE_COEFFICIENT), 7.0f);
    EXPECT_EQ(LiveConstIdExt::GetValueFromLiveSettingMst(LIVE_CONST_ID::AP_ADD_VALUE_PER_SECOND), 0.0f);
    EXPECT_FALSE(LiveConstIdExt::HasNotSettingMst());

    // Without the Clear, the next Load would skip the ids already loaded, and the typed constants
    // would go on giving the PRODUCE values.
    LiveConstIdExt::Clear();
    LiveConstIdExt::Load(LiveConstType::BATTLE);
    EXPECT_EQ(LiveConstIdExt::ApAddValuePerSecond(), 5.0f);
    // No setting is loaded now, so the column's -5.9 counts. Its fraction is cut off towards zero,
    // which gives -5 and not -6.
    EXPECT_EQ(LiveConstIdExt::VoltageBaseCoefficient(), -5);
    LiveConstIdExt::Clear();
    LiveConstIdExt::Load(LiveConstType(9));
    EXPECT_EQ(LiveConstIdExt::ApAddValuePerSecond(), 0.0f) << "a kind of live that has no column";
    EXPECT_EQ(LiveConstIdExt::VoltageBaseCoefficient(), 0);
    LiveConstIdExt::Clear();
}

// A typed accessor stores what it gives on its first call, even the 0 of a constant not loaded
// yet. Load does not reset that; Clear does.
TEST(LiveConst, ATypedConstantKeepsItsFirstReadUntilClear) {
    LiveConstTable::LoadFromCsv(
        "INIT_AP_VALUE,1,2,3,4,5\nSP_ADD_VALUE_FOR_NORMAL_APPEAL,2.9,-2.9,0,0,0\n,7,7,7,7,7");
    // This early read is deliberate: it fixes the 0 that the accessor repeats after the Load,
    // although the loaded value is 2.
    EXPECT_EQ(LiveConstIdExt::InitApValue(), 0.0f) << "read before any Load";
    LiveConstIdExt::Load(LiveConstType::PRODUCE);
    EXPECT_EQ(LiveConstIdExt::InitApValue(), 0.0f) << "kept across the Load";
    EXPECT_EQ(LiveConstIdExt::GetValue(LIVE_CONST_ID::INIT_AP_VALUE), 2.0f) << "GetValue keeps nothing";
    // This accessor was not called before the Load, so it sees the loaded -2.9 and cuts it to -2.
    EXPECT_EQ(LiveConstIdExt::SpAddValueForNormalAppeal(), -2);
    LiveConstIdExt::Clear();
    LiveConstIdExt::Load(LiveConstType::TUTORIAL);
    EXPECT_EQ(LiveConstIdExt::InitApValue(), 1.0f);
    EXPECT_EQ(LiveConstIdExt::SpAddValueForNormalAppeal(), 2);
    LiveConstIdExt::Clear();

    using namespace LIVE_CONST_ID_Extensions;
    EXPECT_EQ(ToUpper(LIVE_CONST_ID::NONE), "");
    EXPECT_EQ(ToUpper(LIVE_CONST_ID::HP_BASE_COEFFICIENT), "HP_BASE_COEFFICIENT");
    // ToEnum wants the exact capital letters; another spelling gives NONE and no error.
    EXPECT_EQ(ToEnum("init_ap_value"), LIVE_CONST_ID::NONE);
    // With a kind of live passed in, GetValue reads that column from the table itself. Nothing is
    // loaded after the Clear above, and these two calls still find 7 and 5.
    EXPECT_EQ(LiveConstIdExt::GetValue(LIVE_CONST_ID::NONE, LiveConstType::COOP), 7.0f)
        << "the row with no key";
    EXPECT_EQ(LiveConstIdExt::GetValue(LIVE_CONST_ID::INIT_AP_VALUE, LiveConstType::BATTLE), 5.0f);
}

// Two Loads without a Clear between them do not switch the kind of live: the second one leaves the
// ids of the first as they are.
TEST(LiveConst, ALoadAddsOnlyIdsNotYetLoadedAndTakesKeysAsWritten) {
    LiveConstTable::LoadFromCsv("AP_ADD_VALUE_PER_SECOND,1,150,3,4,500\n INIT_AP_VALUE,1,2,3,4,5");
    // Keys are not trimmed, so the blank makes the name unknown. For the same reason InitApValue
    // finds no constant below and gives 0.
    EXPECT_EQ(LiveConstTable::List()[1]->ConstId(), LIVE_CONST_ID::NONE) << "a blank before the name";
    LiveConstIdExt::Load(LiveConstType::PRODUCE);
    LiveConstIdExt::Load(LiveConstType::BATTLE);
    // BATTLE's 500 did not replace the value. GetValue also leaves out the division by 100 that
    // the typed accessor does.
    EXPECT_EQ(LiveConstIdExt::GetValue(LIVE_CONST_ID::AP_ADD_VALUE_PER_SECOND), 150.0f)
        << "the first Load's value, as written";
    EXPECT_EQ(LiveConstIdExt::InitApValue(), 0.0f);
    LiveConstIdExt::Clear();
}

// A row that keeps derived values of its own is made from its values in column order as well.
TEST(TypedRows, AreMadeFromTheirColumnValues) {
    const LiveConstMst constant("INIT_AP_VALUE", 1, 2, 3, 4, 5, "start");
    EXPECT_EQ(std::tuple(constant.ConstId(), constant.GetValue(LiveConstType::BATTLE), constant.Comment()),
              std::tuple(LIVE_CONST_ID::INIT_AP_VALUE, 5.0f, string("start")));
    // _key is absent here although ConstId gives the right id, so take the id from ConstId and not
    // from _key.
    EXPECT_TRUE(detail::IsAbsent(constant._key));

    // The power of 1.5 is given as whole hundredths, 150, by MainAppealPowerUint.
    const LiveAppealMst appeal(7, "Shine", "", 2, 3, APPEAL_TYPE::SPECIAL, ABILITY_TYPE::ALL, 1.5f, 4, 5, 6,
                               {8, 9}, "", LIVE_APPEAL_EFFECT_CLASSIFICATION{});
    EXPECT_EQ(std::tuple(appeal.SameKindId(), appeal.MainAppealPowerUint(), appeal.AppealEffectIdList()),
              std::tuple(3u, 150u, List<u32>{8, 9}));

    // The file name "hall" is all the row holds; the folder and the ending come from CapturePath.
    const StageMst stage(4, "Hall", "", STAGE_SCALE_TYPE::LARGE, 40, 41, "hall", 2);
    EXPECT_EQ(std::tuple(stage.Id(), stage.CapturePath(), stage.DisableMusicLightFlag()),
              std::tuple(4u, string("Textures/StageCapture/hall.png"), 2u));

    // The end time is the length plus the end offset, 90.5 + 2 = 92.5. Idol 7 is in the song's
    // target list, so with no setting passed the STYLE rate is the song's own 14000.
    const MusicMst music(1, "Song", "song", "", "", "", "", PARAM_TYPE::VOCAL, MUSIC_GENRE_TYPE::NONE, "bgm",
                         "", "", 120, 90.5f, 2, 0, 0, "", 0, {}, {7}, 12000, 13000, 14000, 3, {}, {0, 1}, {},
                         {}, 0, {}, 0, 1, 0, 0, 9);
    EXPECT_EQ(std::tuple(music.MiddleJacketPath(), music.EndAppluseStartTime(), music.IsAll(),
                         music.IsBackDancerExist(), music.GetParamRate(7, PARAM_TYPE::STYLE, {}),
                         music.TenLiveStageId()),
              std::tuple(string("Textures/MusicJacket/M/song.png"), 92.5f, true, true, 14000u, 9u));
}

TEST(LiveSetting, StepsThroughTheVoltageCorrections) {
    LiveSettingTable::LoadFromCsv("1,[10/100/200],[1.1/1.2]");
    // Three thresholds bound two steps: 10 to 99 gives 1.1 and 100 to 199 gives 1.2. Below the
    // first threshold and from the last one on, the factor is 1, so 200 closes the top step and
    // needs no factor of its own.
    const std::pair<u32, float> cases[] = {{9, 1.0f}, {10, 1.1f}, {99, 1.1f}, {100, 1.2f}, {200, 1.0f}};
    for (const auto& [voltage, factor] : cases)
        EXPECT_EQ(LiveSettingTable::First()->GetVoltageCorrectionValue(voltage), factor) << voltage;
}

TEST(Music, CorrectsItsOwnIdolsAndPlacesItsSlots) {
    MusicTable::LoadFromCsv("1,,,,,,,,,,,,,,,,,,,,[7],12000,13000,14000,1,[4/9],[0/2]");
    StandingPositionTable::LoadFromCsv("4,[1.5/0/-2],30");
    LiveSettingTable::LoadFromCsv("1,,,,,,,0,11000,9000");
    const MusicMst& music = *MusicTable::First();
    // The setting's three rates replace the song's when a setting is passed, hence 9000 and not
    // 14000. A 0 written there is a rate like any other: VOCAL gives 0 and does not fall back to
    // 12000. An idol outside the target list, or the type NONE, gets 10000.
    EXPECT_EQ(music.GetParamRate(7, PARAM_TYPE::STYLE, LiveSettingTable::First()), 9000u);
    EXPECT_EQ(music.GetParamRate(7, PARAM_TYPE::DANCE, {}), 13000u);
    EXPECT_EQ(music.GetParamRate(7, PARAM_TYPE::VOCAL, LiveSettingTable::First()), 0u);
    EXPECT_EQ(music.GetParamRate(7, PARAM_TYPE::NONE, {}), 10000u);
    EXPECT_EQ(music.GetParamRate(8, PARAM_TYPE::DANCE, LiveSettingTable::First()), 10000u);

    // Slot 0 holds the number 4, which is looked up in the standing table. Slot 1 holds 9, which
    // has no row, so its position is zero.
    EXPECT_EQ(music.GetStandingPosition(0), Vec3(1.5f, 0, -2));
    EXPECT_EQ(music.GetStandingPosition(1), Vec3(0));
    // Slot 5 lies past the end of the list. It gives 0 here because the table has no row 0; the
    // test on slots below shows the other case.
    EXPECT_EQ(music.GetStandingRotation(5), 0.0f);
    EXPECT_TRUE(music.IsBackDancerExist());
    // The setting is [0/2]. The list marks a slot for the value 1 alone, while IsBackDancerExist
    // is satisfied by the 2.
    EXPECT_EQ(music.IsBackDancerList(), (List<bool>{false, false}));
}

/// A row of the music table with these cells, counted from 0, and the other of its 36 cells empty.
string MusicRow(std::initializer_list<std::pair<int, string_view>> cells) {
    // The row has 36 cells, so `column` must lie between 0 and 35; the subscript does not check
    // it.
    List<string> row(36);
    for (const auto& [column, text] : cells) row[column] = text;
    // Starting with the first cell keeps a comma from leading the line. No line feed is added at
    // the end, so a caller with several rows puts one between them.
    string csv = row[0];
    for (size_t i = 1; i < row.size(); ++i) csv += "," + row[i];
    return csv;
}

TEST(Music, ASlotReadsItsStandingRowAndHeldModelAndOnePastTheEndFindsRowZero) {
    // Columns: 25 the standing places, 30 the held models.
    MusicTable::LoadFromCsv(MusicRow({{0, "1"}, {25, "[4/9]"}, {30, "[0/9]"}}));
    // Row 0 is there on purpose: a slot past the end of the list counts as number 0, and this row
    // is what that number finds.
    StandingPositionTable::LoadFromCsv("4,[1.5/0/-2],30\n0,[5/5/5],10");
    const MusicMst& music = *MusicTable::First();
    EXPECT_EQ(music.GetStandingRotation(0), 30.0f);
    EXPECT_EQ(music.GetStandingPosition(1), Vec3(0)) << "no row 9";
    // The song lists two places, so slot 3 becomes number 0 and stands at row 0's position with
    // its rotation of 10.
    EXPECT_EQ(music.GetStandingPosition(3), Vec3(5, 5, 5));
    EXPECT_EQ(music.GetStandingRotation(3), 10.0f);
    EXPECT_EQ(music.GetHoldingModelId(1), 9u);
    // A held model is given as its id with no row looked up, so past the end the answer is plainly
    // 0.
    EXPECT_EQ(music.GetHoldingModelId(2), 0u);
}

TEST(Music, DerivesItsPathsFlagsAndTimes) {
    // Columns: 2 the jacket, 13 the length, 14 the end offset, 26 the back dancers, 32 the all-units flag.
    MusicTable::LoadFromCsv(
        MusicRow({{0, "1"}, {2, "m001"}, {13, "120.5"}, {14, "2"}, {26, "[0/2/0]"}, {32, "2"}}) + "\n" +
        MusicRow({{0, "2"}, {32, "1"}}));
    const MusicMst& song = *MusicTable::FindAtMusicId(1);
    EXPECT_EQ(song.MiddleJacketPath(), "Textures/MusicJacket/M/m001.png");
    EXPECT_EQ(song.LargeJacketPath(), "Textures/MusicJacket/L/m001.png");
    // Comparing addresses shows that both calls return a reference to the same string and that the
    // path is not built anew.
    EXPECT_EQ(&song.MiddleJacketPath(), &song.MiddleJacketPath()) << "kept";
    // Length plus end offset: 120.5 + 2.
    EXPECT_EQ(song.EndAppluseStartTime(), 122.5f);
    EXPECT_EQ(song.IsBackDancerList(), (List<bool>{false, false, false}));
    EXPECT_TRUE(song.IsBackDancerExist()) << "a setting of 2 is no back dancer, but counts as one there";
    // The flag has to be exactly 1. The 2 in this row does not make it a song for all units, while
    // the 1 of the second song does.
    EXPECT_FALSE(song.IsAll());

    const MusicMst& plain = *MusicTable::FindAtMusicId(2);
    // An empty jacket name still gives a path, so a caller cannot tell a missing jacket by testing
    // the path for emptiness.
    EXPECT_EQ(plain.MiddleJacketPath(), "Textures/MusicJacket/M/.png");
    EXPECT_TRUE(plain.IsBackDancerList().empty());
    EXPECT_TRUE(plain.IsNotBackDancerExist());
    EXPECT_TRUE(plain.IsAll());
}

TEST(Music, KeepsItsTenIdolStageOnceFound) {
    MusicTable::LoadFromCsv(MusicRow({{0, "1"}, {34, "1"}, {35, "7"}}));
    // The stage table starts empty so that the first look fails. A failed look must not be kept,
    // or the song would never get its stage.
    StageTable::LoadFromCsv("");
    const MusicMst& song = *MusicTable::First();
    EXPECT_TRUE(song.IsTenLive());
    EXPECT_FALSE(song.TenLiveStageMst());
    StageTable::LoadFromCsv("7,Dome");
    ASSERT_TRUE(song.TenLiveStageMst()) << "a stage not found is looked for again";
    StageTable::LoadFromCsv("7,Arena");
    // The table now has Arena under the same number, but the song holds the row it found, and that
    // row stays readable after the reload.
    EXPECT_EQ(song.TenLiveStageMst()->StageName(), "Dome");
    StageTable::LoadFromCsv("");
}

TEST(MusicGenreType, KnowsOnlyNone) {
    using Utils = MusicGenreTypeUtils;
    EXPECT_EQ(Utils::List(), List<MUSIC_GENRE_TYPE>{MUSIC_GENRE_TYPE::NONE});
    EXPECT_TRUE(Utils::ListWithoutNone().empty());
    EXPECT_EQ(Utils::FromString("ROCK"), MUSIC_GENRE_TYPE::NONE);
    EXPECT_EQ(Utils::ToComment(MUSIC_GENRE_TYPE::NONE), "不明");
    // For a value that is no member, the two name functions differ: ToLower gives a marker text
    // and ToUpper an empty one.
    EXPECT_EQ(Utils::ToLower(MUSIC_GENRE_TYPE{1}), "_ERROR");
    EXPECT_EQ(Utils::ToUpper(MUSIC_GENRE_TYPE{1}), "");
}

TEST(AppealTiming, PicksASongsPatternByIdOrAtRandom) {
    using namespace AppealTimingMstExt;
    // The columns are the song, the pattern and the start times. Song 1 has three rows for two
    // patterns, since pattern 2 is listed twice; song 3 has an empty list of times, and song 9 has
    // no row at all.
    AppealTimingTable::LoadFromCsv("1,1,[10.5/30/45.25]\n2,1,[5]\n1,2,[7]\n1,2,[8]\n3,1,[]");
    MusicTable::LoadFromCsv("1\n2\n9");
    const auto rows = MusicTable::FindAtMusicId(1)->GetAppealTimingMstList();
    ASSERT_EQ(rows.size(), 3u);

    // The lambda passes its row on unchecked, because GetAppealTimingDataIfNotNull answers a null
    // row with no windows. The nullptr call below depends on that.
    const auto starts = [](const Ptr<AppealTimingMst>& row) {
        List<float> times;
        for (const AppealTimeData& window : GetAppealTimingDataIfNotNull(row))
            times.push_back(window.StartTime());
        return times;
    };
    EXPECT_EQ(starts(GetMstAtPatternId(rows, 1)), (List<float>{10.5f, 30, 45.25f}));
    EXPECT_EQ(starts(GetMstAtPatternId(rows, 2)), List<float>{7}) << "the first row of a pattern wins";
    EXPECT_FALSE(GetMstAtPatternId(rows, 3));
    EXPECT_TRUE(starts(nullptr).empty());
    EXPECT_TRUE(AppealTimingTable::FindAtMusicId(3)->GetAppealTimingData().empty());

    const auto none = MusicTable::FindAtMusicId(9)->GetAppealTimingMstList();
    RandomGenerator random(5);
    // With no rows to draw from, the result is null, so a caller must test it for a song without
    // timings.
    EXPECT_FALSE(GetMstAtRandom(none, random));
    std::set<u32> drawn;
    // Fifty draws are plenty to meet both patterns, even though one row in three belongs to
    // pattern 1. The result can be dereferenced directly because `rows` is not empty.
    for (int i = 0; i < 50; ++i) drawn.insert(GetMstAtRandom(rows, random)->PatternId());
    EXPECT_EQ(drawn, (std::set<u32>{1, 2}));

    // A window lasts one second from its start. The start belongs to it and the end does not: at
    // 10.5 it has started, at 11.5 it is over.
    const AppealTimeData window(10.5f);
    EXPECT_EQ(window.EndTime(), 11.5f);
    EXPECT_FALSE(window.IsStarted(10.4f));
    EXPECT_TRUE(window.IsStarted(10.5f) && !window.IsEnded(11.4f) && window.IsEnded(11.5f));
}

// A power of 0.125 is 12.5 hundredths and rounds down to 12, while 0.375 is 37.5 and rounds up to
// 38: a half goes to the even neighbour.
TEST(LiveAppeal, RoundsItsPowerToEvenAndFindsItsNextLevel) {
    LiveAppealTable::LoadFromCsv("1,,,1,5,,,0.125\n2,,,2,6\n3,,,2,5,,,0.375\n4,,,4,5");
    // The next level is the row with the same kind and a level one higher. Row 2 has level 2 but
    // kind 6, so row 3 is found. From there level 3 is missing, and the row of level 4 is not
    // taken in its place.
    const auto next = LiveAppealTable::First()->NextLevelMst();
    EXPECT_EQ(LiveAppealTable::First()->MainAppealPowerUint(), 12u);
    EXPECT_EQ(next->MainAppealPowerUint(), 38u);
    EXPECT_FALSE(next->NextLevelMst());
}

TEST(LiveAppeal, ReadsItsCellsAndNamesItsClassifications) {
    // An exact half in float goes to the even neighbour: 0.005 * 100 is 0.5.
    LiveAppealTable::LoadFromCsv("5,First,,1,1,,,1.5,,,,[],,vo_attack\n5,Second,,1,1,special,,0.005");
    // Both rows have the id 5, and the lookup gives the first.
    const auto first = LiveAppealTable::FindAtLiveAppealId(5);
    EXPECT_EQ(first->LiveAppealName(), "First");
    EXPECT_EQ(first->MainAppealPowerUint(), 150u);
    // An empty type cell reads as NORMAL.
    EXPECT_EQ(first->AppealType(), APPEAL_TYPE::NORMAL);
    // A cell is read in any letter case, unlike FromString below, which turns the same small
    // letters into NONE.
    EXPECT_EQ(first->EffectClassification(), LIVE_APPEAL_EFFECT_CLASSIFICATION::VO_ATTACK);
    EXPECT_EQ(LiveAppealTable::List()[1]->MainAppealPowerUint(), 0u);

    using Utils = LiveAppealEffectClassificationUtils;
    EXPECT_EQ(Utils::FromString("vo_attack"), LIVE_APPEAL_EFFECT_CLASSIFICATION::NONE);
    EXPECT_EQ(Utils::FromString("STUN_DOWN"), LIVE_APPEAL_EFFECT_CLASSIFICATION::STUN_DOWN);
    EXPECT_EQ(Utils::ToComment(LIVE_APPEAL_EFFECT_CLASSIFICATION::VO_VOLT), "特殊1(Vocal)");
    EXPECT_EQ(Utils::ToComment(LIVE_APPEAL_EFFECT_CLASSIFICATION::STUN_UP), "特殊3(バフ)");
    const auto outside = static_cast<LIVE_APPEAL_EFFECT_CLASSIFICATION>(27);
    EXPECT_EQ(Utils::ToLower(outside), "_ERROR");
    EXPECT_EQ(Utils::ToUpper(outside), "");
    EXPECT_EQ(Utils::ToComment(outside), "");
    EXPECT_EQ(Utils::ListWithoutNone().size(), 26u);
}

TEST(LiveAppeal, KeepsTheNameWithLevelOfItsFirstRead) {
    LiveAppealTable::LoadFromCsv("1,Shine,,3");
    // SystemTextIdExt keeps wordings of its own, so it is cleared before each new text table;
    // otherwise an old wording could be used.
    SystemTextIdExt::Clear();
    SystemTextTable::LoadFromCsv("COMMON,NAME_WITH_LEVEL,{0} Lv {1}");
    const auto appeal = LiveAppealTable::First();
    EXPECT_EQ(appeal->LiveAppealNameWithLevel(), "Shine Lv 3");
    SystemTextIdExt::Clear();
    SystemTextTable::LoadFromCsv("COMMON,NAME_WITH_LEVEL,{0} ({1})");
    // Built anew, the name would now be "Shine (3)". The row keeps the finished string, so a
    // change of wording does not reach a row that was already asked.
    EXPECT_EQ(appeal->LiveAppealNameWithLevel(), "Shine Lv 3");
    SystemTextIdExt::Clear();
    SystemTextTable::LoadFromCsv("");
}

TEST(CoopLive, RanksFromTheTopAndIsOpenAtBothEndsOfItsTerm) {
    // The five thresholds belong to D, C, B, A and S in that order: 0, 20, 30, 60, 50. A stands
    // above S on purpose, to show which one is tested first. The last two cells are the term, 100
    // to 200.
    CoopLiveTable::LoadFromCsv("1,,,,,,,,,,,0,20,30,60,50,,,100,200");
    const std::pair<i32, LiveRank> ranks[] = {
        {-1, LiveRank::E}, {19, LiveRank::D}, {20, LiveRank::C}, {49, LiveRank::B}, {50, LiveRank::S}};
    // Ranks are tried from S downwards and the first threshold reached wins. So 50 is S although A
    // asks for 60, 49 falls through to B, and -1 misses even D's 0 and is E.
    for (const auto& [score, rank] : ranks) EXPECT_EQ(CoopLiveTable::First()->GetRank(score), rank) << score;
    EXPECT_EQ(LiveRankUtils::COUNT, 6);
    const std::pair<u32, int> open[] = {{99, 0}, {100, 1}, {200, 1}, {201, 0}};
    for (const auto& [time, count] : open)
        EXPECT_EQ(CoopLiveTable::FindAllAtOpenTime(time).Count(), count) << time;
    // Now is the server's clock as it reads, nine hours ahead of the instant: 150 on that clock is open.
    MngServerInfo::SetUnixTime(150 - 32400);
    EXPECT_EQ(CoopLiveTable::FindAllAtNowTime().Count(), 1);
    EXPECT_TRUE(CoopLiveTable::FindAllAtNowTime({}).empty());
    // As an instant, 150 reads 32550 on the server's clock, long after the term has ended at 200.
    MngServerInfo::SetUnixTime(150);
    EXPECT_TRUE(CoopLiveTable::FindAllAtNowTime().empty());
    // Three minutes and twenty seconds after the start of 1970 is 200, the last second of the
    // term, which still counts as open.
    EXPECT_EQ(CoopLiveTable::FindAllAtOpenTime(CoopLiveTable::List(), DateTime(1970, 1, 1, 0, 3, 20)).Count(),
              1);
    EXPECT_TRUE(CoopLiveTable::FindAllAtOpenTime(CoopLiveTable::List(), DateTime(1969, 12, 31)).empty());
    MngServerInfo::Init();
}

// An empty threshold is 0, which a total of 0 reaches; below all-zero thresholds lies E. A term left empty,
// or one that ends before it begins, is open at no time between.
TEST(CoopLive, EmptyCellsCountAsZeroForRanksAndTerms) {
    CoopLiveTable::LoadFromCsv("1,,,,,,,,,,,5,6,7,8,,,,100,200\n"
                               "2,,,,,,,,,,,0,0,0,0,0,,,,\n"
                               "3,,,,,,,,,,,,,,,,,,300,200\n");
    const Ptr<CoopLiveMst> emptyS = CoopLiveTable::List()[0], allZero = CoopLiveTable::List()[1];
    const struct {
        // A reference, bound to the two pointers declared above, which therefore have to outlive
        // this array.
        const Ptr<CoopLiveMst>& live;
        i32 score;
        LiveRank rank;
    } ranks[] = {{emptyS, 0, LiveRank::S}, {allZero, -1, LiveRank::E}, {allZero, 0, LiveRank::S}};
    for (const auto& [live, score, rank] : ranks)
        EXPECT_EQ(live->GetRank(score), rank) << live->LiveId() << " " << score;
    // At 150 live 1 alone is open. At 250 live 3 is not, though the time lies between its 200 and
    // 300, because its start is the later of the two.
    const std::pair<u32, List<u32>> open[] = {{1, {}}, {150, {1}}, {250, {}}};
    for (const auto& [time, ids] : open) {
        List<u32> found;
        for (const Ptr<CoopLiveMst>& live : CoopLiveTable::FindAllAtOpenTime(time))
            found.push_back(live->LiveId());
        EXPECT_EQ(found, ids) << time;
    }
    CoopLiveTable::LoadFromCsv("");
}

// A live without its music row takes the first one, and keeps the row of its first look over a reload.
TEST(CoopLive, KeepsTheMusicOfItsFirstLook) {
    MusicTable::LoadFromCsv("3,Alpha\n4,Beta\n");
    CoopLiveTable::LoadFromCsv("1,,,9\n2,,,4\n");
    // The pointers are taken before the music is reloaded, so the same two rows are asked before
    // and after.
    const Ptr<CoopLiveMst> missing = CoopLiveTable::List()[0], found = CoopLiveTable::List()[1];
    EXPECT_EQ(missing->MusicMst()->MusicName(), "Alpha");
    EXPECT_EQ(found->MusicMst()->MusicName(), "Beta");
    // A fresh look would give Gamma to both lives now: to one by its id 4, to the other as the
    // first row.
    MusicTable::LoadFromCsv("4,Gamma\n");
    EXPECT_EQ(found->MusicMst()->MusicName(), "Beta");
    EXPECT_EQ(missing->MusicMst()->MusicName(), "Alpha");
    MusicTable::LoadFromCsv("");
    CoopLiveTable::LoadFromCsv("");
}

// Looked up while its table is still empty, a live finds no music, stage or unit, and keeps none: the next
// call after the load finds the row.
TEST(CoopLive, LooksAgainWhileItFindsNoRow) {
    MusicTable::LoadFromCsv("");
    StageTable::LoadFromCsv("");
    UnitTable::LoadFromCsv("");
    CoopLiveTable::LoadFromCsv("1,,,4,6");
    const Ptr<CoopLiveMst> live = CoopLiveTable::First();
    // These looks must come before the loads below: they are the failed ones that must leave
    // nothing behind in the row.
    EXPECT_FALSE(live->MusicMst());
    EXPECT_FALSE(live->StageMst());
    EXPECT_FALSE(live->UnitMst());
    EXPECT_EQ(live->StageModelId(), 0u);
    MusicTable::LoadFromCsv("3,Alpha\n4,Beta\n");
    StageTable::LoadFromCsv("5,,,,50\n6,,,,60\n");
    UnitTable::LoadFromCsv("7\n");
    ASSERT_TRUE(live->MusicMst());
    // Beta and the stage with model 60 are both second rows, so they were found by the ids 4 and 6
    // and not as the first row of their table.
    EXPECT_EQ(live->MusicMst()->MusicName(), "Beta");
    EXPECT_EQ(live->StageModelId(), 60u);
    ASSERT_TRUE(live->UnitMst());
    // The live's line names no unit, so the one row in the unit table is what it gets.
    EXPECT_EQ(live->UnitMst()->UnitId(), 7u);
    MusicTable::LoadFromCsv("");
    StageTable::LoadFromCsv("");
    UnitTable::LoadFromCsv("");
    CoopLiveTable::LoadFromCsv("");
}

TEST(CameraMotion, ReadsItsTypeCellInAnyLetterCase) {
    CameraMotionTable::LoadFromCsv("1,LIVE_OPENING,open\n2,music,song\n3,MUSIC,song2");
    // Rows 2 and 3 both read as MUSIC despite their spelling; the single lookup gives the one that
    // comes first in the file.
    EXPECT_EQ(CameraMotionTable::FindAtMotionType(MOTION_TYPE::MUSIC)->MotionId(), 2u);
    EXPECT_EQ(CameraMotionTable::FindAllAtMotionType(MOTION_TYPE::MUSIC).Count(), 2);
    CameraMotionTable::LoadFromCsv("");
}

TEST(BattleRank, SpansTheLowestAndTheHighestRankInAnyOrder) {
    struct Case {
        const char* csv;
        u32 min, max;
    };
    const Case cases[] = {
        {"3,30\n1,10\n2,20", 1, 3}, // file order does not matter
        {"4,1\n,2\n4,3", 0, 4},     // a blank rank is rank 0; the highest twice is still one rank
        {"", 0, 0},
    };
    for (const Case& each : cases) {
        // Each load has to replace the rows of the case before, or the last case, with no rows,
        // would not give 0 for both ranks.
        BattleRankTable::LoadFromCsv(each.csv);
        EXPECT_EQ(BattleRankTable::MinRank(), each.min) << each.csv;
        EXPECT_EQ(BattleRankTable::MaxRank(), each.max) << each.csv;
    }
}

TEST(LiveSetting, AddsTheApOfACallByItsTiming) {
    // The four AP cells go from the worst timing to the best. A timing outside the enum, such as 9
    // below, is given the AP of Invalid, 0.5.
    LiveSettingTable::LoadFromCsv("1,,,0.5,1.5,2.5,3.5");
    const std::pair<TimingResult, float> cases[] = {{TimingResult::Perfect, 3.5f},
                                                    {TimingResult::Great, 2.5f},
                                                    {TimingResult::Good, 1.5f},
                                                    {TimingResult::Invalid, 0.5f},
                                                    {TimingResult(9), 0.5f}};
    for (const auto& [timing, ap] : cases)
        EXPECT_EQ(LiveSettingTable::First()->GetCallAddApValue(timing), ap) << EnumName(timing);
}

} // namespace
} // namespace kelm
