#pragma once

#include "core/enums/scene_type.h"
#include "core/settings/saved_settings.h"
#include "core/task.h"
#include "userdata/record.h"

#include <memory>

namespace kelm {

class CardData;

struct TenIdolLiveStartTaskData {
    /// The ten places in order.
    PtrList<CardData> m_cardList;
    u32 m_musicId = 0;
    u32 m_stageId = 0;
    FreeLiveUiType m_uiType = FreeLiveUiType::SHOW;
};

/// Starts a ten-idol live: refuses while a place is empty, asks the player, and loads the live, which
/// tells the server once the song has been played to its end and then returns to the set-up. A run that stops
/// at a dialog ends there, and the next `Play` starts again from the check of the places.
class TenIdolLiveStartTask {
public:
    /// Where the live returns to.
    static constexpr SceneType SetupSceneType = SceneType::TenIdolLiveSetupScene;

    /// Calls back when the live's scene is there, and never after a warning or a cancel.
    void Play(TenIdolLiveStartTaskData data, Action<> onCompleted);

private:
    /// Builds the chain, once.
    void Init();

    /// The record of the current run, shared with the steps.
    std::shared_ptr<TenIdolLiveStartTaskData> m_data = std::make_shared<TenIdolLiveStartTaskData>();
    /// Built on the first `Play`, and kept.
    optional<SingleTaskReusable> m_task;
};

} // namespace kelm
