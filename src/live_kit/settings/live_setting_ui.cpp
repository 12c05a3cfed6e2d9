/*
 * Runs the live settings dialog on a working copy of the saved settings. Open loads the selections
 * and volume copies, then wires the widgets and draws them; it does so afresh each time, so
 * closing without deciding drops the edits. IndexLists and VolumeRows pair state with widgets, and
 * wiring, redrawing and the default button walk those pairs. A changed selection or volume leads
 * to UpdateDisp, which redraws every list and row, and OnDecide gathers the state into one record
 * and saves it.
 */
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

// In the two-way lists, button 0 is off and 1 is on; OnDecide reads them back with == 1.
int OnOff(bool isOn) {
    return isOn ? 1 : 0;
}

} // namespace

void LiveSettingUI::Init() {
    if (std::exchange(m_isInit, true)) return;
    // The order must follow TabType, since OnChangedSelectedTabType compares a page's position
    // with the tab's value.
    m_baseUIList = {m_graphicBaseUI, m_soundBaseUI, m_autoBaseUI};
}

// The pointers lead into this object and must not outlive it. A new pair gets its wiring, redraw
// and disposal from here, but Open and OnDecide still need their own lines to load and store it.
std::array<std::pair<Selectable<int>*, Ref<RadioButtonUIList>>, 6> LiveSettingUI::IndexLists() {
    return {{{&m_selectedActionIndex, m_actionButtonUIList},
             {&m_selectedEffectIndex, m_effectButtonUIList},
             {&m_selectedLive60FpsIndex, m_live60FpsButtonUIList},
             {&m_selectedAutoStartIndex, m_autoStartButtonUIList},
             {&m_selectedNormalAppealIndex, m_normalAppealButtonUIList},
             {&m_selectedSoundEffectIndex, m_soundEffectButtonUIList}}};
}

// Built anew on each call, because Open replaces the working copies; a stored array would go on
// holding the old ones.
std::array<std::pair<Ptr<SoundSettingData>, Ref<SoundSettingUI>>, 5> LiveSettingUI::VolumeRows() {
    return {{{m_musicSettingData, m_musicSettingUI},
             {m_shoutSettingData, m_shoutSettingUI},
             {m_callSettingData, m_callSettingUI},
             {m_soundSettingData, m_soundSettingUI},
             {m_voiceSettingData, m_voiceSettingUI}}};
}

void LiveSettingUI::Open(bool isDispEffectButton, bool isDispHelpButton) {
    Init();
    const LiveSettingData& data = MngLiveSettingData::DataOrDefault();
    // Set silently, as callbacks from an earlier opening may still be attached and would redraw
    // from half-loaded state. Open draws everything itself further down.
    m_selectedTabType.SetValueWithoutCallback(TabType::GRAPHIC);
    // The enum's value serves as the button index, here and for the control type, so the buttons
    // must stand in the enum's order.
    m_selectedActionIndex.SetValueWithoutCallback(static_cast<int>(data.m_graphicSettingType));
    m_selectedEffectIndex.SetValueWithoutCallback(OnOff(data.m_isUseEffect));
    m_selectedLive60FpsIndex.SetValueWithoutCallback(OnOff(data.m_isLive60Fps));
    m_selectedSoundEffectIndex.SetValueWithoutCallback(OnOff(data.m_isSoundEffect));
    m_selectedAutoStartIndex.SetValueWithoutCallback(OnOff(data.m_isAutoStart));
    m_selectedNormalAppealIndex.SetValueWithoutCallback(static_cast<int>(data.m_liveControlType));
    m_graphicGoodDetailUI->SetText(SYSTEM_TEXT_ID::LIVE_SETTING_GRAPHIC_GOOD_DETAIL);
    m_graphicNormalDetailUI->SetText(SYSTEM_TEXT_ID::LIVE_SETTING_GRAPHIC_NORMAL_DETAIL);
    m_graphicFastDetailUI->SetText(SYSTEM_TEXT_ID::LIVE_SETTING_GRAPHIC_FAST_DETAIL);
    const u32 unlockLevel = GetValue(CONST_ID::RELEASE_LEVEL_LIVE_MANUAL_AUTO);
    const u32 level = MngPlayerData::Level();
    // The rows edit in place, so each gets a new object; the saved settings stay untouched until
    // OnDecide.
    m_musicSettingData = New<SoundSettingData>(data.m_musicSettingData);
    m_shoutSettingData = New<SoundSettingData>(data.m_shoutSettingData);
    m_callSettingData = New<SoundSettingData>(data.m_callSettingData);
    m_soundSettingData = New<SoundSettingData>(data.m_soundSettingData);
    m_voiceSettingData = New<SoundSettingData>(data.m_voiceSettingData);

    m_uiDialog->Open();
    RegisterEvent();
    OnChangedSelectedTabType();
    UpdateDisp();

    // The unlock level itself counts: with 10 required, level 9 hides the choice and level 10
    // shows it.
    m_normalAppealBaseUI->SetActive(level >= unlockLevel);
    m_effectButtonUIBaset->SetActive(isDispEffectButton);
    m_helpButtonUI->SetActive(level >= unlockLevel && isDispHelpButton);
    // Follows the SetActive calls, so that the layout is made with the final visibility.
    m_effectGridUI->Reposition();
}

