#pragma once

#include "userdata/player/user_summary_data.h"

namespace kelm {

/// Another player's deck. Its cards are wrapped as lent cards over the deck's own card records, so they read
/// their stored values unchanged.
class BattleDeckData : public SharedWrapper<BattleDeckDataP> {
public:
    explicit BattleDeckData(const BattleDeckDataP& data);
    const PtrList<CardData>& MainCardList() const { return m_mainCardList; }
    /// Empty positions are null.
    const PtrList<CardData>& UnderCardList() const { return m_underCardList; }

private:
    PtrList<CardData> m_mainCardList;
    PtrList<CardData> m_underCardList;
};

KELM_ENUM(FREE_LIVE_BATTLE_USER_FILTER_FLAG, FRIEND, NOT_FRIEND);
KELM_ENUM(FreeLiveBattleUserSortType, FRIEND, TOTAL_PARAM, LEVEL, VOCAL, DANCE, STYLE);
using FreeLiveBattleUserSortData = SortData<FREE_LIVE_BATTLE_USER_FILTER_FLAG, FreeLiveBattleUserSortType,
                                            FreeLiveBattleUserSortType::FRIEND, Descending>;

/// A stored opponent for a free battle.
class FreeLiveBattleUserData : public Wrapper<FreeLiveBattleUserDataP> {
public:
    explicit FreeLiveBattleUserData(const FreeLiveBattleUserDataP& data = {});

    const Ptr<kelm::UserSummaryData>& UserSummaryData() const { return m_summary; }
    const Ptr<kelm::BattleDeckData>& BattleDeckData() const { return m_deck; }
    bool IsFriend() const { return m_data.friend_flag == 1; }
    bool IsNotFriend() const { return !IsFriend(); }
    u32 RewardFriendPoint() const { return m_data.friend_point; }
    bool IsFilter(const List<FREE_LIVE_BATTLE_USER_FILTER_FLAG>& filterList) const;

private:
    Ptr<kelm::UserSummaryData> m_summary;
    Ptr<kelm::BattleDeckData> m_deck;
};

namespace FreeLiveBattleUserDataExt {
/// One opponent for each record, in order, made as the walk reaches it.
template <std::ranges::viewable_range R>
auto ToWithMst(R&& users) {
    return ToWithMstOnDemand<FreeLiveBattleUserData>(std::forward<R>(users));
}
PtrList<FreeLiveBattleUserData> OrderByAtType(PtrList<FreeLiveBattleUserData> users,
                                              FreeLiveBattleUserSortType type);
PtrList<FreeLiveBattleUserData> SortAtData(const PtrList<FreeLiveBattleUserData>& users,
                                           const FreeLiveBattleUserSortData& data);
/// A made-up opponent for offline use: the `index + 1`th player, with the player's own main deck.
FreeLiveBattleUserDataP CreateDummyFreeLiveBattleUserDataP(int index);
} // namespace FreeLiveBattleUserDataExt

/// The master skills that are active on either side of a free battle. A new one has none.
struct FreeLiveBattleStartData {
    const PtrList<MasterSkillData> m_activeMasterSkillList;
    const PtrList<MasterSkillData> m_battleUserActiveMasterSkillLis;
};

} // namespace kelm
