#pragma once

#include "base/action.h"
#include "userdata/cards/card_growth.h"

/// The sphere panels that have been released.
namespace kelm::MngPanelData {

PtrList<PanelData> FindAllAtCardUniqId(u64 cardUniqId);
bool IsReleased(u64 cardUniqId, u32 panelId);
inline bool IsNotReleased(u64 cardUniqId, u32 panelId) {
    return !IsReleased(cardUniqId, panelId);
}

/// What the panel grants and costs arrives by pushes.
void SendPanelRelease(u64 cardUniqId, u32 panelId, Action<> onCompleted);
/// Does nothing online, where a push adds the panel.
void AddReleasedPanel(u64 cardUniqId, u32 panelId);

void Clear();
void RegisterNotify();

} // namespace kelm::MngPanelData
