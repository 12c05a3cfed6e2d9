#include "multiplay/battle_live/battle_stage.h"

#include "core/sequence.h"
#include "doors/battle_live_scene.h"
#include "master/live/music.h"
#include "support/player_test.h"
#include "userdata/cards/card_data.h"

#include <gtest/gtest.h>

namespace kelm::battle_live {
namespace {

using BattleStage = OfflinePlayerTest;

// The rival's special appeal plays on the sixth place, so her centre stands there whatever places of the
// player's unit are empty; an empty place stays free.
TEST_F(BattleStage, TheRivalsCentreStandsSixthBesideAUnitWithEmptyPlaces) {
    const struct {
        List<u32> mainCardIds; // 0 for an empty place
        List<u32> positions;
    } cases[] = {
        {{101, 201, 301, 401, 501}, {1, 2, 3, 4, 5, 6}},
        {{101, 0, 301, 401, 501}, {1, 3, 4, 5, 6}},
        {{101, 201, 301, 401}, {1, 2, 3, 4, 6}},
        {{101}, {1, 6}},
    };
    const u32 rivalCentre = 602;
    for (const auto& [mainCardIds, positions] : cases) {
        const BattleLiveSceneData data{
            .m_mainCardList = Select(mainCardIds, [](u32 id) { return id ? New<CardData>(id) : nullptr; }),
            .m_battleCardList = {New<CardData>(rivalCentre)}};
        const LiveThreeDSceneData stage = StageData(data);
        const IdolParameterList idols = LiveThreeDSceneUtils::CreateLineUp(
            stage.m_mainCardList, *MusicTable::First(), false, stage.m_createModelParamMethod);
        EXPECT_EQ(Select(idols, &IdolModelCreateParameter::PositionId), positions) << mainCardIds.size();
        ASSERT_FALSE(idols.empty());
        EXPECT_EQ(idols.back()->CharaId, New<CardData>(rivalCentre)->CharaId());
    }
}

} // namespace
} // namespace kelm::battle_live
