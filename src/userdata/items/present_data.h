#pragma once

#include "core/date_time.h"
#include "userdata/items/reward_data.h"

namespace kelm {

KELM_ENUM(PresentSortType, NEW, NAME);
KELM_ENUM(PRESENT_FILTER_FLAG, ITEM, CARD, FREE, BILLING, FRIEND_POINT, BATTLE_MEDAL, COSTUME, OTHER);
using PresentSortData =
    SortData<PRESENT_FILTER_FLAG, PresentSortType, PresentSortType::NEW, Ascending, ShowsFilter>;

/// A reward waiting in the present box, or an entry of its history.
class PresentData : public Wrapper<PresentDataP> {
public:
    explicit PresentData(const PresentDataP& data);

    u64 UniqId() const { return m_data.present_uniqid; }
    u64 PresentUniqId() const { return m_data.present_uniqid; }
    /// Ascending order puts the highest unique id first.
    u64 SortId() const { return ~m_data.present_uniqid; }
    const Ptr<kelm::RewardData>& RewardData() const { return m_rewardData; }
    string HuriganaName() const { return m_rewardData->HuriganaName(); }
    /// The name with the amount.
    string NameText() const;
    /// On one line.
    string MessageBody() const;
    DateTime Created() const { return DateManager::DateTimeFromUnixTime(m_data.created); }
    string CreatedTimeText() const;

    bool IsReceive() const { return m_data.receive_flag == 1; }
    bool IsNotReceive() const { return !IsReceive(); }
    u32 ReceivedTimeUt() const { return m_data.receive_time; }
    DateTime ReceivedTime() const { return DateManager::DateTimeFromUnixTime(m_data.receive_time); }
    string ReceiveTimeText() const;
    void Receive(u32 unixTime);
    bool IsRemoved() const { return m_isRemoved; }
    bool IsNotRemoved() const { return !m_isRemoved; }
    void Remove() { m_isRemoved = true; }

    bool IsFilter(const List<PRESENT_FILTER_FLAG>& filterList) const;

private:
    Ptr<kelm::RewardData> m_rewardData;
    bool m_isRemoved = false;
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
