// Plays the audience's glow-stick patterns on demand, on a stage of its layout, to check how each one looks.

#include "app/fade_manager.h"
#include "app/scene_loader.h"
#include "core/kelm_utils.h"
#include "debug/test_boot.h"
#include "doors/developer_scenes.h"
#include "live_kit/stage/audience/audience_controllers.h"
#include "live_kit/stage/live_stage_manager.h"
#include "live_rules/live_clock.h"
#include "platform/input/input.h"
#include "platform/scene/time.h"
#include "platform/widgets/label.h"
#include "ui/buttons/button_event.h"

namespace kelm::test_call {

class CyalumeTest : public CachableBehaviour {
    void OnBegin() override {
        KelmUtils::SetTargetFrameRate(m_fps);
        ShowFps();
        test_boot::PlayCyalumeTestBoot(Weak(this, [this] {
            LiveTimeManager::SetInstance(m_timeData);
            LiveTimeManager::ResetTime();
            using C = CyalumeController;
            const std::tuple<Ref<UIButtonEvent>*, void (C::*)(), CYALUME_BEHAVIOR_TYPE> patterns[] = {
                {&m_higherFastButton, &C::PlayHigherFast, CYALUME_BEHAVIOR_TYPE::HIGHER_FAST},
                {&m_higherSlowButton, &C::PlayHigherSlow, CYALUME_BEHAVIOR_TYPE::HIGHER_SLOW},
                {&m_rollingFastButton, &C::PlayRollingFast, CYALUME_BEHAVIOR_TYPE::ROLLING_FAST},
                {&m_kecakButton, &C::PlayKecak, CYALUME_BEHAVIOR_TYPE::KECAK},
                {&m_hiButton, &C::PlayHi, CYALUME_BEHAVIOR_TYPE::HI},
                {&m_ppphButton, &C::PlayPPPH, CYALUME_BEHAVIOR_TYPE::PPPH},
                {&m_who2Button, &C::PlayWho2, CYALUME_BEHAVIOR_TYPE::WHO2},
                {&m_normalButton, &C::PlayNormal, CYALUME_BEHAVIOR_TYPE::NORMAL},
                {&m_endKecakButton, &C::PlayEndKecak, CYALUME_BEHAVIOR_TYPE::ENDKECAK},
            };
            for (const auto& [button, play, type] : patterns)
                (*button)->mReleased = Weak(this, [this, play, type] { Play(play, type); });
            m_applyColor->mReleased = Weak(this, &CyalumeTest::ApplyColors);
            m_returnButtonUI->mReleased = [] { DeveloperDoors::testStart.LoadByType(); };
            m_cyalumeController->SetBpm(m_bpm);
            m_patternLabelUI->SetText("Choose a pattern");
            m_stageManager->Create(m_stageModelId, [] { FadeManager::FadeIn(); });
        }));
    }

    /// Z and X step the frame rate down and up, to see the patterns at each. The sticks run on the live
    /// clock, which nothing else advances here.
    void OnLateUpdate() override {
        if (Input::IsKeyDown(Key::Z)) ChangeFps(-1);
        if (Input::IsKeyDown(Key::X)) ChangeFps(1);
        if (LiveTimeManager::TimeData() != m_timeData) return;
        m_timeData->AdvanceTheMusicTime(Time::DeltaTime());
        m_cyalumeController->UpdateAnimation();
    }

    void ChangeFps(int step) {
        m_fps += step;
        KelmUtils::SetTargetFrameRate(m_fps);
        ShowFps();
    }

    void ShowFps() { m_fpsLabelUI->SetText(fmt::format("fps {}", m_fps)); }

    void OnDestroy() override {
        if (LiveTimeManager::TimeData() == m_timeData) LiveTimeManager::SetInstance(nullptr);
        m_timeData->Dispose();
    }

    /// Starts a pattern by its own call, and names it.
    void Play(void (CyalumeController::*play)(), CYALUME_BEHAVIOR_TYPE type) {
        ((*m_cyalumeController).*play)();
        m_patternLabelUI->SetText(
            fmt::format("{}  {}", EnumName(type), CyalumeBehaviorTypeUtils::ToComment(type)));
    }

    /// Gives the sticks their controller's colours again.
    void ApplyColors() { m_cyalumeController->UpdateColorArray(); }

    Ref<CyalumeController> m_cyalumeController;
    Ref<LiveStageManager> m_stageManager;
    Ref<Label> m_patternLabelUI, m_fpsLabelUI;
    Ref<UIButtonEvent> m_higherFastButton, m_higherSlowButton, m_rollingFastButton, m_kecakButton, m_hiButton,
        m_ppphButton, m_who2Button, m_normalButton, m_endKecakButton, m_applyColor, m_returnButtonUI;
    u32 m_bpm = 120;
    i32 m_fps = 30;
    u32 m_stageModelId = 2;
    Ptr<LiveTimeData> m_timeData = New<LiveTimeData>();

    KELM_FIELDS(m_cyalumeController, m_stageManager, m_patternLabelUI, m_fpsLabelUI, m_higherFastButton,
                m_higherSlowButton, m_rollingFastButton, m_kecakButton, m_hiButton, m_ppphButton,
                m_who2Button, m_normalButton, m_endKecakButton, m_applyColor, m_returnButtonUI, m_bpm, m_fps,
                m_stageModelId)
};
KELM_COMPONENT(CyalumeTest)

} // namespace kelm::test_call
