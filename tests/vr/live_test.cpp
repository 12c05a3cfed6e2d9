#include "core/sequence.h"
#include "master/charas/chara.h"
#include "master/live/music.h"
#include "support/player_test.h"
#include "userdata/cards/card_data.h"
#include "userdata/decks/deck_data.h"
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

// The VR live turns its stage half round about the centre and watches from the other side, so the places of a
// deck's idols must turn into one another, the centre staying in the middle.
TEST_F(VrLiveTest, EverySongsLineUpReadsTheSameFromTheOtherSide) {
    const auto turned = [](Vec3 place) { return Vec3(-place.x, place.y, -place.z); };
    for (const auto& music : MusicTable::List()) {
        List<Vec3> places;
        for (u32 slot = 0; slot < IDeckData::CARD_SLOT_COUNT; ++slot)
            places.push_back(music->GetStandingPosition(slot));
        EXPECT_EQ(turned(places[0]), places[0]) << music->MusicId;
        for (const Vec3& place : places)
            EXPECT_TRUE(Contains(places, turned(place)))
                << music->MusicId << " at " << place.x << " " << place.z;
    }
}

} // namespace
} // namespace kelm::vr
