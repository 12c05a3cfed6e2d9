#include "content/sound/jingle_player.h"

#include "content/sound/middleware_sound_manager.h"
#include "master/sound/sound.h"

namespace kelm {
namespace {

Ref<SoundSource> Source() {
    return MiddlewareSoundManager::ReadySource(SoundFileType::JINGLE);
}

Routine PlayLater(JingleType type, Ref<Object> owner, float delay, Func<bool()> condition,
                  Action<SoundController> onPlay) {
    co_await Wait::Seconds(delay);
    if (owner && condition()) onPlay(JingleTypeExt::Play(type));
}

} // namespace

Ref<SoundSource> JinglePlayer::Play(string_view jingleName, float volume) {
    const Ptr<JingleMst> row = JingleTable::FindAtJingleType(string(jingleName));
    if (!row) return {};
    MiddlewareSoundManager::PlaySound(Source(), row->CueSheetName, row->CueName, {.Volume = volume});
    return Source();
}

void JinglePlayer::StopAll() {
    SoundController(Source()).Stop();
}

SoundController JingleTypeExt::Play(JingleType type) {
    return JinglePlayer::Play(EnumName(type));
}

void JingleTypeExt::PlayDelay(JingleType type, const Ref<Object>& owner, float delay,
                              Action<SoundController> onPlay) {
    PlayDelayIf(
        type, owner, delay, [] { return true; }, onPlay);
}

void JingleTypeExt::PlayDelayIf(JingleType type, const Ref<Object>& owner, float delay,
                                Func<bool()> condition, Action<SoundController> onPlay) {
    Routines::Start(PlayLater(type, owner, delay, condition, onPlay));
}

} // namespace kelm
