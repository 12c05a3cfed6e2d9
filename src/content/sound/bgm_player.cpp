/*
 * Plays music on one source, the first of the list given to `Init`, which has to come before any
 * `Play`. The enum overloads turn their value into a row key, the key finds a row in the
 * downloaded or the shipped table, and the row's cue reaches `PlayCore`. That is the one place
 * that starts a sound and records its name in `m_currentName`. `Play` reads the name to leave a
 * running piece alone, and `Stop` resets it.
 */
#include "content/sound/bgm_player.h"

#include "content/sound/middleware_sound_manager.h"
#include "core/scene/frame_wait_utils.h"
#include "core/settings/config_manager.h"
#include "master/sound/sound.h"

namespace kelm {
namespace {

using Manager = MiddlewareSoundManager;

bool m_initialized = false;
optional<List<Ref<SoundSource>>> m_sources;
/// The music last started, "Local" before the key of a shipped one; `IgnoreBgmName` after `Stop`.
string m_currentName(BgmPlayer::IgnoreBgmName);

// Null before `Init` and for an empty list; callers test for both through this one result.
Ref<SoundSource> Source() {
    return m_sources && !m_sources->empty() ? (*m_sources)[0] : nullptr;
}

// A template because the two tables have separate row types with the same cue getters. A missing
// row leaves the current piece and its name untouched.
template <class Row>
Ref<SoundSource> PlayRow(const Ptr<Row>& row, string_view name, bool isLoop, int startTime, float volume,
                         bool isLocalSound) {
    if (!row) return {};
    return BgmPlayer::PlayCore(name, row->CueSheetName(), row->CueName(), startTime, volume, isLoop,
                               isLocalSound);
}

} // namespace

void BgmPlayer::Init(List<Ref<SoundSource>> sources) {
    m_sources = std::move(sources);
    m_initialized = true;
}

Ref<SoundSource> BgmPlayer::Play(string_view bgmName, bool isLoop, bool isAbsolute, int startTime,
                                 float volume, bool isLocalSound) {
    if (!m_initialized) return {};
    // Only names are compared, not whether the source still sounds: a piece that ran to its end
    // needs `isAbsolute` to start again. A shipped "HOME" is recorded as "LocalHOME", so a request
    // for the downloaded "HOME" after it does start.
    if (!isAbsolute && m_currentName == bgmName) return Source();
    return isLocalSound ? PlayLocalBgm(bgmName, isLoop, startTime, volume)
                        : PlayBgm(bgmName, isLoop, startTime, volume);
}

Ref<SoundSource> BgmPlayer::Play(BgmType type, bool isLoop, bool isAbsolute, int startTime, float volume) {
    return Play(BgmTypeExt::ConvertToString(type), isLoop, isAbsolute, startTime, volume);
}

Ref<SoundSource> BgmPlayer::Play(LocalBgmType type, bool isLoop, bool isAbsolute, int startTime,
                                 float volume) {
    return Play(LocalBgmTypeExt::ConvertToString(type), isLoop, isAbsolute, startTime, volume, true);
}

Ref<SoundSource> BgmPlayer::PlayBgm(string_view bgmName, bool isLoop, int startTime, float volume) {
    return PlayRow(BgmTable::FindAtBgmType(string(bgmName)), bgmName, isLoop, startTime, volume, false);
}

Ref<SoundSource> BgmPlayer::PlayLocalBgm(string_view bgmName, bool isLoop, int startTime, float volume) {
    const string name(bgmName);
    // The joined name is a temporary passed on as a view. It lives until the call returns, and
    // `PlayCore` copies it.
    return PlayRow(LocalBgmTable::FindAtBgmType(name), "Local" + name, isLoop, startTime, volume, true);
}

Ref<SoundSource> BgmPlayer::PlayCore(string_view bgmType, const string& cueSheetName, const string& cueName,
                                     int startTime, float volume, bool isLoop, bool isLocalSound) {
    if (!Manager::Initialized()) return {};
    const Ref<SoundSource> source = Source();
    if (!source) return {};
    // The name is not recorded here, so a request made after music is switched on again is not
    // taken for a piece already playing.
    if (ConfigManager::IsDisableBgm()) return source;
    // What played is not stopped first: a caller that changes the music fades the old piece out itself.
    const PlayOptions options{.StartTime = startTime,
                              .Volume = volume,
                              .EnableDuplicate = true,
                              .IsLoop = isLoop,
                              .IsLocalSound = isLocalSound};
    // A failed start keeps the earlier name, since the new piece never played.
    if (!Manager::PlaySound(source, cueSheetName, cueName, options)) return {};
    m_currentName = bgmType;
    return source;
}

Action<> BgmPlayer::Stop(float fadeTime, Action<> onEnded) {
    if (!Manager::Initialized() || !Source()) {
        // The empty action returned here has nothing to cut short, so a caller must test the
        // result before calling it.
        if (onEnded) onEnded();
        return {};
    }
    // Reset before the fade begins, so asking for the same piece during the fade starts it anew.
    m_currentName = IgnoreBgmName;
    return Manager::StopSound(Source(), fadeTime, onEnded);
}

bool BgmPlayer::IsStop() {
    return Source() && Source()->Status() == SoundStatus::Stop;
}

void BgmPlayer::WaitForStop(const Ref<SceneNode>& owner, Action<> onCompleted) {
    // Without a source `IsStop` stays false, and the wait would not end.
    if (!m_sources || m_sources->empty()) return onCompleted();
    static const Func<bool()> isStop = [] { return IsStop(); };
    FrameWaitUtils::CallWaitForCondition(owner, isStop, onCompleted);
}

CueInfo BgmPlayer::GetBgmInfo(BgmType type) {
    const Ptr<BgmMst> row = BgmTable::FindAtBgmType(BgmTypeExt::ConvertToString(type));
    return row ? GetBgmInfo(row->CueSheetName(), row->CueName()) : CueInfo();
}

CueInfo BgmPlayer::GetBgmInfo(LocalBgmType type) {
    const Ptr<LocalBgmMst> row = LocalBgmTable::FindAtBgmType(LocalBgmTypeExt::ConvertToString(type));
    return row ? GetBgmInfo(row->CueSheetName(), row->CueName()) : CueInfo();
}

CueInfo BgmPlayer::GetBgmInfo(const string& cueSheetName, const string& cueName) {
    if (cueSheetName.empty() || cueName.empty()) return {};
    return Manager::GetCueInfo(cueSheetName, cueName);
}

SoundController BgmTypeExt::Play(BgmType type, bool isLoop, float volume) {
    // With `isAbsolute` false, a downloaded piece that was started last keeps its loop setting and
    // volume; the values given here are then ignored.
    return BgmPlayer::Play(type, isLoop, false, 0, volume);
}

SoundController LocalBgmTypeExt::Play(LocalBgmType type, bool isLoop, float volume) {
    return BgmPlayer::Play(type, isLoop, false, 0, volume);
}

} // namespace kelm
