#include "multiplay/coop_live/coop_live_stage.h"

#include "core/sequence.h"
#include "doors/coop_live_scene.h"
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
    const LiveThreeDSceneData stage = StageData(data, MusicTable::First()->MusicId);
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

} // namespace
} // namespace kelm::coop_live
