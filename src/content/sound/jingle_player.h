#pragma once

#include "base/action.h"
#include "content/sound/sound_controller.h"
#include "core/enums/jingle_type.h"

namespace kelm {

class SceneNode;

/// Short fanfares; each cuts off the one before.
namespace JinglePlayer {

/// The name of no jingle.
inline string IgnoreJingleName = "NONE";

/// Takes the jingles' source; until then nothing plays.
void Init(List<Ref<SoundSource>> sources);

Ref<SoundSource> Play(JingleType type, float volume = 1);
/// Shipped jingles: there are none, so this gives none.
Ref<SoundSource> Play(LocalJingleType type, float volume = 1);
/// By the key of its row. Gives the source, or none when there is no such jingle.
Ref<SoundSource> Play(string_view jingleName, float volume = 1, bool isLocalSound = false);
Ref<SoundSource> PlayJingle(string_view jingleName, float volume);
Ref<SoundSource> PlayLocalJingle(string_view jingleName, float volume);
/// Cuts off the jingle that plays. Gives the source whether or not the cue could start.
Ref<SoundSource> PlayCore(const string& cueSheetName, const string& cueName, float volume,
                          bool useLowLatencyPlayback);
void StopAll();

} // namespace JinglePlayer

namespace JingleTypeExt {

SoundController Play(JingleType type);
/// After `delay` seconds of game time, unless the owner is gone by then.
void PlayDelay(JingleType type, const Ref<SceneNode>& owner, float delay,
               Action<SoundController> onPlay = {});
void PlayDelayIf(JingleType type, const Ref<SceneNode>& owner, float delay, Func<bool()> condition,
                 Action<SoundController> onPlay = {});

/// The key of its row, and back: NONE for a name that is no member, and for "NONE".
string ConvertToString(JingleType type);
JingleType ConvertToEnum(string_view name);
/// The developer's description; empty for NONE and for what is no member.
string ToComment(JingleType type);

} // namespace JingleTypeExt

namespace LocalJingleTypeExt {
SoundController Play(LocalJingleType type);
/// The key of its row, and back: NONE for a name that is no member, and for "NONE".
string ConvertToString(LocalJingleType type);
LocalJingleType ConvertToEnum(string_view name);
/// The developer's description; empty for NONE and for what is no member.
string ToComment(LocalJingleType type);
} // namespace LocalJingleTypeExt
} // namespace kelm
