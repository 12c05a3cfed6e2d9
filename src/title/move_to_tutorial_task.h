#pragma once

#include "base/object.h"
#include "core/enums/tutorial_flag.h"
#include "core/task.h"

namespace kelm::title {

/// Leads a player who has not finished the tutorial back to where they left it.
class MoveToTutorialTask : public Object {
public:
    /// The first part that the player has not finished; `NONE` after the last.
    static TUTORIAL_FLAG NextPart();

    /// Opens that part's screen; `onLoaded` runs once it is in, except for the choice of the favourite idol.
    /// The new screen replaces the caller, and the chain ends there. With every part finished but the
    /// tutorial not marked ended, it logs the finished parts and then completes: `onCompleted`.
    void Play(Action<> onLoaded, Action<> onCompleted = {});

private:
    Action<> m_onLoaded;
    /// Built on the first `Play`, and played again by each later one.
    optional<SingleTaskReusable> m_task;
};

} // namespace kelm::title
