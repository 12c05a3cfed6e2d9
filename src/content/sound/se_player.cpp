/*
 * Plays sound effects on a fixed pool of sources that Init hands over. An enum value becomes a
 * key, the key finds a row in the downloaded or the shipped table, and the row's cue sheet and cue
 * go to PlayCore, which takes the first free source. Stopping walks the same pool and returns one
 * action that cuts short the fades it began. Button kinds are mapped to one of the two tables
 * before they join this path.
 */
#include "content/sound/se_player.h"

#include "base/event.h"
#include "content/sound/middleware_sound_manager.h"
#include "core/scene/frame_wait_utils.h"
#include "core/settings/config_manager.h"
#include "core/task.h"
#include "master/sound/sound.h"

namespace kelm {
namespace {

using Manager = MiddlewareSoundManager;

/// The tables spell this one key with a blank at its end.
constexpr string_view GACHA_CHEER_KEY = "GACHA_CHEER ";

bool m_initialized = false;
// Empty until Init, which tells a missing pool apart from a pool without sources.
optional<List<Ref<SoundSource>>> m_sources;

// Serves both tables, since their rows offer the same two names. A key without a row ends here,
// with no source.
template <class Row>
Ref<SoundSource> PlayRow(const Ptr<Row>& row, bool isLoop, float volume, bool isLocalSound) {
    if (!row) return {};
    return SePlayer::PlayCore(row->CueSheetName(), row->CueName(), isLoop, volume, true, isLocalSound);
}

/// The starting value of what `StopAll` and `StopAllIfLoop` give: cutting short nothing.
const Action<>& DoNothing(bool isLoopOnly) {
    // Static, because the caller receives a reference that must outlive the call.
    static const Action<> stopAll = [] {}, stopAllIfLoop = [] {};
    return isLoopOnly ? stopAllIfLoop : stopAll;
}

// Runs one stop step per matching source, and onEnded follows when the steps have ended. The steps
// and the returned action share the cutShorts list, which therefore lives on the heap and outlasts
// this call.
Action<> StopSources(bool isLoopOnly, float fadeTime, Action<> onEnded) {
    if (!m_sources) {
        if (onEnded) onEnded();
        return {};
    }
    // Starts with one action that does nothing, so a count of 1 means that no fade can be cut
    // short. If three loops each give an action, the count is 4.
    const auto cutShorts = New<List<Action<>>>(List<Action<>>{DoNothing(isLoopOnly)});
    MultiTask task;
    for (const Ref<SoundSource>& source : *m_sources)
        if (source && (!isLoopOnly || source->IsLoop))
            task.Add([=](Action<> next) {
                // An empty result means there is nothing to cut short for this source, so it is
                // not listed.
                if (Action<> cutShort = Manager::StopSound(source, fadeTime, next))
                    cutShorts->push_back(cutShort);
            });
    task.Play(onEnded);
    if (cutShorts->Count() == 1) return DoNothing(isLoopOnly);
    return [cutShorts] {
        // Walks a copy, so a change to the shared list while an action runs cannot upset the loop.
        for (const Action<>& cutShort : List<Action<>>(*cutShorts)) cutShort();
    };
}

/// What `PlayDelay` asks before it plays: always yes.
const Func<bool()>& Always() {
    static const Func<bool()> always = [] { return true; };
    return always;
}

} // namespace

void SePlayer::Init(List<Ref<SoundSource>> sources) {
    m_sources = std::move(sources);
    m_initialized = true;
}

Ref<SoundSource> SePlayer::Play(string_view seName, bool isLoop, float volume, bool isLocalSound) {
    if (!m_initialized) return {};
    return isLocalSound ? PlayLocalSe(seName, isLoop, volume) : PlaySe(seName, isLoop, volume);
}

Ref<SoundSource> SePlayer::Play(SeType type, bool isLoop, float volume) {
    return Play(SeTypeExt::ConvertToString(type), isLoop, volume);
}

Ref<SoundSource> SePlayer::Play(LocalSeType type, bool isLoop, float volume) {
    return Play(LocalSeTypeExt::ConvertToString(type), isLoop, volume, true);
}

Ref<SoundSource> SePlayer::PlaySe(string_view seName, bool isLoop, float volume) {
    return PlayRow(SeTable::FindAtSeType(string(seName)), isLoop, volume, false);
}

Ref<SoundSource> SePlayer::PlayLocalSe(string_view seName, bool isLoop, float volume) {
    return PlayRow(LocalSeTable::FindAtSeType(string(seName)), isLoop, volume, true);
}

// Takes the first free source in pool order: if the first is playing, the second has played to its
// end and the third is stopped, the second is used. No later source is tried when PlaySound
// refuses.
Ref<SoundSource> SePlayer::PlayCore(const string& cueSheetName, const string& cueName, bool isLoop,
                                    float volume, bool useLowLatencyPlayback, bool isLocalSound) {
    if (!Manager::Initialized() || !m_sources) return {};
    for (const Ref<SoundSource>& source : *m_sources) {
        if (!IsUnusedSoundSource(source)) continue;
        // With effects switched off the caller still gets the free source, on which nothing has
        // been started, so a controller made from it is valid.
        if (ConfigManager::IsDisableSe()) return source;
        const PlayOptions options{.Volume = volume,
                                  .IsLoop = isLoop,
                                  .UseLowLatencyPlayback = useLowLatencyPlayback,
                                  .IsLocalSound = isLocalSound};
        return Manager::PlaySound(source, cueSheetName, cueName, options) ? source : nullptr;
    }
    return {};
}

// A source in Prep counts as used, so an effect that is still loading is not replaced by the next
// one.
bool SePlayer::IsUnusedSoundSource(const Ref<SoundSource>& source) {
    return source->Status() == SoundStatus::Stop || source->Status() == SoundStatus::PlayEnd;
}

Action<> SePlayer::StopAll(float fadeTime, Action<> onEnded) {
    return StopSources(false, fadeTime, onEnded);
}

Action<> SePlayer::StopAllIfLoop(float fadeTime, Action<> onEnded) {
    return StopSources(true, fadeTime, onEnded);
}

SoundController SeTypeExt::Play(SeType type, bool isLoop, float volume) {
    return SePlayer::Play(ConvertToString(type), isLoop, volume);
}

void SeTypeExt::PlayDelay(SeType type, float seconds, Action<SoundController> onPlay) {
    PlayDelayIf(type, seconds, Always(), onPlay);
}

void SeTypeExt::PlayDelayIf(SeType type, float seconds, Func<bool()> condition,
                            Action<SoundController> onPlay) {
    // The condition is asked after the wait, not at the call, so it sees the state at the moment
    // of playing. The lambda holds copies, as the caller's arguments are gone by then.
    FrameWaitUtils::CallWaitForSeconds(seconds, [type, condition, onPlay] {
        if (condition()) onPlay(SeTypeExt::Play(type));
    });
}

string SeTypeExt::ConvertToString(SeType type) {
    return string(type == SeType::GACHA_CHEER ? GACHA_CHEER_KEY : EnumName(type));
}

SeType SeTypeExt::ConvertToEnum(string_view name) {
    const SeType type = name == GACHA_CHEER_KEY ? SeType::GACHA_CHEER : EnumUtils<SeType>::FromString(name);
    // Converting back accepts only the exact key. "GACHA_CHEER" without the blank gives NONE,
    // because the key of that member ends in one.
    return ConvertToString(type) == name ? type : SeType::NONE;
}

SoundController LocalSeTypeExt::Play(LocalSeType type, bool isLoop, float volume) {
    return SePlayer::Play(type, isLoop, volume);
}

// NONE for a kind without a shipped effect is what sends Play on to ToSeType, so a kind added here
// stops using its downloaded effect.
LocalSeType ButtonSeTypeExtensions::ToLocalSeType(BUTTON_SE_TYPE type) {
    switch (type) {
    case BUTTON_SE_TYPE::DECIDE_1: return LocalSeType::DECISION_01;
    case BUTTON_SE_TYPE::DECIDE_2: return LocalSeType::DECISION_02;
    case BUTTON_SE_TYPE::CANCEL: return LocalSeType::CANCEL_01;
    case BUTTON_SE_TYPE::SWITCHING: return LocalSeType::SWITCHING;
    default: return LocalSeType::NONE;
    }
}

SeType ButtonSeTypeExtensions::ToSeType(BUTTON_SE_TYPE type) {
    switch (type) {
    case BUTTON_SE_TYPE::EQUIP_SET: return SeType::EQUIP_SET;
    case BUTTON_SE_TYPE::USE_ITEM: return SeType::USE_ITEM;
    case BUTTON_SE_TYPE::ITEM_GET: return SeType::ITEM_GET;
    case BUTTON_SE_TYPE::WINDOW_OPEN: return SeType::WINDOW_OPEN;
    case BUTTON_SE_TYPE::DIALOG_APPEAR: return SeType::DIALOG_APPEAR;
    case BUTTON_SE_TYPE::CHOICE: return SeType::CHOICE;
    case BUTTON_SE_TYPE::MESSAGE_FEED: return SeType::MESSAGE_FEED;
    default: return SeType::NONE;
    }
}

// DECIDE_1 maps to DECISION_01 and plays from the shipped table. USE_ITEM has no shipped effect,
// so it plays from the downloaded one.
void ButtonSeTypeExtensions::Play(BUTTON_SE_TYPE type) {
    // A kind of neither table asks for the local effect "NONE", which is silent without such a row.
    if (ToLocalSeType(type) == LocalSeType::NONE && ToSeType(type) != SeType::NONE)
        SeTypeExt::Play(ToSeType(type));
    else
        LocalSeTypeExt::Play(ToLocalSeType(type));
}

} // namespace kelm
