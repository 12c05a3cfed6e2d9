#include "content/sound/voice_player.h"

#include "content/sound/cue_sheet.h"
#include "content/sound/middleware_sound_manager.h"
#include "core/random_utils.h"
#include "core/strings.h"
#include "master/sound/sound.h"

namespace kelm {
namespace {

using Manager = MiddlewareSoundManager;

Ref<SoundSource> Source() {
    return Manager::ReadySource(SoundFileType::VOICE);
}

template <class Row>
Ref<SoundSource> PlayRow(const Ptr<Row>& row, bool isLoop, float volume) {
    const PlayOptions options{.Volume = volume, .EnableDuplicate = true, .IsLoop = isLoop};
    return row && Manager::PlaySound(Source(), row->CueSheetName, row->CueName, options) ? Source() : nullptr;
}

/// How the names of a group's lines begin, in the order of the group.
List<string_view> LinePrefixes(VoiceGroupType group) {
    using enum VoiceGroupType;
    switch (group) {
    case ELECTION_RANKING: return {"RANKING_"};
    case LIVE_WIN_NARROW_MARGIN: return {"WIN_S"};
    case LIVE_WIN_NORMAL: return {"WIN_M"};
    case LIVE_WIN_GREAT_DIFF: return {"WIN_L"};
    case LIVE_LOSE_NARROW_MARGIN: return {"LOSE_S"};
    case LIVE_LOSE_NORMAL: return {"LOSE_M"};
    case LIVE_LOSE_GREAT_DIFF: return {"LOSE_L"};
    case LIVE_DAMAGE_L: return {"DAMAGE_L_"};
    case LIVE_DAMAGE_M: return {"DAMAGE_M_"};
    case LIVE_DAMAGE_S: return {"DAMAGE_S_"};
    case LIVE_N_APPEAL_GP: return {"N_APPEAL_GP"};
    case LIVE_N_APPEAL_AT: return {"N_APPEAL_GP", "N_APPEAL_AT"};
    case LIVE_N_APPEAL_BF: return {"N_APPEAL_GP", "N_APPEAL_BF", "N_APPEAL_DF"};
    case LIVE_N_APPEAL_DB: return {"N_APPEAL_GP", "N_APPEAL_DB"};
    case LIVE_SP_APPEAL_GP: return {"SP_APPEAL_GP"};
    default: return {EnumName(group)};
    }
}

} // namespace

Ref<SoundSource> VoicePlayer::Play(string_view voiceName, bool isLoop, float volume, bool isLocalSound) {
    return isLocalSound ? PlayRow(LocalVoiceTable::FindAtVoiceType(string(voiceName)), isLoop, volume)
                        : PlayRow(VoiceTable::FindAtVoiceType(string(voiceName)), isLoop, volume);
}

Ptr<Playback> VoicePlayer::PlayCue(const string& cueSheetName, const string& cueName) {
    return Manager::PlaySound(Source(), cueSheetName, cueName, {.EnableDuplicate = true});
}

Action<> VoicePlayer::Stop(float fadeTime, Action<> onEnded) {
    return Manager::StopSound(Source(), fadeTime, onEnded);
}

void VoicePlayer::PlayTitleCall(u32 charaId) {
    Play(fmt::format("TITLE_CALL_{:03}", charaId), false, 1, true);
}

void VoicePlayer::PlayCharaIntroduce(u32 charaId) {
    Play(fmt::format("CHARA_INTRODUCE_{:03}", charaId), false, 1, true);
}

void VoicePlayer::StopCharaIntroduce() {
    Stop();
    CueSheetTypeExt::RemoveCueSheet(CueSheetType::VOICE_SELF_INTRODUCE);
}

SoundController VoiceTypeExt::Play(VoiceType type, u32 charaId) {
    const Ptr<VoiceMst> row = VoiceTable::FindAtVoiceType(string(EnumName(type)));
    if (!row) return {};
    const string cueSheetName = Replace(row->CueSheetName, "{0}", fmt::format("{:03}", charaId));
    return VoicePlayer::PlayCue(cueSheetName, row->CueName) ? Source() : nullptr;
}

SoundController LocalVoiceTypeExt::Play(LocalVoiceType type) {
    return VoicePlayer::Play(EnumName(type), false, 1, true);
}

List<VoiceType> VoiceGroupTypeExt::Lines(VoiceGroupType group) {
    List<VoiceType> lines;
    for (const string_view prefix : LinePrefixes(group))
        for (const VoiceType line : EnumValues<VoiceType>())
            if (!prefix.empty() && EnumName(line).starts_with(prefix)) lines.push_back(line);
    return lines;
}

SoundController VoiceGroupTypeExt::PlayAtRandom(VoiceGroupType group, u32 charaId) {
    return VoiceTypeExt::Play(ElementAtRandom(Lines(group)), charaId);
}

SoundController VoiceGroupTypeExt::PlayAtIndex(VoiceGroupType group, u32 charaId, int index) {
    const List<VoiceType> lines = Lines(group);
    return VoiceTypeExt::Play(lines.HasIndex(index) ? lines[index] : VoiceType::NONE, charaId);
}

void RandomCharaVoicePlayer::Play(u32 charaId) {
    if (m_poolList.empty()) m_poolList = VoiceGroupTypeExt::Lines(m_group);
    m_lastVoiceType =
        ElementAtRandom(FindAll(m_poolList, [this](VoiceType line) { return line != m_lastVoiceType; }));
    std::erase(m_poolList, m_lastVoiceType);
    VoiceTypeExt::Play(m_lastVoiceType, charaId);
}

} // namespace kelm
