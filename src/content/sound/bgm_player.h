#pragma once

#include "base/action.h"
#include "content/sound/sound_controller.h"
#include "core/enums/bgm_type.h"

namespace kelm {

struct CueInfo;

/// Music, one piece at a time: `BgmTypeExt::Play(BgmType::HOME)`.
namespace BgmPlayer {

constexpr string_view IgnoreBgmName = "NONE";

/// By the key of its row; `startTime` is in milliseconds. Unless `isAbsolute`, a downloaded piece that was
/// started last is left playing as it is. Gives the source, or none when the piece cannot be played.
Ref<SoundSource> Play(string_view bgmName, bool isLoop = true, bool isAbsolute = false, int startTime = 0,
                      float volume = 1, bool isLocalSound = false);
Ref<SoundSource> Play(BgmType type, bool isLoop = true, bool isAbsolute = false, int startTime = 0,
                      float volume = 1);

/// The result cuts the fade short.
Action<> Stop(float fadeTime = 0, Action<> onEnded = {});
/// A piece that has merely played to its end is not stopped.
bool IsStop();
/// Calls back once `IsStop`, unless the owner is gone by then.
void WaitForStop(const Ref<Object>& owner, Action<> onCompleted);

/// The default record when there is no such piece.
CueInfo GetBgmInfo(BgmType type);

} // namespace BgmPlayer

namespace BgmTypeExt {
SoundController Play(BgmType type, bool isLoop = true, float volume = 1);
} // namespace BgmTypeExt

namespace LocalBgmTypeExt {
SoundController Play(LocalBgmType type, bool isLoop = true, float volume = 1);
} // namespace LocalBgmTypeExt

} // namespace kelm
