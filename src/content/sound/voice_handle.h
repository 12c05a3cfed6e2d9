#pragma once

#include "base/action.h"
#include "base/enum.h"
#include "core/dictionary.h"
#include "platform/scene/routine.h"

namespace kelm {

class Playback;

KELM_ENUM(VoiceFileType, COMMON, ADVENTURE, LIVE);

namespace VoiceFileTypeExt {
/// The name of each kind's cue sheets, with its id to fill in.
inline const Dictionary<VoiceFileType, string> m_formats = {{VoiceFileType::COMMON, "VOICE_COMMON_{0:D3}"},
                                                            {VoiceFileType::ADVENTURE, "VOICE_ADV_{0:D9}"},
                                                            {VoiceFileType::LIVE, "VOICE_LIVE_{0:D3}"}};
/// "VOICE_COMMON_007" for the common lines of character 7; empty for a kind without a format.
string GetCueSheetName(VoiceFileType self, u32 id);
} // namespace VoiceFileTypeExt

/// One cue sheet of voices, for a scene that speaks many lines from it.
class VoiceHandle : public Object {
public:
    /// Empty for a sheet that is not listed. Loads nothing.
    static Ptr<VoiceHandle> GetHandle(const string& cueSheetName);
    static Ptr<VoiceHandle> GetHandle(VoiceFileType type, u32 id);

    explicit VoiceHandle(string cueSheetName) : m_cueSheetName(std::move(cueSheetName)) {}

    /// Nothing without a sound manager. A local sheet's files are not looked for first.
    void AddCueSheet(bool isLocal = false);
    void RemoveCueSheet();

    /// `onEnded` runs once: when the line ends or is stopped, or at once if it cannot be played. A later
    /// `Play` drops it, so stop one line before the next.
    void Play(const string& cueName, Action<> onEnded = {});
    /// Ignored unless a line is playing; else its `onEnded` runs now.
    void Stop();
    bool IsPlaying() const;
    void OnEnded();
    /// Once a frame, from this one: calls `onEnded` once the line is stopped or gone.
    Routine CheckCondition(Action<> onEnded);

private:
    string m_cueSheetName;
    bool m_isPlay = false;
    Ptr<Playback> m_handle;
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
inline void AddCueSheetIfNotNull(const Ptr<VoiceHandle>& handle, bool isLocal = false) {
    if (handle) handle->AddCueSheet(isLocal);
}
inline void RemoveCueSheetIfNotNull(const Ptr<VoiceHandle>& handle) {
    if (handle) handle->RemoveCueSheet();
}

} // namespace VoiceHandleExt
} // namespace kelm
