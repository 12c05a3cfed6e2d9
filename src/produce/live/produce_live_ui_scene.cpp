#include "doors/produce_live_ui_scene.h"

#include "app/scene_loader.h"
#include "core/kelm_tester.h"
#include "debug_kit/debug_panel/debug_panel_ui.h"
#include "live_kit/dialogs/pause_dialog_ui.h"
#include "live_kit/hud/live_effects.h"
#include "live_kit/hud/special_buttons.h"
#include "live_kit/versus/versus_ui_scene_base.h"
#include "live_rules/live_match.h"
#include "master/live/music.h"
#include "platform/scene/random.h"

namespace kelm::produce_live {
/// The versus screen, with the supporter's appeal and the help pages.
class ProduceLiveUIScene : public VersusUISceneBase {
    /// The produce live takes no calls.
    void OnAwake() override {
        VersusUISceneBase::OnAwake();
        m_callTimingUI->SetActive(false);
    }

    /// The song, the dialogs and the hand come up in the first display's own order, around the match.
    bool IsSongShownInInit() const override { return true; }

    Song Init() override {
        // Without the live's data the screen plays the first song, and may be given up.
        const optional<ProduceLiveUISceneData>& pending = ProduceLiveUIDoor::SceneData();
        const ProduceLiveUISceneData data =
            pending ? *pending : ProduceLiveUISceneData(1, nullptr, nullptr, true, true);
        m_onDestroyed = data.m_onDestroyed;
        DebugPanelUIExt::ShowCatalogue(m_effectDebugPanelUI);
        const Song song{MusicTable::FindAtMusicId(data.m_musicId),
                        SYSTEM_TEXT_ID::PRODUCE_LIVE_RETIRE_NOTE_OF_CAUTION};
        // Started without its live, the screen has no sides: it waits under its cover for an opening.
        if (!data.m_myPlayerData || !data.m_rivalPlayerData) {
            ShowSong(song);
            m_pauseDialogUI->SetGrayOutButton(PauseDialogButtonType::SUB_BUTTON, !data.m_canRetire);
            m_appealButtonUIList->SetAppealChecker(&m_isAppeal);
            GrayOutHand();
            return song;
        }

        // The song's appeal windows are drawn at random, as the live scene drew them from the same seed
        // before it made the sides.
        WireMatch(New<LiveMatch>(
                      *song.Music, data.m_myPlayerData, data.m_rivalPlayerData,
                      LiveMatch::AppealTimingPatternIdOf(*song.Music, data.m_myPlayerData->Dice()->Seed())),
                  data.m_isUseCardEffect);
        m_supportAppealButtonUI->OnReleased = Weak(this, [this] { return Mine().RequestSupportAppeal(); });
        m_supportAppealButtonUI->CanRelease = Weak(this, [this] { return !IsAppeal(); });

        ShowSong(song);
        SetUpSkip();
        m_pauseDialogUI->SetGrayOutButton(PauseDialogButtonType::SUB_BUTTON, !data.m_canRetire);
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

    /// Every frame of the song ticks both sides, behind the pause and skip dialogs too.
    bool IsMatchHeldWhilePaused() const override { return false; }
    bool IsPauseSubButtonRetire() const override { return true; }

    /// After the song, only the two sides' voltage.
    void UpdateEnded() override {
        Match()->Mine()->VoltageData()->DoUpdata(false);
        Match()->Rival()->VoltageData()->DoUpdata(false);
    }

    void OnStartLive() override {
        VersusUISceneBase::OnStartLive();
        m_supportAppealButtonUI->SetGrayOut(false);
    }

    void OnChangedAppeal() override {
        VersusUISceneBase::OnChangedAppeal();
        m_supportAppealButtonUI->SetGrayOut(IsAppeal());
    }

    void OnClearSceneData() override { ProduceLiveUIDoor::door.Release(); }

    /// Once the screen's bundle is unloaded, before its callbacks are dropped.
    void OnUnloaded() override { m_onDestroyed.Take()(); }

    Action<> m_onDestroyed;
    Ref<SupportAppealButtonUI> m_supportAppealButtonUI;
    Ref<CallTimingUI> m_callTimingUI;
    OptionalRef<DebugPanelUI> m_effectDebugPanelUI;
    KELM_MORE_FIELDS(VersusUISceneBase, m_supportAppealButtonUI, m_callTimingUI, m_effectDebugPanelUI)
};
KELM_COMPONENT(ProduceLiveUIScene)

} // namespace kelm::produce_live
