/*
 * Checks how lists are filtered and ordered, and the state objects that hold the chosen flags,
 * sort key and direction. A shared template runs each state through its defaults, while the other
 * tests sort small lists whose ties show how equal entries are placed. The sorts shown here keep
 * equal entries in their incoming order when ascending, and descending turns the complete result
 * round. States may share one filter list through Set, and ResetFilter gives a state a list of its
 * own again.
 */
#include "master/cards/costume.h"
#include "userdata/album/card_album_data.h"
#include "userdata/cards/ability_data.h"
#include "userdata/cards/chara_data.h"
#include "userdata/cards/costume_data.h"
#include "userdata/items/item_data.h"
#include "userdata/items/present_data.h"
#include "userdata/player/title_data.h"
#include "userdata/quests/expedition_data.h"
#include "userdata/quests/quest_data.h"
#include "userdata/rooms/room_data.h"
#include "userdata/shop/shop_data.h"
#include "userdata/social/free_live_battle_data.h"
#include "userdata/social/friend_data.h"
#include "userdata/social/support_user_data.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

/// What the sort and order buttons of a list read from a fresh state, and from a few filters: `hasFlags`
/// where the filter enum has values; `counts` says whether some but not all of them count as a filter. Every
/// value ticked, as the dialog shows an empty list, is never a filter.
template <class Data, bool hasFlags>
void ExpectSortData(const char* name, typename Data::SortKey defaultSort, bool defaultIsDesc, bool counts) {
    using Flag = typename Data::FilterFlag;
    SCOPED_TRACE(name);
    Data data;
    EXPECT_EQ(data.SortType(), defaultSort);
    EXPECT_EQ(data.IsDesc(), defaultIsDesc);
    EXPECT_TRUE(data.FilterList().empty());
    EXPECT_FALSE(data.IsFilter());

    if constexpr (hasFlags) {
        // One ticked value is the smallest partial choice. Whether it counts as a filter differs
        // between the lists, so the caller says what to expect.
        data.SetFilterList({EnumValues<Flag>().front()});
        EXPECT_EQ(data.IsFilter(), counts);
        // With every value ticked nothing is left out, so the answer must be false even for lists
        // where a partial choice counts.
        data.SetFilterList(EnumValues<Flag>());
        EXPECT_FALSE(data.IsFilter());
    }

    // Back to the defaults through the interface; the filters stay.
    data.SetSortType(static_cast<typename Data::SortKey>(1));
    // The direction is turned away from its default first, so that the reset below has something
    // to undo.
    data.SetIsDesc(!defaultIsDesc);
    ISortData& shared = data;
    shared.Reset();
    EXPECT_EQ(data.SortType(), defaultSort);
    EXPECT_EQ(shared.IsDesc(), defaultIsDesc);
    if constexpr (hasFlags) {
        // The list filled with every value above must come through the reset unchanged, as only
        // the key and the direction go back.
        EXPECT_EQ(data.FilterList(), EnumValues<Flag>());
    }
}

TEST(SortDataTest, SomeButNotAllFlagsAreAFilter) {
    using enum ITEM_FILTER_FLAG;
    EXPECT_TRUE(IsFiltering(List<ITEM_FILTER_FLAG>{COMPOSITION, AWAKE, SPHERE}));
    EXPECT_TRUE(IsFiltering(
        List<ITEM_FILTER_FLAG>{NONE, COMPOSITION, AWAKE, SPHERE, LIVE, STAMINA_RECOVERY, PRODUCE}));
    // Every declared value counts, the count `SIZEOF` too: the dialog's "all" ticks each of the nine.
    EXPECT_TRUE(IsFiltering(
        List<ITEM_FILTER_FLAG>{NONE, COMPOSITION, AWAKE, SPHERE, LIVE, STAMINA_RECOVERY, PRODUCE, OTHER}));
    // This is the full set of nine, and the first one that no longer filters. The eight above,
    // without SIZEOF, still do.
    EXPECT_FALSE(IsFiltering(List<ITEM_FILTER_FLAG>{NONE, COMPOSITION, AWAKE, SPHERE, LIVE, STAMINA_RECOVERY,
                                                    PRODUCE, OTHER, SIZEOF}));
    // An empty list means that nothing was chosen, which shows everything just as a full one does.
    EXPECT_FALSE(IsFiltering(List<ITEM_FILTER_FLAG>{}));
}

