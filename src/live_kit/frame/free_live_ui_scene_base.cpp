/*
 * Runs the screen of a live played from a hand of appeal cards with one optional special appeal.
 * `TakeSceneData` builds the cards, the deck and the generator that `Init` then hands to the
 * widgets, so it has to come first. A released button goes through `RequestLiveAppeal` to the
 * kind's own override for the card, and `m_isAppeal` holds back further requests while an appeal
 * runs. Depending on the display type, pausing also goes through one of two tap areas, which are
 * switched off when the live ends.
 */
#include "live_kit/frame/free_live_ui_scene_base.h"

#include "content/sound/se_player.h"
#include "live_kit/frame/live_scene_base.h"
#include "live_kit/hud/idol_pictures.h"
#include "live_kit/hud/live_effects.h"
#include "live_kit/hud/voltage_break_cut_in_ui.h"
#include "live_rules/appeal_deck.h"
#include "live_rules/unit_info.h"
#include "master/live/music.h"
#include "platform/scene/random.h"
#include "platform/widgets/widget_tweens.h"

namespace kelm {

void FreeLiveUISceneBase::OnAwake() {
    if (m_callTimingUI) m_callTimingUI->SetActive(false);
}

void FreeLiveUISceneBase::TakeSceneData() {
    const Stage stage = TakeStage();
    m_musicId = stage.MusicId;
    m_unitInfo = stage.Unit;
    m_uiType = stage.UiType;
    m_spAppealData = AppealCardData::CreateSpAppealData(m_unitInfo->GetMainCard());
    // A deck in card order draws nothing.
    if (IsShuffled()) m_dice = New<RandomGenerator>(NewLiveSeed());
    m_appealDataList = AppealCardData::CreateAppealDataList(*m_unitInfo);
    // `m_dice` is empty here unless the deck is shuffled. When it is set, `RandomRequestAppeal`
    // draws from the same object, so an extra draw anywhere shifts all later results of that seed.
    m_appealDeckData = New<AppealDeckData>(m_appealDataList, m_dice, IsShuffled());
    m_voicePlayer = LiveVoicePlayer(m_unitInfo->GetMainCard());
}

void FreeLiveUISceneBase::RegisterKindEvent() {
    m_pauseFilterUI->mReleased = Weak(this, &FreeLiveUISceneBase::OnReleasedPauseFilter);
    m_invisiblePauseButtonUI->mReleased = Weak(this, &FreeLiveUISceneBase::OpenPauseDialog);
    m_pauseFilterUI->mReleasedForSound.Set([] { SeTypeExt::Play(SeType::LIVE_DECISION_01); });
    m_spAppealButtonUI->OnReleased = Weak(this, [this] { RequestLiveAppeal(*m_spAppealData); });
    // The AP shown is never spent: a card is taken whatever its cost.
    m_appealButtonUIList->CanRequest = Weak(this, [this](const Ptr<AppealCardData>&) { return !IsAppeal(); });
    m_appealButtonUIList->OnSelected = Weak(this, [this](DeckCardType slot) { RequestLiveAppeal(slot); });
    m_isAppeal.mChanged = Weak(this, &FreeLiveUISceneBase::OnChangedAppeal);
}

LiveUISceneBase::Song FreeLiveUISceneBase::Init() {
    ShowSong({MusicTable::FindAtMusicId(m_musicId), SYSTEM_TEXT_ID::FREE_LIVE_RETIRE_NOTE_OF_CAUTION});
    InitAppeals();
    InitDisplay(m_uiType);
    OnInitialized();
    // Once the widgets are set up, the row that the calls load, with the warning on.
    m_music = MusicMstListExtensions::FindAtMusicId(MusicTable::List(), m_musicId, true);
    return {m_music, SYSTEM_TEXT_ID::FREE_LIVE_RETIRE_NOTE_OF_CAUTION};
}

void FreeLiveUISceneBase::InitAppeals() {
    // An empty slot hides its button.
    m_appealButtonUIList->SetAppealChecker(&m_isAppeal);
    if (IsHandGivenMainCards()) m_appealButtonUIList->SetMainCardList(m_unitInfo->MainCardDataList());
    m_appealButtonUIList->SetAppealDeck(m_appealDeckData);
    m_appealButtonUIList->SetDisp(m_apData);
    GrayOutHand();

    // Sets the first state directly; `OnChangedAppeal` repeats this on later changes.
    m_spAppealButtonUI->SetEnable(!IsAppeal());
    m_spAppealButtonUI->Show(bool(m_spAppealData));
}

// Not heard after the song's end, which drops the listener.
void FreeLiveUISceneBase::OnChangedAppeal() {
    m_appealButtonUIList->UpdateDispForAp();
    m_spAppealButtonUI->SetEnable(!IsAppeal());
}

// `SHOW` has the base and the call manager on and both tap areas off. `HIDE_CALL` drops the base,
// keeps the call manager and turns on the invisible pause button. `HIDE_PAUSE` leaves only the
// pause filter, whose text waits for the first tap.
void FreeLiveUISceneBase::InitDisplay(FreeLiveUiType type) {
    m_baseUI->SetActive(type == FreeLiveUiType::SHOW);
    m_callManager->SetActive(type != FreeLiveUiType::HIDE_PAUSE);
    m_pauseFilterUI->SetActive(type == FreeLiveUiType::HIDE_PAUSE);
    m_invisiblePauseButtonUI->SetActive(type == FreeLiveUiType::HIDE_CALL);
    m_pauseTextTweener->SetActive(false);
}

/// The first tap only stops the picture, and the second brings the dialog.
void FreeLiveUISceneBase::OnReleasedPauseFilter() {
    if (IsPause()) {
        m_pauseTextTweener->SetActive(false);
        return ShowPauseDialog();
    }
    m_isPause.True();
    m_pauseTextTweener->SetActive(true);
    m_pauseTextTweener->Replay();
}

// Switches the colliders alone, so the choice of area made in `InitDisplay` stays as it was.
void FreeLiveUISceneBase::EnablePauseAreas(bool enabled) {
    m_pauseFilterUI->SetColliderEnabled(enabled);
    m_invisiblePauseButtonUI->SetColliderEnabled(enabled);
}

void FreeLiveUISceneBase::RequestLiveAppeal(DeckCardType slot) {
    // The card has to be fetched before `Draw`, which puts the next one into the same slot.
    const Ptr<AppealCardData> card = m_appealDeckData->GetCard(slot);
    m_appealDeckData->Draw(slot);
    m_appealButtonUIList->PlayChangeCaedAnimation(slot);
    RequestLiveAppeal(*card);
}

// With a rate of 0.3, a draw of 0.5 clicks the special appeal and a draw of 0.2 leaves it to the
// hand, so a higher rate favours the hand. Without a special appeal the condition stops early and
// no number is drawn for it.
void FreeLiveUISceneBase::RandomRequestAppeal(float spAppealRate) {
    if (m_spAppealData && (m_dice ? m_dice->Value() : Random::Value()) >= spAppealRate) {
        m_spAppealButtonUI->Click();
    } else {
        m_appealButtonUIList->RandomClickButton();
    }
}

void FreeLiveUISceneBase::OnEndLive() {
    EnablePauseAreas(false);
}

void FreeLiveUISceneBase::OnRelease() {
    SyncAnimationUI::Clear();
    VoltageBreakCutInUI::Clear();
    LiveIdolFaceUI::Clear();
}

} // namespace kelm
