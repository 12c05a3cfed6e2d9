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
    /// The player has changed the shown setting. The owner shows it again (`SetDisp`).
    Action<> mChanged;
    /// A finger has left one of the controls: the moment for a sample sound.
    Action<> mOnPlaySound;

    /// Shows `data` and binds it: the row's controls change that record in place.
    void SetDisp(Ptr<SoundSettingData> data);

private:
    /// Once, on creation or at the first `SetDisp`: the controls' taps.
    void Init();
    void OnCreate() override { Init(); }
    void OnDestroy() override;
    void SetVolume(int volume);
    void OnSlid(float amount);

    Ref<UIButtonEvent> m_muteButtonUI;
    Ref<Slider> m_sliderUI;
    Ref<Sprite> m_voiceSmallIconUI;
    /// The slider's bar and its thumb, as buttons: a finger that leaves them asks for the sample.
    Ref<UIButtonEvent> m_sliderBackgroundUI;
    Ref<Sprite> m_sliderForegroundUI;
    Ref<UIButtonEvent> m_sliderThumbUI;
    Ref<Sprite> m_voiceLargeIconUI;
    Ref<Label> m_volumeLabelUI;
    Ref<UIButtonEvent> m_minButtonUI, m_maxButtonUI;
    /// Owned by the dialog that shows the row.
    Ptr<SoundSettingData> m_data;
    /// A change the slider made is being passed on.
    bool m_isChanged = false;
    /// The slider has reported a change before.
    bool m_isCalled = false;
    bool m_isInit = false;
    KELM_FIELDS(m_muteButtonUI, m_sliderUI, m_voiceSmallIconUI, m_sliderBackgroundUI, m_sliderForegroundUI,
                m_sliderThumbUI, m_voiceLargeIconUI, m_volumeLabelUI, m_minButtonUI, m_maxButtonUI)
};

} // namespace kelm
