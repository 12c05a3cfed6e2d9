#pragma once

#include "base/types.h"

namespace kelm {

class CachableBehaviour;

/// Schedules the local notifications and slows the game down while it is in the background. A repeated
/// report of the same state does nothing.
class SuspendResumeChecker {
public:
    /// The restore of the frame rate waits on `owner`.
    void OnApplicationPause(bool paused, CachableBehaviour& owner);

private:
    static constexpr int SUSPEND_FPS = 10;
    /// The first frames after a resume still run at the slow rate.
    static constexpr i64 WAIT_FRAME_COUNT = 2;

    void Suspend();
    void Resume(CachableBehaviour& owner);

    int m_previousFps = SUSPEND_FPS;
    bool m_isSuspended = false;
    bool m_isReservedFps = false;
};

} // namespace kelm
