#pragma once

#include "base/action.h"
#include "content/sound/sound_controller.h"
#include "core/dictionary.h"
#include "core/enums/voice_group_type.h"
#include "core/enums/voice_type.h"

namespace kelm {

class Playback;

/// Anything that carries a character: every call that plays a character's line takes it or the bare id.
template <class T>
concept CarriesCharaId = requires(const T& chara) {
    { chara.CharaId() } -> std::convertible_to<u32>;
};

/// Voices, on one source. A new line does not stop the one before: callers do.
namespace VoicePlayer {

inline string IgnoreVoiceName = "NONE";
/// The names of the shipped lines of an idol; "{0}" is the idol's id, at least three digits.
inline string CHARA_INTORODUCE_VOICE_NAME_FORMAT = "CHARA_INTRODUCE_{0}";
inline string TITLE_CALL_VOICE_NAME_FORMAT = "TITLE_CALL_{0}";

/// Takes the voices' source; until then nothing plays.
void Init(List<Ref<SoundSource>> sources);

Ref<SoundSource> Play(VoiceType type);
Ref<SoundSource> Play(LocalVoiceType type);
/// By the key of its row. Gives the source, or none before `Init`.
Ref<SoundSource> Play(string_view voiceName, bool isLoop = false, float volume = 1,
                      bool isLocalSound = false);
Ref<SoundSource> PlayVoice(string_view voiceName, bool isLoop, float volume);
Ref<SoundSource> PlayLocalVoice(string_view voiceName, bool isLoop, float volume);
/// Any cue. `onSuccess` has the new playback before the source is returned; neither comes when the cue
/// sheet cannot be loaded.
Ref<SoundSource> Play(const string& cueSheetName, const string& cueName, Action<Ptr<Playback>> onSuccess);
/// Every voice starts on the next mix, so `useLowLatencyPlayback` asks nothing more of the sound layer, and
/// a local sheet is found like any other.
Ref<SoundSource> PlayCore(const string& cueSheetName, const string& cueName, bool isLoop, float volume,
                          bool useLowLatencyPlayback, bool isLocalSound,
                          Action<Ptr<Playback>> onSuccess = {});
/// The result cuts the fade short.
Action<> Stop(float fadeTime = 0, Action<> onEnded = {});

void PlayTitleCall(u32 charaId);
void PlayCharaIntroduce(u32 charaId);
/// Also unloads the introductions.
void StopCharaIntroduce();

} // namespace VoicePlayer

/// The fixed groups of a character's lines, and her recording of a line.
namespace CharaVoicePlayer {

/// Every group's lines, group after group; a line in several groups is there once for each.
List<VoiceType> Values();
const List<VoiceType>& Get(VoiceGroupType voiceGroupType);
SoundController PlayAtRandom(VoiceGroupType type, u32 charaId);
/// Silent for an index that the group does not have.
SoundController PlayAtIndex(VoiceGroupType type, u32 charaId, int index);
/// Silent for a line without a row, NONE among them.
SoundController Play(VoiceType self, u32 charaId);

} // namespace CharaVoicePlayer

namespace VoiceTypeExt {
SoundController Play(VoiceType type);
/// The key of its row, and back: NONE for a name that is no member, and for "NONE".
string ConvertToString(VoiceType type);
VoiceType ConvertToEnum(string_view name);
/// The developer's description; empty for NONE and for what is no member.
string ToComment(VoiceType type);
/// The line in the character's own voice.
inline SoundController Play(VoiceType type, u32 charaId) {
    return CharaVoicePlayer::Play(type, charaId);
}
SoundController Play(VoiceType type, const CarriesCharaId auto& chara) {
    return Play(type, chara.CharaId());
}
} // namespace VoiceTypeExt

namespace LocalVoiceTypeExt {
SoundController Play(LocalVoiceType type);
/// The key of its row, and back: NONE for a name that is no member, and for "NONE".
string ConvertToString(LocalVoiceType type);
LocalVoiceType ConvertToEnum(string_view name);
/// The developer's description; empty for NONE and for what is no member.
string ToComment(LocalVoiceType type);
} // namespace LocalVoiceTypeExt

namespace VoiceGroupTypeExt {

inline SoundController PlayAtRandom(VoiceGroupType group, u32 charaId) {
    return CharaVoicePlayer::PlayAtRandom(group, charaId);
}
SoundController PlayAtRandom(VoiceGroupType group, const CarriesCharaId auto& chara) {
    return PlayAtRandom(group, chara.CharaId());
}
inline SoundController PlayAtIndex(VoiceGroupType group, u32 charaId, int index) {
    return CharaVoicePlayer::PlayAtIndex(group, charaId, index);
}
SoundController PlayAtIndex(VoiceGroupType group, const CarriesCharaId auto& chara, int index) {
    return PlayAtIndex(group, chara.CharaId(), index);
}

} // namespace VoiceGroupTypeExt

/// Goes through a group's lines in random order, each once a round, and never one twice running.
class RandomCharaVoicePlayer {
public:
    explicit RandomCharaVoicePlayer(VoiceGroupType groupType)
        : m_sourceList(&CharaVoicePlayer::Get(groupType)), m_poolList(*m_sourceList) {}

    void Play(u32 charaId);
    void Play(const CarriesCharaId auto& chara) { Play(chara.CharaId()); }

private:
    const List<VoiceType>* m_sourceList; ///< The group's own list.
    List<VoiceType> m_poolList;          ///< Not yet played in this round.
    VoiceType m_lastVoiceType = VoiceType::NONE;
};

} // namespace kelm
