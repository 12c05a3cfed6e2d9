#include "core/sequence.h"
#include "master/charas/chara.h"
#include "master/live/music.h"
#include "support/player_test.h"
#include "userdata/cards/card_data.h"
#include "vr/live/vr_live_scene.h"

namespace kelm::vr {
namespace {

using VrLiveTest = OfflinePlayerTest;

TEST_F(VrLiveTest, BackDancersAreLeftOutAndTheOthersKeepTheirSlots) {
    MusicMst music = *MusicTable::First();
    music.BackDancerSetting = {0, 1, 0, 1};
    music.IdolMotionIdList = {101, 102, 103, 104};
    const List<Ptr<CardData>> cards = {New<CardData>(101), New<CardData>(102), New<CardData>(103),
                                       New<CardData>(104)};
    const struct {
        bool disableBackDancer;
        List<u32> positions;
    } cases[] = {{true, {1, 3}}, {false, {1, 2, 3, 4}}};
    for (const auto& [disable, positions] : cases) {
        const VrLiveLineUp lineUp = CreateVrLiveLineUp(cards, music, disable);
        EXPECT_EQ(Select(lineUp.parameters, &IdolModelCreateParameter::PositionId), positions) << disable;
        ASSERT_EQ(lineUp.motions.size(), positions.size());
        for (size_t i = 0; i < positions.size(); ++i) {
            const u32 slot = positions[i] - 1;
            EXPECT_EQ(lineUp.parameters[i]->Position3d, music.GetStandingPosition(slot));
            EXPECT_EQ(lineUp.parameters[i]->CharaId, cards[slot]->CharaId());
            ASSERT_TRUE(lineUp.motions[i]);
            EXPECT_EQ(lineUp.motions[i]->MotionId, music.IdolMotionIdList[slot]);
        }
    }
}

} // namespace
} // namespace kelm::vr
