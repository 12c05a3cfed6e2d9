#include "multiplay/coop_live/coop_live_stage.h"

#include "core/sequence.h"
#include "doors/coop_live_scene.h"
#include "master/live/coop_live.h"
#include "master/live/music.h"
#include "support/player_test.h"
#include "userdata/cards/card_data.h"

#include <gtest/gtest.h>

namespace kelm::coop_live {
namespace {

using CoopLiveStage = OfflinePlayerTest;

// The room hands its members over first, in the order they joined, and the computer's seats after them; an
// appeal of a seat plays on the idol at that seat's place, so each idol must stand on her own seat's place.
TEST_F(CoopLiveStage, EachSeatsIdolStandsOnHerSeatsPlaceWhateverOrderTheRoomGaveThem) {
    using enum POSITION_TYPE;
    const struct {
        POSITION_TYPE position;
        u32 cardId;
    } handedOver[] = {
        {RIGHT_SIDE, 501}, {CENTER, 101}, {LEFT_FRONT, 201}, {RIGHT_FRONT, 301}, {LEFT_SIDE, 401}};
    CoopLiveSceneData data;
    data.m_myPostionType = RIGHT_SIDE;
    for (const auto& [position, cardId] : handedOver) {
        data.m_mainCardDict.Add(position, New<CardData>(cardId));
        data.m_underCardDict.Add(position, {});
    }
    const LiveThreeDSceneData stage = StageData(data);
    EXPECT_EQ(stage.m_mainPosition, RIGHT_SIDE);
    const IdolParameterList idols = LiveThreeDSceneUtils::CreateLineUp(
        stage.m_mainCardList, *MusicTable::First(), false, stage.m_createModelParamMethod);
    ASSERT_EQ(idols.size(), 5u);
    for (const auto& [position, cardId] : handedOver) {
        SCOPED_TRACE(cardId);
        const auto idol = Find(idols, [&](const auto& idol) { return idol->PositionId == u32(position); });
        ASSERT_TRUE(idol);
        EXPECT_EQ(idol->CharaId, New<CardData>(cardId)->CharaId());
    }
}

// A record that lacks a seat, or my under cards, leaves that seat's place free and prepares the appeals of
// the cards it has: the special appeals in seat order, then my main card's live appeal.
TEST_F(CoopLiveStage, MissingSeatsAndUnderCardsAreSkipped) {
    using enum POSITION_TYPE;
    CoopLiveSceneData data;
    data.m_myPostionType = LEFT_FRONT;
    const Ptr<CardData> mine = New<CardData>(201), centre = New<CardData>(101);
    data.m_mainCardDict.Add(LEFT_FRONT, mine);
    data.m_mainCardDict.Add(CENTER, centre);
    const LiveThreeDSceneData stage = StageData(data);
    ASSERT_EQ(stage.m_mainCardList.size(), 5u);
    EXPECT_EQ(stage.m_mainCardList[0], centre);
    EXPECT_EQ(stage.m_mainCardList[1], mine);
    for (size_t place : {2u, 3u, 4u}) EXPECT_FALSE(stage.m_mainCardList[place]) << place;
    const List<Ptr<LiveAppealMst>> expected = ToList(NotNull(
        PtrList<LiveAppealMst>{centre->SpecialAppealMst(), mine->SpecialAppealMst(), mine->LiveAppealMst()}));
    EXPECT_EQ(stage.m_appealMstList, expected);
}

// The stage plays the live row's song; where the music table lacks it, the table's first, which the live
// clock plays too: a song without its row would leave the stage unable to set up, and the live would never
// start.
TEST_F(CoopLiveStage, TheStagePlaysTheLiveRowsSongOrTheFirstWhereTheTableLacksIt) {
    const struct { u32 named, played; } cases[] = {{2, 2}, {3, 3}, {999, MusicTable::First()->MusicId()}};
    for (const auto& [named, played] : cases) {
        SCOPED_TRACE(named);
        CoopLiveSceneData data;
        data.m_liveMst = New<CoopLiveMst>(7u, LIVE_TYPE::NORMAL, "Rehearsal", named, 1u);
        const LiveThreeDSceneData stage = StageData(data);
        EXPECT_EQ(stage.m_musicId, played);
        EXPECT_TRUE(MusicTable::FindAtMusicId(stage.m_musicId));
        EXPECT_EQ(stage.m_stageId, 1u);
    }
}

} // namespace
} // namespace kelm::coop_live
