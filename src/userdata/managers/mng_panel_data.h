#pragma once

#include <concepts>

#include "base/action.h"
#include "userdata/cards/card_growth.h"

/// The sphere panels that have been released.
namespace kelm::MngPanelData {

/// A new list each time.
PtrList<PanelData> FindAllAtCardUniqId(u64 cardUniqId);
bool IsReleased(u64 cardUniqId, u32 panelId);

/// The same for anything with a unique id, such as a card.
template <class Card>
requires requires(const Card& card) {
    { card.UniqId() } -> std::convertible_to<u64>;
}
PtrList<PanelData> FindAllAtCardUniqId(const Card& card) {
    return FindAllAtCardUniqId(card.UniqId());
}
template <class Card>
requires requires(const Card& card) {
    { card.UniqId() } -> std::convertible_to<u64>;
}
bool IsReleased(const Card& card, u32 panelId) {
    return IsReleased(card.UniqId(), panelId);
}
inline bool IsNotReleased(u64 cardUniqId, u32 panelId) {
    return !IsReleased(cardUniqId, panelId);
}

/// What the panel grants and costs arrives by pushes. The unique id is the card's, its bits taken as they
/// are.
void SendPanelRelease(i64 cardUniqId, u32 panelId, Action<> onCompleted);
/// Does nothing online, where a push adds the panel; offline it records the panel as released, and only that.
void AddReleasedPanel(u64 cardUniqId, u32 panelId);
/// Without a server: gives the card what the panel grants (a center skill panel gives its changed skill at
/// level 1, the idol learns a master skill at level 1) and takes the stars it costs, not below 0.
void OnReleasePanelForOffline(const Ptr<CardData>& card, const SpherePanelMst& panel);

void Clear();
void RegisterNotify();

} // namespace kelm::MngPanelData
