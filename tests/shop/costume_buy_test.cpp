#include "app/frame_test.h"
#include "core/settings/config_manager.h"
#include "doors/costume_buy_scene.h"
#include "master/cards/costume.h"
#include "master/charas/chara.h"
#include "net/server_errors.h"
#include "net/wire_format.h"
#include "platform/widgets/label.h"
#include "protocol/protocol.h"
#include "shop/costume_buy/costume_list_ui.h"
#include "support/dispatch.h"
#include "ui/buttons/button_event.h"
#include "userdata/managers/mng_costume_data.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/shop/shop_data.h"

namespace kelm::costume_buy {
namespace {

class CostumeBuyTest : public OfflineFrameTest {
protected:
    /// Her line-up of four offers, priced 1, 5000, 1000 and 1001 coins, of which she owns only the one of
    /// 5000; the trade button and the price label of each, by its price.
    Ref<SceneObject> OpenLineup() {
        MngCostumeData::Clear();
        const Ptr<CharaMst> chara = CharaTable::MainList().front();
        const u32 costumes[] = {111, 201, 401, 402}, prices[] = {1, 5000, 1000, 1001};
        MngCostumeData::OnRecvCostumeInsertR({{201, chara->CharaId(), 0}});
        PtrList<ShopCostumeData> offers;
        for (u32 i = 0; i < 4; ++i)
            offers.push_back(New<ShopCostumeData>(ShopCostumeDataP{i + 1, fmt::format("Offer {}", prices[i]),
                                                                   chara->CharaId(), costumes[i],
                                                                   CONSUME_TYPE::FREE, prices[i]}));
        CostumeBuyLineupDoor::LoadAdditive({.m_charaMst = chara, .m_list = offers});
        const Ref<SceneObject> scene = AwaitScene("CostumeBuyLineupScene");
        StepSeconds(1);
        if (scene)
            for (const Ref<Label>& label : scene->GetComponentsInChildren<Label>())
                if (label->GetSceneObject()->Name() == "priceLabelUI" && label->IsActiveInHierarchy()) {
                    priceLabels[label->Text()] = label;
                    trades[label->Text()] = label->GetComponentInParent<ShopCostumeItemUI>()->BuyButtonUI();
                }
        return scene;
    }

    std::map<string, Ref<Label>> priceLabels;
    std::map<string, Ref<UIButtonEvent>> trades;
};

// With 1000 coins an offer of 1000 is affordable: it reads as one of 1 does, and its trade asks first. One of
// 1001 reads in the shortfall's colour, and its trade says what is lacking instead. One she owns reads as
// affordable and cannot be traded.
TEST_F(CostumeBuyTest, APriceReadsShortOnlyPastTheCoinsHeldAndThenTheTradeIsRefused) {
    MngCurrencyData::UpdateData(CURRENCY_TYPE::FREE, 1000);
    ASSERT_TRUE(OpenLineup());
    ASSERT_EQ(priceLabels.size(), 4u);
    std::map<string, Color> colours;
    for (const auto& [price, label] : priceLabels) colours[price] = label->GetColor();
    EXPECT_EQ(colours["1000"], colours["1"]) << "the exact price is not short";
    EXPECT_NE(colours["1001"], colours["1"]);
    EXPECT_EQ(colours["5000"], colours["1"]) << "an owned costume is not short, whatever it costs";

    // The owned one's trade is greyed and takes no tap.
    const Ref<SceneObject> owned = trades["5000"]->GetSceneObject();
    bool isReached = false;
    for (const Inspection::Tappable& target : Inspection::Tappables())
        if (target.object == owned && target.point && !std::exchange(isReached, true))
            Tap(Canvas::ScreenToDesign(*target.point));
    EXPECT_TRUE(isReached) << "a greyed button is there to be tapped";
    StepSeconds(0.5f);
    EXPECT_FALSE(Shows("Trade for Offer 5000?"));
    EXPECT_FALSE(Shows("You do not have enough"));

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

// A trade the server refuses tells the player and leaves the question open; its Trade, tapped again, sends
// nothing more, and the offer stays unowned.
TEST_F(CostumeBuyTest, ARefusedTradeTellsThePlayerAndSendsNoSecondRequest) {
    MngCurrencyData::UpdateData(CURRENCY_TYPE::FREE, 1000);
    ASSERT_TRUE(OpenLineup());
    ConfigManager::SetServerType(SERVER_TYPE::QA);
    Protocol::Init("");
    List<ServerError::Kind> told;
    const auto token = ServerErrors::Raised += [&](const ServerError& error) { told.push_back(error.About); };
    trades.at("1000")->mReleased();
    StepSeconds(0.5f);
    ASSERT_TRUE(Shows("Trade for Offer 1000?"));
    TapText("Trade");
    EXPECT_THAT(Protocol::SendList(), testing::ElementsAre(11032));
    string reply;
    WireFormat::AppendItem(reply, 11033, R"({"result":107})");
    test::Dispatch(reply, FUNCTIONS::SHOP_BUY_COSTUME);
    StepSeconds(0.5f);
    EXPECT_THAT(told, testing::ElementsAre(ServerError::Kind::Player));
    EXPECT_TRUE(Shows("Trade for Offer 1000?"));
    TapText("Trade");
    StepSeconds(0.5f);
    EXPECT_THAT(Protocol::SendList(), testing::ElementsAre(11032));
    EXPECT_EQ(MngCostumeData::List().size(), 1u) << "only the one she owned before";
    ServerErrors::Raised.Remove(token);
    ConfigManager::SetServerType(SERVER_TYPE::OFF_LINE);
    Protocol::Init("");
}

} // namespace
} // namespace kelm::costume_buy
