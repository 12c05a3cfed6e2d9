// The sound effects and jingles that the game started, for journeys that check what a player hears.

#include "driver.h"

#include "content/sound/middleware_sound_manager.h"
#include "core/sequence.h"

namespace kelm::drive {
namespace {

/// The cues that the sources of one kind started since the probe was last read.
struct Heard {
    /// How often each source had started a cue when last looked at.
    List<std::pair<Ref<SoundSource>, u32>> playCounts;
    /// The cues started since the probe was last read, in order.
    List<string> cues;

    void Listen(SoundFileType kind) {
        std::erase_if(playCounts, [](const auto& entry) { return !entry.first; });
        for (const Ref<SoundSource>& source : MiddlewareSoundManager::Sources(kind)) {
            auto found = std::ranges::find(playCounts, source, &std::pair<Ref<SoundSource>, u32>::first);
            if (found == playCounts.end()) found = playCounts.insert(playCounts.end(), {source, 0});
            for (; found->second < source->PlayCount(); ++found->second) cues.push_back(source->CueName);
        }
    }
    /// By cue name in order, and "none" when none started: "decide cancel". Reading forgets them.
    string Read() {
        const List<string> read = std::exchange(cues, {});
        return read.empty() ? "none" : fmt::format("{}", fmt::join(read, " "));
    }
};

Heard effects, jingles;

/// Whether a jingle sounds now: "yes" or "no".
string JinglePlaying() {
    const List<Ref<SoundSource>> sources = MiddlewareSoundManager::Sources(SoundFileType::JINGLE);
    return std::ranges::any_of(sources,
                               [](const auto& source) { return source->Status() == SoundStatus::Playing; })
               ? "yes"
               : "no";
}

const Probe PROBE{"se-heard", [] { return effects.Read(); }};
const Probe JINGLE_PROBE{"jingle-heard", [] { return jingles.Read(); }};
const Probe JINGLE_PLAYING_PROBE{"jingle-playing", JinglePlaying};

} // namespace

void ListenToSoundEffects() {
    effects.Listen(SoundFileType::SE);
    jingles.Listen(SoundFileType::JINGLE);
}

} // namespace kelm::drive
