#pragma once

#include "core/selectable.h"
#include "core/settings/saved_settings.h"
#include "menus/sub_menu/sub_menu_tasks.h"
#include "ui/buttons/tab_button.h"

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
    void OnDestroy() override { m_selectedTabType.Dispose(); }
    /// Wires the buttons and the tab state, once; `Open` calls it again to no effect.
    void Init();
    void BindVolumes();
    void PreviewVolumes();
    void ShowTab(TabType tab);
    void OnDecide();

    Ref<UIDialog> m_uiDialog;
    Ref<UIButtonEvent> m_fadeUI, m_closeButtonUI, m_defaultButtonUI, m_decideButtonUI,
        m_senarioVoiceDeleteButtonUI, m_cacheClearButtonUI;
    UITabButtonList<TabType> m_tabButtonUIList;
    List<Ref<SceneObject>> m_baseUIList; ///< By `TabType`.
    Ref<SoundSettingUI> m_voiceSettingUI, m_bgmSettingUI, m_seSettingUI;
    /// In the order of `GameSettingData`'s options: auto voice download, menu 30 fps, camera horizontal,
    /// camera vertical, menu slide, local notification, produce story skip. Index 1 is on. Each list's
    /// selection is the state of its option, and the edited copy `m_data` holds it until Save.
    List<Ref<RadioButtonUIList>> m_optionUIList;

    Selectable<TabType> m_selectedTabType{TabType::GRAPHIC};
    bool m_isInit = false;
    GameSettingData m_data;
    sub_menu::DeleteScenarioVoiceTask m_deleteScenarioVoiceTask;
    sub_menu::CacheClearTask m_cacheClearTask;
    KELM_FIELDS(m_uiDialog, m_fadeUI, m_closeButtonUI, m_defaultButtonUI, m_decideButtonUI,
                m_senarioVoiceDeleteButtonUI, m_cacheClearButtonUI, m_tabButtonUIList, m_baseUIList,
                m_voiceSettingUI, m_bgmSettingUI, m_seSettingUI, m_optionUIList)
};

} // namespace kelm
