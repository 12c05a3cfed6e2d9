/*
 * Recasts the tutorial live's record as a produce live's, passing on its song, stage and two
 * callbacks.
 */
#include "doors/tutorial_live_scene.h"

#include "core/settings/saved_settings.h"
#include "doors/produce_live_scene.h"
#include "master/player/const.h"
#include "userdata/social/support_user_data.h"

namespace kelm {

ProduceLiveSceneData TutorialLiveSceneData::ToProduceLiveData() const {
    // Values go by position, so their order must follow `ProduceLiveSceneData`; the card ids and
    // rival unit id are not passed on.
    return {0,
            m_musicId,
            m_stageId,
            0,
            GetValue(CONST_ID::DEFAULT_LESSON_CONDITION),
            0,
            New<SupportUserData>(),
            nullptr,
            {},
            {},
            {},
            LiveControlType::SEMI_AUTO,
            MngLiveSettingData::DataOrDefault().IsAutoStart(),
            false,
            true,
            true,
            m_onFinish,
            m_onRetire};
}

} // namespace kelm
