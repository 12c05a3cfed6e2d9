// The live's master tables, each read from a line written out here column by column, so that a column that
// stands in the wrong place shows.

#include "core/enums/timing_result.h"
#include "master/live/ai_setting.h"
#include "master/live/appeal_effect.h"
#include "master/live/coop_live.h"
#include "master/live/live_appeal.h"
#include "master/live/live_const.h"
#include "master/live/live_setting.h"
#include "master/live/music.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

/// The first row of `csv`, read as the table reads its file.
template <class Table>
const auto& Read(string_view csv) {
    // Loading replaces the rows the table held, so the row returned below comes from `csv` and not
    // from an earlier test.
    Table::LoadFromCsv(csv);
    // First() is dereferenced unchecked, so `csv` must hold at least one row. The reference owns
    // nothing: the row stays with its table, and a caller should be done with it before it loads
    // the same table again.
    return *Table::First();
}

// Within a row, number cells of the same kind carry different values, so two swapped columns
// cannot cancel out in the compare.
TEST(LiveTables, ReadEveryColumnInItsPlace) {
    // The key stands first and the comment last. The five numbers between them belong to the kinds
    // of live in the order tutorial, produce, free battle, co-op, battle, so a produce live reads
    // 2.
    const LiveConstMst& constant = Read<LiveConstTable>("COUNTER_CORRECTION_VALUE,1,2,3,4,5,counter");
    using enum LiveConstType;
    EXPECT_EQ(std::tuple(constant.GetValue(TUTORIAL), constant.GetValue(PRODUCE),
                         constant.GetValue(FREE_BATTLE), constant.GetValue(COOP), constant.GetValue(BATTLE),
                         constant.Comment),
              std::tuple(1.0f, 2.0f, 3.0f, 4.0f, 5.0f, "counter"));

    // The AP cells run from the worst timing to the best: 10 for Invalid, 20 for Good, 30 for
    // Great, 40 for Perfect. The compare asks in the opposite order. The line stops after them, as
    // a row may leave its last columns out.
    const LiveSettingMst& setting = Read<LiveSettingTable>("1,,,10,20,30,40");
    EXPECT_EQ(std::tuple(setting.GetCallAddApValue(TimingResult::Perfect),
                         setting.GetCallAddApValue(TimingResult::Great),
                         setting.GetCallAddApValue(TimingResult::Good),
                         setting.GetCallAddApValue(TimingResult::Invalid)),
              std::tuple(40.0f, 30.0f, 20.0f, 10.0f));

    const LiveAppealMst& appeal = Read<LiveAppealTable>(
        "21,Shine,Glows bright,2,9,special,DANCE,1.5,3,40,6,[301/302],Dance up,DA_BOOST");
    // std::tie takes lvalues, so the columns are named as members, without parentheses, and
    // compared in place. The cell "special" is in small letters and still reads as SPECIAL, and
    // "[301/302]" becomes a list of two numbers.
    EXPECT_EQ(std::tie(appeal.LiveAppealId, appeal.LiveAppealName, appeal.LiveAppealDetail,
                       appeal.LiveAppealLevel, appeal.SameKindId, appeal.AppealType, appeal.EffectiveAbility,
                       appeal.MainAppealPower, appeal.StunVal, appeal.AddSpGaugeVal, appeal.ConsumptionAp,
                       appeal.AppealEffectIdList, appeal.EffectDetail, appeal.EffectClassification),
              std::tuple(21u, "Shine", "Glows bright", 2u, 9u, APPEAL_TYPE::SPECIAL, ABILITY_TYPE::DANCE,
                         1.5f, 3u, 40u, 6u, List<u32>{301, 302}, "Dance up",
                         LIVE_APPEAL_EFFECT_CLASSIFICATION::DA_BOOST));

    // The three motion ids at the end go camera 31, light 11, idol 41. They are not in rising
    // order, so a mix-up among them shows.
    const AppealEffectMst& effect = Read<AppealEffectTable>("111,1,5,6,floor,31,11,41");
    EXPECT_EQ(std::tie(effect.CommandId, effect.EffectId, effect.StageEffectId, effect.StageId,
                       effect.StageEffectType, effect.CameraMotionId, effect.LightMotionId,
                       effect.IdolMotionId),
              std::tuple(111u, 1u, 5u, 6u, STAGE_EFFECT_TYPE::FLOOR, 31u, 11u, 41u));

    // The server pays a co-op live from these columns.
    const CoopLiveRewardMst& reward = Read<CoopLiveRewardTable>("7,currency,FREE,50,1");
    // RewardId is compared as text, because a currency reward names its currency there (FREE)
    // where an item reward has a number.
    EXPECT_EQ(std::tie(reward.RewardTableId, reward.RewardType, reward.RewardId, reward.RewardAmount,
                       reward.PositionFixFlag),
              std::tuple(7u, REWARD_TYPE::CURRENCY, "FREE", 50u, 1u));

    // The three wait times stand in the order base, minimum, maximum. They are fractions that a
    // float holds exactly, so comparing them with == is sound.
    const AiSettingMst& ai =
        Read<AiSettingTable>("7,WIN,LEFT_TO_RIGHT,DANCE,RANDOM_TIMER,4,ORDER,1.5,0.25,2.75");
    EXPECT_EQ(std::tie(ai.AiSettingId, ai.SpAppealTrigger, ai.AppealFirstPriority, ai.AppealSecondPriority,
                       ai.TargetSelectTrigger, ai.TargetSelectTriggerParam, ai.TargetPriority,
                       ai.BaseWaitTime, ai.MinRandomWaitTime, ai.MaxRandomWaitTime),
              std::tuple(7u, AI_SP_APPEAL_TRIGGER_TYPE::WIN, AI_APPEAL_FIRST_PRIORITY_TYPE::LEFT_TO_RIGHT,
                         AI_APPEAL_SECOND_PRIORITY_TYPE::DANCE, AI_TARGET_SELECT_TRIGGER_TYPE::RANDOM_TIMER,
                         4, AI_TARGET_PRIORITY_TYPE::ORDER, 1.5f, 0.25f, 2.75f));
}

