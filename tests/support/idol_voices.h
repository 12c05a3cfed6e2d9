#pragma once

#include "base/files.h"
#include "content/sound/middleware_sound_manager.h"
#include "content/sound/voice_player.h"
#include "master/sound/sound.h"
#include "support/sound_system.h"
#include "support/temp_folder.h"
#include "support/tones.h"

#include <map>

namespace kelm::test {

/// The sound manager, with idols who have each recorded every appeal line in a bank of their own; and a note
/// of whose voice has started.
class IdolVoices {
public:
    explicit IdolVoices(const List<u32>& charaIds) {
        List<string> lines;
        string rows;
        for (const VoiceGroupType group : {VoiceGroupType::LIVE_N_APPEAL_GP, VoiceGroupType::LIVE_N_APPEAL_AT,
                                           VoiceGroupType::LIVE_N_APPEAL_BF, VoiceGroupType::LIVE_N_APPEAL_DB,
                                           VoiceGroupType::LIVE_SP_APPEAL_GP}) {
            for (const VoiceType line : CharaVoicePlayer::Get(group)) {
                const string name = VoiceTypeExt::ConvertToString(line);
                if (std::ranges::find(lines, name) != lines.end()) continue;
                lines.push_back(name);
                rows += name + ",VOICE_COMMON_{0}," + name + ",\n";
            }
        }
        for (const u32 charaId : charaIds) {
            const string sheet = fmt::format("VOICE_COMMON_{:03}", charaId);
            WriteFileAtomically(m_folder / sheet, ToneBank(lines, "GAME_VOICE", {0.1f}));
            CueSheets::Add(sheet, New<SoundBank>(m_folder / sheet, ""));
            m_idols[sheet] = charaId;
        }
        StartSoundSystem();
        VoiceTable::LoadFromCsv(rows);
    }
    IdolVoices(const IdolVoices&) = delete;
    ~IdolVoices() {
        MiddlewareSoundManager::Clear();
        for (const auto& [sheet, charaId] : m_idols) CueSheets::Remove(sheet);
    }

    /// The idols whose lines have started since the last call, in order; 0 for a voice of no idol here.
    /// Call it once a frame: two lines in a frame are both noted for the later speaker.
    List<u32> Speakers() {
        List<u32> speakers;
        for (const Ref<SoundSource>& source : MiddlewareSoundManager::Sources(SoundFileType::VOICE)) {
            const u32 before = std::exchange(m_playCounts[&*source], source->PlayCount());
            const auto idol = m_idols.find(source->CueSheet);
            for (u32 play = before; play < source->PlayCount(); ++play)
                speakers.push_back(idol == m_idols.end() ? 0 : idol->second);
        }
        return speakers;
    }

private:
    const TempFolder m_folder;
    std::map<string, u32> m_idols;
    std::map<const SoundSource*, u32> m_playCounts;
};

} // namespace kelm::test
