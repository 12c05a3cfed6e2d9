#pragma once

#include "base/action.h"
#include "content/sound/sound_controller.h"
#include "core/enums/bgm_type.h"

namespace kelm {

struct CueInfo;
class SceneNode;

/// Music, one piece at a time: `BgmTypeExt::Play(BgmType::HOME)`.
namespace BgmPlayer {

inline string IgnoreBgmName = "NONE";

/// Takes the music's source; until then nothing plays.
void Init(List<Ref<SoundSource>> sources);

/// By the key of its row; `startTime` is in milliseconds. Unless `isAbsolute`, a downloaded piece that was
/// started last is left playing as it is. Gives the source, or none when the piece cannot be played.
Ref<SoundSource> Play(string_view bgmName, bool isLoop = true, bool isAbsolute = false, int startTime = 0,
                      float volume = 1, bool isLocalSound = false);
Ref<SoundSource> Play(BgmType type, bool isLoop = true, bool isAbsolute = false, int startTime = 0,
                      float volume = 1);
/// A piece shipped inside the game.
Ref<SoundSource> Play(LocalBgmType type, bool isLoop = true, bool isAbsolute = false, int startTime = 0,
                      float volume = 1);
/// By the key of a downloaded row or a shipped one, whatever is playing.
Ref<SoundSource> PlayBgm(string_view bgmName, bool isLoop, int startTime, float volume);
Ref<SoundSource> PlayLocalBgm(string_view bgmName, bool isLoop, int startTime, float volume);
/// Starts the cue on the music's source and remembers `bgmType` as what plays, unless music is switched off.
Ref<SoundSource> PlayCore(string_view bgmType, const string& cueSheetName, const string& cueName,
                          int startTime, float volume, bool isLoop, bool isLocalSound);

/// The result cuts the fade short. Nothing to stop, before sound is initialised, only calls back.
Action<> Stop(float fadeTime = 0, Action<> onEnded = {});
/// A piece that has merely played to its end is not stopped.
bool IsStop();
/// Calls back once `IsStop`, unless the owner is gone by then.
void WaitForStop(const Ref<SceneNode>& owner, Action<> onCompleted);

/// The default record when there is no such piece.
CueInfo GetBgmInfo(BgmType type);
CueInfo GetBgmInfo(LocalBgmType type);
/// The default record when either name is empty.
CueInfo GetBgmInfo(const string& cueSheetName, const string& cueName);

} // namespace BgmPlayer

namespace BgmTypeExt {
SoundController Play(BgmType type, bool isLoop = true, float volume = 1);
/// The key of its row, and back: NONE for a name that is no member, and for "NONE".
string ConvertToString(BgmType type);
BgmType ConvertToEnum(string_view name);
/// The developer's description; empty for NONE and for what is no member.
string ToComment(BgmType type);
} // namespace BgmTypeExt

namespace LocalBgmTypeExt {
SoundController Play(LocalBgmType type, bool isLoop = true, float volume = 1);
/// The key of its row, and back: NONE for a name that is no member, and for "NONE".
string ConvertToString(LocalBgmType type);
LocalBgmType ConvertToEnum(string_view name);
/// The developer's description; empty for NONE and for what is no member.
string ToComment(LocalBgmType type);
} // namespace LocalBgmTypeExt

} // namespace kelm
