/*
 * Turns a voice, given as an enum value, a row name or a cue, into a sound on the first source
 * passed to Init. Enum values become names, names become table rows, and rows and direct cues all
 * end in PlayCore, the one place here that asks the sound manager to play. A character's line has
 * the id filled into a name on the way. A missing row, source or manager gives an empty result and
 * silence, so Init has to run before anything is heard. Group lines come from one fixed list that
 * all callers share.
 */
#include "content/sound/voice_player.h"

#include "content/sound/cue_sheet.h"
#include "content/sound/middleware_sound_manager.h"
#include "core/format.h"
#include "core/random_utils.h"
#include "core/strings.h"
#include "master/sound/sound.h"

namespace kelm {
namespace {

using Manager = MiddlewareSoundManager;

bool m_initialized = false;
optional<List<Ref<SoundSource>>> m_sources;

// Null before Init and for an empty list alike, so callers need only one check. Sources after the
// first are not used here.
Ref<SoundSource> FirstSource() {
    return m_sources && !m_sources->empty() ? (*m_sources)[0] : nullptr;
}

// The id is padded first, as the formats have a bare "{0}": 7 gives "TITLE_CALL_007" and 1234
// gives "TITLE_CALL_1234".
string LineName(const string& format, u32 charaId) {
    return FormatWith(format, fmt::format("{:03}", charaId));
}

template <class Row>
Ref<SoundSource> PlayRow(const Ptr<Row>& row, bool isLoop, float volume) {
    return row ? VoicePlayer::PlayCore(row->CueSheetName(), row->CueName(), isLoop, volume, true, true)
               : nullptr;
}

// The order inside a group matters, since PlayAtIndex picks by position: index 0 of
// ELECTION_RANKING is RANKING_L_001 and index 2 is RANKING_S_001. Each group that is played
// through RandomCharaVoicePlayer needs at least two different lines, because that class leaves out
// the last one played.
MultiDictionary<VoiceGroupType, VoiceType> MakeVoiceList() {
    using enum VoiceType;
    using G = VoiceGroupType;
    MultiDictionary<VoiceGroupType, VoiceType> list;
    list.Add(G::LIVE_BEFORE, {LIVE_BEFORE_001, LIVE_BEFORE_002, LIVE_BEFORE_003});
    list.Add(G::DLMAX, {DLMAX_001, DLMAX_002, DLMAX_003});
    list.Add(G::COSTUMEMAX, {COSTUMEMAX_001, COSTUMEMAX_002, COSTUMEMAX_003});
    list.Add(G::LESSON_START, {LESSON_START_001, LESSON_START_002, LESSON_START_003});
    list.Add(G::LESSON_GOOD, {LESSON_GOOD_001, LESSON_GOOD_002, LESSON_GOOD_003});
    list.Add(G::LESSON_GREAT, {LESSON_GREAT_001, LESSON_GREAT_002, LESSON_GREAT_003});
    list.Add(G::LESSON_BREAK, {LESSON_BREAK_001, LESSON_BREAK_002, LESSON_BREAK_003});
    list.Add(G::LESSON_TIRED, {LESSON_TIRED_001, LESSON_TIRED_002, LESSON_TIRED_003});
    list.Add(G::LESSON_SET, {LESSON_SET_001, LESSON_SET_002, LESSON_SET_003});
    list.Add(G::LESSON_RESULT, {LESSON_RESULT_001, LESSON_RESULT_002, LESSON_RESULT_003});
    list.Add(G::LESSON_GIVEUP, {LESSON_GIVEUP_001, LESSON_GIVEUP_002, LESSON_GIVEUP_003});
    list.Add(G::LESSON_CONTINUE, {LESSON_CONTINUE_001, LESSON_CONTINUE_002, LESSON_CONTINUE_003});
    list.Add(G::CARD_GOOD, {CARD_GOOD_001, CARD_GOOD_002, CARD_GOOD_003});
    list.Add(G::CARD_GREAT, {CARD_GREAT_001, CARD_GREAT_002, CARD_GREAT_003});
    list.Add(G::CHANCERANKUP, {CHANCERANKUP_001, CHANCERANKUP_002, CHANCERANKUP_003});
    list.Add(G::LIMITBREAK, {LIMITBREAK_001, LIMITBREAK_002, LIMITBREAK_003});
    list.Add(G::SPHEREOPEN, {SPHEREOPEN_001, SPHEREOPEN_002, SPHEREOPEN_003});
    list.Add(G::AWAKENING, {AWAKENING_001, AWAKENING_002, AWAKENING_003});
    list.Add(G::CHANGECOS, {CHANGECOS_001, CHANGECOS_002, CHANGECOS_003, CHANGECOS_004, CHANGECOS_005});
    list.Add(G::MISSIONCOMPLETE, {MISSIONCOMPLETE_001, MISSIONCOMPLETE_002, MISSIONCOMPLETE_003});
    list.Add(G::ELECTION_RANKING, {RANKING_L_001, RANKING_M_001, RANKING_S_001});
    list.Add(G::LIVE_WIN_NARROW_MARGIN, {WIN_S1_001, WIN_S1_002});
    list.Add(G::LIVE_WIN_NORMAL, {WIN_M1_001, WIN_M1_002});
    list.Add(G::LIVE_WIN_GREAT_DIFF, {WIN_L1_001, WIN_L1_002});
    list.Add(G::LIVE_LOSE_NARROW_MARGIN, {LOSE_S1_001, LOSE_S1_002});
    list.Add(G::LIVE_LOSE_NORMAL, {LOSE_M1_001, LOSE_M1_002});
    list.Add(G::LIVE_LOSE_GREAT_DIFF, {LOSE_L1_001, LOSE_L1_002});
    list.Add(G::LIVE_DAMAGE_L, {DAMAGE_L_001, DAMAGE_L_002, DAMAGE_L_003});
    list.Add(G::LIVE_DAMAGE_M, {DAMAGE_M_001, DAMAGE_M_002, DAMAGE_M_003});
    list.Add(G::LIVE_DAMAGE_S, {DAMAGE_S_001, DAMAGE_S_002, DAMAGE_S_003});
    list.Add(G::LIVE_N_APPEAL_GP, {N_APPEAL_GP_001, N_APPEAL_GP_002});
    // The two GP lines open this group and the next two as well, so they belong to four groups in
    // all and turn up four times in Values.
    list.Add(G::LIVE_N_APPEAL_AT, {N_APPEAL_GP_001, N_APPEAL_GP_002, N_APPEAL_AT_001});
    list.Add(G::LIVE_N_APPEAL_BF, {N_APPEAL_GP_001, N_APPEAL_GP_002, N_APPEAL_BF_001, N_APPEAL_DF_001});
    list.Add(G::LIVE_N_APPEAL_DB, {N_APPEAL_GP_001, N_APPEAL_GP_002, N_APPEAL_DB_001});
    list.Add(G::LIVE_SP_APPEAL_GP, {SP_APPEAL_GP_001, SP_APPEAL_GP_002, SP_APPEAL_GP_003});
    return list;
}

const MultiDictionary<VoiceGroupType, VoiceType>& VoiceList() {
    // Built on first use and never changed, so references into it stay valid;
    // RandomCharaVoicePlayer keeps a pointer to one of its lists.
    static const MultiDictionary<VoiceGroupType, VoiceType> m_voiceList = MakeVoiceList();
    return m_voiceList;
}

} // namespace

void VoicePlayer::Init(List<Ref<SoundSource>> sources) {
    m_sources = std::move(sources);
    m_initialized = true;
}

Ref<SoundSource> VoicePlayer::Play(VoiceType type) {
    return Play(VoiceTypeExt::ConvertToString(type), false, 1, false);
}

Ref<SoundSource> VoicePlayer::Play(LocalVoiceType type) {
    return Play(LocalVoiceTypeExt::ConvertToString(type), false, 1, true);
}

Ref<SoundSource> VoicePlayer::Play(string_view voiceName, bool isLoop, float volume, bool isLocalSound) {
    // PlayTitleCall and PlayCharaIntroduce do not come through here; before Init they are stopped
    // by the missing source in PlayCore.
    if (!m_initialized) return {};
    return isLocalSound ? PlayLocalVoice(voiceName, isLoop, volume) : PlayVoice(voiceName, isLoop, volume);
}

Ref<SoundSource> VoicePlayer::PlayVoice(string_view voiceName, bool isLoop, float volume) {
    return PlayRow(VoiceTable::FindAtVoiceType(string(voiceName)), isLoop, volume);
}

Ref<SoundSource> VoicePlayer::PlayLocalVoice(string_view voiceName, bool isLoop, float volume) {
    return PlayRow(LocalVoiceTable::FindAtVoiceType(string(voiceName)), isLoop, volume);
}

Ref<SoundSource> VoicePlayer::Play(const string& cueSheetName, const string& cueName,
                                   Action<Ptr<Playback>> onSuccess) {
    return PlayCore(cueSheetName, cueName, false, 1, true, false, std::move(onSuccess));
}

Ref<SoundSource> VoicePlayer::PlayCore(const string& cueSheetName, const string& cueName, bool isLoop,
                                       float volume, bool useLowLatencyPlayback, bool isLocalSound,
                                       Action<Ptr<Playback>> onSuccess) {
    // In this and the next early exit onSuccess is dropped uncalled; VoiceHandle::Play counts on
    // the empty result to report the end itself.
    if (!Manager::Initialized()) return {};
    const Ref<SoundSource> source = FirstSource();
    if (!source) return {};
    const PlayOptions options{.Volume = volume,
                              .EnableDuplicate = true,
                              .IsLoop = isLoop,
                              .UseLowLatencyPlayback = useLowLatencyPlayback,
                              .IsLocalSound = isLocalSound};
    return Manager::PlaySound(source, cueSheetName, cueName, options, std::move(onSuccess)) ? source
                                                                                            : nullptr;
}

Action<> VoicePlayer::Stop(float fadeTime, Action<> onEnded) {
    const Ref<SoundSource> source = FirstSource();
    if (!Manager::Initialized() || !source) {
        // A caller that waits for the end must go on even when there is nothing to stop. The
        // action returned is then empty, so test it before calling it.
        if (onEnded) onEnded();
        return {};
    }
    return Manager::StopSound(source, fadeTime, onEnded);
}

void VoicePlayer::PlayTitleCall(u32 charaId) {
    PlayLocalVoice(LineName(TITLE_CALL_VOICE_NAME_FORMAT, charaId), false, 1);
}

void VoicePlayer::PlayCharaIntroduce(u32 charaId) {
    PlayLocalVoice(LineName(CHARA_INTORODUCE_VOICE_NAME_FORMAT, charaId), false, 1);
}

void VoicePlayer::StopCharaIntroduce() {
    // Stops without a fade before the sheet is unloaded. The source is shared by all voices, so
    // this is not limited to introductions.
    Stop(0);
    CueSheetTypeExt::RemoveCueSheet(CueSheetType::VOICE_SELF_INTRODUCE);
}

List<VoiceType> CharaVoicePlayer::Values() {
    List<VoiceType> values;
    for (const VoiceGroupType group : EnumValues<VoiceGroupType>()) {
        const List<VoiceType>& lines = Get(group);
        values.insert(values.end(), lines.begin(), lines.end());
    }
    return values;
}

const List<VoiceType>& CharaVoicePlayer::Get(VoiceGroupType voiceGroupType) {
    return VoiceList()[voiceGroupType];
}

SoundController CharaVoicePlayer::PlayAtRandom(VoiceGroupType type, u32 charaId) {
    const List<VoiceType>& lines = Get(type);
    return Play(ElementAtRandom(lines), charaId);
}

SoundController CharaVoicePlayer::PlayAtIndex(VoiceGroupType type, u32 charaId, int index) {
    const List<VoiceType>& lines = Get(type);
    return Play(lines.HasIndex(index) ? lines[index] : VoiceType::NONE, charaId);
}

SoundController CharaVoicePlayer::Play(VoiceType self, u32 charaId) {
    const Ptr<VoiceMst> row = VoiceTable::FindAtVoiceType(VoiceTypeExt::ConvertToString(self));
    if (!row) return {};
    // The row's sheet name is a format for the id, while the cue name is the same for all
    // characters. The empty action selects the overload that takes a sheet and a cue.
    return VoicePlayer::Play(LineName(row->CueSheetName(), charaId), row->CueName(), {});
}

SoundController VoiceTypeExt::Play(VoiceType type) {
    return VoicePlayer::Play(type);
}

SoundController LocalVoiceTypeExt::Play(LocalVoiceType type) {
    return VoicePlayer::Play(type);
}

void RandomCharaVoicePlayer::Play(u32 charaId) {
    const VoiceType choice =
        ElementAtRandom(FindAll(m_poolList, [this](VoiceType line) { return line != m_lastVoiceType; }));
    if (const auto found = std::ranges::find(m_poolList, choice); found != m_poolList.end())
        m_poolList.erase(found);
    VoiceTypeExt::Play(choice, charaId);
    m_lastVoiceType = choice;
    // Refilled after the play, so that the next call finds a full pool to choose from.
    if (m_poolList.empty()) m_poolList = *m_sourceList;
}

} // namespace kelm
