#include "doors/tutorial_live_scene.h"

#include "core/settings/saved_settings.h"
#include "doors/produce_live_scene.h"
#include "master/player/const.h"
#include "userdata/social/support_user_data.h"

namespace kelm {

ProduceLiveSceneData TutorialLiveSceneData::ToProduceLiveData() const {
    return {.m_musicId = m_musicId,
            .m_stageId = m_stageId,
            .m_condition = GetValue(CONST_ID::DEFAULT_LESSON_CONDITION),
            .m_supportUserData = New<SupportUserData>(),
            .m_liveControlType = LiveControlType::SEMI_AUTO,
            .m_isEnableAutoPlay = MngLiveSettingData::DataOrDefault().IsAutoStart(),
            .m_canRetire = false,
            .m_isFixedMusic = true,
            .m_isForcedWin = true,
            .m_onFinish = m_onFinish,
            .m_onRetire = m_onRetire};
}

} // namespace kelm
