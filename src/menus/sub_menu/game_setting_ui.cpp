/*
 * Loads the stored settings into working copies, lets the dialog's controls change those, and on
 * the decide button writes them back as one record. A radio button sets its option's state, whose
 * change redraws the rows; a volume row edits its copy in place and is heard at once. Open must
 * fill the copies before it binds and draws, and Options gives the one order that loading depends
 * on.
 */
#include "menus/sub_menu/game_setting_ui.h"

#include "content/sound/sound_setting.h"
#include "content/sound/voice_player.h"
#include "core/kelm_utils.h"
#include "core/scene/frame_wait_utils.h"
#include "live_kit/settings/sound_setting_ui.h"
#include "ui/buttons/radio_button.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/info_bar.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {

KELM_COMPONENT(GameSettingUI)

void GameSettingUI::Init() {
    if (std::exchange(m_isInit, true)) return;
    // In the order of TabType, because ShowTab compares the index with the enum's number.
    m_baseUIList = {m_graphicBaseUI, m_soundBaseUI};
}

void GameSettingUI::Open() {
    Init();
    const GameSettingData& data = MngGameSettingData::DataOrDefault();
    m_selectedTabType.SetValueIfNotEqual(TabType::GRAPHIC);
    // Must match the order of Options, which the loop below walks in step: flags[0] goes to auto
    // voice download and flags[6] to the story skip. A new option needs a place here, in Options
    // and in OnDecide.
    const bool flags[] = {data.m_isAutoVoiceDownload,       data.m_isMenu30Fps,
                          data.m_isReverseCameraHorizontal, data.m_isReverseCameraVertical,
                          data.m_isIgnoreMenuSlide,         data.m_isNotSendLocalNotification,
                          data.m_isSkipClearedProduceAdv};
    // Handlers of an earlier opening may still be bound, so the callbacks are skipped; otherwise
    // UpdateDisp could run with the options half loaded. The call at the end of Open draws them
    // all together.
    for (size_t row = 0; const auto& [state, list] : Options())
        state->SetValueWithoutCallback(flags[row++] ? 1 : 0);
    // New objects, because the rows edit theirs in place and would otherwise change the stored
    // record without a Save. UpdateDisp then hands them to the rows.
    m_voiceSettingData = New<SoundSettingData>(data.m_voiceSettingData);
    m_bgmSettingData = New<SoundSettingData>(data.m_bgmSettingData);
    m_seSettingData = New<SoundSettingData>(data.m_seSettingData);

    m_uiDialog->Open();
    BindEvents();
    // Needed even though the tab was set above: setting GRAPHIC when it is already selected
    // reports no change.
    ShowTab(m_selectedTabType.Value());
    UpdateDisp();
}

void GameSettingUI::BindEvents() {
    const Action<> cancel = Weak(this, [this] {
        SoundSetting::ApplayGameSoundData();
        Close();
    });
    m_fadeUI->mReleased = m_closeButtonUI->mReleased = cancel;
    m_uiDialog->SetBackEvent(cancel);

    m_tabButtonUIList.mReleased() =
        Weak(this, [this](TabType tab) { m_selectedTabType.SetValueIfNotEqual(tab); });
    m_selectedTabType.mChanged = Weak(this, [this] { ShowTab(m_selectedTabType.Value()); });

    for (const auto& [state, list] : Options()) {
        // The state is a pointer to a member of this object, so the handler must not outlive it;
        // Weak ties the two together.
        list->mReleased = Weak(this, [state](int index) { state->SetValueIfNotEqual(index); });
        state->mChanged = Weak(this, &GameSettingUI::UpdateDisp);
    }

    for (const Ref<SoundSettingUI>& row : {m_voiceSettingUI, m_bgmSettingUI, m_seSettingUI})
        row->mChanged = Weak(this, &GameSettingUI::OnChangedVolume);
    m_voiceSettingUI->mOnPlaySound = Weak(this, [this] {
        FrameWaitUtils::CallWaitForEndOfFrame(
            [] { VoiceTypeExt::Play(VoiceType::OPTIONVOICE_001, MngPlayerData::FavoriteCharaId()); });
    });

    m_defaultButtonUI->mReleased = Weak(this, [this] {
        // Resets the volumes only, not the seven options, and only in the copies. The rows take no
        // part in it, so the preview and redraw are called by hand.
        for (const Ptr<SoundSettingData>& volume : {m_voiceSettingData, m_bgmSettingData, m_seSettingData})
            volume->Reset();
        OnChangedVolume();
    });
    // This and the cache clearing do not wait for the decide button; each asks for its own
    // confirmation.
    m_senarioVoiceDeleteButtonUI->mReleased = Weak(this, [this] { m_deleteScenarioVoiceTask.Play(); });
    m_cacheClearButtonUI->mReleased = Weak(this, [this] { m_cacheClearTask.Play(); });
    m_decideButtonUI->mReleased = Weak(this, &GameSettingUI::OnDecide);
}

