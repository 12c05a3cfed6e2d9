#pragma once

#include "core/scene/cachable_behaviour.h"
#include "core/settings/saved_settings.h"

namespace kelm {

class Label;
class Slider;
class Sprite;
class UIButtonEvent;

/// A row that edits one volume: mute, minus, a slider and plus.
class SoundSettingUI : public CachableBehaviour {
public:
    /// The setting as the player has just changed it, which the row shows already.
    Action<SoundSettingData> mChanged;
    /// A finger has left one of the controls: the moment for a sample sound.
    Action<> mOnPlaySound;

    void SetDisp(const SoundSettingData& data);

private:
    /// Once, at the first `SetDisp`: the controls' taps.
    void Init();
    void OnDestroy() override;
    void StepVolume(int step);
    void OnSlid(float amount);
    void Show();
    void Announce();

    Ref<UIButtonEvent> m_muteButtonUI, m_minButtonUI, m_maxButtonUI;
    Ref<Slider> m_sliderUI;
    Ref<Sprite> m_sliderForegroundUI, m_sliderThumbUI, m_voiceSmallIconUI, m_voiceLargeIconUI;
    Ref<Label> m_volumeLabelUI;
    SoundSettingData m_data;
    /// A change the slider made is being passed on.
    bool m_isChanged = false;
    /// The slider has reported a change before.
    bool m_isCalled = false;
    bool m_isInit = false;
    KELM_FIELDS(m_muteButtonUI, m_minButtonUI, m_maxButtonUI, m_sliderUI, m_sliderForegroundUI,
                m_sliderThumbUI, m_voiceSmallIconUI, m_voiceLargeIconUI, m_volumeLabelUI)
};

} // namespace kelm