// Expeditions keep the rows of a chosen parameter, order by sort id stably and reverse whole when
// descending, so ties come out in reverse table order. A state set from another shares its filter list, and
// a new filter on either leaves the other's alone.
TEST(SortDataTest, ExpeditionsFilterByParameterAndTiesReverseWithTheOrder) {
    // The sixth column is the parameter and the last one the sort id. Rows 2 and 4 tie on sort id
    // 1, rows 1 and 3 on sort id 2.
    ExpeditionTable::LoadFromCsv("1,,,,,1,,,,,,,2\n2,,,,,2,,,,,,,1\n3,,,,,3,,,,,,,2\n4,,,,,1,,,,,,,1\n");
    using enum EXPEDITION_FILTER_FLAG;
    const auto ids = [](const ExpeditionSortData& state) {
        return Select(ExpeditionMstExt::SortAtData(ExpeditionTable::List(), state),
                      &ExpeditionMst::ExpeditionId);
    };
    // The filter drops row 2 and leaves 1, 3 and 4. Ascending they stand as 4, 1, 3, and turning
    // that round gives 3, 1, 4, with the tied rows 1 and 3 swapped as well.
    EXPECT_EQ(ids({{VOCAL, STYLE}, ExpeditionSortType{}, true}), (List<u32>{3, 1, 4}));
    EXPECT_EQ(ids({{}, ExpeditionSortType{}, false}), (List<u32>{2, 4, 1, 3}));

    const ExpeditionSortData chosen({DANCE}, ExpeditionSortType{}, false);
    ExpeditionSortData shown;
    shown.Set(chosen);
    // The addresses are compared, not the contents: after Set both states refer to the very same
    // list.
    EXPECT_EQ(&shown.FilterList(), &chosen.FilterList());
    EXPECT_FALSE(shown.IsDesc());
    // The reset must put a new list in place and not empty the shared one, or the flag chosen in
    // the other state would be lost too.
    shown.ResetFilter();
    EXPECT_TRUE(shown.FilterList().empty());
    EXPECT_EQ(chosen.FilterList(), List<EXPEDITION_FILTER_FLAG>{DANCE});
}

// Expeditions, battle users, quests and support users start descending, the others ascending.
// Friends, quests and rooms pass false for the flags, which leaves the filter steps out at compile
// time. For battle users and support users a single ticked flag is not a filter.
TEST(SortDataTest, EachListStartsAtItsOwnKeyAndOrderAndCountsSomeButNotAllFiltersAsAFilter) {
    ExpectSortData<AbilitySortData, true>("ability", AbilitySortType::TYPE, false, true);
    ExpectSortData<ExpeditionSortData, true>("expedition", ExpeditionSortType{}, true, true);
    ExpectSortData<FreeLiveBattleUserSortData, true>("battle user", FreeLiveBattleUserSortType::FRIEND, true,
                                                     false);
    ExpectSortData<FriendSortData, false>("friend", FriendSortType::DATE_TIME, false, false);
    ExpectSortData<ItemSortData, true>("item", ItemSortType::TYPE, false, true);
    ExpectSortData<MemorialSortData, true>("memorial", MemorialSortType{}, false, true);
    ExpectSortData<PresentSortData, true>("present", PresentSortType::NEW, false, true);
    ExpectSortData<QuestSortData, false>("quest", QuestSortType{}, true, false);
    ExpectSortData<RoomSortData, false>("room", RoomSortType::DIFFICULT_LEVEL, false, false);
    ExpectSortData<ShopGoodsSortData, true>("shop goods", ShopGoodsSortType::TYPE, false, true);
    ExpectSortData<SupportUserSortData, true>("support user", SupportUserSortType::TOTAL_PARAM, true, false);
    ExpectSortData<TitleSortData, true>("title", TitleSortType{}, false, true);
}

