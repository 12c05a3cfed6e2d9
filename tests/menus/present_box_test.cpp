/*
 * Checks which rewards the present box reports after presents are taken. The listed presents
 * supply the rewards, and the receive data says which ids went through and which costumes were
 * already owned.
 */
#include "menus/present_box/receive_task.h"

#include "support/player_test.h"

namespace kelm::present_box {
namespace {

using PresentBoxTest = SampleTablesTest;

// The character id matters only to the costumes here; other kinds leave it at 0.
Ptr<PresentData> Present(u64 id, REWARD_TYPE type, u64 rewardId, u32 amount, u32 charaId = 0) {
    return New<PresentData>(
        PresentDataP{.present_uniqid = id, .reward_data = {type, rewardId, amount, {}, charaId}});
}

string Describe(const PtrList<RewardData>& rewards) {
    string text;
    for (const Ptr<RewardData>& reward : rewards)
        text +=
            fmt::format("{}:{}x{} ", EnumName(reward->RewardType()), reward->RewardId(), reward->Amount());
    return text;
}

TEST_F(PresentBoxTest, TheResultSumsLikeRewardsAndLeavesOutWhatWasRefusedOrAlreadyOwned) {
    using enum REWARD_TYPE;
    const PtrList<PresentData> list = {
        Present(1, CURRENCY, 1, 500), Present(2, ITEM, 101, 3),     Present(3, CURRENCY, 1, 200),
        Present(4, COSTUME, 2, 1, 1), Present(5, COSTUME, 3, 1, 1), Present(6, ITEM, 102, 1),
    };
    // Present 6 is not among the received ids, so item 102 is missing from the result. Costume 2
    // is owned, which drops present 4 but not present 5, and the currencies add up to 500 + 200 =
    // 700.
    PresentReceiveData received{{1, 2, 3, 4, 5}, true, {New<CostumeData>(CostumeDataP{2, 1, 0})}};
    // In the order of the kinds' sort ids, which put currencies first.
    EXPECT_EQ(Describe(ReceivedRewards(list, received)), "CURRENCY:1x700 ITEM:101x3 COSTUME:3x1 ");

    received.m_receivePresentUniqIdList = {4};
    EXPECT_EQ(Describe(ReceivedRewards(list, received)), "") << "only a costume already owned";
}

} // namespace
} // namespace kelm::present_box
