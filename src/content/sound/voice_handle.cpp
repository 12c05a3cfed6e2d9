#include "content/sound/voice_handle.h"

#include "content/sound/middleware_sound_manager.h"
#include "content/sound/voice_player.h"

namespace kelm {
namespace {

Routine CallWhenRemoved(Ptr<Playback> playback, Action<> onRemoved) {
    while (playback->GetStatus() != Playback::Status::Removed) co_await Wait::NextFrame();
    onRemoved();
}

} // namespace

string VoiceFileTypeExt::GetCueSheetName(VoiceFileType type, u32 id) {
    switch (type) {
    case VoiceFileType::COMMON: return fmt::format("VOICE_COMMON_{:03}", id);
    case VoiceFileType::ADVENTURE: return fmt::format("VOICE_ADV_{:09}", id);
    case VoiceFileType::LIVE: return fmt::format("VOICE_LIVE_{:03}", id);
    }
    return {};
}

Ptr<VoiceHandle> VoiceHandle::GetHandle(const string& cueSheetName) {
    return SoundFiles::FilesOf(cueSheetName).empty() ? nullptr : New<VoiceHandle>(cueSheetName);
}

Ptr<VoiceHandle> VoiceHandle::GetHandle(VoiceFileType type, u32 id) {
    return GetHandle(VoiceFileTypeExt::GetCueSheetName(type, id));
}

void VoiceHandle::AddCueSheet() {
    MiddlewareSoundManager::SafeAddCueSheet(m_cueSheetName);
}

void VoiceHandle::RemoveCueSheet() {
    MiddlewareSoundManager::RemoveCueSheet(m_cueSheetName);
}

void VoiceHandle::Play(const string& cueName, Action<> onEnded) {
    m_onEnded = std::move(onEnded);
    const Ptr<Playback> playback = m_playback = VoicePlayer::PlayCue(m_cueSheetName, cueName);
    if (!playback) return m_onEnded.Take()();
    Routines::Start(CallWhenRemoved(playback, Keep(this, [this, playback] {
                                        if (m_playback == playback) Stop();
                                    })));
}

void VoiceHandle::Stop() {
    if (!m_playback) return;
    std::exchange(m_playback, {})->Stop();
    m_onEnded.Take()();
}

bool VoiceHandle::IsPlaying() const {
    return m_playback && m_playback->GetStatus() != Playback::Status::Removed;
}

} // namespace kelm
