#include "produce/live/produce_stage.h"

#include "core/sequence.h"
#include "doors/produce_live_scene.h"
#include "master/live/music.h"
#include "support/player_test.h"
#include "userdata/cards/card_data.h"
#include "userdata/social/support_user_data.h"

#include <gtest/gtest.h>

namespace kelm::produce_live {
namespace {

using ProduceStage = OfflinePlayerTest;

// An appeal plays on the idol standing at its card's place, and the supporter's on the one in the sixth
// place, so she stands there whatever places of the unit are empty, and an empty place stays free; without
// a supporter the unit stands alone. Closing up an empty place would move every idol after it one place
// forward: the player's appeals would play on her neighbours and the supporter's on nobody.
TEST_F(ProduceStage, TheSupporterStandsSixthBesideAUnitWithEmptyPlaces) {
    const struct {
        List<u32> mainCardIds; // 0 for an empty place
        u32 supportCardId;     // 0 for none
        List<u32> positions;
    } cases[] = {
        {{101, 201, 301, 401, 501}, 602, {1, 2, 3, 4, 5, 6}},
        {{101, 0, 301, 401, 501}, 602, {1, 3, 4, 5, 6}},
        {{101, 201, 301, 401}, 602, {1, 2, 3, 4, 6}},
        {{101, 0, 301, 401, 501}, 0, {1, 3, 4, 5}},
    };
    for (const auto& [mainCardIds, supportCardId, positions] : cases) {
        SupportUserDataP support;
        support.player_summary_data->user_id = supportCardId ? 77 : 0;
        support.support_card_data->card_id = supportCardId;
        ProduceLiveSceneData data;
        data.m_supportUserData = New<SupportUserData>(support);
        const LiveThreeDSceneData stage =
            StageData(data, Select(mainCardIds, [](u32 id) { return id ? New<CardData>(id) : nullptr; }), {});
        const IdolParameterList idols = LiveThreeDSceneUtils::CreateLineUp(
            stage.m_mainCardList, *MusicTable::First(), false, stage.m_createModelParamMethod);
        EXPECT_EQ(Select(idols, &IdolModelCreateParameter::PositionId), positions) << mainCardIds.size();
        ASSERT_FALSE(idols.empty());
        if (supportCardId) {
            EXPECT_EQ(idols.back()->CharaId, New<CardData>(supportCardId)->CharaId());
        }
        const auto charaAt = [&](u32 position) -> u32 {
            for (const auto& idol : idols)
                if (idol->PositionId == position) return idol->CharaId;
            return 0;
        };
        for (size_t i = 0; i < mainCardIds.size(); ++i) {
            if (mainCardIds[i]) {
                EXPECT_EQ(charaAt(i + 1), New<CardData>(mainCardIds[i])->CharaId()) << i;
            }
        }
        EXPECT_EQ(charaAt(IdolModelCreateParameter::SUPPORTER_POSITION),
                  supportCardId ? New<CardData>(supportCardId)->CharaId() : 0)
            << mainCardIds.size();
    }
}

} // namespace
} // namespace kelm::produce_live
