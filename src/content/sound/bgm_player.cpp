#include "content/sound/bgm_player.h"

#include "content/sound/middleware_sound_manager.h"
#include "core/settings/config_manager.h"
#include "master/sound/sound.h"

namespace kelm {
namespace {

using Manager = MiddlewareSoundManager;

string g_currentName;
Ptr<Playback> g_current;

Ref<SoundSource> Source() {
    return Manager::ReadySource(SoundFileType::BGM);
}

/// A piece that was stopped behind the player's back, as by removing its cue sheet, is current no longer.
bool IsCurrent(string_view name) {
    return name == g_currentName && g_current &&
           (g_current->GetStatus() != Playback::Status::Removed || g_current->HasEnded());
}

template <class Row>
Ref<SoundSource> PlayRow(const Ptr<Row>& row, string name, const PlayOptions& options) {
    const Ref<SoundSource> source = Source();
    if (!row || !source) return {};
    if (ConfigManager::IsDisableBgm()) return source;
    const Ptr<Playback> playback = Manager::PlaySound(source, row->CueSheetName, row->CueName, options);
    if (!playback) return {};
    g_currentName = std::move(name);
    g_current = playback;
    return source;
}

Routine CallWhenStopped(Ref<Object> owner, Action<> onCompleted) {
    while (owner && Source() && !BgmPlayer::IsStop()) co_await Wait::NextFrame();
    if (owner) onCompleted();
}

} // namespace

Ref<SoundSource> BgmPlayer::Play(string_view bgmName, bool isLoop, bool isAbsolute, int startTime,
                                 float volume, bool isLocalSound) {
    if (!isAbsolute && IsCurrent(bgmName)) return Source();
    const string name(bgmName);
    const PlayOptions options{
        .StartTime = startTime, .Volume = volume, .EnableDuplicate = true, .IsLoop = isLoop};
    return isLocalSound ? PlayRow(LocalBgmTable::FindAtBgmType(name), "Local" + name, options)
                        : PlayRow(BgmTable::FindAtBgmType(name), name, options);
}

Ref<SoundSource> BgmPlayer::Play(BgmType type, bool isLoop, bool isAbsolute, int startTime, float volume) {
    return Play(EnumName(type), isLoop, isAbsolute, startTime, volume);
}

Action<> BgmPlayer::Stop(float fadeTime, Action<> onEnded) {
    g_current = nullptr;
    return Manager::StopSound(Source(), fadeTime, onEnded);
}

bool BgmPlayer::IsStop() {
    return Source() && Source()->Status() == SoundStatus::Stop;
}

void BgmPlayer::WaitForStop(const Ref<Object>& owner, Action<> onCompleted) {
    Routines::Start(CallWhenStopped(owner, onCompleted));
}

CueInfo BgmPlayer::GetBgmInfo(BgmType type) {
    const Ptr<BgmMst> row = BgmTable::FindAtBgmType(string(EnumName(type)));
    return row ? Manager::GetCueInfo(row->CueSheetName, row->CueName) : CueInfo();
}

SoundController BgmTypeExt::Play(BgmType type, bool isLoop, float volume) {
    return BgmPlayer::Play(type, isLoop, false, 0, volume);
}

SoundController LocalBgmTypeExt::Play(LocalBgmType type, bool isLoop, float volume) {
    return BgmPlayer::Play(EnumName(type), isLoop, false, 0, volume, true);
}

} // namespace kelm
