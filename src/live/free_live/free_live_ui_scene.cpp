#include "doors/free_live_ui_scene.h"

#include "app/frame/scene_loader.h"
#include "content/sound/se_player.h"
#include "core/bounded_value.h"
#include "core/kelm_tester.h"
#include "live/kit/frame/live_ui_scene_base.h"
#include "live/kit/song/live_voice_player.h"
#include "live/rules/action_timer.h"
#include "live/rules/appeal_deck.h"
#include "live/rules/unit_info.h"
#include "master/live/music.h"
#include "platform/scene/random.h"
#include "platform/scene/time.h"
#include "platform/widgets/widget_tweens.h"

namespace kelm::free_live {

namespace {

constexpr float MAX_AP_VALUE = 9;

FreeLiveUISceneData EmptyStage() {
    return {MusicTable::FindAtMusicId(1), LiveDataCreator::CreateUnitData({}, {}, nullptr, 0)};
}

} // namespace

class FreeLiveUIScene : public LiveUISceneBase {
    Song Init() override {
        const FreeLiveUISceneData data = uiDoor.TakeOr(EmptyStage);
        m_unit = data.m_unitInfo;
        m_callManager->SetIsIgnoreCount(true);
        InitAppeals();
        InitDisplay(data.m_uiType);
        if (KelmTester::IsFreeLive() && data.m_uiType == FreeLiveUiType::SHOW) {
            m_actionTimer.Start(m_dummyAutoAppealInterval, Weak(this, &FreeLiveUIScene::RandomRequestAppeal));
        }
        return {data.m_music, SYSTEM_TEXT_ID::FREE_LIVE_RETIRE_NOTE_OF_CAUTION};
    }

    void InitAppeals() {
        m_spAppealData = AppealCardData::CreateSpAppealData(m_unit->GetMainCard());
        m_deck = New<AppealDeckData>(AppealCardData::CreateAppealDataList(*m_unit));

        m_appealButtonUIList->CanRequest =
            Weak(this, [this](const AppealCardData&) { return CanStartAppeal(); });
        m_appealButtonUIList->OnSelected = Weak(this, &FreeLiveUIScene::PlayFromHand);
        m_appealButtonUIList->SetMainCardList(m_unit->MainCardDataList());
        m_appealButtonUIList->SetAppealDeck(m_deck);
        m_appealButtonUIList->SetDisp(m_apData);

        m_spAppealButtonUI->OnReleased = Weak(this, [this] { RequestLiveAppeal(*m_spAppealData); });
        m_spAppealButtonUI->SetEnable(false);
        m_spAppealButtonUI->Show(bool(m_spAppealData));

        m_isAppeal.mChanged = Weak(this, [this] {
            m_appealButtonUIList->UpdateDispForAp();
            m_spAppealButtonUI->SetEnable(CanStartAppeal());
            if (KelmTester::IsFreeLive() && CanStartAppeal()) m_actionTimer.Restart();
        });
    }

    void InitDisplay(FreeLiveUiType type) {
        m_baseUI->SetActive(type == FreeLiveUiType::SHOW);
        m_callManager->SetActive(type != FreeLiveUiType::HIDE_PAUSE);
        m_invisiblePauseButtonUI->SetActive(type == FreeLiveUiType::HIDE_CALL);
        m_pauseFilterUI->SetActive(type == FreeLiveUiType::HIDE_PAUSE);
        m_pauseTextTweener->SetActive(false);

        m_invisiblePauseButtonUI->mReleased = Weak(this, &FreeLiveUIScene::OpenPauseDialog);
        m_pauseFilterUI->mReleased = Weak(this, &FreeLiveUIScene::OnReleasedPauseFilter);
        m_pauseFilterUI->mReleasedForSound.Set([] { SeTypeExt::Play(SeType::LIVE_DECISION_01); });
        EnablePauseAreas(false);
    }

    /// The first tap only stops the picture, and the second brings the dialog.
    void OnReleasedPauseFilter() {
        m_pauseTextTweener->SetActive(!IsPause());
        if (IsPause()) return ShowPauseDialog();
        m_isPause.True();
        m_pauseTextTweener->Replay();
    }

    void EnablePauseAreas(bool enabled) {
        m_pauseFilterUI->SetColliderEnabled(enabled);
        m_invisiblePauseButtonUI->SetColliderEnabled(enabled);
    }

    void PlayFromHand(DeckCardType slot) {
        const Ptr<AppealCardData> card = m_deck->GetCard(slot);
        m_deck->Draw(slot);
        m_appealButtonUIList->PlayChangeCaedAnimation(slot);
        RequestLiveAppeal(*card);
    }

    void RequestLiveAppeal(const AppealCardData& card) {
        if (const Ptr<LiveCardData> performer = m_unit->GetMainCard(card.PositionType()))
            LiveVoicePlayer::PlayAppealVoice(performer->CharaId(), card.AppealMst);
        UseAppeal(card);
    }

    void RandomRequestAppeal() {
        if (m_spAppealData && Random::Value() >= m_dummyAutoUseSpAppealRate) {
            m_spAppealButtonUI->Click();
        } else {
            m_appealButtonUIList->RandomClickButton();
        }
    }

    void OnStartLive() override {
        m_spAppealButtonUI->SetEnable(true);
        EnablePauseAreas(true);
    }

    void UpdateLive() override { m_actionTimer.Update(Time::DeltaTime()); }

    void OnEndLive() override { EnablePauseAreas(false); }

    Ref<UIButtonEvent> m_pauseFilterUI, m_invisiblePauseButtonUI;
    Ref<WidgetTween> m_pauseTextTweener;
    // For automatic runs: the seconds between appeals, and the share of them that come from the hand.
    float m_dummyAutoAppealInterval = 5;
    float m_dummyAutoUseSpAppealRate = 0.7f;

    Ptr<UnitInfo> m_unit;
    Ptr<AppealCardData> m_spAppealData;
    Ptr<AppealDeckData> m_deck;
    /// Always full.
    FloatValue m_apData{MAX_AP_VALUE, 0, MAX_AP_VALUE};
    ActionTimer m_actionTimer;
    KELM_MORE_FIELDS(LiveUISceneBase, m_pauseFilterUI, m_invisiblePauseButtonUI, m_pauseTextTweener,
                     m_dummyAutoAppealInterval, m_dummyAutoUseSpAppealRate)
};
KELM_COMPONENT(FreeLiveUIScene)

} // namespace kelm::free_live
