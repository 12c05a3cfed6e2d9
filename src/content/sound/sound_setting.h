#pragma once

#include "base/action.h"
#include "core/enums/sound_category.h"

namespace kelm {

struct GameSettingData;
struct LiveSettingData;
class SoundSettingData;

namespace SoundCategoryExt {
/// Held to 0..1.
void SetCategoryVolume(SoundCategory category, float volume);
} // namespace SoundCategoryExt

/// Turns the player's settings into the volumes of the sound categories.
namespace SoundSetting {

void ApplayLiveSoundSetting(const LiveSettingData& setting);
/// The saved game settings.
void ApplayGameSoundData(Action<> onCompleted = {});
void ApplayGameSoundData(const GameSettingData& setting);
void ApplayGameSoundData(const SoundSettingData& bgm, const SoundSettingData& se,
                         const SoundSettingData& voice);

} // namespace SoundSetting

/// The output latency last measured, in milliseconds, for when a measurement fails.
namespace LatencyDataManager {

constexpr u32 DEFAULT_LATENCY = 200;
void Save(u32 latency);
u32 Load();

} // namespace LatencyDataManager
} // namespace kelm
