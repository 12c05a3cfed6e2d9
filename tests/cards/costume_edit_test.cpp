#include "cards/costume_edit/costume_choice.h"
#include "support/player_test.h"

namespace kelm::costume_edit {
namespace {

PtrList<CostumeData> Owned(std::initializer_list<u32> ids) {
    PtrList<CostumeData> owned;
    for (const u32 id : ids) owned.push_back(New<CostumeData>(CostumeDataP{.costume_id = id, .chara_id = 1}));
    return owned;
}

List<u32> Ids(const PtrList<CostumeData>& list) {
    List<u32> ids;
    for (const Ptr<CostumeData>& costume : list) ids.push_back(costume ? costume->Id() : 0);
    return ids;
}

class CostumeChoiceTest : public SampleTablesTest {};

TEST_F(CostumeChoiceTest, EachKindListsItsCostumesAndAllButTheBodyCanBeTakenOff) {
    const PtrList<CostumeData> owned = Owned({101, 111, 201, 203, 401});
    CostumeSortData sort;
    EXPECT_EQ(Ids(CostumeListFor(owned, COSTUME_TYPE::BODY, sort)), (List<u32>{101, 111}));
    EXPECT_EQ(Ids(CostumeListFor(owned, COSTUME_TYPE::HEAD, sort)), (List<u32>{0, 201, 203}));
    EXPECT_EQ(Ids(CostumeListFor(owned, COSTUME_TYPE::FACE, sort)), (List<u32>{0}));
    sort.SetIsDesc(true);
    EXPECT_EQ(Ids(CostumeListFor(owned, COSTUME_TYPE::HEAD, sort)), (List<u32>{0, 203, 201}));
}

TEST_F(CostumeChoiceTest, HerOwnCostumeIsTheWholeOfHerCardsRow) {
    const Ptr<InitialMst> initial = InitialTable::List().front();
    CardData card(CreateCardDataP(initial->CardId));
    card.SetCostume(COSTUME_TYPE::BODY, 111);
    card.SetCostume(COSTUME_TYPE::HEAD, 201);
    card.SetCostume(COSTUME_TYPE::BACK, 401);
    ApplyDefaultCostumes(card, *initial);
    EXPECT_EQ(card.CostumeBodyId(), initial->CostumeBodyid) << "the row's body, owned or not";
    EXPECT_EQ(card.CostumeHeadId(), initial->CostumeHeadid);
    EXPECT_EQ(card.CostumeFaceId(), initial->CostumeFaceid);
    EXPECT_EQ(card.CostumeBackId(), initial->CostumeBackid);
}

} // namespace
} // namespace kelm::costume_edit
