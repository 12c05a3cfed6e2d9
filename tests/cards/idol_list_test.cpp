#include "cards/idol_detail/chara_info_ui.h"
#include "cards/idol_detail/select_task.h"
#include "cards/idol_list/unit_list.h"
#include "core/format.h"
#include "master/cards/card.h"
#include "platform/scene/random.h"
#include "protocol/messages/load.h"
#include "support/player_test.h"

#include <set>

namespace kelm {
namespace {

/// An idol of `unit`, main unless `main` is 0, released unless `release` is 0.
string Chara(u32 id, u32 unit, u32 sortId, u32 main = 1, u32 release = 1) {
    return Format("{0},{4},{1},Idol {0},L,F,h,l,f,N,School,1st,Rank,VOCAL,CENTER,101,101,May 1,A,150,-,-,-,-,"
                  "Average,-,Detail,Voice,{0},{2},{0},{3},1\n",
                  id, unit, sortId, release, main);
}

List<u32> Ids(const PtrList<CharaData>& list) {
    List<u32> ids;
    for (const Ptr<CharaData>& chara : list) ids.push_back(chara->Id());
    return ids;
}

/// Each page's idols, by id.
List<List<u32>> Pages(const List<idol_list::UnitItemData>& units) {
    List<List<u32>> pages;
    for (const idol_list::UnitItemData& unit : units) {
        pages.emplace_back();
        for (const idol_list::CharaItemUIData& chara : unit.m_list)
            pages.back().push_back(chara.m_charaMst->CharaId());
    }
    return pages;
}

class IdolListTest : public SampleTablesTest {
protected:
    IdolListTest() {
        // Unit 2 is left out of the first choice, unit 3 has no type, unit 4 has no idol.
        UnitTable::LoadFromCsv("1,UNIT_A,A,UNIT_A,1,PINK\n2,UNIT_B,B,UNIT_B,0,BLUE\n3,NONE,C,UNIT_C,1,RED\n"
                               "4,UNIT_D,D,UNIT_D,1,BLACK_2\n5,UNIT_E,E,UNIT_E,1,GREEN\n");
        CharaTable::LoadFromCsv(Chara(1, 1, 30) + Chara(2, 1, 10) + Chara(3, 1, 20, 1, 0) + Chara(4, 2, 5) +
                                Chara(5, 3, 1) + Chara(6, 5, 40) + Chara(7, 5, 2, 0));
    }
};

TEST_F(IdolListTest, UnitPagesHoldTheirIdolsAndTheFavouriteChoiceOnlyThoseThatMayBeChosen) {
    EXPECT_EQ(Pages(idol_list::CreateUnitList(false)), (List<List<u32>>{{1, 2, 3}, {4}, {}, {6}}));
    EXPECT_EQ(Pages(idol_list::CreateUnitList(true)), (List<List<u32>>{{1, 2}, {}, {6}}));

    // The favourite's pages through the listed idols by their order; the profile otherwise through every
    // released idol, with the player's own record of those she has met.
    EXPECT_EQ(Ids(idol_list::CreateDetailList(idol_list::CreateUnitList(true), true)), (List<u32>{2, 1, 6}));
    Protocol::recv_load_data_r(RecvLoadDataR{
        .load_data = New<LoadDataP>(LoadDataP{.chara_list = {{.chara_id = 2, .sum_fan_number = 77}}})});
    const PtrList<CharaData> detail = idol_list::CreateDetailList(idol_list::CreateUnitList(false), false);
    EXPECT_EQ(Ids(detail), (List<u32>{1, 2, 4, 5, 6}));
    EXPECT_EQ(detail[1]->SumFanNumber(), 77u);
    EXPECT_FALSE(idol_list::CreateUnitList(false)[0].m_list[0].m_isExist);
    EXPECT_TRUE(idol_list::CreateUnitList(false)[0].m_list[1].m_isExist);
}

TEST_F(IdolListTest, TheProfileStartsAtTheChosenIdolAndGoesRoundBySortId) {
    const PtrList<CharaData> source{New<CharaData>(1u), New<CharaData>(2u), New<CharaData>(4u),
                                    New<CharaData>(6u)};
    EXPECT_EQ(Ids(idol_detail::RotateToChara(source, 1)), (List<u32>{1, 6, 4, 2}));
    EXPECT_EQ(Ids(idol_detail::RotateToChara(source, 99)), (List<u32>{4, 2, 1, 6}));
    for (const auto& [index, count, wrapped] :
         {std::tuple{3, 4, 3}, {4, 4, 0}, {-1, 4, 3}, {-5, 4, 3}, {7, 1, 0}})
        EXPECT_EQ(idol_detail::WrapIndex(index, count), wrapped) << index << " of " << count;
}

TEST_F(IdolListTest, TheFirstCardsAreTheMainDeckInItsOrderThenTheOthersUpToSix) {
    PtrList<CardData> owned;
    for (u64 id = 1; id <= 9; ++id)
        owned.push_back(New<CardData>(CardDataP{.card_uniqid = id, .card_id = 101}));
    List<u64> ids;
    for (const Ptr<CardData>& card : idol_detail::CreateFirstCardList(owned, {7, 3, 9, 1, 5}))
        ids.push_back(card->UniqId());
    EXPECT_EQ(ids, (List<u64>{7, 3, 9, 1, 5, 2}));
    EXPECT_EQ(
        idol_detail::CreateFirstCardList(PtrList<CardData>(owned.begin(), owned.begin() + 2), {2, 1}).size(),
        2u);
}

TEST_F(IdolListTest, FateDrawsEvenlyAmongTheMainIdolsInTableOrder) {
    // 7 is no main idol; 4 and 5, whom the choice does not list, may be drawn.
    const List<u32> pool{1, 2, 3, 4, 5, 6};
    std::set<u32> drawn;
    for (u64 seed = 1; seed <= 100; ++seed) {
        // A generator seeded alike tells which place of the pool the draw takes.
        Random::Seed(seed);
        const u32 id = idol_detail::DrawFavoriteAtRandom()->Id();
        EXPECT_EQ(id, pool[RandomGenerator(seed).Range(0, 6)]) << "seed " << seed;
        drawn.insert(id);
    }
    EXPECT_EQ(drawn, (std::set<u32>{1, 2, 3, 4, 5, 6}));
}

TEST_F(IdolListTest, TheFirstCardPreviewIsTheIdolsDealtRCard) {
    EXPECT_EQ(idol_detail::FirstCardPreview(1)->CardId(), 102u);
    EXPECT_EQ(idol_detail::FirstCardPreview(404), nullptr);
}

} // namespace
} // namespace kelm
