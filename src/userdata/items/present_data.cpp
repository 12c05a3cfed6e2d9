/*
 * Wraps one present record with the reward inside it and keeps the texts made from them. Reading
 * goes through the reward, while receiving writes back to the record that other holders share. The
 * list functions order the presents by a copied list first and then filter them, so the caller's
 * own list keeps its order.
 */
#include "userdata/items/present_data.h"

#include "core/natural_comparer.h"
#include "core/strings.h"
#include "master/texts/system_text.h"

namespace kelm {

// The reward's pointer aims at the `reward_data` inside the present record but shares ownership of
// the whole record, so the reward stays valid even if it outlives this object. The initialisers
// read `m_data` because `data` has already been moved from.
PresentData::PresentData(Ptr<PresentDataP> data)
    : SharedWrapper(std::move(data)),
      m_rewardData(New<kelm::RewardData>(Ptr<RewardDataP>(m_data, &m_data->reward_data), true)),
      m_sortId(~m_data->present_uniqid) {
    SetReceivedTime(m_data->receive_time);
}

const string& PresentData::NameText() const {
    if (!m_nameText)
        m_nameText =
            FormatWith(SYSTEM_TEXT_ID::PRESENT_BOX_NAME, m_rewardData->Name(), m_rewardData->Amount());
    return *m_nameText;
}

const string& PresentData::MessageBody() const {
    if (!m_messageBody) m_messageBody = ReplaceEmpty(m_data->message_body, "<br>");
    return *m_messageBody;
}

const DateTime& PresentData::Created() const {
    if (!m_created) m_created = DateManager::DateTimeFromUnixTime(m_data->created);
    return *m_created;
}

const string& PresentData::CreatedTimeText() const {
    if (!m_createdTimeText) m_createdTimeText = Created().ToString();
    return *m_createdTimeText;
}

// Sets the number, the time and its text together so that the three getters agree. The record's
// own `receive_time` is not written.
void PresentData::SetReceivedTime(u32 unixTime) {
    m_receivedTimeUt = unixTime;
    m_receivedTime = DateManager::DateTimeFromUnixTime(unixTime);
    m_receiveTimeText = m_receivedTime.ToString();
}

void PresentData::Receive(u32 unixTime) {
    m_data->receive_flag = 1;
    SetReceivedTime(unixTime);
}

bool PresentData::IsFilter(const List<PRESENT_FILTER_FLAG>& filterList) const {
    return PassesAny(filterList, [&reward = *m_rewardData](PRESENT_FILTER_FLAG flag) {
        switch (flag) {
        case PRESENT_FILTER_FLAG::ITEM: return reward.IsItem();
        case PRESENT_FILTER_FLAG::CARD: return reward.IsCard();
        case PRESENT_FILTER_FLAG::FREE: return reward.IsFreeCurrency();
        case PRESENT_FILTER_FLAG::BILLING: return reward.IsBillingCurrency();
        case PRESENT_FILTER_FLAG::FRIEND_POINT: return reward.IsFriendCurrency();
        case PRESENT_FILTER_FLAG::BATTLE_MEDAL: return reward.IsBattleMedalCurrency();
        case PRESENT_FILTER_FLAG::COSTUME: return reward.IsCostume();
        // Matches only a reward of type `NONE`. A currency outside the four kinds above matches no
        // flag.
        case PRESENT_FILTER_FLAG::OTHER: return reward.RewardType() == REWARD_TYPE::NONE;
        }
        return false;
    });
}

PtrList<PresentData> AllReceiveList(const PtrList<PresentData>& shown, size_t limit) {
    PtrList<PresentData> chosen = FindAll(shown, &PresentData::IsNotReceive);
    // Received presents are already gone, so they use up none of the limit: with a limit of 2, a
    // received A followed by unreceived B, C and D gives B and C. The test matters because
    // `resize` would pad a shorter list with null pointers.
    if (chosen.size() > limit) chosen.resize(limit);
    return chosen;
}

PtrList<PresentData> OrderByAtType(PtrList<PresentData> presents, PresentSortType type) {
    // A type without an order of its own keeps the order the box came in.
    if (type != PresentSortType::NEW && type != PresentSortType::NAME) return presents;
    // The sorts are stable, so this one breaks the ties of the next.
    SortBy(presents, &PresentData::SortId);
    // Presents with equal readings, or created in the same second, thus stay with the highest
    // unique id first.
    if (type == PresentSortType::NAME)
        NaturalComparer().Sort(presents, &PresentData::HuriganaName);
    else
        SortByDescending(presents, [](const Ptr<PresentData>& present) { return present->Data().created; });
    return presents;
}

PtrList<PresentData> SortAtData(const PtrList<PresentData>& presents, const PresentSortData& data) {
    return FilterAndReverse(OrderByAtType(presents, data.SortType()), data);
}

} // namespace kelm
