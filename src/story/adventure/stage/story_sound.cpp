#include "story/adventure/stage/story_sound.h"

#include "content/sound/bgm_player.h"
#include "content/sound/se_player.h"
#include "platform/audio/sound_source.h"
#include "story/adventure/adventure_scene.h"

namespace kelm::adventure {

KELM_COMPONENT(StorySound)

namespace {

/// `stop` fades sound out over some seconds, and gives what cuts that short.
Finish FadeSound(const Cue& cue, Action<> (*stop)(float, Action<>), bool fadeOut, float seconds) {
    if (fadeOut && !cue.isSkip) return stop(seconds, cue.onEnded);
    stop(0, {});
    return cue.End();
}

} // namespace

Finish StorySound::PlaySe(const Cue& cue, const string& name, float volume, bool isLoop) {
    if (cue.isSkip && !isLoop) return cue.End();
    const Ref<SoundSource> source = SePlayer::Play(name, isLoop, volume);
    if (!source) return cue.End();

    // A source that has fallen silent may be given to another effect within the frame.
    const auto isOver = [source, play = source->PlayCount()] {
        return !source || source->PlayCount() != play ||
               (source->Status() != SoundStatus::Prep && source->Status() != SoundStatus::Playing);
    };
    const Ref<AdventureScene> scene = AdventureScene::Instance();
    // A loop started while skipping ends the line at once and plays on; its exit still stops it.
    const Finish stopWaiting =
        scene->DoExecutRoutine(scene->WaitForCondition(isOver, cue.onEnded), cue.isSkip, cue.onEnded);
    return [=] {
        if (!isOver()) source->Stop();
        stopWaiting ? stopWaiting() : cue.onEnded();
    };
}

Finish StorySound::StopSe(const Cue& cue, bool fadeOut, float seconds) {
    return FadeSound(cue, SePlayer::StopAll, fadeOut, seconds);
}

void StorySound::PlayBgm(const string& name, float volume, bool isLoop) {
    BgmPlayer::Play(name, isLoop, false, 0, volume);
}

Finish StorySound::StopBgm(const Cue& cue, bool fadeOut, float seconds) {
    return FadeSound(cue, BgmPlayer::Stop, fadeOut, seconds);
}

} // namespace kelm::adventure
