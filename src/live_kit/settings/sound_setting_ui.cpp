/*
 * Shows one volume row and edits the settings object it was last given, in place. SetDisp must
 * come first, as it wires the controls and supplies that object. Every edit raises mChanged, and
 * the owner answers with another SetDisp, which redraws the row.
 */
#include "live_kit/settings/sound_setting_ui.h"

#include "master/texts/bool_string.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_event.h"
#include "ui/lists/scroll_sound.h"
#include "ui/text/label_ext.h"

namespace kelm {

KELM_COMPONENT(SoundSettingUI)

void SoundSettingUI::Init() {
    // SetDisp comes here on every redraw; without the guard, the += below would add another slider
    // handler each time.
    if (std::exchange(m_isInit, true)) return;
    const Action<> playSample = Weak(this, [this] { mOnPlaySound(); });
    for (const Ref<UIButtonEvent>& button :
         {m_muteButtonUI, m_minButtonUI, m_maxButtonUI, m_sliderBackgroundUI, m_sliderThumbUI})
        button->mTapUp = playSample;

    m_muteButtonUI->mReleased = Weak(this, [this] {
        m_data->ChangeMute();
        mChanged();
    });
    // At 0 the volume stays 0, though mChanged is still raised; the other button stops at
    // MAX_VOLUME likewise.
    m_minButtonUI->mReleased = Weak(this, [this] { SetVolume(std::max(0, m_data->Volume() - 1)); });
    m_maxButtonUI->mReleased =
        Weak(this, [this] { SetVolume(std::min(SoundSettingData::MAX_VOLUME, m_data->Volume() + 1)); });
    m_sliderUI->OnChanged += Weak(this, &SoundSettingUI::OnSlid);
}

void SoundSettingUI::OnDestroy() {
    mChanged = {};
    mOnPlaySound = {};
}

void SoundSettingUI::SetVolume(int volume) {
    m_data->SetVolume(volume);
    mChanged();
}

void SoundSettingUI::OnSlid(float amount) {
    // Covers only a redraw made inside mChanged, so the owner has to call SetDisp directly from
    // it, not later.
    m_isChanged = true;
    m_data->SetVolumeAmount(amount);
    mChanged();
    m_isChanged = false;
    // The row's first slider change is silent; every later one clicks.
    if (m_isCalled) KelmUtils::PlayScrollSe();
    m_isCalled = true;
}

void SoundSettingUI::SetDisp(Ptr<SoundSettingData> data) {
    Init();
    m_data = std::move(data);
    const bool isOn = !m_data->IsMute();
    m_muteButtonUI->SetSpriteName(ToMuteButtonSpriteName(m_data->IsMute()));
    m_volumeLabelUI->SetText(fmt::to_string(m_data->Volume()));
    m_voiceSmallIconUI->SetSpriteNameAndSnap(ToIconVolume02SpriteName(isOn));
    m_sliderBackgroundUI->SetSpriteNameAndSnap(ToGaugeSlider01SpriteName(isOn));
    m_sliderForegroundUI->SetSpriteNameAndSnap(ToGaugeSlider02SpriteName(isOn));
    m_sliderThumbUI->SetSpriteNameAndSnap(ToButtonSliderSpriteName(isOn));
    m_voiceLargeIconUI->SetSpriteNameAndSnap(ToIconVolume01SpriteName(isOn));
    SetColorType(m_volumeLabelUI, isOn ? UI_LABEL_COLOR_TYPE::BLACK : UI_LABEL_COLOR_TYPE::BLACK_2);
    // A muted row takes no touches on its slider or step buttons. The mute button is left out of
    // the list, so the sound can be turned on again.
    for (const Ref<UIButtonEvent>& button :
         {m_sliderBackgroundUI, m_sliderThumbUI, m_minButtonUI, m_maxButtonUI})
        button->SetColliderEnabled(isOn);
    // While the slider's own change is being passed on, the slider already stands where the finger put it.
    if (!m_isChanged) m_sliderUI->SetValueWithoutCallback(m_data->VolumeAmount());
}

} // namespace kelm
