#pragma once

#include "master/live/live_appeal.h"

namespace kelm {

struct AppealEffectMst;
struct AppealEffectPathMst;
struct CameraMotionMst;
struct CharaMotionMst;
struct LightMotionMst;
struct StageModelMst;

/// How one appeal is shown on one stage: the rows of several tables, joined once. What has no row reads 0
/// or empty.
class AppealInfo {
public:
    /// `liveStageModelId` picks the camera of an appeal with a stage effect.
    AppealInfo(const Ptr<LiveAppealMst>& mst, u32 liveStageModelId) { SetData(mst, liveStageModelId); }
    /// The same for the appeal of that id; invalid when there is none.
    AppealInfo(u32 liveAppealId, u32 liveStageModelId);

    /// Joins the rows for the appeal; without it, or without its presentation row, the rest stays empty.
    void SetData(const Ptr<LiveAppealMst>& mst, u32 liveStageModelId);
    /// With a stage effect, the stage's camera for that kind of effect, or the first; else the row's own.
    static Ptr<CameraMotionMst> GetCameraMotionMst(const AppealEffectMst& effectMst, u32 liveStageModelId);

    bool IsValid() const { return static_cast<bool>(m_appealMst); }
    bool IsInvalid() const { return !IsValid(); }
    const Ptr<LiveAppealMst>& Mst() const { return m_appealMst; }
    u32 AppealId() const { return m_appealMst ? m_appealMst->LiveAppealId() : 0; }
    /// The name with its level; empty for an invalid appeal.
    string AppealName() const { return m_appealMst ? m_appealMst->LiveAppealNameWithLevel() : ""; }
    bool IsSpAppeal() const { return m_appealMst && m_appealMst->AppealType() == APPEAL_TYPE::SPECIAL; }

    /// The ids of the effects on the idol and on the main stage, in the effect path table.
    u32 EffectId() const;
    u32 StageEffectId() const;
    /// The stage model that stands in for the main one during a special appeal.
    u32 StageId() const;
    u32 LightMotionId() const;
    u32 IdolMotionId() const;
    /// The camera chosen, which for an appeal with a stage effect is the stage's.
    u32 CameraMotionId() const;

    const Ptr<CharaMotionMst>& GetAppealAnimationMst() const { return m_charaMotionMst; }
    string GetAppealAnimationOfIdolBodyPath() const;
    string GetAppealAnimationOfIdolFacePath() const;
    string GetAppealAnimationOfCameraPath() const;
    string GetAppealAnimationOfLightPath() const;
    string GetStagePath() const;
    /// Played on the idol.
    string GetEffectPath() const;
    /// Played on the main stage.
    string GetStageEffectPath() const;

private:
    Ptr<LiveAppealMst> m_appealMst;
    Ptr<AppealEffectMst> m_effectMst;
    Ptr<CharaMotionMst> m_charaMotionMst;
    Ptr<CameraMotionMst> m_cameraMotionMst;
    Ptr<LightMotionMst> m_lightMotionMst;
    Ptr<AppealEffectPathMst> m_appealEffectMst;
    Ptr<AppealEffectPathMst> m_stageEffectMst;
    Ptr<StageModelMst> m_stageModelMst;
};

/// What to load of one kind for a live's appeals: each once, in the order met, without the empty one.
namespace AppealInfoExt {

List<Ptr<CharaMotionMst>> GetAppealAnimationMst(const List<AppealInfo>& appeals);
List<string> GetAppealAnimationOfIdolBodyPaths(const List<AppealInfo>& appeals);
List<string> GetAppealAnimationOfIdolFacePaths(const List<AppealInfo>& appeals);
List<string> GetAppealAnimationOfCameraPaths(const List<AppealInfo>& appeals);
List<string> GetAppealAnimationOfLightPaths(const List<AppealInfo>& appeals);
List<string> GetStagePaths(const List<AppealInfo>& appeals);
List<string> GetEffectPaths(const List<AppealInfo>& appeals);
List<string> GetStageEffectPaths(const List<AppealInfo>& appeals);

} // namespace AppealInfoExt
} // namespace kelm
