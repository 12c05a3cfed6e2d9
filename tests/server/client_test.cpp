// The game's own client and managers against the server.

#include "protocol/messages/lobby.h"
#include "realtime/messages/room.h"
#include "server/http_server.h"
#include "server/test_client.h"
#include "support/checks.h"
#include "support/loopback_listener.h"
#include "userdata/cheats/mng_cheat_command.h"
#include "userdata/managers/mng_authentication.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_chara_data.h"
#include "userdata/managers/mng_costume_data.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/managers/mng_item_data.h"
#include "userdata/managers/mng_lesson_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/managers/mng_quest_data.h"
#include "userdata/managers/mng_story_data.h"
#include "userdata/managers/mng_tutorial_flag.h"
#include "userdata/player_state.h"
#include "userdata/requests/home_requests.h"

namespace kelm::server {
namespace {

// Sends the client's own requests to `http` and reads the results from the managers. A step is a
// pair: `Done()` lowers the flag and makes the completion, then `Wait()` pumps until that
// completion runs. The managers are static and outlive a test, so the destructor clears them for
// the next one.
class ClientTest : public ServerTest {
protected:
    ClientTest() {
        PlayerState::RegisterNotify();
        // `http` is a member, so it is already built when this body runs and knows the port that
        // the system gave it.
        Protocol::Init(fmt::format("http://127.0.0.1:{}/", http.Port()));
    }
    ~ClientTest() override { PlayerState::Clear(); }

    /// Pass it as a request's completion, and then `Wait`.
    auto Done() {
        // Lowered while the request's arguments are being evaluated, so before the request is
        // sent; a completion that runs at once is not lost. The callback takes any arguments, and
        // so fits requests whose completions differ.
        isDone = false;
        return [this](const auto&...) { isDone = true; };
    }

    // Turns the server and both of the client's links, HTTP and web socket, until the flag is up.
    // A refused request never runs its completion, so the wait runs out; the exception then ends
    // the whole test, where an assertion in this helper would only end the helper.
    void Wait() {
        const auto serve = [&] {
            http.Poll();
            Protocol::Update(0);
            WebSocketProtocol::Update(0);
        };
        if (!test::PumpNetworkUntil([&] { return isDone; }, serve))
            Throw(ErrorKind::InvalidOperation, "the request was refused");
    }

    // Plays one quest from its start to its result. The order is fixed: receive, choose the
    // policy, take lessons with a live whenever one falls due, and claim the result once no turn
    // is left.
    void Clear(const Ptr<QuestData>& quest) {
        quest->SetIsNew(0); // The "new" mark has no push.
        MngLessonData::SendQuestReceive(quest, nullptr, Done()), Wait();
        MngLessonData::SendQuestSetLessonPolicy(LESSON_POLICY_TYPE::BALANCE_EMPHASIS, true, Done()), Wait();
        while (MngLessonData::Data()->IsNotEnded()) {
            MngLessonData::SendQuestLesson(Done()), Wait();
            // The lesson just taken may have led to another lesson; only a live turn has live data
            // to read below.
            if (MngLessonData::Data()->IsNotLiveTurn()) continue;
            const Ptr<QuestLiveMst> live = MngLessonData::Data()->CurrentLiveTurnData()->QuestLiveMst();
            // A live open to any music is played with music 1, and the others with the first music
            // that they list.
            MngLessonData::SendQuestLiveStart(live->LiveId(), live->IsAnyMusic() ? 1 : live->MusicIdList()[0],
                                              {}, Done());
            Wait();
            MngLessonData::SendQuestLiveEnd(200000, {{200000}, {}, 0, 0, 0, 0, 0, 0, MngCardData::List()},
                                            true, Done()),
                Wait();
        }
        MngLessonData::SendQuestResultClear(Done()), Wait();
    }

