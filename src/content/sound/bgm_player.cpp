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
Ref<SoundSource> PlayRow(const Ptr<Row>& row, string_view name, bool isLoop, int startTime, float volume,
                         bool isLocalSound) {
    if (!row) return {};
    return BgmPlayer::PlayCore(name, row->CueSheetName, row->CueName, startTime, volume, isLoop,
                               isLocalSound);
}

Routine CallWhenStopped(Ref<Object> owner, Action<> onCompleted) {
    while (owner && Source() && !BgmPlayer::IsStop()) co_await Wait::NextFrame();
    if (owner) onCompleted();
}

} // namespace

Ref<SoundSource> BgmPlayer::Play(string_view bgmName, bool isLoop, bool isAbsolute, int startTime,
                                 float volume, bool isLocalSound) {
    if (!isAbsolute && IsCurrent(bgmName)) return Source();
    return isLocalSound ? PlayLocalBgm(bgmName, isLoop, startTime, volume)
                        : PlayBgm(bgmName, isLoop, startTime, volume);
}

Ref<SoundSource> BgmPlayer::Play(BgmType type, bool isLoop, bool isAbsolute, int startTime, float volume) {
    return Play(EnumName(type), isLoop, isAbsolute, startTime, volume);
}

Ref<SoundSource> BgmPlayer::Play(LocalBgmType type, bool isLoop, bool isAbsolute, int startTime,
                                 float volume) {
    return Play(EnumName(type), isLoop, isAbsolute, startTime, volume, true);
}

Ref<SoundSource> BgmPlayer::PlayBgm(string_view bgmName, bool isLoop, int startTime, float volume) {
    return PlayRow(BgmTable::FindAtBgmType(string(bgmName)), bgmName, isLoop, startTime, volume, false);
}

Ref<SoundSource> BgmPlayer::PlayLocalBgm(string_view bgmName, bool isLoop, int startTime, float volume) {
    const string name(bgmName);
    return PlayRow(LocalBgmTable::FindAtBgmType(name), "Local" + name, isLoop, startTime, volume, true);
}

Ref<SoundSource> BgmPlayer::PlayCore(string_view bgmType, const string& cueSheetName, const string& cueName,
                                     int startTime, float volume, bool isLoop, bool isLocalSound) {
    const Ref<SoundSource> source = Source();
    if (!Manager::Initialized() || !source) return {};
    if (ConfigManager::IsDisableBgm()) return source;
    // What played is not stopped first: a caller that changes the music fades the old piece out itself.
    const PlayOptions options{.StartTime = startTime,
                              .Volume = volume,
                              .EnableDuplicate = true,
                              .IsLoop = isLoop,
                              .IsLocalSound = isLocalSound};
    const auto onSuccess = [bgmType](Ptr<Playback> playback) {
        g_currentName = bgmType;
        g_current = std::move(playback);
    };
    return Manager::PlaySound(source, cueSheetName, cueName, options, onSuccess) ? source : nullptr;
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
    return row ? GetBgmInfo(row->CueSheetName, row->CueName) : CueInfo();
}

CueInfo BgmPlayer::GetBgmInfo(LocalBgmType type) {
    const Ptr<LocalBgmMst> row = LocalBgmTable::FindAtBgmType(string(EnumName(type)));
    return row ? GetBgmInfo(row->CueSheetName, row->CueName) : CueInfo();
}

CueInfo BgmPlayer::GetBgmInfo(const string& cueSheetName, const string& cueName) {
    if (cueSheetName.empty() || cueName.empty()) return {};
    return Manager::GetCueInfo(cueSheetName, cueName);
}

SoundController BgmTypeExt::Play(BgmType type, bool isLoop, float volume) {
    return BgmPlayer::Play(type, isLoop, false, 0, volume);
}

SoundController LocalBgmTypeExt::Play(LocalBgmType type, bool isLoop, float volume) {
    return BgmPlayer::Play(type, isLoop, false, 0, volume);
}

} // namespace kelm
