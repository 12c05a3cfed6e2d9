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

namespace {

/// In the order of the rows of `m_optionUIList`.
constexpr bool GameSettingData::*OPTIONS[] = {
    &GameSettingData::m_isAutoVoiceDownload,       &GameSettingData::m_isMenu30Fps,
    &GameSettingData::m_isReverseCameraHorizontal, &GameSettingData::m_isReverseCameraVertical,
    &GameSettingData::m_isIgnoreMenuSlide,         &GameSettingData::m_isNotSendLocalNotification,
    &GameSettingData::m_isSkipClearedProduceAdv,
};

} // namespace

void GameSettingUI::Init() {
    m_isInit = true;
}

void GameSettingUI::Open() {
    Init();
    *m_data = *MngGameSettingData::Data();
    m_selectedTabType.SetValueIfNotEqual(TabType::GRAPHIC);
    const std::array<Selectable<int>*, 7> states = OptionStates();
    for (size_t row = 0; row < states.size(); ++row)
        states[row]->SetValueWithoutCallback((*m_data).*OPTIONS[row] ? 1 : 0);

    m_uiDialog->Open();
    BindEvents();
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

    const std::array<Selectable<int>*, 7> states = OptionStates();
    for (int row = 0; row < std::min(m_optionUIList.Count(), static_cast<int>(states.size())); ++row) {
        m_optionUIList[row]->mReleased =
            Weak(this, [state = states[row]](int index) { state->SetValueIfNotEqual(index); });
    }
    for (Selectable<int>* state : states) state->mChanged = Weak(this, &GameSettingUI::UpdateDisp);

    for (const Ref<SoundSettingUI>& row : {m_voiceSettingUI, m_bgmSettingUI, m_seSettingUI})
        row->mChanged = Weak(this, &GameSettingUI::OnChangedVolume);
    m_voiceSettingUI->mOnPlaySound = Weak(this, [this] {
        FrameWaitUtils::CallWaitForEndOfFrame(
            [] { VoiceTypeExt::Play(VoiceType::OPTIONVOICE_001, MngPlayerData::FavoriteCharaId()); });
    });

    m_defaultButtonUI->mReleased = Weak(this, [this] {
        for (SoundSettingData* volume :
             {&m_data->m_voiceSettingData, &m_data->m_bgmSettingData, &m_data->m_seSettingData})
            volume->Reset();
        OnChangedVolume();
    });
    m_senarioVoiceDeleteButtonUI->mReleased = Weak(this, [this] { m_deleteScenarioVoiceTask.Play(); });
    m_cacheClearButtonUI->mReleased = Weak(this, [this] { m_cacheClearTask.Play(); });
    m_decideButtonUI->mReleased = Weak(this, &GameSettingUI::OnDecide);
}

void GameSettingUI::OnDestroy() {
    m_selectedTabType.Dispose();
    for (Selectable<int>* state : OptionStates()) state->Dispose();
}

std::array<Selectable<int>*, 7> GameSettingUI::OptionStates() {
    return {&m_selectedAutoVoiceIndex,      &m_selectedMenu30FpsIndex, &m_selectedCameraHorizontalIndex,
            &m_selectedCameraVerticalIndex, &m_selectedMenuSlideIndex, &m_selectedLocalNotificationIndex,
            &m_selectedProduceAdvIndex};
}

void GameSettingUI::UpdateDisp() {
    m_voiceSettingUI->SetDisp(Ptr<SoundSettingData>(m_data, &m_data->m_voiceSettingData));
    m_bgmSettingUI->SetDisp(Ptr<SoundSettingData>(m_data, &m_data->m_bgmSettingData));
    m_seSettingUI->SetDisp(Ptr<SoundSettingData>(m_data, &m_data->m_seSettingData));
    const std::array<Selectable<int>*, 7> states = OptionStates();
    for (int row = 0; row < std::min(m_optionUIList.Count(), static_cast<int>(states.size())); ++row)
        m_optionUIList[row]->SetIsSelected(states[row]->Value());
}

void GameSettingUI::Close(Action<> onClosed) {
    VoicePlayer::Stop(0);
    m_uiDialog->Close(std::move(onClosed));
}

void GameSettingUI::PreviewVolumes() {
    SoundSetting::ApplayGameSoundData(m_data->m_bgmSettingData, m_data->m_seSettingData,
                                      m_data->m_voiceSettingData);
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
    const std::array<Selectable<int>*, 7> states = OptionStates();
    for (size_t row = 0; row < states.size(); ++row) (*m_data).*OPTIONS[row] = states[row]->Value() == 1;
    MngGameSettingData::Save(*m_data);
    KelmUtils::FpsToMenu();
    SoundSetting::ApplayGameSoundData();
    Close([] { OpenInfoBarUI(SYSTEM_TEXT_ID::OPTION_SAVE_GAME_SETTING_COMPLETE_MESSAGE); });
}

} // namespace kelm
