/*
 * Converts stored settings to the values in use, such as volume steps to a share of 0 to 1, and
 * fills records with random values.
 */
#include "core/settings/saved_settings.h"

#include "base/numeric.h"
#include "core/format.h"
#include "core/random_utils.h"

namespace kelm {

int LessonTimeScaleTypeExt::ToTimeScale(LessonTimeScaleType type) {
    switch (type) {
    case LessonTimeScaleType::D2: return 2;
    case LessonTimeScaleType::D4: return 4;
    case LessonTimeScaleType::D6: return 6;
    default: return 1;
    }
}

float SoundSettingData::VolumeAmount() const {
    // The cast avoids a whole-number division: 7 gives 0.7, not 0. `SetVolume` and loaded records
    // can hold steps out of range, which the clamp catches: 12 gives 1.
    return std::clamp(static_cast<float>(m_volume) / MAX_VOLUME, 0.0f, 1.0f);
}

void SoundSettingData::SetVolumeAmount(float amount) {
    // 0.25 becomes 2.5 and then step 3, which reads back as 0.3.
    m_volume = CeilToInt(amount * MAX_VOLUME);
}

void SoundSettingData::Random() {
    m_isMute = RandomUtils::BoolValue();
    // The default volume is left alone, so `Reset` still returns to it.
    m_volume = RandomUtils::Range(MAX_VOLUME + 1);
}

string SoundSettingData::ToString() const {
    return Format("ミュートかどうか：{0}\nボリューム：{1}\nデフォルトボリューム：{2}", m_isMute, m_volume,
                  m_defaultVolume);
}

void LiveSettingData::Random() {
    m_graphicSettingType = EnumUtils<kelm::GraphicSettingType>::Random();
    m_liveControlType = EnumUtils<kelm::LiveControlType>::Random();
    m_freeLiveUiType = EnumUtils<kelm::FreeLiveUiType>::Random();
    for (bool* flag : {&m_isUseEffect, &m_isLive60Fps, &m_isSoundEffect, &m_isAutoStart})
        *flag = RandomUtils::BoolValue();
    for (auto* channel : {&m_musicSettingData, &m_shoutSettingData, &m_callSettingData, &m_soundSettingData,
                          &m_voiceSettingData})
        channel->Random();
}

} // namespace kelm