void GameSettingUI::OnDestroy() {
    m_selectedTabType.Dispose();
    for (const auto& [state, list] : Options()) state->Dispose();
}

std::array<std::pair<Selectable<int>*, Ref<RadioButtonUIList>>, 7> GameSettingUI::Options() {
    // Built anew at each call from pointers to members, so the result must not be kept beyond this
    // object.
    return {{{&m_selectedAutoVoiceIndex, m_autoVoiceButtonUIList},
             {&m_selectedMenu30FpsIndex, m_menu30FpsButtonUIList},
             {&m_selectedCameraHorizontalIndex, m_cameraHorizontalButtonUIList},
             {&m_selectedCameraVerticalIndex, m_cameraVerticalButtonUIList},
             {&m_selectedMenuSlideIndex, m_menuSlideButtonUIList},
             {&m_selectedLocalNotificationIndex, m_localNotificationButtonUIList},
             {&m_selectedProduceAdvIndex, m_produceAdvButtonUIList}}};
}

void GameSettingUI::UpdateDisp() {
    m_voiceSettingUI->SetDisp(m_voiceSettingData);
    m_bgmSettingUI->SetDisp(m_bgmSettingData);
    m_seSettingUI->SetDisp(m_seSettingData);
    for (const auto& [state, list] : Options()) list->SetIsSelected(state->Value());
}

void GameSettingUI::Close(Action<> onClosed) {
    VoicePlayer::Stop(0);
    m_uiDialog->Close(std::move(onClosed));
}

void GameSettingUI::PreviewVolumes() {
    // The order here is BGM, effects, voice, unlike the voice, BGM, effects used elsewhere in this
    // class.
    SoundSetting::ApplayGameSoundData(*m_bgmSettingData, *m_seSettingData, *m_voiceSettingData);
}

void GameSettingUI::OnChangedVolume() {
    PreviewVolumes();
    UpdateDisp();
}

void GameSettingUI::ShowTab(TabType tab) {
    m_tabButtonUIList.SetType(tab);
    for (int page = 0; page < m_baseUIList.Count(); ++page)
        m_baseUIList[page]->SetActive(page == static_cast<int>(tab));
}

void GameSettingUI::OnDecide() {
    // Positional: voice, BGM and effects, then the options in the order of Options. Index 1 is
    // stored as true and any other as false.
    MngGameSettingData::Save(GameSettingData{
        *m_voiceSettingData, *m_bgmSettingData, *m_seSettingData, m_selectedAutoVoiceIndex.Value() == 1,
        m_selectedMenu30FpsIndex.Value() == 1, m_selectedCameraHorizontalIndex.Value() == 1,
        m_selectedCameraVerticalIndex.Value() == 1, m_selectedMenuSlideIndex.Value() == 1,
        m_selectedLocalNotificationIndex.Value() == 1, m_selectedProduceAdvIndex.Value() == 1});
    // Neither this call nor the next is given the edited values, so both come after Save.
    KelmUtils::FpsToMenu();
    SoundSetting::ApplayGameSoundData();
    // Passed as the closing callback, so the message waits until the dialog has closed.
    Close([] { OpenInfoBarUI(SYSTEM_TEXT_ID::OPTION_SAVE_GAME_SETTING_COMPLETE_MESSAGE); });
}

} // namespace kelm
