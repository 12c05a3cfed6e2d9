#pragma once

#include "base/math.h"
#include "core/enums/music_genre_type.h"
#include "core/enums/param_type.h"
#include "master/live/appeal_timing.h"
#include "master/live/live_setting.h"
#include "master/live/stage.h"
#include "master/table.h"

namespace kelm {

/// A place on the stage; Rotation is about the vertical axis, in degrees.
struct StandingPositionMst {
    KELM_ROW(StandingPositionMst, "standing_position", (u32, StandingPositionId), (List<float>, Position),
             (float, Rotation));

    /// A coordinate that the row lacks is 0.
    Vec3 GetPosition() const;
};
using StandingPositionMstListExtensions = MstListExtensions<StandingPositionMst>;
using StandingPositionTable = MasterTable<StandingPositionMst>;

/// A song. Times are in seconds. A `positionId` is the number of a stage slot minus one.
struct MusicMst {
    KELM_ROW(MusicMst, "music", (u32, MusicId), (string, MusicName), (string, JacketFilename),
             (string, MusicDetail), (string, LyricWriter), (string, Composer), (string, Arranger),
             (PARAM_TYPE, ParamType), (MUSIC_GENRE_TYPE, MusicGenre), (string, BgmType),
             (string, PreviewBgmType), (string, VrBgmType), (u32, Bpm), (float, Length),
             (float, EndTimeOffset), (float, DelayTime), // live time before the audio starts
             (float, CallStartTime), (string, CallInfoFilename), (u32, CallJudgmentCount),
             (List<float>, AlleapTiming),
             (List<u32>, CorrectionTargetChara), // the idols to whom the three rates apply
             (u32, VocalCorrectionValue), (u32, DanceCorrectionValue), (u32, StyleCorrectionValue),
             (u32, UnitId), (List<u32>, StandingPositions),     // by slot
             (List<u32>, BackDancerSetting),                    // by slot
             (List<u32>, IdolMotionIdList),                     // by slot
             (List<u32>, CameraMotionId),                       // by STAGE_SCALE_TYPE
             (u32, LightMotionId), (List<u32>, HoldingModelId), // by slot
             (float, AudienceJumpHeight), (u32, AllFlag), (u32, NonPlayableFlag), (u32, TenLiveFlag),
             (u32, TenLiveStageId));

    u32 Id() const { return MusicId; }
    // The derived values are worked out on the first read and kept, since rows never change.
    const string& MiddleJacketPath() const;
    const string& LargeJacketPath() const;
    /// Whether the song belongs to all units.
    bool IsAll() const { return AllFlag == 1; }
    bool IsTenLive() const { return TenLiveFlag == 1; }
    /// Null when the stage table lacks it; then it is looked for again on the next read.
    Ptr<StageMst> TenLiveStageMst() const;
    float EndAppluseStartTime() const { return Length + EndTimeOffset; }

    /// The settings of the slots add up to more than 0.
    bool IsBackDancerExist() const;
    bool IsNotBackDancerExist() const { return !IsBackDancerExist(); }
    /// By slot: the setting is exactly 1.
    const List<bool>& IsBackDancerList() const;
    /// Zero for a slot without a standing position.
    Vec3 GetStandingPosition(u32 positionId) const;
    float GetStandingRotation(u32 positionId) const;
    u32 GetHoldingModelId(u32 positionId) const;

    /// The song's rate for one parameter of an idol, in ten-thousandths. The song decides who is corrected; a
    /// live setting, when there is one, decides by how much.
    u32 GetParamRate(u32 charaId, PARAM_TYPE type, const Ptr<LiveSettingMst>& setting) const;
    List<Ptr<AppealTimingMst>> GetAppealTimingMstList() const;

private:
    mutable optional<string> m_middleJacketPath, m_largeJacketPath;
    mutable optional<bool> m_isBackDancerExist;
    mutable optional<List<bool>> m_isBackDancerList;
    mutable Ptr<StageMst> m_tenLiveStageMst;
};
static_assert(IUnitCorrectionData<MusicMst>);
using MusicMstListExtensions = MstListExtensions<MusicMst>;
using MusicTable = MasterTable<MusicMst>;

/// The colour of the glow sticks waved for an idol: red, green and blue from 0 to 255.
KELM_TABLE(LiveCharaSetting, "live_chara_setting", (u32, CharaId), (List<float>, CyalumeColor));

} // namespace kelm
