/*
 * Plays jingles on the first of the sources handed to Init. The enum overloads turn their value
 * into a name, the name leads to a table row, and PlayCore passes the row's sheet and cue to
 * MiddlewareSoundManager. A call before Init, or a name without a row, ends early with an empty
 * source.
 */
#include "content/sound/jingle_player.h"

#include "content/sound/middleware_sound_manager.h"
#include "core/scene/frame_wait_utils.h"
#include "master/sound/sound.h"

namespace kelm {
namespace {

bool m_initialized = false;
optional<List<Ref<SoundSource>>> m_sources;

Ref<SoundSource> Source() {
    return m_sources && !m_sources->empty() ? (*m_sources)[0] : nullptr;
}

const Func<bool()>& Always() {
    static const Func<bool()> always = [] { return true; };
    return always;
}

} // namespace

void JinglePlayer::Init(List<Ref<SoundSource>> sources) {
    m_sources = std::move(sources);
    m_initialized = true;
}

Ref<SoundSource> JinglePlayer::Play(JingleType type, float volume) {
    return Play(JingleTypeExt::ConvertToString(type), volume);
}

Ref<SoundSource> JinglePlayer::Play(LocalJingleType type, float volume) {
    return Play(LocalJingleTypeExt::ConvertToString(type), volume, true);
}

Ref<SoundSource> JinglePlayer::Play(string_view jingleName, float volume, bool isLocalSound) {
    // This flag says only that the sources have arrived. MiddlewareInit hands them over before
    // sound as a whole counts as initialised, so PlayCore tests that separately.
    if (!m_initialized) return {};
    return isLocalSound ? PlayLocalJingle(jingleName, volume) : PlayJingle(jingleName, volume);
}

Ref<SoundSource> JinglePlayer::PlayJingle(string_view jingleName, float volume) {
    const Ptr<JingleMst> row = JingleTable::FindAtJingleType(string(jingleName));
    if (!row) return {};
    return PlayCore(row->CueSheetName(), row->CueName(), volume, false);
}

Ref<SoundSource> JinglePlayer::PlayLocalJingle(string_view, float) {
    return {};
}

Ref<SoundSource> JinglePlayer::PlayCore(const string& cueSheetName, const string& cueName, float volume,
                                        bool useLowLatencyPlayback) {
    if (!MiddlewareSoundManager::Initialized()) return {};
    const Ref<SoundSource> source = Source();
    if (!source) return {};
    MiddlewareSoundManager::PlaySound(source, cueSheetName, cueName,
                                      {.Volume = volume, .UseLowLatencyPlayback = useLowLatencyPlayback});
    return source;
}

void JinglePlayer::StopAll() {
    if (!m_sources) return;
    for (const Ref<SoundSource>& source : *m_sources) SoundController(source).Stop();
}

SoundController JingleTypeExt::Play(JingleType type) {
    // The source converts to a SoundController, also when it is empty because nothing could be
    // played.
    return JinglePlayer::Play(type);
}

SoundController LocalJingleTypeExt::Play(LocalJingleType type) {
    return JinglePlayer::Play(type);
}

void JingleTypeExt::PlayDelay(JingleType type, const Ref<SceneNode>& owner, float delay,
                              Action<SoundController> onPlay) {
    PlayDelayIf(type, owner, delay, Always(), onPlay);
}

void JingleTypeExt::PlayDelayIf(JingleType type, const Ref<SceneNode>& owner, float delay,
                                Func<bool()> condition, Action<SoundController> onPlay) {
    // The condition is asked when the delay has passed, not when the call is made. If it is false
    // then, the jingle is dropped and onPlay is not called.
    FrameWaitUtils::CallWaitForSeconds(owner, delay, [type, condition, onPlay] {
        if (condition()) onPlay(JingleTypeExt::Play(type));
    });
}

} // namespace kelm