// The common base holds nothing: whatever it is told, it shows everything in the first key's ascending order.
TEST(SortDataTest, TheBaseWithoutOverridesKeepsNothing) {
    using enum EXPEDITION_FILTER_FLAG;
    SortDataBase<EXPEDITION_FILTER_FLAG, SupportUserSortType> base;
    base.SetFilterList({VOCAL});
    base.SetSortType(SupportUserSortType::STYLE);
    base.SetIsDesc(true);
    // The base has nothing to restore, and the call must be harmless for a list that overrides
    // nothing. The checks after it find an empty filter, the key with value 0 and ascending order.
    base.Reset();
    const ISortData& shared = base;
    EXPECT_TRUE(base.FilterList().empty());
    EXPECT_EQ(static_cast<int>(base.SortType()), 0);
    EXPECT_FALSE(base.IsDesc());
    EXPECT_FALSE(shared.IsFilter());
    EXPECT_FALSE(shared.IsDesc());
}

// The dialog writes and reads a list's data through the base; each call reaches the list's own.
TEST(SortDataTest, CallsThroughTheBaseReachTheList) {
    using enum PRESENT_FILTER_FLAG;
    PresentSortData data;
    // All writes go through the reference to the base while some reads go through the object
    // itself. A setter that did not reach the derived class would leave the object at its
    // defaults.
    SortDataBase<PRESENT_FILTER_FLAG, PresentSortType>& base = data;
    base.SetFilterList({CARD, COSTUME});
    base.SetSortType(PresentSortType::NAME);
    base.SetIsDesc(true);
    EXPECT_EQ(data.FilterList(), (List<PRESENT_FILTER_FLAG>{CARD, COSTUME}));
    EXPECT_EQ(base.SortType(), PresentSortType::NAME);
    EXPECT_TRUE(base.IsDesc());
    EXPECT_TRUE(base.IsFilter());
    base.Reset();
    EXPECT_EQ(data.SortType(), PresentSortType::NEW);
    EXPECT_FALSE(data.IsDesc());
    // The reset took back the key and the direction, but the two ticked kinds are still there.
    EXPECT_EQ(base.FilterList(), (List<PRESENT_FILTER_FLAG>{CARD, COSTUME}));
}

TEST(SortDataTest, TheItemFilterIsOffOnlyWithEveryKindOfItsEnumTicked) {
    using enum ITEM_FILTER_FLAG;
    // The third case ticks every kind that names items and still filters, since NONE and SIZEOF
    // belong to the enum as well. Only the last case, with all nine values, turns the filter off.
    const struct {
        List<ITEM_FILTER_FLAG> ticked;
        bool isFilter;
    } cases[] = {
        {{}, false},
        {{STAMINA_RECOVERY}, true},
        {{COMPOSITION, AWAKE, SPHERE, LIVE, STAMINA_RECOVERY, PRODUCE, OTHER}, true},
        {{NONE, COMPOSITION, AWAKE, SPHERE, LIVE, STAMINA_RECOVERY, PRODUCE, OTHER}, true},
        {{NONE, COMPOSITION, AWAKE, SPHERE, LIVE, STAMINA_RECOVERY, PRODUCE, OTHER, SIZEOF}, false},
    };
    for (const auto& c : cases) {
        ItemSortData data;
        data.SetFilterList(c.ticked);
        EXPECT_EQ(data.IsFilter(), c.isFilter) << c.ticked.size();
    }
}

TEST(SortDataTest, ShopGoodsGoByKindOrNameAndAnUnknownKeyKeepsTheLineUp) {
    const auto goods = [](const char* name, REWARD_TYPE type) {
        return New<ShopGoodsData>(
            ShopGoodsDataP{.hurigana_name = name, .reward_data = RewardDataP{.reward_type = type}});
    };
    const PtrList<ShopGoodsData> lineUp = {goods("b10", REWARD_TYPE::CURRENCY),
                                           goods("b9", REWARD_TYPE::CARD), goods("a", REWARD_TYPE::CURRENCY)};
    // Takes the key as a number so that a value outside the enum's known keys can be passed too.
    const auto names = [&](int type) {
        return Select(OrderByAtType(lineUp, static_cast<ShopGoodsSortType>(type)),
                      [](const Ptr<ShopGoodsData>& each) { return each->HuriganaName(); });
    };
    // Key 0 sorts by kind, which puts the card first. The two currencies tie and stay as they
    // came, "b10" before "a".
    EXPECT_EQ(names(0), (List<string>{"b9", "b10", "a"}));
    // Key 1 sorts by name and compares digits as numbers, so 9 comes before 10. A plain comparison
    // of characters would put "b10" ahead of "b9".
    EXPECT_EQ(names(1), (List<string>{"a", "b9", "b10"}));
    // No order belongs to key 2, so the line-up comes back as it was given.
    EXPECT_EQ(names(2), (List<string>{"b10", "b9", "a"}));
}

