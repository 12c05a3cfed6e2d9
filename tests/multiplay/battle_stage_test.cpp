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

// An appeal plays on the idol standing at its card's place, and the rival's special appeal on the one in the
// sixth place. Dropping an empty place from the line-up would move every idol after it one place forward:
// the player's appeals would play on her neighbours and the rival's on nobody.
TEST_F(BattleStage, EveryAppealFindsItsOwnIdolBesideAUnitWithEmptyPlaces) {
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
        BattleLiveSceneData data;
        data.m_mainCardList = Select(mainCardIds, [](u32 id) { return id ? New<CardData>(id) : nullptr; });
        data.m_battleCardList = {New<CardData>(rivalCentre)};
        const LiveThreeDSceneData stage = StageData(data);
        const IdolParameterList idols = LiveThreeDSceneUtils::CreateLineUp(
            stage.m_mainCardList, *MusicTable::First(), false, stage.m_createModelParamMethod);
        EXPECT_EQ(Select(idols, &IdolModelCreateParameter::PositionId), positions) << mainCardIds.size();
        const auto charaAt = [&](u32 position) -> u32 {
            for (const auto& idol : idols)
                if (idol->PositionId == position) return idol->CharaId;
            return 0;
        };
        for (size_t i = 0; i < mainCardIds.size(); ++i) {
            if (!mainCardIds[i]) continue;
            EXPECT_EQ(charaAt(i + 1), New<CardData>(mainCardIds[i])->CharaId()) << i;
        }
        EXPECT_EQ(charaAt(6), New<CardData>(rivalCentre)->CharaId()) << mainCardIds.size();
    }
}

} // namespace
} // namespace kelm::battle_live
