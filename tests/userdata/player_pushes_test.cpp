#include "tiny_game.h"

#include "core/json.h"
#include "core/settings/save_data_manager.h"
#include "net/message_catalogue.h"
#include "platform/device/preferences.h"
#include "protocol/messages/free_live.h"
#include "protocol/messages/player.h"
#include "realtime/messages/pushes.h"
#include "realtime/web_socket_protocol.h"
#include "userdata/managers/mng_ability_data.h"
#include "userdata/managers/mng_costume_data.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/managers/mng_home_version_data.h"
#include "userdata/managers/mng_item_data.h"
#include "userdata/player_events.h"
#include "userdata/rooms/battle_room_data.h"

// The pushes that keep the producer's record, as the server writes them: message id and field key by hand.
namespace kelm {
namespace {

/// A push and what one of the player's values reads after it.
struct PushCase {
    i32 id;
    string json;
    u64 (*read)();
    u64 expected;
};

class PlayerPushes : public TinyGameTest {
protected:
    ~PlayerPushes() override { Preferences::DeleteAll(); }
};

TEST_F(PlayerPushes, EachWritesItsFieldOfThePlayer) {
    using namespace MngPlayerData;
    const PushCase cases[] = {
        {2000, R"({"level":3})", [] { return u64{Level()}; }, 3},
        {2001, R"({"exp":3001})", [] { return u64{Exp()}; }, 3001},
        {2002, R"({"stamina":40})", [] { return u64{Data().stamina}; }, 40},
        {2003, R"({"stamina_recovery_time":123})", [] { return u64{Data().stamina_recovery_time}; }, 123},
        {2004, R"({"star_data":{"v":1,"d":2,"s":3}})",
         [] { return u64{MngPlayerData::StarData()->DanceStar()}; }, 2},
        {2005, R"({"multi_coop_data":{"w":4}})", [] { return u64{MngPlayerData::MultiCoopData()->Win()}; },
         4},
        {2006, R"({"multi_battle_data":{"w":5,"r":6,"p":7}})",
         [] { return u64{MngPlayerData::MultiBattleData()->Rank()}; }, 6},
        // The player's own seat in a battle room shows the record as the push left it.
        {2006, R"({"multi_battle_data":{"w":5,"r":6,"p":8}})",
         [] { return u64{BattleUserData::CreateMyData()->MultiBattleData()->Point()}; }, 8},
        {2007, R"({"total_fan":"18446744073709551615"})", [] { return TotalFan(); }, UINT64_MAX},
        {2008, R"({"max_card":300})", [] { return u64{MaxCard()}; }, 300},
        {2009, R"({"battle_point":4})", [] { return u64{Data().battle_point}; }, 4},
        {2010, R"({"battle_point_recovery_time":99})", [] { return u64{Data().battle_point_recovery_time}; },
         99},
        {2012, R"({"free_live_battle_point":8})", [] { return u64{FreeLiveBattlePoint()}; }, 8},
        {16102, R"({"free_live_battle_point":9})", [] { return u64{FreeLiveBattlePoint()}; }, 9},
        {2013, R"({"billing_buff_id":10})", [] { return u64{BillingBuffId()}; }, 10},
        {2014, R"({"premium_box_expire_time":1700086400})",
         [] { return u64{Data().premium_box_expire_time}; }, 1700086400},
        {2015, R"({"title_id":11})", [] { return u64{TitleId()}; }, 11},
        {2016, R"({"player_data":{"n":"Noa","l":2,"sd":{"v":7}}})",
         [] { return u64{MngPlayerData::StarData()->VocalStar()}; }, 7},
        {1012, R"({"load_home_data":{"spf":2}})", [] { return u64{CanSnsPost()}; }, 1},
        {1012, R"({"load_home_data":{"spf":1}})", [] { return u64{CanSnsPost()}; }, 0},
    };
    LogIn(PLAYER);
    for (const auto& [id, json, read, expected] : cases) {
        Push({{id, json}});
        EXPECT_EQ(read(), expected) << id << " " << json;
    }
    EXPECT_EQ(Name(), "Noa") << "the whole record replaces the old one";
}

// The manager keeps the pushed records themselves: later pushes change the player's, and a star push moves
// only the star wrapper, onto the pushed stars.
TEST_F(PlayerPushes, APlayerUpdateIsKeptAsPushedAndLaterPushesChangeIt) {
    LogIn(PLAYER);
    Ptr<PlayerDataP> pushed;
    Protocol::recv_player_update_r +=
        Weak(this, [&](const RecvPlayerUpdateR& push) { pushed = push.player_data.Shared(); });
    List<const void*> records;
    Protocol::recv_player_update_star_r += Weak(
        this, [&](const RecvPlayerUpdateStarR& push) { records.push_back(push.star_data.Shared().Get()); });
    Protocol::recv_player_update_multi_coop_info_r +=
        Weak(this, [&](const RecvPlayerUpdateMultiCoopInfoR& push) {
            records.push_back(push.multi_coop_data.Shared().Get());
        });
    Protocol::recv_player_update_multi_battle_info_r +=
        Weak(this, [&](const RecvPlayerUpdateMultiBattleInfoR& push) {
            records.push_back(push.multi_battle_data.Shared().Get());
        });
    Push({{2016, R"({"player_data":{"sd":{"v":7}}})"}});
    ASSERT_TRUE(pushed);
    EXPECT_EQ(&MngPlayerData::Data(), pushed.Get());
    Push({{2002, R"({"stamina":9})"}, {2004, R"({"star_data":{"v":1}})"}});
    EXPECT_EQ(pushed->stamina, 9u);
    EXPECT_EQ(MngPlayerData::StarData()->VocalStar(), 1u);
    EXPECT_EQ(MngPlayerData::Data().star_data.vocal_star, 7u) << "the record keeps the update's stars";
    Push({{2005, R"({"multi_coop_data":{"w":4}})"}, {2006, R"({"multi_battle_data":{"w":5}})"}});
    EXPECT_THAT(records,
                ElementsAre(&MngPlayerData::StarData()->Data(), &MngPlayerData::MultiCoopData()->Data(),
                            &MngPlayerData::MultiBattleData()->Data()));
}

// A push reads the keys it gives; every key it leaves out, at any depth, is at its default.
TEST_F(PlayerPushes, APushThatLeavesKeysOutReadsThemAtTheirDefaults) {
    using namespace MngPlayerData;
    const PushCase cases[] = {
        {2016, R"({"player_data":{"l":4}})", [] { return u64{Level()}; }, 4},
        {2016, R"({"player_data":{"l":4}})", [] { return u64{MngPlayerData::StarData()->VocalStar()}; }, 0},
        {2016, R"({"player_data":{"l":4}})", [] { return u64{MaxCard()}; }, 0},
        {2016, R"({"player_data":{"l":4,"sd":null}})",
         [] { return u64{MngPlayerData::StarData()->DanceStar()}; }, 0},
        {2004, "{}", [] { return u64{MngPlayerData::StarData()->StyleStar()}; }, 0},
        {2007, "{}", [] { return TotalFan(); }, 0},
        // The login payload pushed in another reply replaces the player state as a login does.
        {1002, R"({"load_data":{"pd":{"l":5}}})", [] { return u64{Level()}; }, 5},
        {1002, R"({"load_data":{"pd":{"l":5}}})", [] { return u64{MngCardData::List().size()}; }, 0},
    };
    for (const auto& [id, json, read, expected] : cases) {
        LogIn(PLAYER);
        Push({{id, json}});
        EXPECT_EQ(read(), expected) << id << " " << json;
    }
    EXPECT_EQ(Name(), "");
}

// A value that does not fit its field refuses the reply at that item: the items before it were raised, the
// ones after it are not.
TEST_F(PlayerPushes, AValueThatDoesNotFitEndsTheReplyAtItsItem) {
    LogIn(PLAYER);
    string payload;
    WireFormat::AppendItem(payload, 2000, R"({"level":3})");
    WireFormat::AppendItem(payload, 2007, R"({"total_fan":"1x"})");
    WireFormat::AppendItem(payload, 2001, R"({"exp":3001})");
    WireFormat::AppendItem(payload, 1011, R"({"result":0})");
    EXPECT_THROW(test::Dispatch(payload, FUNCTIONS::LOAD_HOME), Error);
    EXPECT_EQ(MngPlayerData::Level(), 3u);
    EXPECT_EQ(MngPlayerData::TotalFan(), 0u);
    EXPECT_EQ(MngPlayerData::Exp(), 995u);
}

TEST_F(PlayerPushes, ComeOverTheRoomLinkUnderTheSameNames) {
    const std::pair<i32, string_view> cases[] = {
        {4000, "PLAYER_UPDATE_LEVEL_R"},
        {4001, "PLAYER_UPDATE_EXP_R"},
        {4002, "PLAYER_UPDATE_STAMINA_R"},
        {4003, "PLAYER_UPDATE_STAMINA_RECOVERY_TIME_R"},
        {4004, "PLAYER_UPDATE_STAR_R"},
        {4005, "PLAYER_UPDATE_MULTI_COOP_INFO_R"},
        {4006, "PLAYER_UPDATE_MULTI_BATTLE_INFO_R"},
        {4007, "PLAYER_UPDATE_TOTAL_FAN_R"},
        {4009, "PLAYER_UPDATE_BATTLE_POINT_R"},
        {4010, "PLAYER_UPDATE_BATTLE_POINT_RECOVERY_TIME_R"},
    };
    for (const auto& [id, name] : cases) EXPECT_EQ(WebSocketProtocol::Catalogue().NamesOf(id).Upper, name);
    EXPECT_EQ(JsonManager::ToJson(WebSocket::RecvPlayerUpdateStaminaR{{.stamina = 40}}), R"({"stamina":40})");
}

// Over the room link: a push for something held updates it, and one for something not held changes nothing,
// while the rest of the push is still applied.
TEST_F(PlayerPushes, OverTheRoomLinkWhatIsHeldIsUpdatedAndWhatIsNotIsSkipped) {
    const auto push = [](i32 id, const string& json) {
        const MessageCatalogue& catalogue = WebSocketProtocol::Catalogue();
        catalogue.Decode(*catalogue.FindReceived(id), json).Raise();
    };
    LogIn(PLAYER);
    int cardsTold = 0, currencyTold = 0;
    PlayerEvents::OnCardDataChanged += Weak(this, [&cardsTold] { ++cardsTold; });
    PlayerEvents::OnCurrencyDataChanged += Weak(this, [&currencyTold] { ++currencyTold; });

    push(4204, R"({"ability_list":[{"ai":2,"ci":1,"al":5,"c":0}]})");
    push(4204, R"({"ability_list":[{"ai":2,"ci":1,"al":6,"c":0}]})");
    ASSERT_EQ(MngAbilityData::List().size(), 1u) << "held: updated, not added again";
    EXPECT_EQ(MngAbilityData::List()[0]->Level(), 6);

    push(4300, R"({"costume_list":[{"ci":7,"chi":1,"ce":0}]})");
    EXPECT_EQ(MngCostumeData::List().size(), 2u) << "a costume held is not added again";

    push(4401, R"({"item_list":[{"iu":"99","a":1},{"iu":"5","a":9}]})");
    EXPECT_EQ(MngItemData::GetAmount(101), 13u) << "the stack not held is skipped, the other one set";

    push(4100, R"({"currency_type":9,"amount":7})");
    EXPECT_EQ(currencyTold, 0) << "a currency not held changes and refreshes nothing";
    EXPECT_EQ(MngCurrencyData::List()[0]->Amount(), 500u);
    push(4100, R"({"currency_type":3,"amount":7})");
    EXPECT_EQ(currencyTold, 1);
    EXPECT_EQ(MngCurrencyData::List()[1]->Amount(), 7u);

    push(4200, R"({"card_list":[]})");
    EXPECT_EQ(cardsTold, 1) << "an empty card insert still tells the footer";
}

// Over the room link too the stars, co-op and battle records a push brings are what the wrappers hold from
// then on; the stored player record keeps those of its login.
TEST_F(PlayerPushes, OverTheRoomLinkTheWrappersTakeThePushedRecords) {
    LogIn(PLAYER);
    const u32 loginStars = MngPlayerData::Data().star_data.vocal_star;
    const MessageCatalogue& catalogue = WebSocketProtocol::Catalogue();
    for (const auto& [id, json] : {std::pair<i32, string>{4004, R"({"star_data":{"v":11,"d":12,"s":13}})"},
                                   {4005, R"({"multi_coop_data":{"w":14}})"},
                                   {4006, R"({"multi_battle_data":{"w":15,"r":16,"p":17}})"}})
        catalogue.Decode(*catalogue.FindReceived(id), json).Raise();
    EXPECT_EQ(MngPlayerData::StarData()->VocalStar(), 11u);
    EXPECT_EQ(MngPlayerData::MultiCoopData()->Win(), 14u);
    EXPECT_EQ(MngPlayerData::MultiBattleData()->Rank(), 16u);
    EXPECT_EQ(MngPlayerData::Data().star_data.vocal_star, loginStars);
}

TEST_F(PlayerPushes, HomeVersionsAreSavedUnderTheirFullNames) {
    Push({{1012, R"({"load_home_data":{"vd":"{\"gacha_version\":3,\"item_lineup_version\":2}"}})"}});
    MngHomeVersionData::UpdateGachaVersion();
    MngHomeVersionData::UpdateItemLineupVersion();
    EXPECT_EQ(SaveDataManager::Load(SaveDataType::HOME_VERSION),
              R"({"gacha_version":3,"item_lineup_version":2,"costume_lineup_version":0})");

    bool wasLoading = false;
    MngHomeVersionData::Load([&] { wasLoading = MngHomeVersionData::IsLoading(); });
    EXPECT_TRUE(wasLoading) << "the completion runs while it still counts as loading";
    EXPECT_FALSE(MngHomeVersionData::IsLoading());
}

// A mark is new while the server's version is above the one the device saw; seeing a line-up takes the
// server's version, even a lower one, and seeing an equal one saves and redraws nothing.
TEST_F(PlayerPushes, AHomeVersionIsNewUntilItIsSeen) {
    Preferences::DeleteAll();
    MngHomeVersionData::Clear();
    MngHomeVersionData::Load();
    const auto home = [](const char* versions) {
        Push({{1012, fmt::format(R"({{"load_home_data":{{"vd":"{}"}}}})", versions)}});
    };
    home(R"({\"costume_lineup_version\":1})");
    EXPECT_TRUE(MngHomeVersionData::IsNewShop());
    EXPECT_FALSE(MngHomeVersionData::IsNewGacha());

    SaveDataManager::Save(SaveDataType::HOME_VERSION, R"({"gacha_version":5})");
    MngHomeVersionData::Load();
    home(R"({\"gacha_version\":3})");
    EXPECT_FALSE(MngHomeVersionData::IsNewGacha());
    MngHomeVersionData::UpdateGachaVersion();
    EXPECT_EQ(SaveDataManager::Load(SaveDataType::HOME_VERSION),
              R"({"gacha_version":3,"item_lineup_version":0,"costume_lineup_version":0})");

    int redraws = 0;
    PlayerEvents::OnHomeVersionChanged += Weak(this, [&] { ++redraws; });
    SaveDataManager::Save(SaveDataType::HOME_VERSION, "left alone");
    MngHomeVersionData::UpdateGachaVersion();
    EXPECT_EQ(SaveDataManager::Load(SaveDataType::HOME_VERSION), "left alone");
    EXPECT_EQ(redraws, 0);
    home(R"({\"gacha_version\":4})");
    EXPECT_TRUE(MngHomeVersionData::IsNewGacha());
}

} // namespace
} // namespace kelm
