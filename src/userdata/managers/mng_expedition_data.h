#pragma once

#include "base/action.h"
#include "userdata/quests/expedition_data.h"

/// The player's one expedition. It goes from `RUNNING` to `COMPLETE` when the server settles it, and to
/// `NONE` when its rewards have been received.
namespace kelm::MngExpeditionData {

/// Null before the first one.
const Ptr<ExpeditionData>& Data();
inline EXPEDITION_STATUS Status() {
    return Data() ? Data()->Status() : EXPEDITION_STATUS::NONE;
}
inline bool IsNone() {
    return Status() == EXPEDITION_STATUS::NONE;
}
inline bool IsNotNone() {
    return !IsNone();
}
inline bool IsRunnning() {
    return Status() == EXPEDITION_STATUS::RUNNING;
}
inline bool IsCompleted() {
    return Status() == EXPEDITION_STATUS::COMPLETE;
}
inline bool IsNotCompleted() {
    return !IsCompleted();
}
inline bool IsEnd() {
    return Data() && Data()->IsEnd();
}
inline bool IsNotEnd() {
    return !IsEnd();
}
inline bool IsPlayDearEffect() {
    return Data() && Data()->IsPlayDearEffect();
}
inline bool IsNotPlayDearEffect() {
    return !IsPlayDearEffect();
}
inline PtrList<CardData> CardListOrDefault() {
    return Data() ? Data()->CardList() : PtrList<CardData>();
}
/// A card is away until the rewards have been received.
bool IsExpedition(const CardData& card);

/// Asks the server to settle the expedition if its time is up.
void SendExpeditionCheck(Action<> onSuccess);
/// The deck name stays on this side: the server takes the cards alone.
void SendExpeditionRun(u32 expeditionId, const string& deckName, const List<u64>& cardUniqIds,
                       Action<> onSuccess);
/// Finishes `data` at once, for gems; offline it succeeds without asking.
void SendExpeditionImmediateComplete(const Ptr<ExpeditionData>& data, Action<> onSuccess);
/// Answers whether the rewards of `data` would overfill the present box.
void SendExpeditionRewardReceiveCheck(const Ptr<ExpeditionData>& data, Action<bool> onSuccess);
/// Receives the rewards of the expedition held, which callers hand in as `data`.
void SendExpeditionRewardReceive(const Ptr<ExpeditionData>& data, Action<> onSuccess);

/// Holds a new record over `data`, replacing the one held.
void UpdateExpeditionData(Ptr<ExpeditionDataP> data);
void UpdateExpeditionData(const ExpeditionDataP& data);

void Clear();
void RegisterNotify();

} // namespace kelm::MngExpeditionData
