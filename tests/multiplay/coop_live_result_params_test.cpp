#include "multiplay/coop_live/coop_live_result_params.h"

#include "core/json.h"
#include "realtime/messages/pushes.h"
#include "support/player_test.h"
#include "userdata/cards/card_data.h"
#include "userdata/cards/card_growth.h"

#include <gtest/gtest.h>

namespace kelm::coop_live {
namespace {

using CoopLiveResultParams = OfflinePlayerTest;

// The room's push names only the cards that grew, by unique id and in its own order: each of my five cards
// finds its own entry, and the others have none.
TEST_F(CoopLiveResultParams, EachCardTakesTheEntryOfItsUniqueIdAndTheOthersNone) {
    PtrList<CardData> cards;
    for (const u64 uniqueId : {11u, 12u, 13u, 14u, 15u})
        cards.push_back(New<CardData>(CardDataP{.card_uniqid = uniqueId, .card_id = 101}));
    cards[3] = nullptr;
    const auto push = JsonManager::FromJson<WebSocket::RecvCardUpdateParamR>(
        R"({"card_list":[{"cu":"15","l":7,"e":300},{"cu":"12","l":3,"e":40},{"cu":"99","l":9}]})");
    const PtrList<CardParamData> params = OnRecvCardUpdateParamR(cards, push);
    ASSERT_EQ(params.size(), 5u);
    EXPECT_FALSE(params[0]);
    ASSERT_TRUE(params[1]);
    EXPECT_EQ(params[1]->CardUniqid(), 12u);
    EXPECT_EQ(params[1]->Data().level, 3u);
    EXPECT_FALSE(params[2]);
    EXPECT_FALSE(params[3]);
    ASSERT_TRUE(params[4]);
    EXPECT_EQ(params[4]->Data().exp, 300u);
}

} // namespace
} // namespace kelm::coop_live
