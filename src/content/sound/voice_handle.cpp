/*
 * Plays lines from one cue sheet and reports the end of each to its caller. Play stores the
 * callback, and then a failed start, Stop, or a routine that checks the playback each frame leads
 * to OnEnded. Whichever comes first takes the callback; the others find none.
 */
#include "content/sound/voice_handle.h"

#include "content/sound/middleware_sound_manager.h"
#include "content/sound/voice_player.h"
#include "core/format.h"
#include "core/scene/frame_wait_utils.h"

namespace kelm {
namespace {

Routine WaitWhile(Func<bool()> isPlaying, Action<> onEnded) {
    while (isPlaying()) co_await Wait::NextFrame();
    onEnded();
}

} // namespace

string VoiceFileTypeExt::GetCueSheetName(VoiceFileType self, u32 id) {
    const auto found = m_formats.find(self);
    return found == m_formats.end() ? string() : FormatWith(found->second, id);
}

Ptr<VoiceHandle> VoiceHandle::GetHandle(const string& cueSheetName) {
    const auto isOfSheet = [&cueSheetName](const MiddlewareVersionData& record) {
        return MiddlewareFilePathInfo::ConvertToWithoutExtension(record.FileName) == cueSheetName;
    };
    return std::ranges::any_of(SoundFiles::GlobalVersionList(), isOfSheet) ? New<VoiceHandle>(cueSheetName)
                                                                           : nullptr;
}

Ptr<VoiceHandle> VoiceHandle::GetHandle(VoiceFileType type, u32 id) {
    return GetHandle(VoiceFileTypeExt::GetCueSheetName(type, id));
}

void VoiceHandle::AddCueSheet(bool isLocal) {
    if (MiddlewareSoundManager::IsValid()) MiddlewareSoundManager::SafeAddCueSheet(m_cueSheetName, isLocal);
}

void VoiceHandle::RemoveCueSheet() {
    if (MiddlewareSoundManager::IsValid()) MiddlewareSoundManager::RemoveCueSheet(m_cueSheetName);
}

void VoiceHandle::Play(const string& cueName, Action<> onEnded) {
    // Weak, since the handle stores this action itself: a strong reference here would make the
    // handle keep itself alive.
    m_onEnded = Weak(this, [this, onEnded = std::move(onEnded)] {
        m_isPlay = false;
        if (onEnded) onEnded();
    });
    const auto onSuccess = Keep(this, [this](Ptr<Playback> playback) {
        m_isPlay = true;
        m_handle = std::move(playback);
        FrameWaitUtils::StartRoutine(CheckCondition(Keep(this, [this] { OnEnded(); })));
    });
    // No source means that onSuccess never ran and no routine is watching, so the end is reported
    // here.
    if (!VoicePlayer::Play(m_cueSheetName, cueName, onSuccess)) OnEnded();
}

Routine VoiceHandle::CheckCondition(Action<> onEnded) {
    return WaitWhile(Keep(this, [this] { return IsPlaying(); }), std::move(onEnded));
}

void VoiceHandle::Stop() {
    if (!m_isPlay) return;
    // Cleared first, so that a callback which calls Stop again returns at once.
    m_isPlay = false;
    if (m_handle) m_handle->Stop();
    OnEnded();
}

bool VoiceHandle::IsPlaying() const {
    return m_isPlay && m_handle && m_handle->GetStatus() != Playback::Status::Removed;
}

void VoiceHandle::OnEnded() {
    // Take empties the member before the call, so the callback may start the next line and store a
    // new action.
    if (m_onEnded) m_onEnded.Take()();
}

} // namespace kelm
