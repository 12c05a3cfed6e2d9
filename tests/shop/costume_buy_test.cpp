#include "app/frame_test.h"
#include "doors/costume_buy_scene.h"
#include "master/cards/costume.h"
#include "master/charas/chara.h"
#include "platform/widgets/label.h"
#include "shop/costume_buy/costume_list_ui.h"
#include "ui/buttons/button_event.h"
#include "userdata/managers/mng_costume_data.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/shop/shop_data.h"

namespace kelm::costume_buy {
namespace {

using CostumeBuyTest = OfflineFrameTest;

// With 1000 coins an offer of 1000 is affordable: it reads as one of 1 does, and its trade asks first. One of
// 1001 reads in the shortfall's colour, and its trade says what is lacking instead.
TEST_F(CostumeBuyTest, APriceReadsShortOnlyPastTheCoinsHeldAndThenTheTradeIsRefused) {
    MngCurrencyData::UpdateData(CURRENCY_TYPE::FREE, 1000);
    // She owns none of them.
    MngCostumeData::Clear();
    const Ptr<CharaMst> chara = CharaTable::MainList().front();
    const u32 unowned[] = {111, 201, 401};
    const u32 prices[] = {1, 1000, 1001};
    PtrList<ShopCostumeData> offers;
    for (u32 i = 0; i < 3; ++i)
        offers.push_back(
            New<ShopCostumeData>(ShopCostumeDataP{i + 1, fmt::format("Offer {}", prices[i]), chara->CharaId,
                                                  unowned[i], CONSUME_TYPE::FREE, prices[i]}));
    CostumeBuyLineupDoor::LoadAdditive({.m_charaMst = chara, .m_list = offers});
    const Ref<SceneObject> scene = AwaitScene("CostumeBuyLineupScene");
    ASSERT_TRUE(scene);
    StepSeconds(1);
    std::map<string, Color> colours;
    std::map<string, Ref<UIButtonEvent>> trades;
    for (const Ref<Label>& label : scene->GetComponentsInChildren<Label>())
        if (label->GetSceneObject()->Name() == "priceLabelUI" && label->IsActiveInHierarchy()) {
            colours[label->Text()] = label->GetColor();
            trades[label->Text()] = label->GetComponentInParent<ShopCostumeItemUI>()->BuyButtonUI();
        }
    ASSERT_EQ(colours.size(), 3u);
    EXPECT_EQ(colours["1000"], colours["1"]) << "the exact price is not short";
    EXPECT_NE(colours["1001"], colours["1"]);

    trades["1001"]->mReleased();
    StepSeconds(0.5f);
    EXPECT_TRUE(Shows("You do not have enough"));
    EXPECT_FALSE(Shows("Trade for"));
    Answer("OK");
    trades["1000"]->mReleased();
    StepSeconds(0.5f);
    EXPECT_TRUE(Shows("Trade for Offer 1000?"));
    EXPECT_FALSE(Shows("You do not have enough"));
}

} // namespace
} // namespace kelm::costume_buy
