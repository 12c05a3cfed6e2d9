/*
 * Checks how a free live turns a unit of main and under cards into what the stage needs. One path
 * hides back dancers through FreeLiveUtils; the other goes through free_live::StageData, whose
 * result holds the cards, the appeals and the two methods that make the idols' model parameters.
 * The tests read master rows by id, so the tables must be loaded before a card or unit is made.
 */
#include "base/checkout.h"
#include "doors/free_live_scene.h"
#include "live/free_live/free_live_stage.h"
#include "live_rules/unit_info.h"
#include "master/charas/chara.h"
#include "master/live/music.h"
#include "master/master_manager.h"
#include "support/live_units.h"
#include "userdata/cards/card_data.h"

#include <gmock/gmock.h>

namespace kelm {
namespace {

using enum POSITION_TYPE;
using testing::ElementsAre;

// GoogleTest makes a new fixture for each test, so the tables are loaded and cleared around each
// one, and a row that one test edits does not reach the next.
class FreeLive : public testing::Test {
protected:
    FreeLive() { MasterManager::LoadFolder(CheckoutPath("assets/master")); }
    ~FreeLive() override { MasterManager::Clear(); }

    static Ptr<UnitInfo> Unit() {
        PtrList<CardData> main, under;
        for (const u32 id : {101u, 102u, 103u, 104u, 201u}) main.push_back(New<CardData>(id));
        for (const u32 id : {202u, 203u, 204u, 301u, 302u}) under.push_back(New<CardData>(id));
        return test::SetUpUnit(LiveDataCreator::CreateUnitData(main, under, nullptr, 0));
    }

    // A hidden dancer may be a null entry, which is skipped here; the positions come from the
    // cards themselves, so a result shows who is left and not at which index.
    static List<POSITION_TYPE> Positions(const UnitInfo::Cards& cards) {
        List<POSITION_TYPE> positions;
        for (const auto& card : cards)
            if (card) positions.push_back(card->PositionType());
        return positions;
    }
};

TEST_F(FreeLive, HiddenBackDancersLeaveTheirPlacesInBothUnits) {
    const Ptr<UnitInfo> unit = Unit();
    // The flags go by place, and true hides: places 1 and 2, the two front ones, go from both
    // units.
    const Ptr<UnitInfo> hidden = FreeLiveUtils::GetUnitInfo(unit, {false, true, true, false, false}, true);
    EXPECT_THAT(Positions(hidden->MainCardDataList()), ElementsAre(CENTER, LEFT_SIDE, RIGHT_SIDE));
    EXPECT_THAT(Positions(hidden->UnderCardDataList()), ElementsAre(CENTER, LEFT_SIDE, RIGHT_SIDE));

    EXPECT_THAT(Positions(FreeLiveUtils::GetUnitInfo(unit, {false, true}, true)->MainCardDataList()),
                ElementsAre(CENTER, RIGHT_FRONT, LEFT_SIDE, RIGHT_SIDE))
        << "a short setting keeps the places it does not name";
    // Compares pointers: the very same unit must come back, not an equal copy.
    EXPECT_EQ(FreeLiveUtils::GetUnitInfo(unit, {true, true, true, true, true}, false), unit)
        << "shown back dancers keep the unit as it is";
}

/// Four cards of Mio and one of Sana, who is no main character here: each stands on the stage as herself.
TEST_F(FreeLive, EveryIdolOfTheUnitTakesTheStageAsHerself) {
    // Edits the loaded row in place, so it must come before the stage data and the line-up are
    // made.
    CharaTable::FindAtCharaId(2)->m_mainFlag = 0;
    FreeLiveSceneData data;
    for (const u32 id : {101u, 102u, 103u, 104u, 201u}) data.m_mainCardList.push_back(New<CardData>(id));
    const LiveThreeDSceneData stage = free_live::StageData(data);
    const IdolParameterList idols = stage.m_convertModelParamMethod(
        LiveThreeDSceneUtils::CreateLineUp(stage.m_mainCardList, *MusicTable::First(), false,
                                           stage.m_createModelParamMethod),
        stage.m_mainPosition);
    // Cards 101 to 104 share idol 1, so a line-up that merged or replaced repeated idols would
    // fail here.
    EXPECT_THAT(Select(idols, &IdolModelCreateParameter::CharaId), ElementsAre(1, 1, 1, 1, 2));
    EXPECT_THAT(Select(idols, &IdolModelCreateParameter::PositionId), ElementsAre(1, 2, 3, 4, 5));
}

// The live appeals of the main cards, then of the under cards, then the special appeal of the centre; an
// empty place gives none. Cards 101, 102, 104, 201 and 202 dance 111, 121, 421, 211 and 211; 101's special is
// 511.
TEST_F(FreeLive, TheStageTakesTheAppealsOfTheUnitThenTheSpecialOfItsCentre) {
    const struct {
        List<u32> main, under;
        List<u32> appeals;
    } cases[] = {
        {{101, 0, 104}, {0, 202}, {111, 421, 211, 511}},
        {{0, 102}, {201}, {121, 211}},
        {{}, {201}, {211}},
    };
    const auto cardsOf = [](const List<u32>& ids) {
        PtrList<CardData> cards;
        // An id of 0 becomes a null card, which holds its place so that the later cards do not
        // move up.
        for (const u32 id : ids) cards.push_back(id ? New<CardData>(id) : nullptr);
        return cards;
    };
    // In the second case the first main place is empty, so there is no centre and no special
    // appeal: 102 gives 121, 201 gives 211, and the list ends.
    for (const auto& [main, under, appeals] : cases) {
        FreeLiveSceneData data;
        data.m_mainCardList = cardsOf(main);
        data.m_underCardList = cardsOf(under);
        const LiveThreeDSceneData stage = free_live::StageData(data);
        EXPECT_THAT(Select(stage.m_appealMstList, &LiveAppealMst::LiveAppealId),
                    testing::ElementsAreArray(appeals));
        EXPECT_EQ(stage.m_mainCardList.Count(), main.Count()) << "the empty places stay";
    }

    // A centre whose special appeal has no row gives none.
    CardDataP centre = CardDataExt::CreateCardDataP(101);
    centre.special_appeal_id = 999;
    FreeLiveSceneData data;
    data.m_mainCardList = {New<CardData>(centre)};
    EXPECT_THAT(Select(free_live::StageData(data).m_appealMstList, &LiveAppealMst::LiveAppealId),
                ElementsAre(111));
}

} // namespace
} // namespace kelm
