#pragma once

#include "base/action.h"
#include "base/ptr.h"
#include "core/enums/idol_basic_motion_type.h"
#include "core/enums/login_voice_type.h"

namespace kelm {

class VoiceHandle;

namespace login_bonus {

/// The reactions of the idol in the menu background. Her motion loops for as long as she speaks.
class IdolMotionManager {
public:
    explicit IdolMotionManager(u32 charaId);

    /// Her reaction to the occasion, the first row of hers for it; calls back at once if she has none.
    void Play(LOGIN_VOICE_TYPE occasion, bool instant, Action<> onEnded = {});
    /// The motion, which speaks the cue once it loops and ends when the cue does; `onEnded` runs when the
    /// motion has left its ending. Without a background idol nothing plays and nothing is called.
    void Play(const string& cueName, IDOL_BASIC_MOTION_TYPE motionType, bool instant, Action<> onEnded = {});
    /// An empty cue says nothing and leaves her looping.
    void PlayVoice(const string& cueName);
    void Stop();
    /// Also unloads her voice.
    void Clear();

private:
    u32 m_charaId;
    Ptr<VoiceHandle> m_voiceHandol;
};

/// For a screen that may have no idol to react.
namespace IdolMotionManagerExt {
void PlayIfNotNull(optional<IdolMotionManager>& manager, LOGIN_VOICE_TYPE occasion, bool instant,
                   Action<> onEnded = {});
void ClearIfNotNull(optional<IdolMotionManager>& manager);
} // namespace IdolMotionManagerExt

} // namespace login_bonus
} // namespace kelm