TEST(SortDataTest, ShopCostumesSortStablyThenReverseAndPassBothFilterGroups) {
    // Costumes 1 and 2 have the same level and costume 3 a higher one. The parts and parameters
    // are mixed so that neither filter group alone singles out one costume.
    CostumeTable::LoadFromCsv("1,Gown,,,VOCAL,BODY,R,250,0,0,[],0,200\n"
                              "2,Mask,,,VOCAL,FACE,R,120,0,0,[],0,200\n"
                              "3,Visor,,,DANCE,FACE,R,0,120,0,[],0,300\n");
    const auto offer = [](u32 goods, u32 costume) {
        return New<ShopCostumeData>(
            ShopCostumeDataP{.goods_id = goods, .chara_id = 1, .costume_id = costume});
    };
    const PtrList<ShopCostumeData> lineUp = {offer(10, 1), offer(11, 3), offer(12, 2)};
    const auto goods = [&](const ShopCostumeSortData& sort) {
        return Select(SortAtData(lineUp, sort),
                      [](const Ptr<ShopCostumeData>& each) { return each->GoodsId(); });
    };
    ShopCostumeSortData sort;
    sort.SetSortType(ShopCostumeSortType::LEVEL);
    EXPECT_EQ(goods(sort), (List<u32>{10, 12, 11})) << "two of one level keep the line-up's order";
    sort.SetIsDesc(true);
    // Goods 10 and 12 tie, and here 12 comes first. A sort that stayed stable while descending
    // would give 11, 10, 12 instead.
    EXPECT_EQ(goods(sort), (List<u32>{11, 12, 10})) << "descending reverses the whole order";
    sort.SetIsDesc(false);
    // The two groups are combined, not added up: FACE lets goods 11 and 12 through, VOCAL lets 10
    // and 12 through, and only 12 passes both.
    sort.PartFilterList = {SHOP_COSTUME_PART_FILTER_FLAG::FACE};
    sort.ParamFilterList = {SHOP_COSTUME_PARAM_FILTER_FLAG::VOCAL};
    EXPECT_EQ(goods(sort), (List<u32>{12})) << "a face piece that raises vocal";
}

// A state that took another's through `Set` shares its filter lists: a flag ticked in either shows in both,
// until one of them is given a list of its own.
TEST(SortDataTest, SetSharesTheFilterListsUntilOneIsReset) {
    ItemSortData item;
    ItemSortData copy;
    copy.Set(item);
    // The flag is added after Set, so it can reach the copy only through a shared list. A copy
    // taken at the time of Set would still be empty.
    item.FilterList().push_back(ITEM_FILTER_FLAG::LIVE);
    EXPECT_EQ(copy.FilterList(), (List<ITEM_FILTER_FLAG>{ITEM_FILTER_FLAG::LIVE}));
    EXPECT_TRUE(copy.IsFilter());
    // From here on the two lists are separate: the next flag brings the original to two entries
    // while the copy stays empty.
    copy.ResetFilter();
    item.FilterList().push_back(ITEM_FILTER_FLAG::OTHER);
    EXPECT_TRUE(copy.FilterList().empty());
    EXPECT_EQ(item.FilterList().size(), 2u);

    const auto shared = New<List<SHOP_GOODS_FILTER_FLAG>>();
    const ShopGoodsSortData goods(shared, ShopGoodsSortType::NAME, true);
    // The flag is added after the state was built, and the state sees it. Whoever passes a list
    // pointer to this constructor and goes on changing the list changes the filter too.
    shared->push_back(SHOP_GOODS_FILTER_FLAG::CARD);
    EXPECT_EQ(goods.FilterList().size(), 1u) << "the constructor keeps the list itself";

    CostumeSortData costume;
    CostumeSortData costumeCopy;
    costumeCopy.Set(costume);
    // One of the two values in this group is enough to make the copy a filter, although its other
    // group is empty.
    costume.ExpFilterList->push_back(COSTUME_EXP_FILTER_FLAG::MAX);
    EXPECT_TRUE(costumeCopy.IsFilter());

    ShopCostumeSortData shop;
    ShopCostumeSortData shopCopy;
    shopCopy.Set(shop);
    shop.PartFilterList->push_back(SHOP_COSTUME_PART_FILTER_FLAG::HEAD);
    EXPECT_EQ(shopCopy.PartFilterList->size(), 1u);
    // Here it is the original that is reset, not the copy. The copy must go on holding the old
    // list with its one flag.
    shop.ResetFilter();
    EXPECT_EQ(shopCopy.PartFilterList->size(), 1u);

    TopicSortData topic;
    topic.SetIsDesc(true);
    TopicSortData topicCopy;
    topicCopy.Set(topic);
    topic.UnitFilterList->push_back(TOPIC_UNIT_FILTER_FLAG::UNIT_A);
    EXPECT_TRUE(topicCopy.IsFilter()) << "one unit ticked and no new flag";
    EXPECT_TRUE(topicCopy.IsDesc());
    // The reset concerns the key and the direction, so the shared unit flag has to be there
    // afterwards.
    topicCopy.Reset();
    EXPECT_EQ(topicCopy.UnitFilterList->size(), 1u) << "the filters stay";
}

