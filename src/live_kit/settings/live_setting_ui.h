#pragma once

#include "core/scene/cachable_behaviour.h"
#include "core/selectable.h"
#include "core/settings/saved_settings.h"
#include "ui/buttons/tab_button_list.h"

#include <array>

namespace kelm {

class Grid;
class Label;
class RadioButtonUIList;
class SoundSettingUI;
class UIButtonEvent;
class UIDialog;

/// The dialog that sets how lives look, sound and play. It edits a copy of the saved settings, and saves it
/// when the player decides. Its piece is in Layouts/Live/settings.xml.
class LiveSettingUI : public CachableBehaviour {
public:
    KELM_NESTED_ENUM(TabType, GRAPHIC, SOUND, AUTO);
    using UITabButtonList = kelm::UITabButtonList<TabType>;

    Action<> mReleasedHelpButtonUI;

    /// The help button also waits for the level at which the control type can be chosen.
    void Open(bool isDispEffectButton, bool isDispHelpButton);

private:
    void OnDestroy() override;
    /// Once: the pages by `TabType`.
    void Init();
    /// Every open: the dialog's buttons, lists, rows and selections.
    void RegisterEvent();
    void OnChangedSelectedTabType();
    /// Each list shows its selection, and each row its working copy.
    void UpdateDisp();
    void OnDecide();
    /// Each selection with the list that sets it, in the order of the lists.
    std::array<std::pair<Selectable<int>*, Ref<RadioButtonUIList>>, 6> IndexLists();
    /// Each working copy with its row.
    std::array<std::pair<Ptr<SoundSettingData>, Ref<SoundSettingUI>>, 5> VolumeRows();

    Ref<UIDialog> m_uiDialog;
    Ref<UIButtonEvent> m_fadeUI, m_closeButtonUI;
    UITabButtonList m_tabButtonUIList;
    Ref<Label> m_graphicGoodDetailUI, m_graphicNormalDetailUI, m_graphicFastDetailUI;
    Ref<SceneObject> m_graphicBaseUI, m_soundBaseUI, m_autoBaseUI;
    Ref<SceneObject> m_normalAppealBaseUI;
    Ref<RadioButtonUIList> m_actionButtonUIList;
    Ref<SceneObject> m_effectButtonUIBaset;
    Ref<RadioButtonUIList> m_effectButtonUIList, m_live60FpsButtonUIList;
    Ref<Grid> m_effectGridUI;
    Ref<SoundSettingUI> m_musicSettingUI, m_shoutSettingUI, m_callSettingUI, m_soundSettingUI,
        m_voiceSettingUI;
    Ref<RadioButtonUIList> m_soundEffectButtonUIList;
    Ref<UIButtonEvent> m_defaultButtonUI;
    Ref<RadioButtonUIList> m_autoStartButtonUIList, m_normalAppealButtonUIList;
    Ref<UIButtonEvent> m_helpButtonUI, m_decideButtonUI;

    Selectable<TabType> m_selectedTabType;
    Selectable<int> m_selectedActionIndex, m_selectedEffectIndex, m_selectedLive60FpsIndex,
        m_selectedSoundEffectIndex, m_selectedAutoStartIndex, m_selectedNormalAppealIndex;
    List<Ref<SceneObject>> m_baseUIList; ///< By `TabType`.
    bool m_isInit = false;

    // The working copies, which the volume rows edit in place.
    Ptr<SoundSettingData> m_musicSettingData = New<SoundSettingData>(),
                          m_shoutSettingData = New<SoundSettingData>(),
                          m_callSettingData = New<SoundSettingData>(),
                          m_soundSettingData = New<SoundSettingData>(),
                          m_voiceSettingData = New<SoundSettingData>();

    KELM_FIELDS(m_uiDialog, m_fadeUI, m_closeButtonUI, m_tabButtonUIList, m_graphicGoodDetailUI,
                m_graphicNormalDetailUI, m_graphicFastDetailUI, m_graphicBaseUI, m_soundBaseUI, m_autoBaseUI,
                m_normalAppealBaseUI, m_actionButtonUIList, m_effectButtonUIBaset, m_effectButtonUIList,
                m_live60FpsButtonUIList, m_effectGridUI, m_musicSettingUI, m_shoutSettingUI, m_callSettingUI,
                m_soundSettingUI, m_voiceSettingUI, m_soundEffectButtonUIList, m_defaultButtonUI,
                m_autoStartButtonUIList, m_normalAppealButtonUIList, m_helpButtonUI, m_decideButtonUI)
};

} // namespace kelm
