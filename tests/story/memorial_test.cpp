#include "core/format.h"
#include "master/cards/card.h"
#include "story/memorial/memorial_list.h"
#include "userdata/managers/mng_card_album_data.h"

#include <gtest/gtest.h>

namespace kelm::memorial {
namespace {

string Row(u32 id, u32 charaId, string_view rarity, u32 tutorialOnly = 0) {
    return Format(
        "{0},{0},C,C,C,c,{1},VOCAL,{2},1,1,{0},{0},0,{3},0,0,0,0,0,100,0,0,100,0,0,0,0,[],10000,{2}\n", id,
        charaId, rarity, tutorialOnly);
}

/// The card and form of each slot, "-" for an empty one.
List<string> Slots(const PtrList<MemorialData>& grid) {
    List<string> slots;
    for (const Ptr<MemorialData>& entry : grid)
        slots.push_back(entry ? Format("{0}{1}", entry->m_cardMst->CardId(), entry->m_isAwaked ? "a" : "")
                              : "-");
    return slots;
}

TEST(MemorialGrid, AnIdolsCardsComeInBothFormsByIdFilteredOrderedAndPaddedToRows) {
    CardTable::LoadFromCsv(Row(12, 1, "R") + Row(10, 1, "N") + Row(20, 2, "SR") + Row(11, 1, "SSR") +
                           Row(13, 1, "SR", 1));
    MemorialSortData sort;
    EXPECT_EQ(Slots(CreateMemorialList(1, sort, 5)),
              (List<string>{"10", "10a", "11", "11a", "12", "12a", "-", "-", "-", "-"}));

    sort.SetIsDesc(true);
    EXPECT_EQ(Slots(CreateMemorialList(1, sort, 4)),
              (List<string>{"12a", "12", "11a", "11", "10a", "10", "-", "-"}));

    // A filter that no card passes leaves one row of empty slots.
    sort.SetIsDesc(false);
    sort.SetFilterList({MEMORIAL_FILTER_FLAG::SR});
    EXPECT_EQ(Slots(CreateMemorialList(1, sort, 3)), (List<string>{"-", "-", "-"}));
    sort.SetFilterList({MEMORIAL_FILTER_FLAG::N, MEMORIAL_FILTER_FLAG::R});
    EXPECT_EQ(Slots(CreateMemorialList(1, sort, 2)), (List<string>{"10", "10a", "12", "12a"}));
}

// The player has had card 10 in both forms and card 12 only plain: 11 shows two empty frames, 12 one, and the
// check dialog pages through 10 and 12 once each, in the grid's order either way round.
TEST(MemorialGrid, OnlyTheCardsThePlayerHasHadShowAndPageEachOnceInGridOrder) {
    CardTable::LoadFromCsv(Row(10, 1, "N") + Row(11, 1, "R") + Row(12, 1, "SR"));
    MngCardAlbumData::Clear();
    MngCardAlbumData::OnRecvAlbumCardInsertR(
        {{.card_id = 10, .awake_flag = 1}, {.card_id = 12, .awake_flag = 0}});
    const auto owned = [](const PtrList<MemorialData>& grid) {
        List<string> slots;
        for (const Ptr<MemorialData>& entry : grid)
            slots.push_back(!entry             ? "-"
                            : entry->m_isExist ? Format("{0}", entry->m_cardMst->CardId())
                                               : "frame");
        return slots;
    };
    const auto paging = [](const PtrList<MemorialData>& grid) {
        List<u32> ids;
        for (const Ptr<CardMst>& card : CreatePagingList(grid)) ids.push_back(card->CardId());
        return ids;
    };
    MemorialSortData sort;
    const PtrList<MemorialData> grid = CreateMemorialList(1, sort, 5);
    EXPECT_EQ(owned(grid), (List<string>{"10", "10", "frame", "frame", "12", "frame", "-", "-", "-", "-"}));
    EXPECT_EQ(paging(grid), (List<u32>{10, 12}));
    sort.SetIsDesc(true);
    EXPECT_EQ(paging(CreateMemorialList(1, sort, 5)), (List<u32>{12, 10}));
    MngCardAlbumData::Clear();
}

} // namespace
} // namespace kelm::memorial
