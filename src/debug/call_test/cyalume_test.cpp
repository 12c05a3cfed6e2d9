// Plays the audience's glow-stick patterns on demand, to check how each one looks.

#include "core/kelm_utils.h"
#include "debug/test_boot.h"
#include "live_kit/stage/audience/audience_controllers.h"
#include "live_rules/live_clock.h"
#include "platform/input/input.h"
#include "platform/widgets/label.h"
#include "ui/buttons/button_event.h"

namespace kelm::test_call {

// OnBegin shows the frame rate, then waits for the boot before it installs the clock and hooks up
// the buttons. From then on OnLateUpdate moves the clock and the sticks frame by frame. The test
// owns the clock's data and lends it to LiveTimeManager until OnDestroy.
class CyalumeTest : public CachableBehaviour {
    void OnBegin() override {
        KelmUtils::SetTargetFrameRate(m_fps);
        ShowFps();
        test_boot::PlayCyalumeTestBoot(Weak(this, [this] {
            // Installed only after the boot; the validity check in OnLateUpdate covers the time
            // before.
            LiveTimeManager::SetInstance(m_timeData);
            LiveTimeManager::ResetTime();
            using C = CyalumeController;
            // Pairs each button with the controller method it plays. A new pattern needs a row
            // here, a button field and an entry in KELM_FIELDS.
            const std::pair<Ref<UIButtonEvent>*, void (C::*)()> patterns[] = {
                {&m_higherFastButton, &C::PlayHigherFast},
                {&m_higherSlowButton, &C::PlayHigherSlow},
                {&m_rollingFastButton, &C::PlayRollingFast},
                {&m_kecakButton, &C::PlayKecak},
                {&m_hiButton, &C::PlayHi},
                {&m_ppphButton, &C::PlayPPPH},
                {&m_who2Button, &C::PlayWho2},
                {&m_normalButton, &C::PlayNormal},
                {&m_endKecakButton, &C::PlayEndKecak},
            };
            // The table is gone when a button is pressed, so the handler captures the method
            // pointer by value and nothing of the row itself.
            for (const auto& [button, play] : patterns)
                (*button)->mReleased = Weak(this, [this, play] { ((*m_cyalumeController).*play)(); });
            m_applyColor->mReleased = Weak(this, &CyalumeTest::ApplyColors);
            m_cyalumeController->SetBpm(m_bpm);
        }));
    }

    /// Z and X step the frame rate down and up, to see the patterns at each. The sticks run on the live
    /// clock, which nothing else advances here.
    void OnLateUpdate() override {
        // Read ahead of the clock check, so the frame rate can be changed during the boot too.
        // Pressing both in one frame goes from 30 to 29 and back to 30.
        if (Input::IsKeyDown(Key::Z)) ChangeFps(-1);
        if (Input::IsKeyDown(Key::X)) ChangeFps(1);
        if (LiveTimeManager::IsInvalid()) return;
        // The clock moves first, so that the sticks are posed for this frame's time and not the
        // last one's.
        LiveTimeManager::AdvanceTheMusicTime();
        m_cyalumeController->UpdateAnimation();
    }

    void ChangeFps(int step) {
        m_fps += step;
        KelmUtils::SetTargetFrameRate(m_fps);
        ShowFps();
    }

    void ShowFps() { m_fpsLabelUI->SetText(fmt::format("fps {}", m_fps)); }

    void OnDestroy() override {
        // The manager lets go of the clock before its data is disposed; the other way round it
        // would still point at disposed data for a moment.
        LiveTimeManager::SetInstance(nullptr);
        m_timeData->Dispose();
    }

    /// Gives the sticks their controller's colours again.
    void ApplyColors() { m_cyalumeController->UpdateColorArray(); }

    Ref<CyalumeController> m_cyalumeController;
    Ref<Label> m_fpsLabelUI;
    Ref<UIButtonEvent> m_higherFastButton, m_higherSlowButton, m_rollingFastButton, m_kecakButton, m_hiButton,
        m_ppphButton, m_who2Button, m_normalButton, m_endKecakButton, m_applyColor;
    u32 m_bpm = 120;
    i32 m_fps = 30;
    // Made together with the component, so it is there for the boot's callback to install.
    Ptr<LiveTimeData> m_timeData = New<LiveTimeData>();

    KELM_FIELDS(m_cyalumeController, m_fpsLabelUI, m_higherFastButton, m_higherSlowButton,
                m_rollingFastButton, m_kecakButton, m_hiButton, m_ppphButton, m_who2Button, m_normalButton,
                m_endKecakButton, m_applyColor, m_bpm, m_fps)
};
KELM_COMPONENT(CyalumeTest)

} // namespace kelm::test_call
