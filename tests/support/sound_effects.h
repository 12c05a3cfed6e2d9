#pragma once

#include "base/files.h"
#include "content/sound/middleware_sound_manager.h"
#include "master/sound/sound.h"
#include "support/temp_folder.h"
#include "support/tones.h"

#include <map>

namespace kelm::test {

/// The sound manager, with each sound effect of `seRows` (the CSV of the effects' table) playing a short
/// tone from the bank `bankName`; and a note of every start of an effect or a jingle.
class SoundEffects {
public:
    SoundEffects(const string& bankName, const List<string>& cueNames, const string& seRows) {
        WriteFileAtomically(m_folder / bankName, ToneBank(cueNames, "GAME_SE", {0.1f}));
        CueSheets::Add(bankName, New<SoundBank>(m_folder / bankName, ""));
        SceneObject::Create("SoundSystemScene")->AddComponent<MiddlewareSoundManager>();
        MiddlewareSoundManager::InitMiddleware([] {});
        SeTable::LoadFromCsv(seRows);
    }
    SoundEffects(const SoundEffects&) = delete;
    ~SoundEffects() { MiddlewareSoundManager::Clear(); }

    using Heard = List<std::pair<string, float>>;

    /// Notes, at `seconds`, each cue that an effect's or a jingle's source has started since the last call.
    /// Call it once a frame: a source that starts two cues in a frame is noted twice with the later name.
    void Listen(float seconds) {
        for (const SoundFileType kind : {SoundFileType::SE, SoundFileType::JINGLE}) {
            for (const Ref<SoundSource>& source : MiddlewareSoundManager::Sources(kind)) {
                const u32 before = std::exchange(m_playCounts[&*source], source->PlayCount());
                for (u32 play = before; play < source->PlayCount(); ++play)
                    m_heard.emplace_back(source->CueName, seconds);
            }
        }
    }
    /// Each cue heard to start, with its time, in order.
    const Heard& Cues() const { return m_heard; }
    void Forget() { m_heard.clear(); }
    /// When `cueName` was heard to start, in order.
    List<float> StartsOf(string_view cueName) const {
        List<float> starts;
        for (const auto& [name, seconds] : m_heard)
            if (name == cueName) starts.push_back(seconds);
        return starts;
    }

private:
    const TempFolder m_folder;
    std::map<const SoundSource*, u32> m_playCounts;
    Heard m_heard;
};

} // namespace kelm::test
