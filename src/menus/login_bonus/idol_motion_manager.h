#pragma once

#include "base/action.h"
#include "base/ptr.h"
#include "core/enums/login_voice_type.h"

namespace kelm {

class VoiceHandle;

namespace login_bonus {

/// The reactions of the idol in the menu background. Her motion loops for as long as she speaks.
class IdolMotionManager {
public:
    explicit IdolMotionManager(u32 charaId);

    /// Calls back at once if she has nothing to say on that occasion.
    void Play(LOGIN_VOICE_TYPE occasion, bool instant, Action<> onEnded = {});
    void Stop();
    /// Also unloads her voice.
    void Clear();

private:
    u32 m_charaId;
    Ptr<VoiceHandle> m_voiceHandle;
};

} // namespace login_bonus
} // namespace kelm