// The row fills all 36 columns of the table, and the four compares below take them in file order:
// 12, 9, 10 and 5 columns. A new column has to go into both the line and the compare that covers
// its place.
TEST(LiveTables, ReadEveryColumnOfASongInItsPlace) {
    // The pieces of the literal are joined with nothing between them, so the comma that ends a
    // piece is what separates its last cell from the next one.
    const MusicMst& music = Read<MusicTable>(
        "12,Song,jacket_12,About it,Lyrics,Tune,Arrangement,DANCE,none,bgm_12,preview_12,vr_12,128,95.5,1.25,0.75,"
        "30.5,call_12,7,[10.5/20],[3/4],11000,12000,13000,5,[1/2/3],[0/1/0],[41/42],[201/202/203],301,[0/9],"
        "0.375,1,2,3,8");
    EXPECT_EQ(std::tie(music.MusicId, music.MusicName, music.JacketFilename, music.MusicDetail,
                       music.LyricWriter, music.Composer, music.Arranger, music.ParamType, music.MusicGenre,
                       music.BgmType, music.PreviewBgmType, music.VrBgmType),
              std::tuple(12u, "Song", "jacket_12", "About it", "Lyrics", "Tune", "Arrangement",
                         PARAM_TYPE::DANCE, MUSIC_GENRE_TYPE::NONE, "bgm_12", "preview_12", "vr_12"));
    EXPECT_EQ(
        std::tie(music.Bpm, music.Length, music.EndTimeOffset, music.DelayTime, music.CallStartTime,
                 music.CallInfoFilename, music.CallJudgmentCount, music.AlleapTiming,
                 music.CorrectionTargetChara),
        std::tuple(128u, 95.5f, 1.25f, 0.75f, 30.5f, "call_12", 7u, List<float>{10.5f, 20}, List<u32>{3, 4}));
    // Light motion is a single number, 301, while the idol and camera motions on either side of it
    // in the line are lists.
    EXPECT_EQ(std::tie(music.VocalCorrectionValue, music.DanceCorrectionValue, music.StyleCorrectionValue,
                       music.UnitId, music.StandingPositions, music.BackDancerSetting, music.IdolMotionIdList,
                       music.CameraMotionId, music.LightMotionId, music.HoldingModelId),
              std::tuple(11000u, 12000u, 13000u, 5u, List<u32>{1, 2, 3}, List<u32>{0, 1, 0},
                         List<u32>{41, 42}, List<u32>{201, 202, 203}, 301u, List<u32>{0, 9}));
    // The flags hold 1, 2 and 3 so that each shows its own column. They come back as the numbers
    // written, not folded to 0 or 1.
    EXPECT_EQ(std::tie(music.AudienceJumpHeight, music.AllFlag, music.NonPlayableFlag, music.TenLiveFlag,
                       music.TenLiveStageId),
              std::tuple(0.375f, 1u, 2u, 3u, 8u));
}

} // namespace
} // namespace kelm
