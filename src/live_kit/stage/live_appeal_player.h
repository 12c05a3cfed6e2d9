#pragma once

#include "base/action.h"
#include "base/ref.h"
#include "live_kit/stage/appeal_info.h"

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
    struct Managers {
        Ref<IdolModelManager> idols;
        Ref<LiveCameraManager> camera;
        Ref<LiveStageManager> stages;
        Ref<LiveEffectManager> effects;
        Ref<LiveLightManager> lights;
    };

    LiveAppealPlayer(const Managers& managers, List<AppealInfo> appeals, bool isTenIdolLive);

    /// Both callbacks run at once without an idol, and for an appeal that is unknown or has no camera, since
    /// only its camera could end it.
    void Play(const Ref<IdolModel>& idol, u32 appealId, Action<> onStarted, Action<> onEnded);

    Action<> OnStartForSpAppeal;
    Action<> OnStartForSpAppealResultEffect;
    Action<> OnEndForSpAppealResultEffect;

private:
    void PlayCore(const Ref<IdolModel>& idol, const AppealInfo& appeal, Action<> onEnded);
    void PlayStageEffect(const string& path);
    void PlayResult(const Ref<IdolModel>& idol, Action<> onEnded);
    void StopAppealEffect();
    void ResumeLight();
    void ResumeLive();

    Managers m_managers;
    List<AppealInfo> m_appealInfoList;
    bool m_isTenIdolLive;
    Ref<LiveEffectObject> m_currentAppealEffect;
    Ref<LiveEffectObject> m_currentStageEffect;
};

} // namespace kelm
