#pragma once

#include "base/action.h"
#include "core/enums/tutorial_flag.h"
#include "core/task.h"
#include "userdata/record.h"

namespace kelm {

/// For developers: marks the tutorial's steps as finished by a developer command, those that the skip
/// dialog's answer names (every step up to the one picked, all for yes, none for no), or all of them in an
/// automatic run. A later `Play` runs the same chain again.
class TutorialSkipTask {
public:
    /// Calls back at once when the build switches the check off or the tutorial is over.
    void Play(Action<> onCompleted);

private:
    /// The steps to mark finished, chosen anew on each run; shared with the chain's steps.
    Ptr<List<TUTORIAL_FLAG>> m_skipTutorialFlagList = New<List<TUTORIAL_FLAG>>();
    /// Built on first use.
    optional<SingleTaskReusable> m_task;
};

} // namespace kelm
