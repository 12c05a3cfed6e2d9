#pragma once

#include "base/action.h"
#include "content/sound/sound_controller.h"
#include "core/enums/button_se_type.h"
#include "core/enums/se_type.h"

// Sound effects: `SeTypeExt::Play(SeType::TAP)`. Sound never reports a failure: an effect without a row or a
// bank, or one more than the twelve sources hold, is silent.

namespace kelm {

namespace SePlayer {

/// The name of no effect.
inline string IgnoreSeName = "NONE";

/// Takes the pool that every effect plays on; until then nothing plays.
void Init(List<Ref<SoundSource>> sources);

/// By the key of its row, as story scripts name it. Gives the source, or none, as before `Init`.
Ref<SoundSource> Play(string_view seName, bool isLoop = false, float volume = 1, bool isLocalSound = false);
Ref<SoundSource> Play(SeType type, bool isLoop, float volume);
Ref<SoundSource> Play(LocalSeType type, bool isLoop, float volume);
/// By the key of a downloaded row or a shipped one.
Ref<SoundSource> PlaySe(string_view seName, bool isLoop, float volume);
Ref<SoundSource> PlayLocalSe(string_view seName, bool isLoop, float volume);
/// On the first free source; none when all twelve are busy, so that no running effect is cut off.
Ref<SoundSource> PlayCore(const string& cueSheetName, const string& cueName, bool isLoop, float volume,
                          bool useLowLatencyPlayback, bool isLocalSound);
/// Stopped, or played to its end.
bool IsUnusedSoundSource(const Ref<SoundSource>& source);
/// Fades every source, playing or not. The result cuts the fades short; none before `Init`, when `onEnded`
/// comes at once.
Action<> StopAll(float fadeTime = 0, Action<> onEnded = {});
/// The same for the sources whose last effect was a loop.
Action<> StopAllIfLoop(float fadeTime = 0, Action<> onEnded = {});

} // namespace SePlayer

namespace SeTypeExt {

SoundController Play(SeType type, bool isLoop = false, float volume = 1);
inline SoundController Play(SeType type, float volume) {
    return Play(type, false, volume);
}
/// After `seconds` of game time, whatever has become of the caller's scene.
void PlayDelay(SeType type, float seconds, Action<SoundController> onPlay = {});
void PlayDelayIf(SeType type, float seconds, Func<bool()> condition, Action<SoundController> onPlay = {});

/// The key of the effect's row, and back.
string ConvertToString(SeType type);
SeType ConvertToEnum(string_view name);

/// The developer's description; empty for NONE and for what is no member.
string ToComment(SeType type);
} // namespace SeTypeExt

namespace LocalSeTypeExt {
SoundController Play(LocalSeType type, bool isLoop = false, float volume = 1);
/// The key of its row, and back: NONE for a name that is no member, and for "NONE".
string ConvertToString(LocalSeType type);
LocalSeType ConvertToEnum(string_view name);
/// The developer's description; empty for NONE and for what is no member.
string ToComment(LocalSeType type);
} // namespace LocalSeTypeExt

namespace ButtonSeTypeExtensions {

LocalSeType ToLocalSeType(BUTTON_SE_TYPE type);
SeType ToSeType(BUTTON_SE_TYPE type);
/// The shipped effect if the kind has one, otherwise the downloaded one.
void Play(BUTTON_SE_TYPE type);

} // namespace ButtonSeTypeExtensions
} // namespace kelm
