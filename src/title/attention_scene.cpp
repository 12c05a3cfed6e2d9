/*
 * Shows a notice at startup and then moves on to the title. The start-over request goes out first,
 * then loading resets server type and time scale and runs a chain of steps that brings the picture
 * up from behind a cover. Only after that chain do the tap and the timer become live, and both
 * lead to the same ending. The connecting indicator stays hidden from loading until the title's
 * load calls back.
 */
#include "app/boot.h"
#include "app/fade_manager.h"
#include "app/scene_base.h"
#include "app/system/connecting_ui.h"
#include "app/system/local_system_scene.h"
#include "core/kelm_tester.h"
#include "core/kelm_utils.h"
#include "core/scene/object_lists.h"
#include "core/settings/config_manager.h"
#include "core/time_scale_utils.h"
#include "doors/title_scene.h"
#include "ui/buttons/button_event.h"

namespace kelm::title {

/// The notice that every run begins with. It ends on a tap, or by itself.
class AttentionScene : public LocalSceneBase {
    void DoAwake() override { TitleDoor::StartOver(); }

    void DoLoadContent(Action<>) override {
        // Every run begins on the production servers, unless a developer chose others for it.
        ConfigManager::SetServerType(ConfigManager::ChosenServerType().value_or(SERVER_TYPE::PRODUCT));
        TimeScaleUtils::SetValue(1);
        m_activeList.Active();
        m_deactiveList.Deactive();
        m_preFadeUI->SetActive(true);
        LocalSystemScene::SetIsVisibleConnectingUI(false);
        SingleTaskWithLog task;
        task.Add("local scenes",
                 Weak(this, [this](Action<> next) { m_loadLocalCommonSceneTask.Play(next); }));
        // The scene's own cover is hidden only after the fade has been set to full and a frame has
        // ended, so the unfinished screen does not show between the two.
        task.Add("cover", FadeManager::CompleteFadeOut);
        task.Add("frame", Weak(this, [this](Action<> next) { CallWaitForEndOfFrame(next); }));
        task.Add("fade in", Weak(this, [this](Action<> next) {
                     FadeManager::FadeIn(next);
                     m_preFadeUI->SetActive(false);
                 }));
        // The tap handler is set here, so a touch before the fade in has finished does not end the
        // notice.
        task.Play("AttentionScene", Weak(this, [this] {
                      m_screenTouchUI->mReleased = Weak(this, &AttentionScene::End);
                      CallWaitForSeconds(KelmTester::IsAny() ? TEST_DURATION : m_duration,
                                         Weak(this, &AttentionScene::End));
                  }));
    }

    void End() {
        // The tap and the timer can both arrive; the flag lets the first one load the title and
        // turns the second into nothing.
        if (!std::exchange(m_isEnded, true))
            TitleDoor::Load(TitleSceneData(true), [] { LocalSystemScene::SetIsVisibleConnectingUI(true); });
    }

    static constexpr float TEST_DURATION = 0.2f;

    ActiveObjectList m_activeList;
    DeactiveObjectList m_deactiveList;
    Ref<SceneObject> m_preFadeUI;
    Ref<UIButtonEvent> m_screenTouchUI;
    float m_duration = 3;
    LoadLocalCommonSceneTask m_loadLocalCommonSceneTask;
    bool m_isEnded = false;
    KELM_FIELDS(m_activeList, m_deactiveList, m_preFadeUI, m_screenTouchUI, m_duration)
};
KELM_COMPONENT(AttentionScene)

} // namespace kelm::title
