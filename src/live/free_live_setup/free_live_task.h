#pragma once

#include "base/object.h"
#include "core/settings/saved_settings.h"
#include "core/task.h"

#include <memory>

namespace kelm {

struct FreeLiveTaskData {
    u32 m_musicId = 0;
    u32 m_stageId = 0;
    FreeLiveUiType m_uiType = FreeLiveUiType::SHOW;
    bool m_isHideBackDancer = false;
};

/// Starts a free live with the main deck: asks the player, tells the server and loads the live. Made with the
/// set-up that plays it. A run that stops at the question ends there, and the next `Play` starts again from
/// it.
class FreeLiveTask : public Object {
public:
    /// Calls back when the live's scene is there, and never after a cancel.
    void Play(const FreeLiveTaskData& data, Action<> onCompleted);

private:
    /// Builds the chain, once.
    void Init();

    /// The record of the current run, shared with the steps so that a run never reaches into a task that has
    /// gone.
    std::shared_ptr<FreeLiveTaskData> m_data = std::make_shared<FreeLiveTaskData>();
    /// Built on the first `Play`, and kept.
    optional<SingleTaskReusable> m_task;
};

} // namespace kelm
