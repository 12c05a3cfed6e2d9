#pragma once

#include "core/scene/cachable_behaviour.h"
#include "core/settings/saved_settings.h"
#include "ui/buttons/tab_button.h"

namespace kelm {

class Grid;
class Label;
class RadioButtonUIList;
class SoundSettingUI;
class UIDialog;

/// The dialog that sets how lives look, sound and play. It edits a copy of the saved settings, and saves it
/// when the player decides. Its piece is in Layouts/Live/settings.xml.
class LiveSettingUI : public CachableBehaviour {
public:
    KELM_NESTED_ENUM(TabType, GRAPHIC, SOUND, AUTO);

    Action<> mReleasedHelpButtonUI;

    /// The help button also waits for the level at which the control type can be chosen.
    void Open(bool isDispEffectButton, bool isDispHelpButton);

private:
    void OnDestroy() override;
    template <class Value>
    void Bind(const Ref<RadioButtonUIList>& options, Value LiveSettingData::*field);
    void BindVolumes();
    void ShowTab(TabType tab);
    void OnDecide();

    Ref<UIDialog> m_uiDialog;
    Ref<UIButtonEvent> m_fadeUI, m_closeButtonUI, m_defaultButtonUI, m_helpButtonUI, m_decideButtonUI;
    UITabButtonList<TabType> m_tabButtonUIList;
    List<Ref<SceneObject>> m_baseUIList; ///< By `TabType`.
    Ref<Label> m_graphicGoodDetailUI, m_graphicNormalDetailUI, m_graphicFastDetailUI;
    Ref<RadioButtonUIList> m_actionButtonUIList, m_effectButtonUIList, m_live60FpsButtonUIList,
        m_soundEffectButtonUIList, m_autoStartButtonUIList, m_normalAppealButtonUIList;
    Ref<Grid> m_effectGridUI;
    List<Ref<SoundSettingUI>> m_volumeUIList; ///< Music, shout, call, sound, voice.

    LiveSettingData m_data;
    KELM_FIELDS(m_uiDialog, m_fadeUI, m_closeButtonUI, m_defaultButtonUI, m_helpButtonUI, m_decideButtonUI,
                m_tabButtonUIList, m_baseUIList, m_graphicGoodDetailUI, m_graphicNormalDetailUI,
                m_graphicFastDetailUI, m_actionButtonUIList, m_effectButtonUIList, m_live60FpsButtonUIList,
                m_soundEffectButtonUIList, m_autoStartButtonUIList, m_normalAppealButtonUIList,
                m_effectGridUI, m_volumeUIList)
};

} // namespace kelm
