#pragma once

#include "base/object.h"
#include "core/settings/saved_settings.h"

namespace kelm {

struct FreeLiveTaskData {
    u32 m_musicId = 0;
    u32 m_stageId = 0;
    FreeLiveUiType m_uiType = FreeLiveUiType::SHOW;
    bool m_isHideBackDancer = false;
};

/// Starts a free live with the main deck: asks the player, tells the server and loads the live. Made with the
/// set-up that plays it.
class FreeLiveTask : public Object {
public:
    /// Calls back when the live's scene is there, and never after a cancel.
    void Play(const FreeLiveTaskData& data, Action<> onCompleted);
};

} // namespace kelm
