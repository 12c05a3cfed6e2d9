#pragma once

#include <optional>

#include "core/date_time.h"
#include "userdata/items/reward_data.h"

namespace kelm {

KELM_ENUM(PresentSortType, NEW, NAME);
KELM_ENUM(PRESENT_FILTER_FLAG, ITEM, CARD, FREE, BILLING, FRIEND_POINT, BATTLE_MEDAL, COSTUME, OTHER);
using PresentSortData =
    SortData<PRESENT_FILTER_FLAG, PresentSortType, PresentSortType::NEW, Ascending, ShowsFilter>;

/// A reward waiting in the present box, or an entry of its history. It keeps the record that it was made
/// over, shared with whoever handed it in.
class PresentData : public SharedWrapper<PresentDataP> {
public:
    explicit PresentData(Ptr<PresentDataP> data);
    /// Over a record of its own.
    explicit PresentData(const PresentDataP& data) : PresentData(New<PresentDataP>(data)) {}

    u64 UniqId() const { return m_data->present_uniqid; }
    u64 PresentUniqId() const { return m_data->present_uniqid; }
    /// The unique id with every bit inverted: ascending order puts the highest unique id first.
    u64 SortId() const { return m_sortId; }
    const Ptr<kelm::RewardData>& RewardData() const { return m_rewardData; }
    const string& HuriganaName() const { return m_rewardData->HuriganaName(); }
    /// The name with the amount. Like the three below, made on its first read and kept.
    const string& NameText() const;
    /// On one line.
    const string& MessageBody() const;
    const DateTime& Created() const;
    const string& CreatedTimeText() const;

    bool IsReceive() const { return m_data->receive_flag == 1; }
    bool IsNotReceive() const { return !IsReceive(); }
    u32 ReceivedTimeUt() const { return m_receivedTimeUt; }
    const DateTime& ReceivedTime() const { return m_receivedTime; }
    const string& ReceiveTimeText() const { return m_receiveTimeText; }
    void Receive(u32 unixTime);
    bool IsRemoved() const { return m_isRemoved; }
    bool IsNotRemoved() const { return !m_isRemoved; }
    void Remove() { m_isRemoved = true; }

    bool IsFilter(const List<PRESENT_FILTER_FLAG>& filterList) const;

private:
    void SetReceivedTime(u32 unixTime);

    Ptr<kelm::RewardData> m_rewardData;
    u64 m_sortId;
    u32 m_receivedTimeUt = 0;
    DateTime m_receivedTime;
    string m_receiveTimeText;
    bool m_isRemoved = false;
    mutable std::optional<string> m_messageBody;
    mutable std::optional<string> m_nameText;
    mutable std::optional<DateTime> m_created;
    mutable std::optional<string> m_createdTimeText;
};

PtrList<PresentData> OrderByAtType(PtrList<PresentData> presents, PresentSortType type);
PtrList<PresentData> SortAtData(const PtrList<PresentData>& presents, const PresentSortData& data);
/// What "receive all" takes: the first `limit` presents of the shown order that are not received yet.
PtrList<PresentData> AllReceiveList(const PtrList<PresentData>& shown, size_t limit);

struct PresentReceiveData {
    List<u64> m_receivePresentUniqIdList;
    /// Some of the chosen presents stayed in the box.
    bool m_isUnableReceive = false;
    PtrList<CostumeData> m_alreadyGetCostumeList;
};

} // namespace kelm
