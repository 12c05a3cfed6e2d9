/*
 * Joins the table rows that say how an appeal looks on a stage, and reads ids and asset paths from
 * them. `SetData` goes from the appeal to its presentation row, and from the ids there to the
 * motion, light, effect and stage rows; the camera depends on the stage too if the appeal has a
 * stage effect. The getters read the joined rows without another lookup, and the list functions
 * gather their results over several appeals.
 */
#include "model3d/stage/appeal_info.h"

#include "master/charas/chara_model.h"
#include "master/live/appeal_effect.h"
#include "master/live/live_motion.h"
#include "master/live/stage.h"

namespace kelm {
namespace {

template <class Row>
string PathOf(const Ptr<Row>& row) {
    return row ? row->AssetPath() : "";
}

/// Each value of `of` once, in the order met, without the empty one.
template <class T>
List<T> Distinct(const List<AppealInfo>& appeals, T (AppealInfo::*of)() const) {
    List<T> values;
    for (const AppealInfo& appeal : appeals) {
        T value = (appeal.*of)();
        // A default value counts as empty, so "a", "", "b", "a" gives "a", "b".
        if (value != T() && std::ranges::find(values, value) == values.end())
            values.push_back(std::move(value));
    }
    return values;
}

/// The first row of that effect on that stage, else the first row; then its camera row, else the first one.
Ptr<CameraMotionMst> StageEffectCamera(u32 liveStageModelId, STAGE_EFFECT_TYPE type) {
    auto found = StageEffectCameraMotionTable::FindIf([&](const StageEffectCameraMotionMst& row) {
        return row.StageModelId() == liveStageModelId && row.StageEffectType() == type;
    });
    if (!found) found = StageEffectCameraMotionTable::First();
    // Still null here only if the stage effect table has no rows at all; then the camera table's
    // first row has to do.
    return found ? CameraMotionTable::FindOrFirst(&CameraMotionMst::MotionId, found->CameraMotionId())
                 : CameraMotionTable::First();
}

} // namespace

AppealInfo::AppealInfo(u32 liveAppealId, u32 liveStageModelId)
    : AppealInfo(LiveAppealTable::FindAtLiveAppealId(liveAppealId), liveStageModelId) {}

void AppealInfo::SetData(const Ptr<LiveAppealMst>& mst, u32 liveStageModelId) {
    m_appealMst = mst;
    m_effectMst = mst ? AppealEffectTable::FindAtCommandId(mst->LiveAppealId()) : nullptr;
    // Everything is cleared before the early return, so that an object filled a second time keeps
    // no row of the former appeal. The appeal row itself stays, which leaves the object valid even
    // without a presentation row.
    m_charaMotionMst = nullptr;
    m_cameraMotionMst = nullptr;
    m_lightMotionMst = nullptr;
    m_appealEffectMst = m_stageEffectMst = nullptr;
    m_stageModelMst = nullptr;
    if (!m_effectMst) return;
    m_charaMotionMst = CharaMotionTable::FindAtMotionId(m_effectMst->IdolMotionId());
    m_lightMotionMst = LightMotionTable::FindAtMotionId(m_effectMst->LightMotionId());
    m_appealEffectMst = AppealEffectPathTable::FindAtEffectId(m_effectMst->EffectId());
    m_stageEffectMst = AppealEffectPathTable::FindAtEffectId(m_effectMst->StageEffectId());
    m_stageModelMst = StageModelTable::FindAtModelId(m_effectMst->StageId());
    m_cameraMotionMst = GetCameraMotionMst(*m_effectMst, liveStageModelId);
}

Ptr<CameraMotionMst> AppealInfo::GetCameraMotionMst(const AppealEffectMst& effectMst, u32 liveStageModelId) {
    // Only the stage branch falls back to other rows; an own camera id without a row gives no
    // camera.
    return effectMst.StageEffectType() == STAGE_EFFECT_TYPE::NONE
               ? CameraMotionTable::FindAtMotionId(effectMst.CameraMotionId())
               : StageEffectCamera(liveStageModelId, effectMst.StageEffectType());
}

// Comes from the presentation row, so it can be non-zero while the path is empty because its row
// was not found. The next four ids behave alike.
u32 AppealInfo::EffectId() const {
    return m_effectMst ? m_effectMst->EffectId() : 0;
}
u32 AppealInfo::StageEffectId() const {
    return m_effectMst ? m_effectMst->StageEffectId() : 0;
}
u32 AppealInfo::StageId() const {
    return m_effectMst ? m_effectMst->StageId() : 0;
}
u32 AppealInfo::LightMotionId() const {
    return m_effectMst ? m_effectMst->LightMotionId() : 0;
}
u32 AppealInfo::IdolMotionId() const {
    return m_effectMst ? m_effectMst->IdolMotionId() : 0;
}
// Read from the chosen camera row, not from the presentation row, whose id may name another
// camera; so it is 0 when no camera was found.
u32 AppealInfo::CameraMotionId() const {
    return m_cameraMotionMst ? m_cameraMotionMst->MotionId() : 0;
}

string AppealInfo::GetAppealAnimationOfIdolBodyPath() const {
    return m_charaMotionMst ? m_charaMotionMst->BodyPath() : "";
}
string AppealInfo::GetAppealAnimationOfIdolFacePath() const {
    return m_charaMotionMst ? m_charaMotionMst->FacePath() : "";
}
string AppealInfo::GetAppealAnimationOfCameraPath() const {
    return PathOf(m_cameraMotionMst);
}
string AppealInfo::GetAppealAnimationOfLightPath() const {
    return PathOf(m_lightMotionMst);
}
string AppealInfo::GetStagePath() const {
    return PathOf(m_stageModelMst);
}
string AppealInfo::GetEffectPath() const {
    return PathOf(m_appealEffectMst);
}
string AppealInfo::GetStageEffectPath() const {
    return PathOf(m_stageEffectMst);
}

// `Distinct` cannot serve here: the getter returns a reference, and a list cannot hold references.
// The loop does the same with the rows themselves, leaving out null.
List<Ptr<CharaMotionMst>> AppealInfoExt::GetAppealAnimationMst(const List<AppealInfo>& appeals) {
    List<Ptr<CharaMotionMst>> rows;
    for (const AppealInfo& appeal : appeals)
        if (const Ptr<CharaMotionMst>& row = appeal.GetAppealAnimationMst();
            row && std::ranges::find(rows, row) == rows.end())
            rows.push_back(row);
    return rows;
}
// Repeats are dropped for body and face separately, so the two lists need not line up: two appeals
// with different bodies and one shared face give two bodies and one face.
List<string> AppealInfoExt::GetAppealAnimationOfIdolBodyPaths(const List<AppealInfo>& appeals) {
    return Distinct(appeals, &AppealInfo::GetAppealAnimationOfIdolBodyPath);
}
List<string> AppealInfoExt::GetAppealAnimationOfIdolFacePaths(const List<AppealInfo>& appeals) {
    return Distinct(appeals, &AppealInfo::GetAppealAnimationOfIdolFacePath);
}
List<string> AppealInfoExt::GetAppealAnimationOfCameraPaths(const List<AppealInfo>& appeals) {
    return Distinct(appeals, &AppealInfo::GetAppealAnimationOfCameraPath);
}
List<string> AppealInfoExt::GetAppealAnimationOfLightPaths(const List<AppealInfo>& appeals) {
    return Distinct(appeals, &AppealInfo::GetAppealAnimationOfLightPath);
}
List<string> AppealInfoExt::GetStagePaths(const List<AppealInfo>& appeals) {
    return Distinct(appeals, &AppealInfo::GetStagePath);
}
List<string> AppealInfoExt::GetEffectPaths(const List<AppealInfo>& appeals) {
    return Distinct(appeals, &AppealInfo::GetEffectPath);
}
// Both kinds of effect come from one table, so a path may stand in this list and in that of
// `GetEffectPaths` as well.
List<string> AppealInfoExt::GetStageEffectPaths(const List<AppealInfo>& appeals) {
    return Distinct(appeals, &AppealInfo::GetStageEffectPath);
}

} // namespace kelm
