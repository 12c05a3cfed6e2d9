#pragma once

#include "base/list.h"
#include "base/math.h"
#include "base/types.h"

/// The mixer. It advances in the sound phase of every frame, and starts out silent.
namespace kelm::Audio {

enum class Output {
    Silent,   ///< Nothing is decoded or mixed; sounds last their length in unscaled frame time.
    Device,   ///< The default sound device.
    Loopback, ///< Time passes only in `Mix`.
};

/// Stops every sound and switches the output. Falls back on `Silent`, with a warning, when there is no
/// device.
void Open(Output output);
/// `Open(Silent)`, and forgets category volumes, cue sheets and the bus setting.
void Close();
Output CurrentOutput();

constexpr int MIX_RATE = 44100;
/// The next `seconds` of the loopback output: left and right in turn, `MIX_RATE` pairs a second.
List<float> Mix(float seconds);

/// Milliseconds between starting a sound and hearing it; absent if the device will not say.
optional<u32> EstimateLatency();

/// Every cue names a category. Its volume, 1 until set, multiplies that of the source.
void SetCategoryVolume(string_view category, float volume);
float CategoryVolume(string_view category);

/// Bus 0 is the direct sound, and bus 1 the reverberation of the attached setting: "Hall", "Arena" or
/// "Outdoor". An unknown name is a warning, and detaches.
void AttachBusSetting(string_view name);
void DetachBusSetting();

/// Where positioned sounds are heard from, in world space.
void SetListener(const Vec3& position, const Vec3& forward, const Vec3& up);

} // namespace kelm::Audio
