// Plays a song and rates the calls made on its pad against the song's call chart, to check charts and the
// gesture judge.

#include "app/scene_loader.h"
#include "content/sound/bgm_player.h"
#include "content/sound/se_player.h"
#include "core/enums/bgm_type.h"
#include "core/selectable.h"
#include "debug/call_test/music_type.h"
#include "debug/test_boot.h"
#include "live_kit/call/call_controller.h"
#include "live_kit/call/call_info_ui.h"
#include "live_kit/song/call_info_manager.h"
#include "live_kit/stage/audience/audience_controllers.h"
#include "live_rules/call_timing.h"
#include "live_rules/live_clock.h"
#include "master/texts/enum_string.h"
#include "platform/scene/routine.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget_tweens.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/info_bar.h"

namespace kelm::test_call {

/// Shows the rating of the last call, fading out.
class CallTimingUI : public CachableBehaviour {
public:
    void Play(TimingResult timing) {
        m_timingUI->SetText(EnumName(timing));
        m_tweener->Replay();
    }

private:
    /// The icon text of a rating, for a layout that shows it as a picture.
    static string GetTimingSpriteName(TimingResult timing) { return ToIconTextSpriteName(timing); }

    Ref<Label> m_timingUI;
    Ref<AlphaTween> m_tweener;
    KELM_FIELDS(m_timingUI, m_tweener)
};
KELM_COMPONENT(CallTimingUI)

class CallTest : public CachableBehaviour {
public:
    /// The song to play; the layout chooses it.
    MusicType m_musicType = MusicType::MUSIC_16;

private:
    static constexpr float START_DELAY = 2;

    /// The glow sticks' stand-ins for the colours of the idols of a live: this test has none.
    static CyalumeController::ColorArray DummyIdolColors() {
        CyalumeController::ColorArray colors{};
        std::ranges::copy_n(CyalumeController::CreateDummyColors().begin(), colors.size(), colors.begin());
        return colors;
    }

    void OnBegin() override {
        test_boot::PlayCallTestBoot(m_loadLocalCommonSceneTask, Weak(this, &CallTest::LoadSong));
    }

    void LoadSong() {
        const string song(EnumName(MusicTypeExt::ToBgmType(m_musicType)));
        m_music = FindAt(MusicTable::List(), &MusicMst::BgmType, song);
        m_bpm = m_music->Bpm();
        CallInfoManager::Load(m_music->MusicId(), Weak(this, &CallTest::Setup), {});
    }

    void Setup() {
        m_callInfoUI->SetBpm(m_bpm);
        m_callInfoUI->Create(&CallInfoManager::Chart());
        m_callInfoUI->OnGetCurrentTime = [] { return LiveTimeManager::MusicTime(); };
        m_isShowInfoUI.mChanged = Weak(this, [this] { m_callInfoUI->SetActive(m_isShowInfoUI.Value()); });
        m_isShowInfoUI.SetValue(m_callInfoUIDefault);
        m_showCallInfoButtonUI->mReleased = Weak(this, [this] { m_isShowInfoUI.Not(); });

        m_creator.emplace(CallInfoManager::Chart().Touchs(), m_bpm);
        m_creator->Init();
        m_cyalumeController->SetCallInfo(m_bpm, DummyIdolColors(), CallInfoManager::CyalumeStates(),
                                         CallInfoManager::CyalumeColors());
        RegisterGestures();
        StartRoutine(Start());
    }

    Routine Start() {
        co_await Wait::Seconds(START_DELAY);
        BgmPlayer::Play(m_music->BgmType(), false);
        LiveTimeManager::SetInstance(m_timeData);
        LiveTimeManager::ResetTime();
    }

