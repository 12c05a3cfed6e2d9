#include "doors/produce_live_ui_scene.h"

#include "app/scene_loader.h"
#include "core/kelm_tester.h"
#include "debug_kit/debug_panel/debug_panel_ui.h"
#include "live_kit/dialogs/pause_dialog_ui.h"
#include "live_kit/hud/live_effects.h"
#include "live_kit/hud/special_buttons.h"
#include "live_kit/versus/versus_ui_scene_base.h"
#include "live_rules/live_match.h"
#include "master/live/appeal_timing.h"
#include "master/live/music.h"
#include "platform/scene/random.h"

namespace kelm::produce_live {
/// The versus screen, with the supporter's appeal and the help pages.
class ProduceLiveUIScene : public VersusUISceneBase, public LiveUISceneOf<ProduceLiveUIScene> {
    /// The produce live takes no calls.
    void OnAwake() override {
        VersusUISceneBase::OnAwake();
        m_callTimingUI->SetActive(false);
    }

    /// The live's data, each side's voltage, the song, and the song's appeal windows, before anything is
    /// wired.
    void TakeSceneData() override {
        // Without the live's data the screen plays the first song, and may be given up.
        const optional<ProduceLiveUISceneData>& pending = ProduceLiveUIDoor::SceneData();
        const ProduceLiveUISceneData data =
            pending ? *pending : ProduceLiveUISceneData(1, nullptr, nullptr, true, true);
        m_musicId = data.m_musicId;
        m_myPlayerData = data.m_myPlayerData;
        m_rivalPlayerData = data.m_rivalPlayerData;
        m_isUseCardEffect = data.m_isUseCardEffect;
        m_canRetire = data.m_canRetire;
        m_onDestroyed = data.m_onDestroyed;
        if (HasSides()) {
            m_myVoltageData = m_myPlayerData->VoltageData();
            m_rivalVoltageData = m_rivalPlayerData->VoltageData();
            MakeVoicePlayer(*m_myPlayerData);
        }
        m_music = MusicTable::FindAtMusicId(m_musicId);
        if (!HasSides()) return;

        // The windows of one of the song's appeal-timing rows, drawn at random.
        using namespace AppealTimingMstExt;
        const Ptr<AppealTimingMst> row = GetMstAtRandom(m_music->GetAppealTimingMstList(), Random::Shared());
        m_liveMatch->Seat(m_myPlayerData, m_rivalPlayerData, GetAppealTimingDataIfNotNull(row));
    }

    /// The match's events, after the frame's.
    void RegisterKindEvent() override {
        if (!m_liveMatch->IsSeated()) return;
        WireMatch(m_liveMatch, m_isUseCardEffect);
        m_supportAppealButtonUI->OnReleased = Weak(this, [this] { return Mine().RequestSupportAppeal(); });
        m_supportAppealButtonUI->CanRelease = Weak(this, [this] { return !IsAppeal(); });
    }

    /// The song, the dialogs and the hand come up in the first display's own order, around the match.
    bool IsSongShownInInit() const override { return true; }

    Song Init() override {
        // The debug tools' panel, filled in developer runs only.
        DebugPanelUIExt::ShowCatalogue(m_effectDebugPanelUI);
        const Song song{m_music, SYSTEM_TEXT_ID::PRODUCE_LIVE_RETIRE_NOTE_OF_CAUTION};
        // Started without its live, the screen has no sides: it waits under its cover for an opening.
        if (!m_liveMatch->IsSeated()) {
            ShowSong(song);
            m_pauseDialogUI->SetGrayOutButton(PauseDialogButtonType::SUB_BUTTON, !m_canRetire);
            m_appealButtonUIList->SetAppealChecker(&m_isAppeal);
            GrayOutHand();
            return song;
        }

        ShowSong(song);
        SetUpSkip();
        m_pauseDialogUI->SetGrayOutButton(PauseDialogButtonType::SUB_BUTTON, !m_canRetire);
        m_supportAppealButtonUI->SetDisp(Mine().SupportCardData());
        m_supportAppealButtonUI->SetGrayOut(true);
        SetFirstTargets();
        ShowMatch();
        if (KelmTester::IsProduce()) {
            Mine().SetIsIgnoreApConsumption(true);
            Mine().AddApGaugeValue(LivePlayerData::MAX_AP);
        }
        return song;
    }

    bool HasSides() const { return m_myPlayerData && m_rivalPlayerData; }

    /// Every frame of the song ticks both sides, behind the pause and skip dialogs too.
    bool IsMatchHeldWhilePaused() const override { return false; }
    bool IsPauseSubButtonRetire() const override { return true; }

    /// After the song, only the two sides' voltage.
    void UpdateEnded() override {
        m_myVoltageData->DoUpdata(false);
        m_rivalVoltageData->DoUpdata(false);
    }

    void OnStartLive() override {
        VersusUISceneBase::OnStartLive();
        m_supportAppealButtonUI->SetGrayOut(false);
    }

    void OnChangedAppeal() override {
        VersusUISceneBase::OnChangedAppeal();
        m_supportAppealButtonUI->SetGrayOut(IsAppeal());
    }

    /// The live scene gives each screen its data as it loads it: none outlast the screen.
    void OnClearSceneData() override { ProduceLiveUIDoor::door.Clear(); }

    /// Once the screen's bundle is unloaded, before its callbacks are dropped.
    void OnUnloaded() override { m_onDestroyed.Take()(); }

    /// Last, the appeal history goes with the screen, whether or not it was given its live.
    void OnReleased() override {
        if (Match()) return VersusUISceneBase::OnReleased();
        m_liveMatch->History.Dispose();
    }

    u32 m_musicId = 0;
    /// Both sides, shared with the live scene, which disposes them.
    Ptr<LivePlayerData> m_myPlayerData, m_rivalPlayerData;
    /// Whether appeals have cut-ins, as the live's data says; the versus screen takes it with the match.
    bool m_isUseCardEffect = true;
    /// Whether the pause dialog's retire is offered.
    bool m_canRetire = true;
    Action<> m_onDestroyed;
    Ptr<VoltageData> m_myVoltageData, m_rivalVoltageData;
    Ptr<MusicMst> m_music;
    /// The stun and the appeal history stand from the screen's making; the sides and the song's appeal
    /// windows are seated as it loads.
    const Ptr<LiveMatch> m_liveMatch = New<LiveMatch>();

    Ref<SupportAppealButtonUI> m_supportAppealButtonUI;
    Ref<CallTimingUI> m_callTimingUI;
    /// The debug tools place their panel here.
    OptionalRef<DebugPanelUI> m_effectDebugPanelUI;
    KELM_MORE_FIELDS(VersusUISceneBase, m_supportAppealButtonUI, m_callTimingUI, m_effectDebugPanelUI)
};
KELM_COMPONENT(ProduceLiveUIScene)

KELM_SCREEN_CALL(ProduceLiveUIDoor::instance,
                 []() -> LiveUISceneBase* { return ProduceLiveUIScene::Instance(); });

} // namespace kelm::produce_live
