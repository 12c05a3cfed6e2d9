#pragma once

#include "core/selectable.h"
#include "core/settings/saved_settings.h"
#include "menus/sub_menu/sub_menu_tasks.h"
#include "ui/buttons/tab_button_list.h"

#include <array>

namespace kelm {

class RadioButtonUIList;
class SoundSettingUI;
class UIDialog;

/// The settings that the device keeps for the whole game: three volumes, seven options, and deleting the
/// story voices or the caches. It edits a copy; only Save stores it, and closing otherwise puts the stored
/// volumes back, which the sliders have been previewing.
class GameSettingUI : public Component {
public:
    KELM_NESTED_ENUM(TabType, GRAPHIC, SOUND);

    void Open();
    /// Stops the sample voice at once.
    void Close(Action<> onClosed = {});

private:
    void OnCreate() override { Init(); }
    void OnDestroy() override;
    /// Once; `Open` calls it again to no effect. The pages come bound from the layout.
    void Init();
    /// Wires the buttons, the tab and the options anew at every opening.
    void BindEvents();
    /// Hears the edited volumes at once.
    void PreviewVolumes();
    void OnChangedVolume();
    void ShowTab(TabType tab);
    /// Each volume row shows its edited copy, and each radio list the state of its option.
    void UpdateDisp();
    /// The states of the options, in the order of `m_optionUIList`.
    std::array<Selectable<int>*, 7> OptionStates();
    void OnDecide();

    Ref<UIDialog> m_uiDialog;
    Ref<UIButtonEvent> m_fadeUI, m_closeButtonUI, m_defaultButtonUI, m_decideButtonUI,
        m_senarioVoiceDeleteButtonUI, m_cacheClearButtonUI;
    UITabButtonList<TabType> m_tabButtonUIList;
    List<Ref<SceneObject>> m_baseUIList; ///< By `TabType`.
    Ref<SoundSettingUI> m_voiceSettingUI, m_bgmSettingUI, m_seSettingUI;
    /// In the order of `GameSettingData`'s options: auto voice download, menu 30 fps, camera horizontal,
    /// camera vertical, menu slide, local notification, produce story skip.
    List<Ref<RadioButtonUIList>> m_optionUIList;

    Selectable<TabType> m_selectedTabType{TabType::GRAPHIC};
    /// The index selected on each option's radio list: 1 is on. Only Save writes them to the record.
    Selectable<int> m_selectedAutoVoiceIndex, m_selectedMenu30FpsIndex, m_selectedCameraHorizontalIndex,
        m_selectedCameraVerticalIndex, m_selectedMenuSlideIndex, m_selectedLocalNotificationIndex,
        m_selectedProduceAdvIndex;
    bool m_isInit = false;
    /// The edited copy of the stored record; its options are read from the states above on Save.
    /// The working copy; its volume rows edit it in place.
    Ptr<GameSettingData> m_data = New<GameSettingData>();
    sub_menu::DeleteScenarioVoiceTask m_deleteScenarioVoiceTask;
    sub_menu::CacheClearTask m_cacheClearTask;
    KELM_FIELDS(m_uiDialog, m_fadeUI, m_closeButtonUI, m_defaultButtonUI, m_decideButtonUI,
                m_senarioVoiceDeleteButtonUI, m_cacheClearButtonUI, m_tabButtonUIList, m_baseUIList,
                m_voiceSettingUI, m_bgmSettingUI, m_seSettingUI, m_optionUIList)
};

} // namespace kelm
