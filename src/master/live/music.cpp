#include "master/live/music.h"

#include "core/common_const.h"
#include "core/sequence.h"

namespace kelm {

namespace {

Ptr<StandingPositionMst> StandingPositionOf(const MusicMst& music, u32 positionId) {
    return StandingPositionTable::FindOrEmpty(&StandingPositionMst::StandingPositionId,
                                              ElementAtOrDefault(music.StandingPositions, positionId));
}

} // namespace

Vec3 StandingPositionMst::GetPosition() const {
    return {ElementAtOrDefault(Position, 0), ElementAtOrDefault(Position, 1),
            ElementAtOrDefault(Position, 2)};
}

Ptr<StageMst> MusicMst::TenLiveStageMst() const {
    return StageTable::FindAtStageId(TenLiveStageId);
}

bool MusicMst::IsBackDancerExist() const {
    return std::ranges::any_of(BackDancerSetting, [](u32 value) { return value != 0; });
}

List<bool> MusicMst::IsBackDancerList() const {
    List<bool> flags;
    for (u32 value : BackDancerSetting) flags.push_back(value == 1);
    return flags;
}

Vec3 MusicMst::GetStandingPosition(u32 positionId) const {
    return StandingPositionOf(*this, positionId)->GetPosition();
}

float MusicMst::GetStandingRotation(u32 positionId) const {
    return StandingPositionOf(*this, positionId)->Rotation;
}

u32 MusicMst::GetHoldingModelId(u32 positionId) const {
    return ElementAtOrDefault(HoldingModelId, positionId);
}

u32 MusicMst::GetParamRate(u32 charaId, PARAM_TYPE type, const Ptr<LiveSettingMst>& setting) const {
    constexpr u32 unchanged = CommonConst::PARAM_RATE_BASE;
    if (!Contains(CorrectionTargetChara, charaId)) return unchanged;
    auto rateOf = [&](const auto& row) {
        return SelectParam(type, row.VocalCorrectionValue, row.DanceCorrectionValue, row.StyleCorrectionValue,
                           unchanged);
    };
    return setting ? rateOf(*setting) : rateOf(*this);
}

List<Ptr<AppealTimingMst>> MusicMst::GetAppealTimingMstList() const {
    return AppealTimingTable::FindAllAtMusicId(MusicId);
}

} // namespace kelm
