#pragma once

#include "base/action.h"
#include "base/enum.h"

namespace kelm {

class Playback;

KELM_ENUM(VoiceFileType, COMMON, ADVENTURE, LIVE);

namespace VoiceFileTypeExt {
/// "VOICE_COMMON_007" for the common lines of character 7.
string GetCueSheetName(VoiceFileType type, u32 id);
} // namespace VoiceFileTypeExt

/// One cue sheet of voices, for a scene that speaks many lines from it.
class VoiceHandle : public Object {
public:
    /// Empty for a sheet that is not listed. Loads nothing.
    static Ptr<VoiceHandle> GetHandle(const string& cueSheetName);
    static Ptr<VoiceHandle> GetHandle(VoiceFileType type, u32 id);

    explicit VoiceHandle(string cueSheetName) : m_cueSheetName(std::move(cueSheetName)) {}

    void AddCueSheet();
    void RemoveCueSheet();

    /// `onEnded` runs once: when the line ends or is stopped, or at once if it cannot be played. A later
    /// `Play` drops it, so stop one line before the next.
    void Play(const string& cueName, Action<> onEnded = {});
    void Stop();
    bool IsPlaying() const;

private:
    string m_cueSheetName;
    Ptr<Playback> m_playback;
    Action<> m_onEnded;
};

/// The same for a handle that may be empty: a line without a voice ends at once.
namespace VoiceHandleExt {

inline void PlayIfNotNll(const Ptr<VoiceHandle>& handle, const string& cueName, Action<> onEnded = {}) {
    handle ? handle->Play(cueName, onEnded) : onEnded();
}
inline void StopIfNotNll(const Ptr<VoiceHandle>& handle) {
    if (handle) handle->Stop();
}
inline void AddCueSheetIfNotNull(const Ptr<VoiceHandle>& handle) {
    if (handle) handle->AddCueSheet();
}
inline void RemoveCueSheetIfNotNull(const Ptr<VoiceHandle>& handle) {
    if (handle) handle->RemoveCueSheet();
}

} // namespace VoiceHandleExt
} // namespace kelm