TEST(SortDataTest, TwoListStatesCountEveryMemberOfEachEnum) {
    // Nine is also the length of the full item list in the tests above, with NONE and SIZEOF
    // counted in.
    EXPECT_EQ(ItemSortData::NUM_FILTER_FLAG, 9u);
    EXPECT_EQ(AbilitySortData::NUM_FILTER_FLAG, 9u);
    EXPECT_EQ(TitleSortData::NUM_FILTER_FLAG, 2u);
    EXPECT_EQ(ShopGoodsSortData::NUM_FILTER_FLAG, 7u);
    EXPECT_EQ(std::tuple(CostumeSortData::NUM_PARAM_FILTER_FLAG, CostumeSortData::NUM_EXP_FILTER_FLAG),
              std::tuple(3u, 2u));
    EXPECT_EQ(std::tuple(ShopCostumeSortData::NUM_PARAM_FILTER, ShopCostumeSortData::NUM_PART_FILTER),
              std::tuple(3u, 4u));
    EXPECT_EQ(std::tuple(TopicSortData::NUM_UNIT_FILTER_FLAG, TopicSortData::NUM_NEW_FILTER_FLAG),
              std::tuple(5u, 2u));
}

// Producers of equal level keep the order they came in, and the descending order turns the whole list round,
// ties too.
TEST(SortDataTest, FriendsSortStablyByLevelAndTheDescendingOrderReversesTheWholeList) {
    PtrList<FriendData> friends;
    // Each pair is a user id and a level. Users 1 and 3 share level 3, and user 3 arrives later.
    for (const auto& [id, level] : {std::pair{1, 3}, {2, 1}, {3, 3}, {4, 2}}) {
        FriendDataP data;
        data.user_summary_data.player_summary_data.user_id = id;
        data.user_summary_data.player_summary_data.level = level;
        friends.push_back(New<FriendData>(data));
    }
    const auto ids = [&](bool isDesc) {
        List<u64> order;
        for (const Ptr<FriendData>& each :
             FriendDataExt::SortAtData(friends, FriendSortData({}, FriendSortType::PRODUCER_LEVEL, isDesc)))
            order.push_back(each->UserId());
        return order;
    };
    // Levels 1, 2, 3, 3 give the users 2, 4, 1, 3. Read backwards that is 3, 1, 4, 2, so the tied
    // users 1 and 3 change places as well.
    EXPECT_EQ(ids(false), (List<u64>{2, 4, 1, 3}));
    EXPECT_EQ(ids(true), (List<u64>{3, 1, 4, 2}));
}

