#pragma once

#include "core/scene/cachable_behaviour.h"
#include "core/selectable.h"
#include "core/settings/saved_settings.h"
#include "menus/sub_menu/sub_menu_tasks.h"
#include "ui/buttons/tab_button_list.h"

#include <array>

namespace kelm {

class RadioButtonUIList;
class SoundSettingUI;
class UIButtonEvent;
class UIDialog;

/// The settings that the device keeps for the whole game: three volumes, seven options, and deleting the
/// story voices or the caches. It edits a copy; only Save stores it, and closing otherwise puts the stored
/// volumes back, which the sliders have been previewing.
class GameSettingUI : public CachableBehaviour {
public:
    KELM_NESTED_ENUM(TabType, GRAPHIC, SOUND);
    using UITabButtonList = kelm::UITabButtonList<TabType>;

    void Open();
    /// Stops the sample voice at once.
    void Close(Action<> onClosed = {});

private:
    void OnCreate() override { Init(); }
    void OnDestroy() override;
    /// Once: the pages by `TabType`; `Open` calls it again to no effect.
    void Init();
    /// Wires the buttons, the tab and the options anew at every opening.
    void BindEvents();
    /// Hears the edited volumes at once.
    void PreviewVolumes();
    void OnChangedVolume();
    void ShowTab(TabType tab);
    /// Each volume row shows its edited copy, and each radio list the state of its option.
    void UpdateDisp();
    /// Each option's state with the radio list that sets it, in the order of `GameSettingData`'s options:
    /// auto voice download, menu 30 fps, camera horizontal, camera vertical, menu slide, local notification,
    /// produce story skip.
    std::array<std::pair<Selectable<int>*, Ref<RadioButtonUIList>>, 7> Options();
    void OnDecide();

    Ref<UIDialog> m_uiDialog;
    Ref<UIButtonEvent> m_fadeUI, m_closeButtonUI;
    UITabButtonList m_tabButtonUIList;
    Ref<SceneObject> m_graphicBaseUI, m_soundBaseUI;
    Ref<SoundSettingUI> m_voiceSettingUI, m_bgmSettingUI, m_seSettingUI;
    Ref<UIButtonEvent> m_defaultButtonUI;
    Ref<RadioButtonUIList> m_autoVoiceButtonUIList, m_menu30FpsButtonUIList, m_cameraHorizontalButtonUIList,
        m_cameraVerticalButtonUIList, m_menuSlideButtonUIList, m_localNotificationButtonUIList,
        m_produceAdvButtonUIList;
    Ref<UIButtonEvent> m_decideButtonUI, m_senarioVoiceDeleteButtonUI, m_cacheClearButtonUI;

    Selectable<TabType> m_selectedTabType{TabType::GRAPHIC};
    /// The index selected on each option's radio list: 1 is on. Only Save writes them to the record.
    Selectable<int> m_selectedAutoVoiceIndex, m_selectedMenu30FpsIndex, m_selectedCameraHorizontalIndex,
        m_selectedCameraVerticalIndex, m_selectedMenuSlideIndex, m_selectedLocalNotificationIndex,
        m_selectedProduceAdvIndex;
    /// The copies being edited, which the volume rows edit in place.
    Ptr<SoundSettingData> m_voiceSettingData = New<SoundSettingData>(),
                          m_bgmSettingData = New<SoundSettingData>(),
                          m_seSettingData = New<SoundSettingData>();
    sub_menu::DeleteScenarioVoiceTask m_deleteScenarioVoiceTask;
    sub_menu::CacheClearTask m_cacheClearTask;
    List<Ref<SceneObject>> m_baseUIList; ///< By `TabType`.
    bool m_isInit = false;
    KELM_FIELDS(m_uiDialog, m_fadeUI, m_closeButtonUI, m_tabButtonUIList, m_graphicBaseUI, m_soundBaseUI,
                m_voiceSettingUI, m_bgmSettingUI, m_seSettingUI, m_defaultButtonUI, m_autoVoiceButtonUIList,
                m_menu30FpsButtonUIList, m_cameraHorizontalButtonUIList, m_cameraVerticalButtonUIList,
                m_menuSlideButtonUIList, m_localNotificationButtonUIList, m_produceAdvButtonUIList,
                m_decideButtonUI, m_senarioVoiceDeleteButtonUI, m_cacheClearButtonUI)
};

} // namespace kelm
