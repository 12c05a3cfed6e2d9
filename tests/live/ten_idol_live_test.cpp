/*
 * Checks how ten cards and ten idol models are matched: the shared outfit, the model index taken
 * from a card's position and unit, and the stage and unit data built from one card list. Indexes 0
 * to 4 belong to the main unit and 5 to 9 to the under unit, each counted from the centre.
 */
#include "base/checkout.h"
#include "live/ten_idol_live/idol_model_index.h"
#include "live/ten_idol_live/ten_idol_stage.h"
#include "live_kit/stage/line_up.h"
#include "master/charas/chara.h"
#include "master/live/live_appeal.h"
#include "master/master_manager.h"
#include "support/live_units.h"
#include "userdata/cards/card_data.h"

#include <gmock/gmock.h>

namespace kelm::ten_idol_live {
namespace {

using enum POSITION_TYPE;
using testing::ElementsAre;

class TenIdolLive : public testing::Test {
protected:
    // The master tables are shared by the whole process, so each test loads them before it looks
    // up a card or character by id, and the destructor clears them for the next.
    TenIdolLive() { MasterManager::LoadFolder(CheckoutPath("assets/master")); }
    ~TenIdolLive() override { MasterManager::Clear(); }

    // Every appeal gets the same card, 101, and a null third member, so only position and type can
    // make the index differ.
    static AppealCardData Appeal(POSITION_TYPE position, LiveCardType type) {
        return {New<LiveCardData>(New<CardData>(101u), position, type),
                position,
                nullptr,
                type == LiveCardType::UNDER,
                false,
                type == LiveCardType::SUPPORT};
    }
};

// Ten idols who come in ten outfits all wear the first one's, and the one on the supporter's place stands
// as one of the unit.
TEST_F(TenIdolLive, EveryIdolWearsTheFirstIdolsOutfitAndNoneIsASupporter) {
    IdolParameterList idols;
    for (u32 i = 0; i < 10; ++i) {
        // Positions run 1 to 5 and then 1 to 4, as i = 5 gives 1 again; the tenth idol takes the
        // supporter's place.
        const u32 position = i == 9 ? IdolModelCreateParameter::SUPPORTER_POSITION : i % 5 + 1;
        // The four part ids grow with i, so idol 3 has 103, 203, 303 and 403. An idol that kept a
        // part of its own would fail the comparison below.
        idols.push_back(New<IdolModelCreateParameter>(position, IdolModelMode::Live,
                                                      CharaTable::FindAtCharaId(1), Vec3(), 100 + i, 200 + i,
                                                      300 + i, 400 + i, 1));
    }
    // Without this the later check that nobody is a supporter could pass with no supporter ever
    // converted.
    ASSERT_TRUE(idols[9]->IsSupporterOrEnemy());
    const IdolParameterList converted =
        LiveThreeDSceneUtils::ConvertIdolModelParamForTenIdolLive(idols, CENTER);
    ASSERT_EQ(converted.Count(), 10);
    for (const auto& idol : converted) {
        EXPECT_EQ(std::tuple(idol->CostumeId, idol->HeadAccId, idol->FaceAccId, idol->BackAccId),
                  std::tuple(100u, 200u, 300u, 400u));
        EXPECT_FALSE(idol->IsSupporterOrEnemy());
    }
}

TEST_F(TenIdolLive, TheMainUnitDancesOnTheFirstFiveIdolsAndTheUnderUnitOnTheNextFive) {
    // The index is the place in the order centre, left front, right front, left side, right side,
    // plus 5 for the under unit: RIGHT_SIDE under is 4 + 5 = 9.
    const struct {
        POSITION_TYPE position;
        LiveCardType type;
        u32 index;
    } cases[] = {
        {CENTER, LiveCardType::MAIN, 0},      {LEFT_FRONT, LiveCardType::MAIN, 1},
        {RIGHT_FRONT, LiveCardType::MAIN, 2}, {LEFT_SIDE, LiveCardType::MAIN, 3},
        {RIGHT_SIDE, LiveCardType::MAIN, 4},  {CENTER, LiveCardType::UNDER, 5},
        {LEFT_FRONT, LiveCardType::UNDER, 6}, {RIGHT_FRONT, LiveCardType::UNDER, 7},
        {LEFT_SIDE, LiveCardType::UNDER, 8},  {RIGHT_SIDE, LiveCardType::UNDER, 9},
    };
    for (const auto& [position, type, index] : cases)
        EXPECT_EQ(IdolModelIndexOf(Appeal(position, type)), index) << EnumName(position) << EnumName(type);
}

// Ten cards as the live builds them: main cards 1 to 5, under cards 6 to 10, each unit from the centre.
TEST_F(TenIdolLive, EachAppealOfTheUnitIsDancedByTheIdolOfItsCard) {
    PtrList<CardData> main, under;
    for (const u32 id : {101u, 102u, 103u, 104u, 201u}) main.push_back(New<CardData>(id));
    for (const u32 id : {202u, 203u, 204u, 301u, 302u}) under.push_back(New<CardData>(id));
    const Ptr<UnitInfo> unit = test::SetUpUnit(LiveDataCreator::CreateUnitData(main, under, nullptr, 0));

    List<u32> indexes;
    // The expected list fixes order and length as well: ten appeals, with no special one among
    // them, which would add a second 0.
    for (const Ptr<AppealCardData>& appeal : AppealCardData::CreateAppealDataList(*unit))
        indexes.push_back(IdolModelIndexOf(*appeal));
    EXPECT_THAT(indexes, ElementsAre(0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u));

    // The last under card is 302 on the right side, so its index is 9 when its appeal is made
    // singly too.
    const Ptr<LiveCardData> rightUnder = unit->UnderCardDataList().back();
    EXPECT_EQ(IdolModelIndexOf(*AppealCardData::CreateUnderAppealData(rightUnder)), 9u);
    EXPECT_EQ(IdolModelIndexOf(*AppealCardData::CreateSpAppealData(unit->GetMainCard())), 0u)
        << "the centre's special appeal";
}

// Card ids, 0 for an empty place. Their live appeals: 101 111, 102 121, 103 131, 104 421, 201 211, 202 211,
// 203 241, 204 431, 301 311, 302 321, 303 121; the specials of 101 and 104 are 511 and 541.
TEST_F(TenIdolLive, TheStageTakesEveryCardAndTheUnitsTheFirstTen) {
    // The special appeal comes last and only from the centre card. With 104 in the centre the list
    // ends in 541; in the third case the centre is empty and 104 stands on the left side, so no
    // special is listed. There the eleventh card, 303, still adds its appeal 121 but gets no place
    // in either unit.
    const struct {
        List<u32> cards;
        List<u32> appeals;
        List<POSITION_TYPE> main, under;
    } cases[] = {
        {{101, 102, 103, 104, 201, 202, 203, 204, 301, 302},
         {111, 121, 131, 421, 211, 211, 241, 431, 311, 321, 511},
         {CENTER, LEFT_FRONT, RIGHT_FRONT, LEFT_SIDE, RIGHT_SIDE},
         {CENTER, LEFT_FRONT, RIGHT_FRONT, LEFT_SIDE, RIGHT_SIDE}},
        {{104, 102, 103, 0, 201, 202, 203, 204, 301, 302},
         {421, 121, 131, 211, 211, 241, 431, 311, 321, 541},
         {CENTER, LEFT_FRONT, RIGHT_FRONT, RIGHT_SIDE},
         {CENTER, LEFT_FRONT, RIGHT_FRONT, LEFT_SIDE, RIGHT_SIDE}},
        {{0, 102, 103, 104, 201, 202, 203, 204, 301, 302, 303},
         {121, 131, 421, 211, 211, 241, 431, 311, 321, 121},
         {LEFT_FRONT, RIGHT_FRONT, LEFT_SIDE, RIGHT_SIDE},
         {CENTER, LEFT_FRONT, RIGHT_FRONT, LEFT_SIDE, RIGHT_SIDE}},
    };
    // Empty places are skipped, so a gap shows as a missing position: the second case has no
    // LEFT_SIDE.
    const auto positions = [](const UnitInfo::Cards& cards) {
        List<POSITION_TYPE> placed;
        for (const auto& card : cards)
            if (card) placed.push_back(card->PositionType());
        return placed;
    };
    for (const auto& [ids, appeals, main, under] : cases) {
        TenIdolLiveSceneData data;
        data.m_musicId = 1;
        data.m_stageId = 3;
        // An id of 0 becomes a null entry and is not dropped, so the cards after it keep their
        // positions.
        for (const u32 id : ids) data.m_idolCardList.push_back(id ? New<CardData>(id) : nullptr);
        const LiveThreeDSceneData stage = StageData(data);
        EXPECT_THAT(Select(stage.m_appealMstList, &LiveAppealMst::LiveAppealId),
                    testing::ElementsAreArray(appeals));
        EXPECT_EQ(stage.m_mainCardList.Count(), ids.Count()) << "every card, empty places too";
        // The stage data carries the outfit conversion as a function pointer, the same function
        // the outfit test calls directly.
        EXPECT_EQ(stage.m_convertModelParamMethod,
                  &LiveThreeDSceneUtils::ConvertIdolModelParamForTenIdolLive);

        const Ptr<UnitInfo> unit = UnitData(data.m_idolCardList);
        EXPECT_THAT(positions(unit->MainCardDataList()), testing::ElementsAreArray(main));
        EXPECT_THAT(positions(unit->UnderCardDataList()), testing::ElementsAreArray(under));
    }
}

} // namespace
} // namespace kelm::ten_idol_live
