/*
 * Works out values from the rows of live settings, appeals, battle ranks and cooperative lives.
 * Texts, numbers and linked rows that cost a lookup or a conversion are kept in the row on first
 * use, so they don't follow later table loads. The open-time selections all end in one comparison
 * of Unix seconds.
 */
#include "base/numeric.h"
#include "core/sequence.h"
#include "core/settings/mng_server_info.h"
#include "master/live/battle_rank.h"
#include "master/live/coop_live.h"
#include "master/live/live_appeal.h"
#include "master/live/live_motion.h"
#include "master/live/live_setting.h"
#include "master/texts/system_text.h"

namespace kelm {

// The last threshold reached, or -1 below the first. With thresholds 0, 100 and 200, a voltage of
// 150 stops at 200 (index 2) and gives 1; exactly 200 gives 2. The list must ascend, as the search
// ends at the first larger entry.
int LiveSettingMst::GetVoltageCorrectionValueIndex(u32 voltageValue) const {
    auto above =
        std::ranges::find_if(VoltageThresholdList(), [&](u32 threshold) { return threshold > voltageValue; });
    return static_cast<int>(above - VoltageThresholdList().begin()) - 1;
}

float LiveSettingMst::GetVoltageCorrectionValue(u32 voltageValue) const {
    int step = GetVoltageCorrectionValueIndex(voltageValue);
    // Covers a voltage below the first threshold and a threshold list longer than the value list.
    if (step < 0 || step >= std::ssize(VoltageCorrectionValueList())) return DEFAULT_VOLTAGE_CORRECTION_VALUE;
    return VoltageCorrectionValueList()[step];
}

float LiveSettingMst::GetCallAddApValue(TimingResult timing) const {
    switch (timing) {
    case TimingResult::Perfect: return CallAddApValuePerfect();
    case TimingResult::Great: return CallAddApValueGreat();
    case TimingResult::Good: return CallAddApValueGood();
    default: return CallAddApValue();
    }
}

const string& LiveAppealMst::LiveAppealNameWithLevel() const {
    if (!m_liveAppealNameWithLevel)
        m_liveAppealNameWithLevel =
            FormatWith(SYSTEM_TEXT_ID::COMMON_NAME_WITH_LEVEL, LiveAppealName(), LiveAppealLevel());
    return *m_liveAppealNameWithLevel;
}

u32 LiveAppealMst::MainAppealPowerUint() const {
    // Rounded, because a float product can land just under the whole number and a plain cast would
    // lose one; 1.5 gives 150.
    if (!m_mainAppealPowerUint)
        m_mainAppealPowerUint = static_cast<u32>(RoundToInt(MainAppealPower() * 100.0f));
    return *m_mainAppealPowerUint;
}

// Levels must follow without a gap: from level 3 only a row of level 4 counts, not one of level 5.
Ptr<LiveAppealMst> LiveAppealMst::NextLevelMst() const {
    return LiveAppealTable::FindIf([&](const LiveAppealMst& row) {
        return row.SameKindId() == SameKindId() && row.LiveAppealLevel() == LiveAppealLevel() + 1;
    });
}

u32 BattleRankTable::MinRank() {
    return List().empty() ? 0 : MinOf(List(), &BattleRankMst::Rank);
}

u32 BattleRankTable::MaxRank() {
    return MaxOf(List(), &BattleRankMst::Rank);
}

const Ptr<MusicMst>& CoopLiveMst::MusicMst() const {
    if (!m_musicMst) m_musicMst = MusicTable::FindOrFirst(&kelm::MusicMst::MusicId, MusicId());
    return m_musicMst;
}

const Ptr<StageMst>& CoopLiveMst::StageMst() const {
    if (!m_stageMst) m_stageMst = StageTable::FindOrFirst(&kelm::StageMst::StageId, StageId());
    return m_stageMst;
}

const Ptr<UnitMst>& CoopLiveMst::UnitMst() const {
    if (!m_unitMst) {
        const Ptr<kelm::MusicMst>& music = MusicMst();
        // The unit is the one of the music, not `RivalUnitId`. If the music fell back on the first
        // row, the unit follows that row.
        m_unitMst =
            music ? UnitTable::FindOrFirst(&kelm::UnitMst::UnitId, music->UnitId()) : UnitTable::First();
    }
    return m_unitMst;
}

u32 CoopLiveMst::StageModelId() const {
    auto stage = StageMst();
    return stage ? stage->ModelId() : 0;
}

List<Ptr<CoopLiveRewardMst>> CoopLiveMst::RewardMstList() const {
    return CoopLiveRewardTable::FindAllAtRewardTableId(RewardTableId());
}

CoopLiveTable::Rows CoopLiveTable::FindAllAtOpenTime(u32 unixTime) {
    return FindAllAtOpenTime(List(), unixTime);
}

CoopLiveTable::Rows CoopLiveTable::FindAllAtOpenTime(const Rows& rows, u32 unixTime) {
    return FindAll(rows, [&](const Ptr<CoopLiveMst>& row) {
        // A term of 100 to 200 is open at 100 and at 200, but not at 201.
        return row->BeginTime() <= unixTime && unixTime <= row->EndTime();
    });
}

CoopLiveTable::Rows CoopLiveTable::FindAllAtOpenTime(const Rows& rows, DateTime time) {
    return FindAllAtOpenTime(rows, time.ToUnixTime());
}

CoopLiveTable::Rows CoopLiveTable::FindAllAtNowTime() {
    return FindAllAtNowTime(List());
}

CoopLiveTable::Rows CoopLiveTable::FindAllAtNowTime(const Rows& rows) {
    // The clock is read once, so every row is judged at the same moment.
    return FindAllAtOpenTime(rows, MngServerInfo::Now());
}

} // namespace kelm