void LiveSettingUI::RegisterEvent() {
    // Fade, close button and back all close without saving. Handlers are assigned, not added, so
    // opening again replaces them instead of stacking them.
    m_fadeUI->mReleased = m_closeButtonUI->mReleased = m_uiDialog->Closer();
    m_uiDialog->SetBackEvent(m_uiDialog->Closer());
    m_tabButtonUIList.mReleased() =
        Weak(this, [this](TabType type) { m_selectedTabType.SetValueIfNotEqual(type); });
    for (const auto& [selection, list] : IndexLists()) {
        // A press changes only the selection; the redraw comes from the selection's mChanged.
        list->mReleased = Weak(this, [selection](int index) { selection->SetValueIfNotEqual(index); });
        selection->mChanged = Weak(this, &LiveSettingUI::UpdateDisp);
    }
    for (const auto& [copy, row] : VolumeRows()) row->mChanged = Weak(this, &LiveSettingUI::UpdateDisp);
    // Resets the volumes only, leaving the radio lists as they are, and nothing is saved until the
    // player decides. The rows are looked up at the press, which finds the current copies.
    m_defaultButtonUI->mReleased = Weak(this, [this] {
        for (const auto& [copy, row] : VolumeRows()) copy->Reset();
        UpdateDisp();
    });
    m_helpButtonUI->mReleased = Weak(this, [this] {
        if (mReleasedHelpButtonUI) mReleasedHelpButtonUI();
    });
    m_decideButtonUI->mReleased = Weak(this, &LiveSettingUI::OnDecide);
    m_selectedTabType.mChanged = Weak(this, &LiveSettingUI::OnChangedSelectedTabType);
}

void LiveSettingUI::OnChangedSelectedTabType() {
    const TabType tab = m_selectedTabType.Value();
    m_tabButtonUIList.SetType(tab);
    for (int page = 0; page < m_baseUIList.Count(); ++page)
        m_baseUIList[page]->SetActive(page == static_cast<int>(tab));
}

void LiveSettingUI::UpdateDisp() {
    for (const auto& [selection, list] : IndexLists()) list->SetIsSelected(selection->Value());
    // Also hands each row its current copy; without this, a row would go on editing the one from
    // an earlier opening.
    for (const auto& [copy, row] : VolumeRows()) row->SetDisp(copy);
}

void LiveSettingUI::OnDestroy() {
    mReleasedHelpButtonUI = {};
    m_selectedTabType.Dispose();
    for (const auto& [selection, list] : IndexLists()) selection->Dispose();
}

void LiveSettingUI::OnDecide() {
    // Starts from defaults, so a field that is not filled in below would be saved as its default.
    LiveSettingData data;
    data.m_graphicSettingType = static_cast<GraphicSettingType>(m_selectedActionIndex.Value());
    data.m_isUseEffect = m_selectedEffectIndex.Value() == 1;
    data.m_isLive60Fps = m_selectedLive60FpsIndex.Value() == 1;
    data.m_musicSettingData = *m_musicSettingData;
    data.m_shoutSettingData = *m_shoutSettingData;
    data.m_callSettingData = *m_callSettingData;
    data.m_soundSettingData = *m_soundSettingData;
    data.m_voiceSettingData = *m_voiceSettingData;
    data.m_isSoundEffect = m_selectedSoundEffectIndex.Value() == 1;
    data.m_isAutoStart = m_selectedAutoStartIndex.Value() == 1;
    data.m_liveControlType = static_cast<LiveControlType>(m_selectedNormalAppealIndex.Value());
    // The dialog has no control for this one, so it is carried over from the saved settings.
    data.m_freeLiveUiType = MngLiveSettingData::DataOrDefault().m_freeLiveUiType;
    MngLiveSettingData::Save(data);
    m_uiDialog->Close([] { OpenInfoBarUI(SYSTEM_TEXT_ID::LIVE_SETUP_SAVE_LIVE_SETTING_COMPLETE_MESSAGE); });
}

} // namespace kelm
