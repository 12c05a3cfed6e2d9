#pragma once

#include "doors/vr_lesson_scenes.h"
#include "vr/scene/vr_scene_base.h"

namespace kelm::vr {

/// One idol close up in her card's outfit: she plays one motion and speaks its line, which starts the row's
/// delay after the show and keeps in step with the motion across a pause. There is no music.
class VrCommunicationScene : public VrSceneBase {
protected:
    void OnInit(Action<> onCompleted) override;
    void OnStart() override;
    void StartEndTask(bool forcedEnd) override;
    void ReturnScene() override { m_onBack(); }

private:
    void PlayVoice(int startMilliseconds);

    /// Who speaks, and which of her rows (from 1), when the scene is opened by itself.
    u32 m_charaId = 1;
    u32 m_commId = 1;
    KELM_MORE_FIELDS(VrSceneBase, m_charaId, m_commId)

    Action<> m_onBack;
    Ptr<VrCommunicationSceneMst> m_mst;
};

} // namespace kelm::vr
