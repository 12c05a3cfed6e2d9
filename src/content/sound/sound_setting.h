#pragma once

#include "base/action.h"
#include "core/enums/sound_category.h"
#include "core/settings/save_data_manager.h"

namespace kelm {

struct GameSettingData;
struct LiveSettingData;
class SoundSettingData;

namespace SoundCategoryExt {
/// The category's name in the banks, "LIVE_MUSIC" to "VR_VOICE"; empty for any other value.
inline string ToCategoryName(SoundCategory category) {
    return string(EnumName(category));
}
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
/// Volumes from 0 to 1, held to that range.
void ApplayGameSoundData(float bgm, float se, float voice);

} // namespace SoundSetting

/// The output latency last measured, in milliseconds, for when a measurement fails.
namespace LatencyDataManager {

constexpr u32 DEFAULT_LATENCY = 200;
constexpr SaveDataType SAVE_DATA_TYPE = SaveDataType::ESTIMATED_LATENCY;
/// Kept as decimal digits.
void Save(u32 latency);
/// `DEFAULT_LATENCY` when nothing is saved, or what is saved is no unsigned number.
u32 Load();
/// The same, handed to `onLoaded` inside the call.
void Load(const Action<u32>& onLoaded);

} // namespace LatencyDataManager
} // namespace kelm
