#pragma once

#include "master/live/live_appeal.h"

namespace kelm {

struct CharaMotionMst;

/// How one appeal is shown on one stage: the rows of several tables, joined. What has no row is 0 or empty.
struct AppealInfo {
    /// `liveStageModelId` picks the camera of an appeal with a stage effect.
    AppealInfo(const Ptr<LiveAppealMst>& mst, u32 liveStageModelId);
    /// The same for the appeal of that id; invalid when there is none.
    AppealInfo(u32 appealId, u32 liveStageModelId);

    bool IsValid() const { return static_cast<bool>(Mst); }
    u32 AppealId() const { return Mst ? Mst->LiveAppealId : 0; }
    /// The name with its level; empty for an invalid appeal.
    string AppealName() const { return Mst ? Mst->LiveAppealNameWithLevel() : ""; }
    bool IsSpAppeal() const { return Mst && Mst->AppealType == APPEAL_TYPE::SPECIAL; }
    /// The idol motion's assets; empty without its row.
    string IdolBodyPath() const;
    string IdolFacePath() const;

    Ptr<LiveAppealMst> Mst;
    /// The ids of the effects on the idol and on the main stage, in the effect path table.
    u32 EffectId = 0;
    u32 StageEffectId = 0;
    u32 IdolMotionId = 0;
    /// An appeal with a stage effect takes the stage's camera for that kind of effect.
    u32 CameraMotionId = 0;
    u32 LightMotionId = 0;
    /// The stage model that stands in for the main one during a special appeal.
    u32 StageId = 0;

    Ptr<CharaMotionMst> IdolMotion;
    string CameraPath;
    string LightPath;
    string StagePath;
    string EffectPath;      ///< Played on the idol.
    string StageEffectPath; ///< Played on the main stage.
};

namespace AppealInfoExt {

/// What to load of one kind, as `GetDistinct(appeals, &AppealInfo::CameraPath)`: each value once, in the
/// order met, without the empty one.
template <class T>
List<T> GetDistinct(const List<AppealInfo>& appeals, T AppealInfo::*member) {
    List<T> values;
    for (const AppealInfo& appeal : appeals) {
        const T& value = appeal.*member;
        if (value != T() && std::ranges::find(values, value) == values.end()) values.push_back(value);
    }
    return values;
}

} // namespace AppealInfoExt
} // namespace kelm
