// The sound effects that the game started, for journeys that check what a player hears.

#include "driver.h"

#include "content/sound/middleware_sound_manager.h"
#include "core/sequence.h"

namespace kelm::drive {
namespace {

/// How often each source of the effects had started a cue when last looked at.
List<std::pair<Ref<SoundSource>, u32>> playCounts;
/// The cues started since the probe was last read, in order.
List<string> heard;

/// The cues that the effects' sources started since the last read, by cue name in order, and "none" when
/// none started: "decide cancel". Reading forgets them.
string HeardEffects() {
    const List<string> cues = std::exchange(heard, {});
    return cues.empty() ? "none" : fmt::format("{}", fmt::join(cues, " "));
}

const Probe PROBE{"se-heard", HeardEffects};

} // namespace

void ListenToSoundEffects() {
    std::erase_if(playCounts, [](const auto& entry) { return !entry.first; });
    for (const Ref<SoundSource>& source : MiddlewareSoundManager::Sources(SoundFileType::SE)) {
        auto found = std::ranges::find(playCounts, source, &std::pair<Ref<SoundSource>, u32>::first);
        if (found == playCounts.end()) found = playCounts.insert(playCounts.end(), {source, 0});
        for (; found->second < source->PlayCount(); ++found->second) heard.push_back(source->CueName);
    }
}

} // namespace kelm::drive
