/*
 * Starts the timing music and detects its end, for the start dialog's sample and the measurement
 * alike.
 */
#include "live/timing_adjust/tap_music.h"

#include "content/sound/bgm_player.h"
#include "platform/audio/sound_source.h"

namespace kelm::timing_adjust {

Ref<SoundSource> PlayTapMusic() {
    return BgmPlayer::Play(BgmType::TAP_TIMING, false, true);
}

bool HasPlayedToEnd(const SoundSource& music) {
    return music.Status() == SoundStatus::PlayEnd;
}

} // namespace kelm::timing_adjust
