#include "app/frame_test.h"
#include "doors/shop_scene.h"
#include "master/items/billing.h"
#include "platform/widgets/label.h"

namespace kelm::shop {
namespace {

using ShopSceneTest = OfflineFrameTest;

// Each price label reads its own action, and an action without a row shows 0.
TEST_F(ShopSceneTest, EachOfferShowsThePriceOfItsOwnActionAndZeroWithoutARow) {
    BillingActionTable::LoadFromCsv("ADDITION_MAX_CARD,Extend the card box,60,5\n"
                                    "STAMINA_RECOVERY,Restore stamina,70,0\n");
    BillingActionIdExt::Init();
    bool isLoaded = false;
    ShopDoor::door.Load({false}, [&isLoaded] { isLoaded = true; });
    StepUntil([&isLoaded] { return isLoaded && !Scenes::IsLoading(); });
    StepSeconds(1);
    const Ref<SceneObject> scene = Scenes::Find("ShopScene");
    ASSERT_TRUE(scene);
    const auto price = [&](string_view name) {
        return scene->FindDeep(name, true)->GetComponent<Label>()->Text();
    };
    EXPECT_EQ(price("addMaxCardBillingUI"), "60");
    EXPECT_EQ(price("recoveryStaminaBillingUI"), "70");
    EXPECT_EQ(price("recoveryBattlePointBillingUI"), "0");
    BillingActionIdExt::Init();
}

// A price looked up before its row exists is 0 and is not remembered: once the row is there it is found.
TEST_F(ShopSceneTest, APriceMissedIsLookedUpAgain) {
    BillingActionTable::LoadFromCsv("");
    BillingActionIdExt::Init();
    EXPECT_EQ(BillingActionIdExt::GetPrice(BILLING_ACTION_ID::STAMINA_RECOVERY), 0u);
    EXPECT_EQ(BillingActionIdExt::GetValue(BILLING_ACTION_ID::STAMINA_RECOVERY), 0u);
    BillingActionTable::LoadFromCsv("STAMINA_RECOVERY,Restore stamina,70,0\n");
    EXPECT_EQ(BillingActionIdExt::GetPrice(BILLING_ACTION_ID::STAMINA_RECOVERY), 70u);
    BillingActionIdExt::Init();
}

} // namespace
} // namespace kelm::shop