    /// The generator's opening calls go to the judge, and each gesture is told on the info bar with its
    /// sound.
    void RegisterGestures() {
        m_creator->OnStartTiming(
            Weak(this, [this](const CallTimingData& data) { m_checker.SetTimingData(data); }));
        const auto notice = [](const char* text, SeType se) {
            return [text, se] {
                InfoBarUI::Open(TextArgument(text));
                SeTypeExt::Play(se);
            };
        };
        m_controller->OnTap = notice("タップしました。", SeType::CALL_LEFT_TAP);
        m_controller->OnLongPress = notice("長押し中です。", SeType::CALL_LEFT_LONG_PRESS);
        m_controller->OnRelease = notice("離しました。", SeType::CALL_LEFT_TAP);
        m_controller->OnFlickUp = notice("上フリックしました。", SeType::CALL_LEFT_UP);
        m_controller->OnFlickRight = notice("右フリックしました。", SeType::CALL_LEFT_SIDE);
        m_controller->OnFlickDown = notice("下フリックしました。", SeType::CALL_LEFT_DOWN);
        m_controller->OnFlickLeft = notice("左フリックしました。", SeType::CALL_LEFT_SIDE);
        m_controller->OnPressDown = Weak(this, [this] { m_checker.CallStart(LiveTimeManager::MusicTime()); });
        m_controller->OnInputed = Weak(this, [this](float inputedTime, Vec2) {
            m_callTimingUI->Play(m_checker.JudgeCallTiming(inputedTime, LiveTimeManager::MusicTime()));
        });
    }

    void OnUpdate() override {
        if (LiveTimeManager::IsInvalid()) return;
        LiveTimeManager::AdvanceTheMusicTime();
        const float musicTime = LiveTimeManager::MusicTime();
        m_creator->Update(musicTime);
        m_logLabelUI->SetText(LogText(musicTime));
    }

    /// The generator's timing is that of the call open or coming next; until the music reaches its start
    /// there is no current timing.
    string LogText(float musicTime) const {
        optional<CallTimingData> timing = m_creator->DebugTiming();
        if (timing && musicTime < timing->StartTime) timing.reset();
        const auto seconds = [&](float CallTimingData::*time) {
            return timing ? fmt::format("{:.2f}", (*timing).*time) : string("null");
        };
        return fmt::format(fmt::runtime(m_logFormat), fmt::format("{:.2f}", static_cast<float>(m_bpm)),
                           fmt::format("{:.2f}", musicTime), seconds(&CallTimingData::StartTime),
                           seconds(&CallTimingData::EndTime),
                           timing ? fmt::format("{:.2f}", timing->Length()) : string("null"));
    }

    void OnDestroy() override {
        LiveTimeManager::SetInstance(nullptr);
        m_timeData->Dispose();
        m_isShowInfoUI.Dispose();
    }

    Ref<CallController> m_controller;
    Ref<CallTimingUI> m_callTimingUI;
    Ref<Label> m_logLabelUI;
    Ref<CallInfoUI> m_callInfoUI;
    Ref<UIButtonEvent> m_showCallInfoButtonUI;
    Ref<CyalumeController> m_cyalumeController;
    bool m_callInfoUIDefault = true;
    string m_logFormat = "BPM : {0}\nMusic Time : {1}\nCall Start Timing : {2}\n"
                         "Call End Timing : {3}\nCall Timing Length : {4}\n";

    LoadLocalCommonSceneTask m_loadLocalCommonSceneTask;

    Ptr<MusicMst> m_music;
    /// The clock of the test's own, with no song's delay: the chart, the judge, the panel and the log all
    /// read its music time.
    Ptr<LiveTimeData> m_timeData = New<LiveTimeData>();
    optional<CallTimingCreator> m_creator;
    CallTimingChacker m_checker;
    SelectableBool m_isShowInfoUI;
    u32 m_bpm = 0;

    KELM_FIELDS(m_controller, m_callTimingUI, m_logLabelUI, m_callInfoUI, m_showCallInfoButtonUI,
                m_cyalumeController, m_callInfoUIDefault, m_musicType)
};
KELM_COMPONENT(CallTest)

} // namespace kelm::test_call
