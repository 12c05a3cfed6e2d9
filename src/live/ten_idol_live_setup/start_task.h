#pragma once

#include "core/settings/saved_settings.h"
#include "userdata/record.h"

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
/// tells the server once the song has been played to its end and then returns to the set-up.
namespace TenIdolLiveStartTask {
/// Calls back when the live's scene is there, and never after a warning or a cancel.
void Play(TenIdolLiveStartTaskData data, Action<> onCompleted);
} // namespace TenIdolLiveStartTask

} // namespace kelm
