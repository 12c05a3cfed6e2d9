#pragma once

#include "doors/vr_lesson_scenes.h"
#include "vr/scene/vr_scene_base.h"

namespace kelm::vr {

/// One idol sings her karaoke song in her karaoke outfit, seen from a fixed place.
class VrKaraokeLessonScene : public VrSceneBase {
protected:
    void OnInit(Action<> onCompleted) override;
    void OnStart() override;
    void StartEndTask(bool forcedEnd) override;
    void ReturnScene() override { m_onBack(); }
    void DoOnDestroy() override;

private:
    u32 m_charaId = 1;
    KELM_MORE_FIELDS(VrSceneBase, m_charaId)

    Action<> m_onBack;
    Ptr<MusicMst> m_musicMst;
    Ptr<VrKaraokeLessonSceneMst> m_mst;
};

} // namespace kelm::vr
