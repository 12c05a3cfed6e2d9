#include "multiplay/coop_live/coop_live_result_exchange.h"

#include "support/player_test.h"
#include "support/room_link.h"
#include "userdata/album/story_data.h"
#include "userdata/cards/card_data.h"
#include "userdata/cards/card_growth.h"
#include "userdata/cards/costume_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/quests/quest_result_data.h"

namespace kelm::coop_live {
namespace {

/// The offline player's deck, played online: a room server that answers nothing by itself.
class CoopLiveResultExchange : public OfflinePlayerTest {
protected:
    struct Link : test::RoomLink {
        using RoomLink::Open, RoomLink::Pump, RoomLink::Push, RoomLink::Receives, RoomLink::Sent,
            RoomLink::answer, RoomLink::server;
        void TestBody() override {}
    };

    CoopLiveResultExchange() {
        ConfigManager::SetServerType(Config().m_server);
        link.Open();
        link.answer = "";
        myUnit = MngDeckData::MainDeckData()->CardList();
    }

    /// Asks for the result, has the room push `pushes` and then reply, and returns the result made of them.
    Ptr<QuestResultData> Exchange(const List<WireFormat::Item>& pushes) {
        Ptr<QuestResultData> result;
        const size_t sent = link.server.Frames.size();
        ExchangeCoopLiveResult(myUnit, [&](const Ptr<QuestResultData>& made) { result = made; });
        EXPECT_TRUE(link.Receives(sent + 1));
        EXPECT_EQ(link.Sent(sent), "3100 {}");
        List<WireFormat::Item> items = pushes;
        items.push_back({3101, R"({"result":0})"});
        link.Push(items);
        EXPECT_TRUE(link.Pump([&] { return result != nullptr; }));
        return result;
    }

    Link link;
    PtrList<CardData> myUnit;
};

// Without a push before the reply, the result shows the player as she was, the main deck's own card values
// and an empty reward.
TEST_F(CoopLiveResultExchange, WithoutPushesTheResultShowsThePlayerAsSheWas) {
    const u32 level = MngPlayerData::Level(), exp = MngPlayerData::Exp();
    const Ptr<QuestResultData> result = Exchange({});
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->IsMultiPlay());
    EXPECT_EQ(result->QuestResultType(), QUEST_RESULT_TYPE::COOP_LIVE);
    EXPECT_EQ(result->OldLevel(), level);
    EXPECT_EQ(result->NewLevel(), level);
    EXPECT_EQ(result->OldExp(), exp);
    EXPECT_EQ(result->NewExp(), exp);
    EXPECT_EQ(result->Exp(), 0u);
    EXPECT_EQ(result->Coin(), 0u);
    EXPECT_TRUE(result->CostumeExpMaxList().empty());
    EXPECT_TRUE(result->ReleaseStoryList().empty());
    const PtrList<CardData> deck = MngDeckData::MainDeckData()->CardList();
    ASSERT_EQ(result->CardParamList().size(), deck.size());
    for (size_t i = 0; i < deck.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(bool(result->CardParamList()[i]), bool(deck[i]));
        if (deck[i]) {
            EXPECT_EQ(result->CardParamList()[i]->CardUniqid(), deck[i]->UniqId());
        }
    }
}

// The pushes that come before the reply fill the result: the new level and experience, each card's values by
// its unique id, only the costumes now mastered, the stories released, and the reward, of which only the
// first push counts.
TEST_F(CoopLiveResultExchange, ThePushesBeforeTheReplyFillTheResult) {
    const u32 level = MngPlayerData::Level();
    ASSERT_TRUE(myUnit.at(1));
    const string grown = fmt::format(R"({{"card_list":[{{"cu":"{}","l":7,"e":300}}]}})", myUnit[1]->UniqId());
    // Costume 101 is mastered at 100 points, 111 at 200.
    const Ptr<QuestResultData> result = Exchange({
        {4000, R"({"level":9})"},
        {4001, R"({"exp":120})"},
        {4201, grown},
        {4301, R"({"costume_list":[{"ci":101,"chi":1,"ce":100},{"ci":111,"chi":1,"ce":10}]})"},
        {4510, R"({"story_list":[{"i":7,"f":1}]})"},
        {3102, R"({"exp":40,"coin":250,"card_exp":30,"dear":2,"fan_number":90})"},
        {3102, R"({"exp":99,"coin":999})"},
    });
    ASSERT_TRUE(result);
    EXPECT_EQ(result->OldLevel(), level);
    EXPECT_EQ(result->NewLevel(), 9u);
    EXPECT_EQ(result->NewExp(), 120u);
    ASSERT_EQ(result->CardParamList().size(), myUnit.size());
    EXPECT_FALSE(result->CardParamList()[0]) << "a card that the push leaves out has no values";
    ASSERT_TRUE(result->CardParamList()[1]);
    EXPECT_EQ(result->CardParamList()[1]->Data().level, 7u);
    ASSERT_EQ(result->CostumeExpMaxList().size(), 1u);
    EXPECT_EQ(result->CostumeExpMaxList()[0]->CostumeId(), 101u);
    ASSERT_EQ(result->ReleaseStoryList().size(), 1u);
    EXPECT_EQ(result->ReleaseStoryList()[0]->StoryId(), 7u);
    EXPECT_EQ(result->Exp(), 40u);
    EXPECT_EQ(result->Coin(), 250u);
}

} // namespace
} // namespace kelm::coop_live