    /// What the managers hold.
    static List<string> Holdings() {
        // Turns records of different types into text, so that they fit in one list and are
        // compared field by field.
        const auto json = [](const auto& records) {
            return Select(records, [](const auto& record) { return JsonManager::ToJson(record->Data()); });
        };
        // The star and multiplayer pushes update the counts that screens hold and leave the player record as
        // its last whole update gave it, so those counts stand in for the record's copies.
        PlayerDataP player = MngPlayerData::Data();
        player.star_data = MngPlayerData::StarData()->Data();
        player.multi_coop_data = MngPlayerData::MultiCoopData()->Data();
        player.multi_battle_data = MngPlayerData::MultiBattleData()->Data();
        return ToList(Concat(json(MngCardData::List()), json(MngCharaData::List()),
                             json(MngCostumeData::List()), json(MngCurrencyData::List()),
                             json(MngItemData::List()), json(MngStoryData::List()),
                             json(MngQuestData::List()), List<string>{JsonManager::ToJson(player)}));
    }

    HttpServer http{0, [this](const HttpRequest& request) { return game.Serve(request); }};
    bool isDone = false;
};

TEST_F(ClientTest, TheLinkMeetsTheRoomsAtTheAddressThatTheApiGives) {
    // The same server takes the web sockets for the rooms, so one port serves both links, and the
    // address checked below carries that port.
    http.ServeSockets(game.Rooms());
    MngAuthentication::SendUserCreateAndLogin(SERVER_TYPE::VELDRASK, Done()), Wait();
    Protocol::send_player_create("ひかり", Action<>(Done())), Wait();
    Protocol::send_load(Action<>(Done())), Wait();
    // The user id is looked up when the link asks for it, not fixed here.
    WebSocketProtocol::SetSources(
        {.UserId = [] { return MngPlayerData::Data().user_id; }, .IsAts = [] { return false; }});

    string address;
    Protocol::send_matching_get_server_info(
        [&](const RecvMatchingGetServerInfoR& reply) {
            // Copied out, because the reply is a reference handed to the callback and the address
            // is needed after it.
            address = reply.server_url;
            isDone = true;
        },
        ServerErrors::OnError);
    // This callback is not made by `Done()`, so the flag is lowered by hand, after the send. That
    // relies on no reply being delivered before `Wait` pumps. The room request below does the
    // same.
    isDone = false, Wait();
    EXPECT_EQ(address, fmt::format("127.0.0.1:{}", http.Port()));

    WebSocketProtocol::ConnectWithoutCacheCheck(address, Done()), Wait();
    u32 roomId = 0;
    WebSocketProtocol::send_room_create({1, ROOM_GUIDANCE_TYPE::ROOKIE, "", "Welcome"},
                                        [&](const WebSocket::RecvRoomCreateR& reply) {
                                            roomId = reply.room_id;
                                            isDone = true;
                                        });
    isDone = false, Wait();
    EXPECT_NE(roomId, 0u);
    // The fixture's destructor clears only `PlayerState`, so the link is dropped here, while the
    // server still stands.
    WebSocketProtocol::Clear();
}

TEST_F(ClientTest, PlaysTheWholeStoryAndThePushesKeepItCurrent) {
    // Set up before the first request, so that a warning at any point of the story fails the last
    // check.
    const test::LogCapture log;
    MngAuthentication::SendUserCreateAndLogin(SERVER_TYPE::VELDRASK, Done()), Wait();
    Protocol::send_player_create("ひかり", Action<>(Done())), Wait();
    Protocol::send_load(Action<>(Done())), Wait();
    EXPECT_EQ(MngPlayerData::Name(), "ひかり");
    // The first course, and the tutorial's, which a player past the tutorial has cleared.
    EXPECT_THAT(Select(MngQuestData::List(), &QuestData::IsClear), testing::ElementsAre(false, true));
    Protocol::SendLoadHome(false, Done()), Wait();

    // Each round clears the first easy quest still open. Nothing is loaded again inside the loop,
    // so the next quest must reach the list by the pushes of the clear before it.
    while (!MngQuestData::CanPlayEnding()) {
        Clear(Find(MngQuestData::List(), [](const Ptr<QuestData>& quest) {
            return quest->IsNotClear() && quest->DifficultType() == QUEST_DIFFICULT_TYPE::EASY;
        }));
    }
    // Taken before the load, which replaces it with the server's own account. Equal lists mean
    // that the pushes missed nothing; the order may differ, so it is not compared.
    const List<string> pushed = Holdings();
    Protocol::send_load(Action<>(Done())), Wait();
    EXPECT_THAT(pushed, testing::UnorderedElementsAreArray(Holdings()));
    EXPECT_THAT(log.warnings, testing::IsEmpty());
}

TEST_F(ClientTest, CheatWrappersSetUpTheAccountAndARefusalStopsTheirChain) {
    MngAuthentication::SendUserCreateAndLogin(SERVER_TYPE::VELDRASK, Done()), Wait();
    Protocol::send_player_create("ひかり", Action<>(Done())), Wait();
    Protocol::send_load(Action<>(Done())), Wait();
    game.AllowsCheats = true;
    const auto balances = [] {
        return List<u32>{MngCurrencyData::Free(), MngCurrencyData::Friend(), MngCurrencyData::Billing(),
                         MngCurrencyData::BattleMedal()};
    };

    // One call sets all four currencies, and its completion runs once, after the last.
    MngCheatCommand::SendUpdateCurrencyAll(1000, Done()), Wait();
    EXPECT_THAT(balances(), testing::ElementsAre(1000, 1000, 1000, 1000));
    MngCheatCommand::SendUpdateFreeBillingMax(Done()), Wait();
    EXPECT_EQ(MngCurrencyData::Billing(), 60000u);
    // The other two stars travel as empty texts, which the server leaves.
    MngCheatCommand::SendUpdateDanceStar(9, Done()), Wait();
    EXPECT_EQ(MngPlayerData::StarData()->DanceStar(), 9u);
    EXPECT_EQ(MngPlayerData::StarData()->VocalStar(), 50u);
    MngCheatCommand::SendUpdateTutorialFlagNotClear(TUTORIAL_FLAG::LIVE_PLAY, Done()), Wait();
    EXPECT_TRUE(MngTutorialFlag::IsNotEnded(TUTORIAL_FLAG::LIVE_PLAY));
    // Adds copies of the card until the box is full, so the count meets the limit.
    MngCheatCommand::SendAddCardLimit(102, Done()), Wait();
    EXPECT_EQ(MngCardData::Count(), static_cast<int>(MngPlayerData::MaxCard()));
    // With the box full there is nothing to send: the completion runs inside the call, and no
    // `Wait` is needed.
    bool isDoneAtOnce = false;
    MngCheatCommand::SendAddCardLimit(102, [&] { isDoneAtOnce = true; });
    EXPECT_TRUE(isDoneAtOnce);

    game.AllowsCheats = false;
    int dialogs = 0;
    const Object listener;
    ServerErrors::Raised += Weak(&listener, [&](const ServerError&) { ++dialogs; });
    const test::LogCapture log;
    // `Wait` would throw here, since a refused chain never completes. `Done()` still lowers the
    // flag, so that a completion run by mistake would show; the loop below pumps until nothing is
    // being sent.
    MngCheatCommand::SendUpdateCurrencyAll(5, Done());
    test::PumpNetworkUntil([] { return !Protocol::IsSending(); },
                           [&] {
                               http.Poll();
                               Protocol::Update(0);
                           });
    EXPECT_FALSE(isDone);
    // One refusal makes one dialog: the currencies after the first are not tried.
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(log.warnings.size(), 1u); // the server's, for the first step only
    // The balances are those set earlier, with billing still at its 60000, and none is 5.
    EXPECT_THAT(balances(), testing::ElementsAre(1000, 1000, 60000, 1000));
}

} // namespace
} // namespace kelm::server
