#pragma once

#include "base/action.h"
#include "content/sound/sound_controller.h"
#include "core/enums/jingle_type.h"

namespace kelm {

/// Short fanfares; each cuts off the one before.
namespace JinglePlayer {

Ref<SoundSource> Play(string_view jingleName, float volume = 1);
void StopAll();

} // namespace JinglePlayer

namespace JingleTypeExt {

SoundController Play(JingleType type);
/// After `delay` seconds of game time, unless the owner is gone by then.
void PlayDelay(JingleType type, const Ref<Object>& owner, float delay, Action<SoundController> onPlay = {});
void PlayDelayIf(JingleType type, const Ref<Object>& owner, float delay, Func<bool()> condition,
                 Action<SoundController> onPlay = {});

} // namespace JingleTypeExt
} // namespace kelm
