/*
 * Carries volumes from the player's settings to the sound manager, one category at a time, and
 * stores the measured latency as text. The game overloads hand on from saved settings to three
 * plain numbers, and each volume, live or game, passes through the one function that limits its
 * range. Nothing is remembered here, so a changed setting is heard only after one of these
 * functions is called again.
 */
#include "content/sound/sound_setting.h"

#include "content/sound/middleware_sound_manager.h"
#include "core/parse.h"
#include "core/settings/save_data_manager.h"
#include "core/settings/saved_settings.h"
#include "platform/audio/audio.h"

namespace kelm {
namespace {

void Apply(SoundCategory category, const SoundSettingData& setting) {
    SoundCategoryExt::SetCategoryVolume(category, setting.AppliedVolume());
}

} // namespace

void SoundCategoryExt::SetCategoryVolume(SoundCategory category, float volume) {
    // The limit sits here so that callers need not check: 1.4 is set as 1 and -0.2 as 0.
    MiddlewareSoundManager::SetCategoryVolume(ToCategoryName(category), std::clamp(volume, 0.0f, 1.0f));
}

void SoundSetting::ApplayLiveSoundSetting(const LiveSettingData& setting) {
    Apply(SoundCategory::LIVE_MUSIC, setting.MusicSettingData());
    Apply(SoundCategory::LIVE_SHOUT, setting.ShoutSettingData());
    Apply(SoundCategory::LIVE_CALL, setting.CallSettingData());
    Apply(SoundCategory::LIVE_SOUND, setting.SoundSettingData());
    Apply(SoundCategory::LIVE_VOICE, setting.VoiceSettingData());
}

void SoundSetting::ApplayGameSoundData(Action<> onCompleted) {
    // Works without saved settings too, since defaults then take their place. `onCompleted` runs
    // inside the call, once all three volumes are set.
    ApplayGameSoundData(MngGameSettingData::DataOrDefault());
    onCompleted();
}

void SoundSetting::ApplayGameSoundData(const GameSettingData& setting) {
    ApplayGameSoundData(setting.BgmSettingData(), setting.SeSettingData(), setting.VoiceSettingData());
}

void SoundSetting::ApplayGameSoundData(const SoundSettingData& bgm, const SoundSettingData& se,
                                       const SoundSettingData& voice) {
    ApplayGameSoundData(bgm.AppliedVolume(), se.AppliedVolume(), voice.AppliedVolume());
}

// Sets the game categories only; the live ones keep their volumes.
void SoundSetting::ApplayGameSoundData(float bgm, float se, float voice) {
    SoundCategoryExt::SetCategoryVolume(SoundCategory::GAME_BGM, bgm);
    SoundCategoryExt::SetCategoryVolume(SoundCategory::GAME_SE, se);
    SoundCategoryExt::SetCategoryVolume(SoundCategory::GAME_VOICE, voice);
}

void LatencyDataManager::Save(u32 latency) {
    SaveDataManager::Save(SAVE_DATA_TYPE, std::to_string(latency));
}

u32 LatencyDataManager::Load() {
    // Saved digits such as "180" give 180; an empty or unreadable text gives 200, so callers need
    // no failure case.
    return ParseOr<u32>(SaveDataManager::Load(SAVE_DATA_TYPE), DEFAULT_LATENCY);
}

void LatencyDataManager::Load(const Action<u32>& onLoaded) {
    onLoaded(Load());
}

} // namespace kelm
