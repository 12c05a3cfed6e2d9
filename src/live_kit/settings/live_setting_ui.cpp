#include "live_kit/settings/live_setting_ui.h"

#include "live_kit/settings/sound_setting_ui.h"
#include "master/player/const.h"
#include "platform/widgets/grid.h"
#include "ui/buttons/radio_button.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/info_bar.h"
#include "ui/text/label_ext.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {

KELM_COMPONENT(LiveSettingUI)

namespace {

/// In the order of the rows.
constexpr SoundSettingData LiveSettingData::*VOLUMES[] = {
    &LiveSettingData::m_musicSettingData, &LiveSettingData::m_shoutSettingData,
    &LiveSettingData::m_callSettingData,  &LiveSettingData::m_soundSettingData,
    &LiveSettingData::m_voiceSettingData,
};

} // namespace

void LiveSettingUI::Open(bool isDispEffectButton, bool isDispHelpButton) {
    m_data = *MngLiveSettingData::Data();
    m_uiDialog->Open();
    m_fadeUI->mReleased = m_closeButtonUI->mReleased = m_uiDialog->Closer();
    m_uiDialog->SetBackEvent(m_uiDialog->Closer());
    m_decideButtonUI->mReleased = Weak(this, &LiveSettingUI::OnDecide);
    m_helpButtonUI->mReleased = Weak(this, [this] { mReleasedHelpButtonUI(); });
    m_defaultButtonUI->mReleased = Weak(this, [this] {
        for (const auto volume : VOLUMES) (m_data.*volume).Reset();
        BindVolumes();
    });
    m_tabButtonUIList.SetReleased(Weak(this, &LiveSettingUI::ShowTab));
    ShowTab(TabType::GRAPHIC);

    m_graphicGoodDetailUI->SetText(SYSTEM_TEXT_ID::LIVE_SETTING_GRAPHIC_GOOD_DETAIL);
    m_graphicNormalDetailUI->SetText(SYSTEM_TEXT_ID::LIVE_SETTING_GRAPHIC_NORMAL_DETAIL);
    m_graphicFastDetailUI->SetText(SYSTEM_TEXT_ID::LIVE_SETTING_GRAPHIC_FAST_DETAIL);
    Bind(m_actionButtonUIList, &LiveSettingData::m_graphicSettingType);
    Bind(m_effectButtonUIList, &LiveSettingData::m_isUseEffect);
    Bind(m_live60FpsButtonUIList, &LiveSettingData::m_isLive60Fps);
    Bind(m_soundEffectButtonUIList, &LiveSettingData::m_isSoundEffect);
    Bind(m_autoStartButtonUIList, &LiveSettingData::m_isAutoStart);
    Bind(m_normalAppealButtonUIList, &LiveSettingData::m_liveControlType);
    BindVolumes();

    const bool canChooseControl =
        MngPlayerData::Level() >= GetValue(CONST_ID::RELEASE_LEVEL_LIVE_MANUAL_AUTO);
    m_normalAppealButtonUIList->SetActive(canChooseControl);
    m_helpButtonUI->SetActive(canChooseControl && isDispHelpButton);
    m_effectButtonUIList->SetActive(isDispEffectButton);
    m_effectGridUI->Reposition();
}

/// An option's index is its value: the number of an enum's member, or 1 for on and 0 for off.
template <class Value>
void LiveSettingUI::Bind(const Ref<RadioButtonUIList>& options, Value LiveSettingData::*field) {
    options->SetIsSelected(static_cast<int>(m_data.*field));
    options->mReleased = Weak(this, [this, options, field](int index) {
        m_data.*field = static_cast<Value>(index);
        options->SetIsSelected(index);
    });
}

void LiveSettingUI::BindVolumes() {
    int row = 0;
    for (const auto volume : VOLUMES) {
        SoundSettingUI& rowUI = *m_volumeUIList[row++];
        rowUI.SetDisp(m_data.*volume);
        rowUI.mChanged =
            Weak(this, [this, volume](const SoundSettingData& changed) { m_data.*volume = changed; });
    }
}

void LiveSettingUI::ShowTab(TabType tab) {
    m_tabButtonUIList.SetType(tab);
    for (int page = 0; page < m_baseUIList.Count(); ++page)
        m_baseUIList[page]->SetActive(page == static_cast<int>(tab));
}

void LiveSettingUI::OnDestroy() {
    mReleasedHelpButtonUI = {};
}

void LiveSettingUI::OnDecide() {
    // The free live's display is set elsewhere: it is saved as it stands now.
    m_data.m_freeLiveUiType = MngLiveSettingData::Data()->m_freeLiveUiType;
    MngLiveSettingData::Save(m_data);
    m_uiDialog->Close([] { OpenInfoBarUI(SYSTEM_TEXT_ID::LIVE_SETUP_SAVE_LIVE_SETTING_COMPLETE_MESSAGE); });
}

} // namespace kelm