// The newest friend comes first by default; each is made once from its record, so a later write to the
// record leaves its dates alone; and a status nobody has lists nobody.
TEST(SortDataTest, FriendsListTheNewestFirstAndKeepTheirDatesFromArrival) {
    List<FriendDataP> records;
    for (const auto& [id, regist] : {std::pair{1u, 100u}, {2u, 200u}}) {
        FriendDataP data;
        data.user_summary_data.player_summary_data.user_id = id;
        data.status = FRIEND_STATUS::FRIEND;
        data.regist_time = regist;
        records.push_back(data);
    }
    PtrList<FriendData> friends;
    FriendDataExt::AddRange(friends, records);
    const auto ids = [&](bool isDesc) {
        return Select(
            FriendDataExt::SortAtData(friends, FriendSortData({}, FriendSortType::DATE_TIME, isDesc)),
            [](const Ptr<FriendData>& each) { return each->UserId(); });
    };
    // For this key ascending means newest first: user 2, registered at 200, stands before user 1,
    // registered at 100. The descending order begins with the oldest.
    EXPECT_EQ(ids(false), (List<u64>{2, 1}));
    EXPECT_EQ(ids(true), (List<u64>{1, 2}));
    // Both users have the status FRIEND, so asking for PENDING must give an empty list.
    EXPECT_TRUE(FriendDataExt::FindAllAtStatus(friends, FRIEND_STATUS::PENDING).empty());

    const DateTime registered = friends[0]->RegistTime();
    // The record is changed behind the friend's back. The date must still be the one made from 100
    // and not from 999.
    friends[0]->Data().regist_time = 999;
    EXPECT_EQ(friends[0]->RegistTime(), registered);
    EXPECT_EQ(registered, DateManager::DateTimeFromUnixTime(100));
}

// Opponents go by friendship by default, friends first; ties turn round in the descending order, and the
// filter keeps friends, the others, or both.
TEST(SortDataTest, OpponentsGoFriendsFirstAndTheFilterKeepsOneSideOrBoth) {
    using enum FREE_LIVE_BATTLE_USER_FILTER_FLAG;
    PtrList<FreeLiveBattleUserData> users;
    // The user ids are letters so that an order can be read as a short word. Y and W have flag 1,
    // the value that marks a friend, while X with 0 and Z with 2 both count as others.
    for (const auto& [id, flag] : {std::pair{'X', 0}, {'Y', 1}, {'Z', 2}, {'W', 1}}) {
        FreeLiveBattleUserDataP data;
        data.user_summary_data->player_summary_data.user_id = u64(id);
        data.friend_flag = u8(flag);
        users.push_back(New<FreeLiveBattleUserData>(data));
    }
    const auto ids = [&](const FreeLiveBattleUserSortData& sort) {
        return Select(
            FreeLiveBattleUserDataExt::SortAtData(users, sort),
            [](const Ptr<FreeLiveBattleUserData>& each) { return char(each->UserSummaryData()->UserId()); });
    };
    using Type = FreeLiveBattleUserSortType;
    // Ascending by friendship puts the others first, X Z Y W, and turning that round gives "WYZX"
    // with friends in front. The total parameters are all equal, so that key keeps the incoming
    // order "XYZW" or reverses it. Ticking both sides lets everyone through, as an empty filter
    // does.
    const std::tuple<List<FREE_LIVE_BATTLE_USER_FILTER_FLAG>, Type, bool, string> cases[] = {
        {{}, Type::FRIEND, true, "WYZX"},      {{}, Type::TOTAL_PARAM, false, "XYZW"},
        {{}, Type::TOTAL_PARAM, true, "WZYX"}, {{NOT_FRIEND}, Type::FRIEND, false, "XZ"},
        {{FRIEND}, Type::FRIEND, false, "YW"}, {{FRIEND, NOT_FRIEND}, Type::FRIEND, false, "XZYW"},
    };
    for (const auto& [filter, type, isDesc, expected] : cases) {
        const List<char> order = ids(FreeLiveBattleUserSortData(filter, type, isDesc));
        EXPECT_EQ(string(order.begin(), order.end()), expected) << int(type) << isDesc;
    }
    // A state built without arguments must order the users like one that names the defaults: no
    // filter, by friendship, descending.
    EXPECT_EQ(ids(FreeLiveBattleUserSortData()), ids(FreeLiveBattleUserSortData({}, Type::FRIEND, true)));

    // X and Z are both no friends, so a filter for friends leaves nobody and the sort must cope
    // with an empty list.
    PtrList<FreeLiveBattleUserData> strangers{users[0], users[2]};
    EXPECT_TRUE(FreeLiveBattleUserDataExt::SortAtData(
                    strangers, FreeLiveBattleUserSortData({FRIEND}, Type::FRIEND, false))
                    .empty());
}

} // namespace
} // namespace kelm
