#pragma once

#include "base/action.h"
#include "base/ref.h"
#include "core/enums/position_type.h"
#include "model3d/stage/appeal_info.h"

namespace kelm {

class IdolModel;
class IdolModelManager;
class LiveCameraManager;
class LiveEffectManager;
class LiveEffectObject;
class LiveLightManager;
class LiveStageManager;

/// Performs appeals: camera, motion, effects and lights, and for a special one its own stage and a closing
/// pose. Then the live goes on at the music's time. An appeal that starts during another takes over.
class LiveAppealPlayer : public Object {
public:
    /// Takes the manager's idols as they are now.
    LiveAppealPlayer(const Ref<IdolModelManager>& idolModelManager,
                     const Ref<LiveCameraManager>& cameraManager, const Ref<LiveStageManager>& stageManager,
                     const Ref<LiveEffectManager>& effectManager, const Ref<LiveLightManager>& lightManager,
                     bool isTenIdolLive);

    void SetAppealInfoList(List<AppealInfo> appeals) { m_appealInfoList = std::move(appeals); }
    /// The first of that id, if any.
    optional<AppealInfo> GetAppealInfo(u32 appealId) const;

    /// Both callbacks run at once without an idol, and for an appeal that is unknown or has no camera, since
    /// only its camera could end it.
    void Play(const Ref<IdolModel>& idol, u32 appealId, Action<> onStarted, Action<> onEnded);
    void Play(const Ref<IdolModel>& idol, const optional<AppealInfo>& appeal, Action<> onStarted,
              Action<> onEnded);
    /// By her position in the unit, `NONE` being the supporter's, not by her place in the list of models:
    /// that list has no gap for an empty slot or a hidden back dancer.
    void Play(POSITION_TYPE position, u32 appealId, Action<> onStarted, Action<> onEnded);
    void Play(POSITION_TYPE position, const AppealInfo& appeal, Action<> onStarted, Action<> onEnded);
    /// By her place in the list of models, as the ten-idol live names them.
    void Play(int idolModelIndex, u32 appealId, Action<> onStarted, Action<> onEnded);

    Action<> OnStartForSpAppeal;
    Action<> OnStartForSpAppealResultEffect;
    Action<> OnEndForSpAppealResultEffect;
    /// The time at which the live goes on after an appeal; the live clock's when unset.
    Func<float()> GetMusicTimeFunc;

private:
    float MusicTime() const;
    Ref<IdolModel> FindAtPosition(POSITION_TYPE position) const;
    void PlayCore(const Ref<IdolModel>& idol, const AppealInfo& appeal, Action<> onEnded);
    void PlayStageEffect(const string& path);
    void PlayResult(const Ref<IdolModel>& idol, Action<> onEnded);
    void StopAppealEffect();
    void ResumeLight();
    void ResumeLive();

    Ref<IdolModelManager> m_idolModelManager;
    List<Ref<IdolModel>> m_idolModels;
    Ref<LiveCameraManager> m_cameraManager;
    Ref<LiveStageManager> m_stageManager;
    Ref<LiveEffectManager> m_effectManager;
    Ref<LiveLightManager> m_lightManager;
    bool m_isTenIdolLive;
    List<AppealInfo> m_appealInfoList;
    Ref<LiveEffectObject> m_currentAppealEffect;
    Ref<LiveEffectObject> m_currentStageEffect;
};

} // namespace kelm
