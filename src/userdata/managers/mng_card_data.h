#pragma once

#include "base/action.h"
#include "userdata/cards/card_growth.h"

/// The owned cards, in the order in which they arrived.
namespace kelm::MngCardData {

const PtrList<CardData>& List();
/// The first card with this unique id; null if the player has none.
Ptr<CardData> Find(u64 cardUniqId);
inline int Count() {
    return List().Count();
}
/// The size of the card box. Rewards can overfill it, which makes the free space negative.
u32 Limit();
inline int FreeSpace() {
    return static_cast<int>(Limit() - Count());
}
inline bool IsLimit() {
    return i64{Count()} > Limit();
}
inline bool IsNotLimit() {
    return !IsLimit();
}

/// On success the material cards leave the list and are marked as removed. A refusal opens an error dialog,
/// changes nothing and never calls back.
void SendMixCard(const Ptr<CardData>& base, const PtrList<CardData>& fabricCards,
                 const PtrList<ItemData>& fabricItems, Action<Ptr<MixResultData>> onCompleted);
void SendTrainingCard(const Ptr<CardData>& base, const PtrList<CardData>& fabricCards,
                      const PtrList<ItemData>& fabricItems, Action<Ptr<TrainingResultData>> onCompleted);
void SendTalentMixCard(const Ptr<CardData>& base, const PtrList<CardData>& fabricCards,
                       const PtrList<ItemData>& fabricItems, Action<Ptr<TalentMixResultData>> onCompleted);
void SendSellCard(const PtrList<CardData>& cards, Action<> onCompleted);
/// Every card that is neither locked nor in use.
void SendSellCardAll(Action<> onCompleted);
/// Those of `SendSellCardAll` whose parameter is `type`.
void SendSellCardAtParamType(PARAM_TYPE type, Action<> onCompleted);
/// Clears the cards' "new" marks.
void SendUpdateCardNew(const PtrList<CardData>& cards, Action<> onCompleted);
void SendUpdateCardLock(const Ptr<CardData>& card, bool isLock, Action<> onCompleted);
/// Every owned card whose lock differs from `isLock`, one request after the other.
void SendUpdateCardLockAll(bool isLock, Action<> onCompleted);

/// The owned card with the same unique id takes the record.
void OnUpdateCardData(const CardDataP& data);
/// New cards are appended; growth of a card that is not held is ignored.
void OnRecvCardInsertR(const kelm::List<CardDataP>& cards);
void OnRecvCardUpdateParamR(const kelm::List<CardParamDataP>& cards);
/// Refreshes the footer's mark of new idols.
void OnChanged();

void Clear();
void RegisterNotify();

} // namespace kelm::MngCardData
