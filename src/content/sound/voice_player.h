#pragma once

#include "base/action.h"
#include "content/sound/sound_controller.h"
#include "core/enums/voice_group_type.h"
#include "core/enums/voice_type.h"

namespace kelm {

class Playback;

/// Voices, on one source. A new line does not stop the one before: callers do.
namespace VoicePlayer {

/// By the key of its row. Gives the source, or none.
Ref<SoundSource> Play(string_view voiceName, bool isLoop = false, float volume = 1,
                      bool isLocalSound = false);
/// Any cue. Empty when it cannot be played.
Ptr<Playback> PlayCue(const string& cueSheetName, const string& cueName);
/// The result cuts the fade short.
Action<> Stop(float fadeTime = 0, Action<> onEnded = {});

void PlayTitleCall(u32 charaId);
void PlayCharaIntroduce(u32 charaId);
/// Also unloads the introductions.
void StopCharaIntroduce();

} // namespace VoicePlayer

namespace VoiceTypeExt {
/// The line in the character's own voice.
SoundController Play(VoiceType type, u32 charaId);
} // namespace VoiceTypeExt

namespace LocalVoiceTypeExt {
SoundController Play(LocalVoiceType type);
} // namespace LocalVoiceTypeExt

namespace VoiceGroupTypeExt {

/// The lines of a group.
List<VoiceType> Lines(VoiceGroupType group);
SoundController PlayAtRandom(VoiceGroupType group, u32 charaId);
/// Silent for an index that the group does not have.
SoundController PlayAtIndex(VoiceGroupType group, u32 charaId, int index);

} // namespace VoiceGroupTypeExt

/// Goes through a group's lines in random order, each once a round, and never one twice running.
class RandomCharaVoicePlayer {
public:
    explicit RandomCharaVoicePlayer(VoiceGroupType group) : m_group(group) {}

    void Play(u32 charaId);

private:
    VoiceGroupType m_group;
    List<VoiceType> m_poolList; ///< Not yet played in this round.
    VoiceType m_lastVoiceType = VoiceType::NONE;
};

} // namespace kelm
