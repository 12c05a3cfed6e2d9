/*
 * Works out what a song row only implies: image paths, stage, back dancers, slot placement and
 * parameter rates. Results that would cost a search or a new string or list are kept in the row
 * itself, while slot lookups run on each call and accept a slot beyond the end of a list.
 */
#include "master/live/music.h"

#include "core/common_const.h"
#include "core/sequence.h"

#include <numeric>

namespace kelm {

namespace {

// Two steps, slot to id to row: with StandingPositions {4, 7}, positionId 1 finds row 7, while
// positionId 2 looks for id 0. Callers can use the result without a null check.
Ptr<StandingPositionMst> StandingPositionOf(const MusicMst& music, u32 positionId) {
    return StandingPositionTable::FindOrEmpty(&StandingPositionMst::StandingPositionId,
                                              ElementAtOrDefault(music.StandingPositions(), positionId));
}

} // namespace

Vec3 StandingPositionMst::GetPosition() const {
    return {ElementAtOrDefault(Position(), 0), ElementAtOrDefault(Position(), 1),
            ElementAtOrDefault(Position(), 2)};
}

// The reference points into the row; the string is set once, so it holds as long as the row does.
const string& MusicMst::MiddleJacketPath() const {
    if (!m_middleJacketPath) m_middleJacketPath = "Textures/MusicJacket/M/" + JacketFilename() + ".png";
    return *m_middleJacketPath;
}

const string& MusicMst::LargeJacketPath() const {
    if (!m_largeJacketPath) m_largeJacketPath = "Textures/MusicJacket/L/" + JacketFilename() + ".png";
    return *m_largeJacketPath;
}

Ptr<StageMst> MusicMst::TenLiveStageMst() const {
    if (!m_tenLiveStageMst) m_tenLiveStageMst = StageTable::FindAtStageId(TenLiveStageId());
    return m_tenLiveStageMst;
}

/// A sum that wraps, as the settings' own type does.
bool MusicMst::IsBackDancerExist() const {
    if (!m_isBackDancerExist)
        m_isBackDancerExist =
            std::accumulate(BackDancerSetting().begin(), BackDancerSetting().end(), u32{0}) != 0;
    return *m_isBackDancerExist;
}

// Stricter than IsBackDancerExist: settings {0, 2} make that true, yet give {false, false} here.
const List<bool>& MusicMst::IsBackDancerList() const {
    if (!m_isBackDancerList)
        m_isBackDancerList = Select(BackDancerSetting(), [](u32 value) { return value == 1; });
    return *m_isBackDancerList;
}

Vec3 MusicMst::GetStandingPosition(u32 positionId) const {
    return StandingPositionOf(*this, positionId)->GetPosition();
}

float MusicMst::GetStandingRotation(u32 positionId) const {
    return StandingPositionOf(*this, positionId)->Rotation();
}

u32 MusicMst::GetHoldingModelId(u32 positionId) const {
    return ElementAtOrDefault(HoldingModelId(), positionId);
}

u32 MusicMst::GetParamRate(u32 charaId, PARAM_TYPE type, const Ptr<LiveSettingMst>& setting) const {
    constexpr u32 unchanged = CommonConst::PARAM_RATE_BASE;
    // Comes before the setting is looked at, so a setting cannot correct an idol whom the song
    // does not list.
    if (!Contains(CorrectionTargetChara(), charaId)) return unchanged;
    auto rateOf = [&](const IUnitCorrectionData auto& row) {
        return SelectParam(type, row.VocalCorrectionValue(), row.DanceCorrectionValue(),
                           row.StyleCorrectionValue(), unchanged);
    };
    // The rates are not combined: with 12000 in the song and 11000 in the setting, a listed idol
    // gets 11000.
    return setting ? rateOf(*setting) : rateOf(*this);
}

List<Ptr<AppealTimingMst>> MusicMst::GetAppealTimingMstList() const {
    return AppealTimingTable::FindAllAtMusicId(MusicId());
}

} // namespace kelm
