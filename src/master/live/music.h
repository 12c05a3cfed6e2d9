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
    KELM_ROW(StandingPositionMst, "standing_position", (u32, StandingPositionId, standingPositionId),
             (List<float>, Position, position), (float, Rotation, rotation));

    /// A coordinate that the row lacks is 0.
    Vec3 GetPosition() const;
};
using StandingPositionMstListExtensions = MstListExtensions<StandingPositionMst>;
using StandingPositionTable = MasterTable<StandingPositionMst>;

/// A song. Times are in seconds. A `positionId` is the number of a stage slot minus one.
struct MusicMst {
    KELM_ROW(
        MusicMst, "music", (u32, MusicId, musicId), (string, MusicName, musicName),
        (string, JacketFilename, jacketFilename), (string, MusicDetail, musicDetail),
        (string, LyricWriter, lyricWriter), (string, Composer, composer), (string, Arranger, arranger),
        (PARAM_TYPE, ParamType, paramType), (MUSIC_GENRE_TYPE, MusicGenre, musicGenre),
        (string, BgmType, bgmType), (string, PreviewBgmType, previewBgmType), (string, VrBgmType, vrBgmType),
        (u32, Bpm, bpm), (float, Length, length), (float, EndTimeOffset, endTimeOffset),
        (float, DelayTime, delayTime), // live time before the audio starts
        (float, CallStartTime, callStartTime), (string, CallInfoFilename, callInfoFilename),
        (u32, CallJudgmentCount, callJudgmentCount), (List<float>, AlleapTiming, alleapTiming),
        (List<u32>, CorrectionTargetChara, correctionTargetChara), // the idols to whom the three rates apply
        (u32, VocalCorrectionValue, vocalCorrectionValue), (u32, DanceCorrectionValue, danceCorrectionValue),
        (u32, StyleCorrectionValue, styleCorrectionValue), (u32, UnitId, unitId),
        (List<u32>, StandingPositions, standingPositions), // by slot
        (List<u32>, BackDancerSetting, backDancerSetting), // by slot
        (List<u32>, IdolMotionIdList, idolMotionIdList),   // by slot
        (List<u32>, CameraMotionId, cameraMotionId),       // by STAGE_SCALE_TYPE
        (u32, LightMotionId, lightMotionId), (List<u32>, HoldingModelId, holdingModelId), // by slot
        (float, AudienceJumpHeight, audienceJumpHeight), (u32, AllFlag, allFlag),
        (u32, NonPlayableFlag, nonPlayableFlag), (u32, TenLiveFlag, tenLiveFlag),
        (u32, TenLiveStageId, tenLiveStageId));

    u32 Id() const { return MusicId(); }
    // The derived values are worked out on the first read and kept, since rows never change.
    const string& MiddleJacketPath() const;
    const string& LargeJacketPath() const;
    /// Whether the song belongs to all units.
    bool IsAll() const { return AllFlag() == 1; }
    bool IsTenLive() const { return TenLiveFlag() == 1; }
    /// Null when the stage table lacks it; then it is looked for again on the next read.
    Ptr<StageMst> TenLiveStageMst() const;
    float EndAppluseStartTime() const { return Length() + EndTimeOffset(); }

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
KELM_TABLE(LiveCharaSetting, "live_chara_setting", (u32, CharaId, charaId),
           (List<float>, CyalumeColor, cyalumeColor));

} // namespace kelm
