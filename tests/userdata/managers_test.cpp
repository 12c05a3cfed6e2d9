#include "tiny_game.h"

#include <ctime>

#include "core/settings/config_manager.h"
#include "core/settings/mng_server_info.h"
#include "core/settings/save_data_manager.h"
#include "core/settings/settings.h"
#include "master/player/title.h"
#include "master/quests/quest.h"
#include "master/story/ending.h"
#include "master/texts/system_text.h"
#include "net/message_catalogue.h"
#include "platform/device/preferences.h"
#include "platform/scene/frame.h"
#include "protocol/messages/card.h"
#include "protocol/messages/load.h"
#include "realtime/messages/pushes.h"
#include "support/consts.h"
#include "support/time_zone.h"
#include "userdata/cheats/mng_cheat_command.h"
#include "userdata/items/reward_data.h"
#include "userdata/managers/mng_ability_data.h"
#include "userdata/managers/mng_application_setting_data.h"
#include "userdata/managers/mng_authentication.h"
#include "userdata/managers/mng_card_album_data.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_card_memorial_data.h"
#include "userdata/managers/mng_chara_data.h"
#include "userdata/managers/mng_contact_code.h"
#include "userdata/managers/mng_costume_data.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_expedition_data.h"
#include "userdata/managers/mng_home_version_data.h"
#include "userdata/managers/mng_item_buff_quest_data.h"
#include "userdata/managers/mng_item_data.h"
#include "userdata/managers/mng_lesson_data.h"
#include "userdata/managers/mng_master_skill_data.h"
#include "userdata/managers/mng_mission_data.h"
#include "userdata/managers/mng_music_data.h"
#include "userdata/managers/mng_native_tag_name.h"
#include "userdata/managers/mng_panel_data.h"
#include "userdata/managers/mng_point_details_data.h"
#include "userdata/managers/mng_quest_data.h"
#include "userdata/managers/mng_stage_data.h"
#include "userdata/managers/mng_story_data.h"
#include "userdata/managers/mng_title_data.h"
#include "userdata/managers/mng_topic_data.h"
#include "userdata/managers/mng_tutorial_flag.h"
#include "userdata/managers/mng_user_data.h"
#include "userdata/managers/mng_version_data.h"
#include "userdata/player_events.h"
#include "userdata/server_dates.h"

namespace kelm {
namespace {

class Managers : public TinyGameTest {
protected:
    ~Managers() override { Preferences::DeleteAll(); }

    /// A callback that notes its name in `heard`.
    Action<> Note(string name) {
        return Weak(this, [this, name] { heard.push_back(name); });
    }

    List<string> heard;
};

TEST_F(Managers, PushesChangeTheRecordsInPlace) {
    LogIn(PLAYER);
    EXPECT_EQ(MngPlayerData::UserId(), UINT64_MAX);
    EXPECT_EQ(MngPlayerData::ExpPercent(), 99);
    EXPECT_EQ(MngItemData::GetAmount(101), 7u);
    EXPECT_EQ(MngCurrencyData::GetAmount(CONSUME_TYPE::BILLING_PAY), 30u);
    EXPECT_FALSE(MngCardData::IsLimit());
    const auto ann = MngCardData::Find(1);
    const auto deck = MngDeckData::MainDeckData();
    const auto stack = MngItemData::List()[0];
    PlayerEvents::OnCurrencyDataChanged += Note("currency");

    Push({
        {4900, R"({"card_list":[{"cu":"9","ca":50,"l":1}]})"},
        {4902, R"({"card_list":[{"cu":"404","ca":50,"l":1}]})"},
        {4903, R"({"card_list":[{"cu":"1","l":3,"e":300,"v":10}]})"},
        {6911, R"({"main_deck_data":{"ui":["9","1","0","0","0"],"ucl":[]}})"},
        {6900, R"({"save_deck_data":{"d":2,"ui":["2"],"ucl":["4"],"cce":{"h":8}}})"},
        {7001, R"({"item_uniqid_list":["5"]})"},
        {7002, R"({"item_list":[{"iu":"6","a":900},{"iu":"404","a":1}]})"},
        {2500, R"({"currency_type":1,"amount":650})"},
        {2500, R"({"currency_type":4,"amount":1})"},
        {4920, R"({"ability_list":[{"ai":1,"ci":1,"al":1},{"ai":1,"ci":2,"al":1},{"ai":1,"ci":1,"al":2}]})"},
        {4921, R"({"ability_list":[{"ai":404,"ci":1,"al":2}]})"},
        {2000, R"({"level":2})"},
        {2014, R"({"premium_box_expire_time":4294967295})"},
    });

    EXPECT_THAT(SelectUniqId(MngCardData::List()), ElementsAre(1, 2, 3, 4, 9));
    EXPECT_EQ(MngCardData::FreeSpace(), -1);
    EXPECT_EQ(ann->Vocal(), 2210u);
    EXPECT_TRUE(ann->IsLock());
    EXPECT_EQ(deck->Center()->CardName(), "Eve");
    EXPECT_THAT(SelectUniqId(FindAll(MngCardData::List(), &CardData::CanSell)), ElementsAre(3));
    EXPECT_EQ(MngDeckData::SaveDeckList()[0]->DeckCostumeList()[0]->CostumeHeadData()->CostumeName(), "Hat");
    EXPECT_TRUE(stack->IsRemoved());
    EXPECT_EQ(MngItemData::GetFreeSpace(101), 99);
    // How many more a reward may bring: currencies and costumes know no limit.
    for (const auto& [type, rewardId, space] : {std::tuple{REWARD_TYPE::CURRENCY, u64(12345), 2147483647},
                                                {REWARD_TYPE::COSTUME, 1, 2147483647},
                                                {REWARD_TYPE::ITEM, 101, 99},
                                                {REWARD_TYPE::CARD, 0, -1},
                                                {REWARD_TYPE::NONE, 1, 0}})
        EXPECT_EQ(RewardTypeExt::GetFreeSpace(type, rewardId), space) << EnumName(type);
    EXPECT_EQ(MngCurrencyData::Free(), 650u);
    EXPECT_EQ(MngCurrencyData::BattleMedal(), 0u);
    EXPECT_THAT(heard, ElementsAre("currency"));
    EXPECT_THAT(Select(MngAbilityData::List(), &AbilityData::Level), ElementsAre(2, 1));
    EXPECT_EQ(MngPlayerData::StaminaMax(), 55u);
    EXPECT_EQ(MngPlayerData::Data().premium_box_expire_time, UINT32_MAX);

    WebSocket::RecvPlayerUpdateTotalFanR fromRoom;
    fromRoom.total_fan = 12;
    WebSocketProtocol::recv_player_update_total_fan_r(fromRoom);
    EXPECT_EQ(MngPlayerData::TotalFan(), 12u);
}

// A stack pushed to 0 stays listed until a removal names it, and no longer limits the free space; stacks
// are counted by item id, and the room link's balance push is the game API's.
TEST_F(Managers, ItemStacksAndBalancesReadAsTheirPushesLeaveThem) {
    LoadConsts("MAX_STACK,999\nVR_TICKET_ITEM_ID,301\n");
    LogIn(PLAYER);
    Push({{7002, R"({"item_list":[{"iu":"5","a":0}]})"},
          {7000, R"({"item_list":[{"iu":"7","ii":301,"a":2},{"iu":"8","ii":301,"a":3}]})"}});

    EXPECT_THAT(Select(MngItemData::List(), &ItemData::UniqId), ElementsAre(5, 6, 7, 8));
    EXPECT_EQ(MngItemData::List()[0]->Amount(), 0u);
    EXPECT_EQ(MngItemData::GetAmount(101), 4u);
    EXPECT_EQ(MngItemData::GetFreeSpace(101), 995) << "the emptied stack 5 is passed over";
    EXPECT_EQ(MngItemData::GetFreeSpace(999), 999) << "never owned: the whole stack";
    EXPECT_EQ(MngItemData::HaveVrTicketCount(), 5);
    for (const CONSUME_TYPE type : {CONSUME_TYPE::TICKET, CONSUME_TYPE::NONE})
        EXPECT_EQ(MngCurrencyData::GetAmount(type), 0u) << EnumName(type);

    WebSocket::RecvCurrencyUpdateAmountR fromRoom;
    fromRoom.currency_type = CURRENCY_TYPE::FREE;
    fromRoom.amount = 7;
    WebSocketProtocol::recv_currency_update_amount_r(fromRoom);
    EXPECT_EQ(MngCurrencyData::Free(), 7u);
}

// The managers hold the login's own records, not copies: a write through one shows in the payload.
TEST_F(Managers, TheManagersKeepTheRecordsOfTheLoginItself) {
    Ptr<LoadDataP> payload;
    const auto token = Protocol::recv_load_data_r +=
        [&](const RecvLoadDataR& item) { payload = item.load_data.Shared(); };
    LogIn(string(PLAYER) +
          R"(,"sud":[{"ld":{"q":1,"t":2},"sud":[{"p":{"u":"5"}}]}],"abd":[{"ai":3,"ci":1}])");
    Protocol::recv_load_data_r.Remove(token);
    ASSERT_TRUE(payload);

    EXPECT_EQ(&MngPlayerData::Data(), &payload->player_data);
    EXPECT_EQ(&MngUserData::Data(), &payload->user_data);
    EXPECT_EQ(&MngPointDetailsData::Data()->Data(), &payload->point_details_data);
    Push({{7002, R"({"item_list":[{"iu":"6","a":9}]})"}});
    EXPECT_EQ(payload->item_list[1].amount, 9u);
    MngCurrencyData::UpdateData(CURRENCY_TYPE::BILLING, 5);
    EXPECT_EQ(payload->currency_list[1].amount, 5u);
    EXPECT_EQ(&MngLessonData::Data()->Data(), &*payload->suspend_data[0].lesson_data);
    EXPECT_EQ(MngLessonData::Data()->Turn(), 2);
    ASSERT_TRUE(MngLessonData::SupportUserData()->IsValid());
    EXPECT_EQ(MngLessonData::SupportUserData()->PlayerSummaryData()->UserId(), 5u);
    const SupportUserDataP& supporter = payload->suspend_data[0].support_user_data[0];
    EXPECT_EQ(&MngLessonData::SupportUserData()->Data(), &supporter);
    EXPECT_EQ(&MngLessonData::SupportUserData()->CardData()->Data(), &*supporter.support_card_data);
    EXPECT_EQ(&MngCardData::List().at(3)->Data(), &payload->card_list[3]);
    EXPECT_EQ(&MngCostumeData::List().at(1)->Data(), &payload->costume_list[1]);
    EXPECT_EQ(&MngAbilityData::List().at(0)->Data(), &payload->ability_list[0]);
    EXPECT_EQ(&MngDeckData::MainDeckData()->Data(), &payload->main_deck_data);

    const PlayerDataP* first = &MngPlayerData::Data();
    LogIn(PLAYER);
    EXPECT_NE(&MngPlayerData::Data(), first) << "the next login's record takes its place";
    EXPECT_EQ(MngCurrencyData::Billing(), 80u);
    EXPECT_FALSE(MngLessonData::IsSuspend());
}

// Every list of the login is held as the payload's own records, not copies: each entry stands at the
// payload's own address, and a write through an entry shows in the payload.
TEST_F(Managers, EveryLoginListIsHeldAsThePayloadsOwnRecords) {
    Ptr<LoadDataP> payload;
    const auto token = Protocol::recv_load_data_r +=
        [&](const RecvLoadDataR& item) { payload = item.load_data.Shared(); };
    LogIn(R"("pd":{},"qd":[{}],"msl":[{}],"chd":[{}],"pl":[{}],"caal":[{}],"caml":[{}],"stl":[{}],)"
          R"("tol":[{"i":1,"f":1}],"mul":[{}],"stal":[{}],"ed":[{"e":1}],"sdl":[{"d":1}])");
    Protocol::recv_load_data_r.Remove(token);
    ASSERT_TRUE(payload);

    const struct {
        const char* list;
        const void* held;
        const void* own;
    } cases[] = {
        {"qd", &MngQuestData::List().at(0)->Data(), &payload->quest_list[0]},
        {"msl", &MngMasterSkillData::List().at(0)->Data(), &payload->master_skill_list[0]},
        {"chd", &MngCharaData::List().at(0)->Data(), &payload->chara_list[0]},
        {"pl", &MngPanelData::FindAllAtCardUniqId(0).at(0)->Data(), &payload->panel_list[0]},
        {"caal", &MngCardAlbumData::List().at(0)->Data(), &payload->card_album_list[0]},
        {"caml", &MngCardMemorialData::List().at(0)->Data(), &payload->card_memorial_list[0]},
        {"stl", &MngStoryData::List().at(0)->Data(), &payload->story_list[0]},
        {"tol", &MngTopicData::List().at(0)->Data(), &payload->topic_list[0]},
        {"mul", &MngMusicData::List().at(0)->Data(), &payload->music_list[0]},
        {"stal", &MngStageData::List().at(0)->Data(), &payload->stage_list[0]},
        {"ed", &MngExpeditionData::Data()->Data(), &payload->expedition_data[0]},
        {"sdl", &MngDeckData::SaveDeckList().at(0)->Data(), &payload->save_deck_data_list[0]},
    };
    for (const auto& each : cases) EXPECT_EQ(each.held, each.own) << each.list;

    MngCardMemorialData::List().at(0)->Play();
    MngTopicData::List().at(0)->SetIsNew(0);
    EXPECT_EQ(payload->card_memorial_list[0].play_flag, 1);
    EXPECT_EQ(payload->topic_list[0].new_flag, 0);
    MngDeckData::SaveDeckList().at(0)->SetDeckName("Stage Left");
    EXPECT_EQ(payload->save_deck_data_list[0].deck_name, "Stage Left");
}

// The login goes out manager by manager, each refresh as its manager is reached, and a handler of this login
// alone hears it after every manager has taken its part.
// A pushed song is held by one record, which its update push changes in place.
TEST_F(Managers, APushedSongKeepsItsRecordThroughItsUpdate) {
    LogIn(R"("mul":[{"i":2}])");
    Push({{16000, R"({"music_list":[{"i":5,"f":1}]})"}});
    ASSERT_THAT(Select(MngMusicData::List(), &MusicData::MusicId), ElementsAre(2, 5));
    const Ptr<MusicData> pushed = MngMusicData::List()[1];
    EXPECT_TRUE(pushed->IsNew());
    pushed->SetIsNew(0);
    EXPECT_TRUE(MngMusicData::List()[1]->IsNotNew());
    EXPECT_EQ(MngMusicData::List()[1]->Data().new_flag, 0);

    Push({{16001, R"({"music_list":[{"i":5,"f":1,"h":900},{"i":8,"f":1}]})"}});
    EXPECT_EQ(MngMusicData::List().size(), 2u) << "an update of an unknown song is dropped";
    EXPECT_EQ(MngMusicData::List()[1], pushed);
    EXPECT_EQ(std::tuple(pushed->IsNew(), pushed->HighScore()), std::tuple(true, 900u));
}

TEST_F(Managers, TheLoginIsHandedOutInOrderAndItsOwnHandlerHearsItLast) {
    const std::pair<Event<>*, const char*> events[] = {
        {&PlayerEvents::OnPlayerStatusChanged, "status"},
        {&PlayerEvents::OnCardDataChanged, "card badge"},
        {&PlayerEvents::OnSimpleStatusChanged, "compact"},
        {&PlayerEvents::OnCurrencyDataChanged, "currency badge"},
        {&PlayerEvents::OnAlbumDataChanged, "album badge"}};
    for (const auto& [event, name] : events) *event += Note(name);
    Protocol::recv_load_data_r_once += [&](const RecvLoadDataR&) {
        heard.push_back(MngLessonData::IsSuspend() && MngCardData::List().size() == 4 ? "own handler"
                                                                                      : "too soon");
    };
    LogIn(string(PLAYER) + R"(,"sud":[{"ld":{"q":1,"t":2}}])");
    EXPECT_THAT(heard, ElementsAre("status", "status", "card badge", "compact", "currency badge",
                                   "album badge", "album badge", "own handler"));
}

// A login item without its payload fails the reply, as any absent nested record does: the request is not
// taken as read while every manager keeps the state of before.
TEST_F(Managers, ALoginItemWithoutItsPayloadFailsTheReply) {
    LogIn(PLAYER);
    for (const char* item : {"{}", R"({"load_data":null})"}) {
        SCOPED_TRACE(item);
        string payload;
        WireFormat::AppendItem(payload, 1002, item);
        WireFormat::AppendItem(payload, 1001, R"({"result":0})");
        bool answered = false;
        Protocol::recv_load_r_once += [&](const RecvLoadR&) { answered = true; };
        EXPECT_THROW(test::Dispatch(payload, FUNCTIONS::LOAD), Error);
        EXPECT_FALSE(answered);
        EXPECT_EQ(MngPlayerData::UserId(), UINT64_MAX);
        EXPECT_EQ(MngCardData::List().size(), 4u);
        Protocol::recv_load_r_once.Clear();
    }
}

// A balance made of a shared record writes into it; a copy of the list keeps the amounts it was made with.
TEST_F(Managers, BalancesShareTheirRecordsAndCopiesDoNot) {
    const auto record = New<CurrencyDataP>(CurrencyDataP{CURRENCY_TYPE::BILLING, 80});
    const PtrList<CurrencyData> balances = CurrencyDataExt::ToWithMst(List<Ptr<CurrencyDataP>>{record});
    const PtrList<CurrencyData> before = Snapshot(balances);
    balances[0]->SetAmount(20);
    EXPECT_EQ(record->amount, 20u);
    EXPECT_EQ(GetAmountIfNotNull(before, CURRENCY_TYPE::BILLING), 80u);
    EXPECT_EQ(GetAmountIfNotNull(balances[0]), 20u);
    EXPECT_EQ(GetAmountIfNotNull(FindAtCurrencyType(balances, CURRENCY_TYPE::FREE)), 0u);
}

TEST_F(Managers, NothingOfTheFirstPlayerIsLeftForTheSecond) {
    LogIn(string(PLAYER) +
          R"(,"ed":[{"e":1,"c":["4"],"s":1}],"sud":[{"ld":{"q":1},"sud":[{"p":{"u":"5"}}]}])");
    Push({{5900, R"({"costume_list":[{"ci":8,"chi":1}]})"},
          {13000, R"({"title_list":[2]})"},
          {19003, R"({"mission_id_list":[1]})"},
          {2012, R"({"free_live_battle_point":3})"},
          {1012, R"({"load_home_data":{"pc":4,"pbrc":2,"vd":"{\"gacha_version\":1}"}})"}});
    ASSERT_TRUE(MngLessonData::IsSuspend() && MngCardData::Find(4)->IsExpedition() &&
                MngHomeVersionData::IsNewGacha());
    EXPECT_EQ(MngPlayerData::PresentCount(), 4u);
    EXPECT_EQ(MngPlayerData::PremiumBoxRemainCount(), 2u);
    MissionTable::LoadFromCsv("1,First\n");
    PlayerHooks::OpenNewCostumes = Weak(this, [](const auto&, const auto&) { ADD_FAILURE(); });
    PlayerHooks::OpenNewTitle = Weak(this, [](const auto&, const auto&) { ADD_FAILURE(); });
    PlayerHooks::OpenMissionNotice = Weak(this, [](const auto&, const auto&) { ADD_FAILURE(); });

    PlayerState::Clear();
    EXPECT_THAT(MngCardData::List(), IsEmpty());
    LogIn(R"("pd":{"n":"Noa"},"cad":[{"cu":"4","ca":60,"l":1}])");

    EXPECT_EQ(MngPlayerData::Name(), "Noa");
    EXPECT_FALSE(MngCardData::Find(4)->IsExpedition());
    EXPECT_FALSE(MngDeckData::CenterCardData());
    EXPECT_FALSE(MngLessonData::IsSuspend() || MngLessonData::SupportUserData()->IsValid());
    EXPECT_FALSE(MngHomeVersionData::IsNewGacha());
    EXPECT_EQ(MngCurrencyData::Free() + MngItemData::GetAmount(101), 0u);
    // The next home payload and the free-battle screen set these two; until then they stay.
    EXPECT_TRUE(MngPlayerData::CanSnsPost());
    EXPECT_EQ(MngPlayerData::FreeLiveBattlePoint(), 3u);
    EXPECT_THAT(MngTutorialFlag::List(), IsEmpty());
    MngCostumeData::OpenNewCostumeUI(Note("costumes"));
    MngTitleData::OpenNewTitleUI(Note("titles"));
    MngMissionData::OpenMissionClearDialog();
    EXPECT_THAT(heard, ElementsAre("costumes", "titles"));
}

// Titles are announced in the order won, a title won twice twice; the list reply and a removal leave the
// titles still to announce alone, and a title won while the dialogs show is emptied with the rest.
TEST_F(Managers, TitlesWonAreAnnouncedOnceEachTimeTheyAreWon) {
    LogIn(PLAYER);
    PtrList<TitleData> shown;
    List<Action<>> closes;
    PlayerHooks::OpenNewTitle = Weak(this, [&](const Ptr<TitleData>& title, const Action<>& close) {
        shown.push_back(title);
        closes.push_back(close);
    });
    Push({{13000, R"({"title_list":[2]})"}, {13000, R"({"title_list":[2,3]})"}});
    Push({{13001, R"({"title_list":[2,9]})"}});
    EXPECT_THAT(SelectId(MngTitleData::List()), ElementsAre(1, 2, 3));
    Push({{13012, R"({"title_list":[1]})"}});
    EXPECT_THAT(SelectId(MngTitleData::List()), ElementsAre(1));

    MngTitleData::OpenNewTitleUI(Note("announced"));
    Push({{13000, R"({"title_list":[9]})"}});
    while (!closes.empty()) std::exchange(closes, {}).front()();
    EXPECT_THAT(SelectId(shown), ElementsAre(2, 2, 3));
    EXPECT_THAT(heard, ElementsAre("announced"));
    MngTitleData::OpenNewTitleUI(Note("again"));
    EXPECT_THAT(SelectId(shown), ElementsAre(2, 2, 3));
    EXPECT_THAT(heard, ElementsAre("announced", "again"));
    PlayerHooks::OpenNewTitle = {};
}

TEST_F(Managers, APushedCoinBalanceReachesTheDetailsThatAScreenHolds) {
    LogIn(PLAYER);
    const Ptr<PointDetailsData> held = MngPointDetailsData::Data();
    Push({{12060, R"({"point_details_data":{"c":9,"p":4,"f":5}})"}});
    EXPECT_EQ(std::tuple(held->HasCoins(), held->HasPaidCoins(), held->HasFreeCoins()),
              std::tuple(9u, 4u, 5u));
}

// A second login replaces what the first gave, even with empty lists; only an empty expedition keeps the
// one held.
TEST_F(Managers, ASecondLoginReplacesAllButTheExpedition) {
    LogIn(string(PLAYER) + R"(,"ed":[{"e":4,"s":1}],"sud":[{"ld":{"q":1},"sud":[]}])");
    ASSERT_TRUE(MngExpeditionData::Data());
    EXPECT_TRUE(MngLessonData::IsSuspend());
    EXPECT_FALSE(MngLessonData::SupportUserData()->IsValid()) << "a course without a supporter";

    LogIn(R"("pd":{"l":1},"cad":[],"tl":[],"ed":[])");
    EXPECT_THAT(MngCardData::List(), IsEmpty());
    EXPECT_THAT(MngTitleData::List(), IsEmpty());
    ASSERT_TRUE(MngExpeditionData::Data());
    EXPECT_EQ(MngExpeditionData::Data()->Data().expedition_id, 4u);
    EXPECT_FALSE(MngLessonData::IsSuspend());
}

TEST_F(Managers, AtTheTopLevelNoExperienceIsOwed) {
    PlayerLevelTable::Clear();
    LogIn(PLAYER);
    Push({{2000, R"({"level":3})"}, {2001, R"({"exp":5000})"}});
    EXPECT_TRUE(MngPlayerData::IsMaxLevel());
    EXPECT_EQ(std::tuple(MngPlayerData::ExpAmount(), MngPlayerData::ExpPercent(), MngPlayerData::NeedExp()),
              std::tuple(0.0f, 0, 0u));
}

TEST_F(Managers, ARefusedSupportCardKeepsTheOldOne) {
    LogIn(PLAYER);
    bool called = false;
    MngPlayerData::SendPlayerUpdateSupportCard(MngCardData::Find(2), [&] { called = true; });
    Refuse(2020);
    EXPECT_EQ(MngPlayerData::SupportCardUniqId(), 1u);
    EXPECT_THAT(errors, ElementsAre(ServerError::Kind::General));
    EXPECT_FALSE(called);
}

TEST_F(Managers, StaminaRecoversAlikeInEveryTimeZone) {
    LogIn(PLAYER);
    // The stored values are from Unix time 1,000,000, which is 22:46:40 on the game's clock.
    const struct {
        const char* now;
        u32 stamina;
        const char* nextIn;
        i64 fullIn;
        u32 battlePoint;
    } cases[] = {
        {"1970/01/12 22:46:00", 10, "01:40", 2440, 2},  {"1970/01/12 22:49:39", 12, "00:01", 2221, 2},
        {"1970-01-12T13:49:40Z", 13, "01:00", 2220, 2}, {"1970/01/12 22:56:40", 20, "01:00", 1800, 3},
        {"2030/01/01 00:00:00", 50, "00:00", 0, 5},
    };
    for (const char* zone : {"UTC", "Asia/Tokyo", "America/Los_Angeles", "Asia/Kolkata"}) {
        const test::TimeZone inZone(zone);
        for (const auto& c : cases) {
            SCOPED_TRACE(fmt::format("{} in {}", c.now, zone));
            ASSERT_TRUE(MngServerInfo::SetServerTime(c.now));
            EXPECT_EQ(MngPlayerData::Stamina(), c.stamina);
            EXPECT_EQ(MngPlayerData::StaminaRecvTime().ToString("mm:ss"), c.nextIn);
            EXPECT_EQ(MngPlayerData::StaminaAllRecvTimeUT(), c.fullIn);
            EXPECT_EQ(MngPlayerData::BattlePoint(), c.battlePoint);
        }
    }

    Push({{2002, R"({"stamina":120})"}, {2009, R"({"battle_point":9})"}});
    EXPECT_EQ(MngPlayerData::Stamina(), 120u);
    EXPECT_EQ(MngPlayerData::BattlePoint(), 5u);
}

// A player whose stamina has no base time regains nothing, however late the clock, and waits for no point.
TEST_F(Managers, StaminaWithoutABaseTimeStaysAndCountsNoWait) {
    LogIn(PLAYER);
    Push({{2003, R"({"stamina_recovery_time":0})"}, {2002, R"({"stamina":7})"}});
    for (const char* now : {"1970/01/12 22:46:40", "2030/01/01 00:00:00"}) {
        SCOPED_TRACE(now);
        ASSERT_TRUE(MngServerInfo::SetServerTime(now));
        EXPECT_EQ(MngPlayerData::Stamina(), 7u);
        EXPECT_EQ(MngPlayerData::StaminaRecvTime().ToString("mm:ss"), "00:00");
        EXPECT_EQ(MngPlayerData::StaminaAllRecvTimeUT(), 0);
    }
}

TEST_F(Managers, AStarCountIsReadAndCappedByItsKindAlone) {
    LoadConsts("MAX_STAR,50\n");
    const StarData stars(StarDataP{.vocal_star = 50, .dance_star = 49, .style_star = 51});
    const struct {
        PARAM_TYPE type;
        u32 amount;
        bool isLimit;
    } cases[] = {
        {PARAM_TYPE::NONE, 0, false},  {PARAM_TYPE::VOCAL, 50, true},  {PARAM_TYPE::DANCE, 49, false},
        {PARAM_TYPE::STYLE, 51, true}, {PARAM_TYPE::SIZEOF, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        EXPECT_EQ(stars.GetAmount(c.type), c.amount);
        EXPECT_EQ(stars.IsLimit(c.type), c.isLimit);
    }
    LoadConsts("");
    EXPECT_FALSE(stars.IsLimit(PARAM_TYPE::SIZEOF)) << "without a cap, only the three kinds reach it";
}

// Every load, insert and read of a story redraws the footer's album mark, an empty load too.
TEST_F(Managers, StoriesRedrawTheAlbumMarkOnEachChange) {
    LogIn(string(PLAYER) + R"(,"stl":[{"i":7,"f":1}])");
    PlayerEvents::OnAlbumDataChanged += Note("album");
    MngStoryData::List()[0]->Read();
    EXPECT_EQ(heard.size(), 1u);
    Push({{15012, R"({"story_list":[{"i":7,"f":1}]})"}});
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_THAT(Select(MngStoryData::List(), &StoryData::StoryId), ElementsAre(7, 7)) << "held twice";
    MngStoryData::OnChanged();
    EXPECT_EQ(heard.size(), 3u);
    // The login's stories and its topics each redraw it, empty as they are.
    LogIn(PLAYER);
    EXPECT_THAT(MngStoryData::List(), IsEmpty());
    EXPECT_EQ(heard.size(), 5u);
}

TEST_F(Managers, TheStarAndRecordPushesReachTheCountsThatScreensHold) {
    LogIn(PLAYER);
    Push({{2016, R"({"player_data":{"l":1,"sd":{"v":1,"d":2,"s":3},"mbd":{"w":4,"r":5},"tp":5}})"}});
    const auto stars = MngPlayerData::StarData();
    const auto battles = MngPlayerData::MultiBattleData();
    EXPECT_EQ(stars->DanceStar(), 2u);

    Push({{2004, R"({"star_data":{"v":7,"d":8,"s":9}})"},
          {2005, R"({"multi_coop_data":{"w":6}})"},
          {2006, R"({"multi_battle_data":{"w":10,"r":11,"p":12}})"}});
    EXPECT_EQ(stars->GetAmount(PARAM_TYPE::STYLE), 9u);
    EXPECT_EQ(battles->Rank(), 11u);
    EXPECT_EQ(MngPlayerData::MultiCoopData()->Win(), 6u);
    // The record itself keeps the counts of the last whole record; the player's own summary reads the pushed.
    const PlayerSummaryDataP summary = MngPlayerData::ToUserSummaryDataP().player_summary_data;
    EXPECT_EQ(std::tuple(summary.multi_coop_data.win, summary.multi_battle_data.win,
                         summary.multi_battle_data.point),
              std::tuple(6u, 10u, 12u));
    EXPECT_EQ(summary.total_param, 4757u) << "the main deck's total, not the record's";
    EXPECT_EQ(MngPlayerData::Data().multi_battle_data.win, 4u);
    EXPECT_EQ(MngPlayerData::Data().star_data.vocal_star, 1u);
    EXPECT_EQ(MngPlayerData::Data().multi_coop_data.win, 0u);

    // A whole new record points the counts at its own again.
    Push({{2016, R"({"player_data":{"l":1,"sd":{"v":20}}})"}});
    EXPECT_EQ(stars->VocalStar(), 20u);
    EXPECT_EQ(battles->Win(), 0u);

    MngPlayerData::SetFavoriteCharaId(3);
    MngPlayerData::SetSupportCardUniqId(2);
    MngPlayerData::SetFavoriteCardUniqId(4);
    EXPECT_EQ(MngPlayerData::FavoriteCharaId(), 3u);
    EXPECT_EQ(MngPlayerData::SupportCardData()->UniqId(), 2u);
    EXPECT_EQ(MngPlayerData::Data().favorite_card_uniqid, 4u);

    PlayerState::Clear();
    EXPECT_EQ(MngPlayerData::StarData()->VocalStar() + MngPlayerData::MultiBattleData()->Win(), 0u);
    EXPECT_EQ(stars->VocalStar(), 20u);
}

// A refused name is shown with the player's wording and changes nothing; an accepted one is held before the
// caller hears of it.
TEST_F(Managers, ANewNameIsHeldOnlyOnceTheServerAcceptsIt) {
    LogIn(PLAYER);
    List<string> heard;
    const auto rename = [&] {
        MngPlayerData::SendPlayerUpdateName("Zoe", [&] { heard.push_back(MngPlayerData::Data().name); });
    };
    rename();
    Reply(2030, {}, R"({"result":33})");
    EXPECT_EQ(MngPlayerData::Data().name, "Mia");
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(errors, ElementsAre(ServerError::Kind::Player));

    rename();
    Reply(2030);
    EXPECT_THAT(heard, ElementsAre("Zoe"));
}

// Course buffs are held once per grant: a removal takes one held buff per listed id, and ids not held are
// passed over.
TEST_F(Managers, CourseBuffsAreAddedAndRemovedOnePerListedId) {
    Push({{3004, R"({"quest_buff_id_list":[3,3,4]})"}});
    Push({{3004, R"({"quest_buff_id_list":[3]})"}});
    Push({{3005, R"({"quest_buff_id_list":[3,3,9]})"}});
    EXPECT_THAT(Select(MngItemBuffQuestData::List(), &ItemBuffQuestData::QuestBuffId), ElementsAre(4, 3));
    PlayerState::Clear();
}

// An insert push replaces a held (idol, skill) pair in place and appends a new one; an update push takes
// only held pairs; both come over the room link too. A login replaces master skills and buffs alike.
TEST_F(Managers, MasterSkillPushesMergeByPairAndALoginReplaces) {
    LogIn(R"("msl":[{"i":5,"c":1,"l":1}],"qbl":[3])");
    const auto skills = [] {
        return Select(MngMasterSkillData::List(), [](const Ptr<MasterSkillData>& skill) {
            return fmt::format("{}/{}/{}", skill->CharaId(), skill->MasterSkillId(),
                               skill->MasterSkillLevel());
        });
    };
    const Ptr<MasterSkillData> held = MngMasterSkillData::List().at(0);
    Push({{4940, R"({"master_skill_list":[{"i":5,"c":1,"l":2},{"i":5,"c":2,"l":1}]})"}});
    EXPECT_THAT(skills(), ElementsAre("1/5/2", "2/5/1"));
    EXPECT_EQ(MngMasterSkillData::List().at(0), held);
    Push({{4941, R"({"master_skill_list":[{"i":9,"c":3,"l":4},{"i":5,"c":2,"l":3}]})"}});
    EXPECT_THAT(skills(), ElementsAre("1/5/2", "2/5/3"));
    WebSocket::RecvMasterSkillInsertR fromRoom;
    fromRoom.master_skill_list = {{.master_skill_id = 6, .chara_id = 1, .master_skill_level = 1}};
    WebSocketProtocol::recv_master_skill_insert_r(fromRoom);
    WebSocket::RecvMasterSkillUpdateR updateFromRoom;
    updateFromRoom.master_skill_list = {{.master_skill_id = 5, .chara_id = 1, .master_skill_level = 7}};
    WebSocketProtocol::recv_master_skill_update_r(updateFromRoom);
    EXPECT_THAT(skills(), ElementsAre("1/5/7", "2/5/3", "1/6/1"));

    Push({{3004, R"({"quest_buff_id_list":[4]})"}});
    LogIn(R"("msl":[{"i":8,"c":4,"l":1}],"qbl":[6])");
    EXPECT_THAT(skills(), ElementsAre("4/8/1"));
    EXPECT_THAT(Select(MngItemBuffQuestData::List(), &ItemBuffQuestData::QuestBuffId), ElementsAre(6));
    PlayerState::Clear();
}

/// How long ago a friend last played, by the first rule that holds, counted on the server's clock.
TEST_F(Managers, TheLastPlayIsToldInTheLargestUnitThatFits) {
    SystemTextIdExt::Clear();
    SystemTextTable::LoadFromCsv("FRIEND,LAST_LOGIN_OVER_30_DAY,30+\nFRIEND,LAST_LOGIN_OVER_20_DAY,20+\n"
                                 "FRIEND,LAST_LOGIN_OVER_10_DAY,10+\nFRIEND,LAST_LOGIN_OVER_0_DAY,{0} d\n"
                                 "FRIEND,LAST_LOGIN_OVER_0_HOUR,{0} h\nFRIEND,LAST_LOGIN_OVER_0_MIN,{0} m");
    constexpr u32 now = 1'700'000'000;
    MngServerInfo::SetUnixTime(now);
    constexpr u32 minute = 60, hour = 60 * minute, day = 24 * hour;
    const std::pair<u32, string_view> cases[] = {
        {30 * day, "30+"},
        {29 * day + 23 * hour, "20+"},
        {10 * day, "10+"},
        {day + 5 * hour, "1 d"},
        {3 * hour + 10 * minute, "3 h"},
        {59 * minute + 1, "60 m"},
        {59 * minute, "59 m"},
        {0, "0 m"},
    };
    for (const auto& [ago, text] : cases) EXPECT_EQ(DateManager::GetLastPlayTimeText(now - ago), text) << ago;
    EXPECT_EQ(DateManager::GetLastPlayTimeText(now + hour), "0 m") << "a time to come counts as now";
    SystemTextIdExt::Clear();
}

TEST(StarData, SumsAreTakenFieldByField) {
    const struct {
        List<StarDataP> stars;
        StarDataP sum;
    } cases[] = {
        {{}, {0, 0, 0}},
        {{{1, 2, 3}}, {1, 2, 3}},
        {{{1, 2, 3}, {10, 0, 5}, {0, 7, 0}}, {11, 9, 8}},
    };
    for (const auto& c : cases) {
        const StarDataP sum = ToAggregatedStarDataP(c.stars);
        EXPECT_EQ(std::tie(sum.vocal_star, sum.dance_star, sum.style_star),
                  std::tie(c.sum.vocal_star, c.sum.dance_star, c.sum.style_star));
        EXPECT_EQ(ToAggregatedStarData(c.stars)->DanceStar(), c.sum.dance_star);
    }
}

TEST_F(Managers, StagesAreTakenInTheOrderOfTheIdsAndPanelsPerCard) {
    LogIn(string(PLAYER) + R"(,"stal":[{"i":1},{"i":3}])");
    const struct {
        List<u32> ids;
        List<u32> stages;
    } cases[] = {{{3, 99, 1}, {3, 1}}, {{99}, {}}, {{1, 1}, {1, 1}}};
    for (const auto& c : cases)
        EXPECT_EQ(Select(ToListFromStageIdList(MngStageData::List(), c.ids), &StageData::StageId), c.stages);
    // A stage pushed later comes after the login's, in the push's order.
    Push({{16002, R"({"stage_list":[{"i":5},{"i":2}]})"}});
    EXPECT_EQ(Select(MngStageData::List(), &StageData::StageId), List<u32>({1, 3, 5, 2}));

    Push({{17002, R"({"panel_data":{"cu":"1","pi":5}})"}});
    const auto card = MngCardData::Find(1);
    EXPECT_TRUE(MngPanelData::IsReleased(*card, 5));
    EXPECT_FALSE(MngPanelData::IsReleased(*card, 6) || MngPanelData::IsReleased(*MngCardData::Find(2), 5));
    EXPECT_EQ(MngPanelData::FindAllAtCardUniqId(*card).Count(), 1);
    // The caller's list is its own.
    MngPanelData::FindAllAtCardUniqId(1).clear();
    EXPECT_TRUE(MngPanelData::IsReleased(1, 5));
}

// A second login replaces the quests, panels and stages whole; empty lists leave them empty.
TEST_F(Managers, ASecondLoginReplacesQuestsPanelsAndStages) {
    LogIn(string(PLAYER) +
          R"(,"pl":[{"cu":"1","pi":5},{"cu":"1","pi":6}],"stal":[{"i":1},{"i":3}],"qd":[{"i":1},{"i":2}])");
    LogIn(R"("pl":[{"cu":"2","pi":7}],"stal":[{"i":3}],"qd":[{"i":2}])");
    EXPECT_TRUE(MngPanelData::FindAllAtCardUniqId(1).empty());
    EXPECT_TRUE(MngPanelData::IsReleased(2, 7));
    EXPECT_EQ(Select(MngStageData::List(), &StageData::StageId), List<u32>({3}));
    EXPECT_EQ(Select(MngQuestData::List(), &QuestData::QuestId), List<u32>({2}));
    LogIn(R"("pl":[],"stal":[],"qd":[])");
    EXPECT_TRUE(MngPanelData::IsNotReleased(2, 7));
    EXPECT_TRUE(MngStageData::List().empty() && MngQuestData::List().empty());
}

// A saved deck finds its idols among the owned cards, which the same login has already given.
TEST_F(Managers, ASavedDeckOfTheLoginWearsItsIdolsOwnedCostume) {
    LogIn(string(PLAYER) + R"(,"sdl":[{"d":1,"ui":["1","2","0","0","0"],"cce":{"b":7}}])");
    const Ptr<CostumeData> gown = MngDeckData::SaveDeckList()[0]->DeckCostumeList()[0]->BodyCostumeData();
    ASSERT_TRUE(gown);
    EXPECT_EQ(std::tuple(gown->CostumeId(), gown->CharaId()), std::tuple(7u, 1u));
}

// Each change of the profile is held once the server takes it, before the caller hears of it; a refusal keeps
// the record and opens the dialog of its request.
TEST_F(Managers, ProfileChangesAreHeldOnlyOnceTheServerAcceptsThem) {
    using namespace MngPlayerData;
    LogIn(PLAYER);
    Push({{1012, R"({"load_home_data":{"spf":0}})"}});
    using Kind = ServerError::Kind;
    const struct {
        i32 request;
        void (*send)(Action<>);
        string (*read)();
        string before, after;
        Kind error;
    } cases[] = {
        {2040, [](Action<> done) { SendPlayerUpdateFreeComment("Hello", done); },
         [] { return Data().free_comment; }, "", "Hello", Kind::Player},
        {2050, [](Action<> done) { SendPlayerUpdateTitle(7, done); },
         [] { return std::to_string(TitleId()); }, "0", "7", Kind::Player},
        {2060, [](Action<> done) { SendPlayerUpdateFavoriteChara(3u, done); },
         [] { return std::to_string(FavoriteCharaId()); }, "0", "3", Kind::Player},
        {2200, [](Action<> done) { SendPlayerSnsPostStaminaRecovery(done); },
         [] { return std::to_string(CanSnsPost()); }, "1", "0", Kind::General},
    };
    for (const auto& c : cases) {
        errors.clear();
        List<string> heard;
        const Action<> note = Weak(this, [&] { heard.push_back(c.read()); });
        c.send(note);
        Reply(c.request, {}, R"({"result":33})");
        EXPECT_EQ(c.read(), c.before) << c.request;
        EXPECT_THAT(heard, IsEmpty()) << c.request;
        EXPECT_THAT(errors, ElementsAre(c.error)) << c.request;
        c.send(note);
        Reply(c.request);
        EXPECT_THAT(heard, ElementsAre(c.after)) << c.request;
    }
}

TEST_F(Managers, EachPushRedrawsOnlyItsOwnDisplays) {
    PlayerEvents::OnPlayerStatusChanged += Note("status");
    PlayerEvents::OnSimpleStatusChanged += Note("compact");
    PlayerEvents::OnBattlePointChanged += Note("battle point");
    const struct {
        i32 id;
        string json;
        List<string> redrawn;
    } cases[] = {
        {2009, R"({"battle_point":4})", {"battle point"}},
        {2013, R"({"billing_buff_id":2})", {"compact"}},
        {2000, R"({"level":2})", {"status"}},
        {2001, R"({"exp":1001})", {"status"}},
        {2016, R"({"player_data":{"l":2}})", {"status", "status"}},
        {2002, R"({"stamina":3})", {}},
        {2015, R"({"title_id":4})", {}},
    };
    for (const auto& c : cases) {
        heard.clear();
        Push({{c.id, c.json}});
        EXPECT_EQ(heard, c.redrawn) << c.id;
    }
    heard.clear();
    LogIn(R"("pd":{"l":1})");
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "status"), 2);
}

TEST_F(Managers, TheStaminaCapAndTheTitleFallBackAsTheTablesSay) {
    using namespace MngPlayerData;
    LoadConsts("MAX_STAMINA,120");
    LogIn(R"("pd":{"l":1,"s":120,"ti":7})");
    EXPECT_TRUE(IsStaminaLimit());
    Data().stamina = 119;
    EXPECT_TRUE(IsNotStaminaLimit());

    TitleTable::LoadFromCsv("3,Rookie,,,0,1\n5,Star,,,0,2\n");
    const struct {
        string login;
        u32 row, owned;
    } cases[] = {
        {R"("pd":{"ti":7})", 3, 1},
        {R"("pd":{"ti":5},"tl":[3,5])", 5, 5},
    };
    for (const auto& c : cases) {
        LogIn(c.login);
        EXPECT_EQ(MngPlayerData::TitleMst()->TitleId(), c.row) << c.login;
        EXPECT_EQ(MngPlayerData::TitleData()->TitleId(), c.owned) << c.login;
    }
}

// A summary resolves its title and shortens its comment when it is made: 15 characters stay whole, a 16th
// cuts it to the first 15, trimmed, and "..."; an unknown title is the table's first, and none an empty row.
TEST_F(Managers, ASummaryResolvesItsTitleAndComment) {
    TitleTable::LoadFromCsv("3,Rookie,,,0,1\n5,Star,,,0,2\n");
    const struct {
        u32 title;
        string comment, shrunk;
        u32 row;
    } cases[] = {
        {5, "abcdefghijklmno", "abcdefghijklmno", 5},
        {7, "abcdefghijklmn p", "abcdefghijklmn...", 3},
        {3, "", "", 3},
    };
    for (const auto& c : cases) {
        const PlayerSummaryData summary(PlayerSummaryDataP{.title_id = c.title, .free_comment = c.comment});
        EXPECT_EQ(summary.FreeCommentShrink(), c.shrunk) << c.comment;
        EXPECT_EQ(summary.TitleMst()->TitleId(), c.row) << c.title;
    }
    const UserSummaryData user(UserSummaryDataP{
        .player_summary_data{.level = 4, .title_id = 5, .free_comment = "abcdefghijklmnopq"}});
    TitleTable::LoadFromCsv("");
    EXPECT_EQ(user.TitleMst()->TitleId(), 5u);
    EXPECT_EQ(user.FreeCommentShrink(), "abcdefghijklmno...");
    EXPECT_EQ(user.PlayerLevel(), 4u);
    EXPECT_EQ(PlayerSummaryData(PlayerSummaryDataP{.title_id = 5}).TitleMst()->TitleId(), 0u);
}

// The wrappers point into the player's record until a push points them at what it brought.
TEST_F(Managers, TheWrappersShareTheRecordTheyWrap) {
    LogIn(R"("pd":{"sd":{"v":1,"d":2,"s":3}})");
    const Ptr<StarData> stars = MngPlayerData::StarData();
    PlayerDataP& record = MngPlayerData::Data();
    record.star_data.vocal_star = 9;
    record.multi_coop_data.win = 4;
    record.multi_battle_data.rank = 5;
    EXPECT_EQ(std::tuple(stars->VocalStar(), MngPlayerData::MultiCoopData()->Win(),
                         MngPlayerData::MultiBattleData()->Rank()),
              std::tuple(9u, 4u, 5u));
    Push({{2004, R"({"star_data":{"v":4,"d":5,"s":6}})"}});
    MngPlayerData::Data().star_data.vocal_star = 10;
    EXPECT_EQ(std::tuple(stars->VocalStar(), stars->DanceStar()), std::tuple(4u, 5u));

    const auto own = New<StarDataP>();
    stars->Set(own);
    own->style_star = 7;
    EXPECT_EQ(stars->StyleStar(), 7u);
}

// The account and the coins of a login are new records: a screen that holds the old coins keeps them.
TEST_F(Managers, EachLoginBringsItsOwnAccountAndCoins) {
    LogIn(R"("ud":{"n":"18446744073709551615"},"pdd":{"c":80,"p":30,"f":50})");
    EXPECT_EQ(MngUserData::NativeUserId(), UINT64_MAX);
    const Ptr<PointDetailsData> held = MngPointDetailsData::Data();
    PlayerState::Clear();
    EXPECT_EQ(MngUserData::NativeUserId(), 0u);

    LogIn(R"("pdd":{"c":9,"p":4,"f":5})");
    const Ptr<PointDetailsData> now = MngPointDetailsData::Data();
    EXPECT_NE(now, held);
    EXPECT_EQ(std::tuple(now->HasCoins(), now->HasPaidCoins(), now->HasFreeCoins()), std::tuple(9u, 4u, 5u));
    EXPECT_EQ(std::tuple(held->HasCoins(), held->HasPaidCoins(), held->HasFreeCoins()),
              std::tuple(80u, 30u, 50u));
}

TEST_F(Managers, TheEndingOpensOnceItsEpisodeIsClearedOnTheEasyQuest) {
    QuestTable::LoadFromCsv("31,5,Finale,,,3,35,HARD\n32,5,Finale,,,3,35,EASY\n33,4,Eve,,,3,34,EASY\n"
                            "34,5,Elsewhere,,,4,45,EASY\n");
    EndingStgTable::LoadFromCsv("3,5\n");
    const struct {
        string quests;
        bool canPlay;
    } cases[] = {
        {R"([{"i":31,"c":1},{"i":33,"c":1}])", false},
        {R"([{"i":34,"c":1}])", false}, // the ending's episode number in another chapter
        {R"([{"i":31,"c":1},{"i":32,"c":0}])", false},
        {R"([{"i":31,"c":1},{"i":32,"c":1}])", true},
        {"[]", false},
    };
    for (const auto& c : cases) {
        LogIn(R"("qd":)" + c.quests);
        EXPECT_EQ(MngQuestData::CanPlayEnding(), c.canPlay) << c.quests;
    }
}

// Online the release comes back with its push, offline the manager adds it: once either way.
TEST_F(Managers, AReleasedPanelIsHeldOnceOnlineAndOffline) {
    LogIn(PLAYER);
    // A refused release shows the general error and neither holds the panel nor calls back.
    MngPanelData::SendPanelRelease(1, 4, Note("refused"));
    Refuse(17000);
    EXPECT_THAT(errors, ElementsAre(ServerError::Kind::General));
    MngPanelData::SendPanelRelease(1, 5, Note("online"));
    Reply(17000, {{17002, R"({"panel_data":{"cu":"1","pi":5}})"}});
    // Online only the push adds a panel: a reply without it calls back and holds nothing new.
    MngPanelData::SendPanelRelease(1, 7, Note("no push"));
    Reply(17000);
    ConfigManager::SetServerType(SERVER_TYPE::OFF_LINE);
    MngPanelData::SendPanelRelease(1, 6, Note("offline"));
    EXPECT_EQ(Select(MngPanelData::FindAllAtCardUniqId(1), &PanelData::PanelId), List<u32>({5, 6}));
    EXPECT_THAT(heard, ElementsAre("online", "no push", "offline"));
    EXPECT_EQ(GetStageNameOrDefault(nullptr, "None"), "None");
}

TEST_F(Managers, AMixSpendsItsMaterialOnlyWhenTheServerAgrees) {
    LogIn(PLAYER);
    const auto bea = MngCardData::Find(2), dot = MngCardData::Find(4);
    Ptr<MixResultData> result;
    const auto mix = [&] {
        MngCardData::SendMixCard(bea, {dot}, {}, [&](const auto& answer) { result = answer; });
    };

    mix();
    Refuse(4020);
    EXPECT_THAT(errors, ElementsAre(ServerError::Kind::Card));
    EXPECT_FALSE(result || dot->IsRemoved());

    mix();
    Reply(4020, {{4022, R"({"card_data":{"cu":"2","ca":20,"l":2},"success_type":2})"}});
    EXPECT_TRUE(dot->IsRemoved() && !MngCardData::Find(4));
    EXPECT_EQ(result->SuccessType, MIX_SUCCESS_TYPE::GREAT);
    EXPECT_EQ(result->OldCardData->Level(), 1);
    EXPECT_EQ(result->NowCardData->Level(), 2);

    // Without its info item a mix is a plain success.
    const auto cat = MngCardData::Find(3);
    MngCardData::SendMixCard(bea, {cat}, {}, [&](const auto& answer) { result = answer; });
    Reply(4020);
    EXPECT_EQ(result->SuccessType, MIX_SUCCESS_TYPE::NORMAL);
    EXPECT_TRUE(cat->IsRemoved() && !MngCardData::Find(3));
}

// A talent mix reads how it went from its info item, and offline it counts as a success. The settings' info
// item updates the card it names, if the player owns it; a refused new mark stays.
TEST_F(Managers, ATalentMixAndTheSettingsTakeTheirInfoItemsAndARefusedNewMarkStays) {
    LogIn(PLAYER);
    const auto bea = MngCardData::Find(2), cat = MngCardData::Find(3), dot = MngCardData::Find(4);
    Ptr<TalentMixResultData> result;
    MngCardData::SendTalentMixCard(bea, {dot}, {}, [&](const auto& answer) { result = answer; });
    Reply(4080, {{4082, R"({"card_data":{"cu":"2","ca":20,"l":1,"tl":4},"success_type":1})"}});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->SuccessType, TALENT_MIX_SUCCESS_TYPE::FAILURE);
    EXPECT_EQ(std::pair(result->OldCardData->Data().talent_level, result->NowCardData->Data().talent_level),
              std::pair(0u, 4u));
    EXPECT_TRUE(dot->IsRemoved() && !MngCardData::Find(4));

    Protocol::send_setting_card(2, 20, 7, 8, 9, 10, 1, 0, 0, 3, 0, 0, 0, [] {});
    Reply(4060, {{4062, R"({"card_data":{"cu":"2","ca":20,"l":1,"cb":7,"a1":3}})"}});
    EXPECT_EQ(std::pair(bea->CostumeBodyId(), bea->AbilityId1()), std::pair(7u, 3u));
    Protocol::send_setting_card(99, 20, 7, 8, 9, 10, 1, 0, 0, 3, 0, 0, 0, [] {});
    Reply(4060, {{4062, R"({"card_data":{"cu":"99","ca":20,"l":1}})"}});
    EXPECT_FALSE(MngCardData::Find(99));

    cat->SetIsNew(true);
    bool isCleared = false;
    MngCardData::SendUpdateCardNew({cat}, [&] { isCleared = true; });
    Reply(4110, {}, R"({"result":58})");
    EXPECT_FALSE(isCleared);
    EXPECT_TRUE(cat->IsNew());
    EXPECT_EQ(errors.back(), ServerError::Kind::Card);

    ConfigManager::SetServerType(SERVER_TYPE::OFF_LINE);
    MngCardData::SendTalentMixCard(bea, {cat}, {}, [&](const auto& answer) { result = answer; });
    EXPECT_EQ(result->SuccessType, TALENT_MIX_SUCCESS_TYPE::NORMAL);
}

// Unique ids are not kept unique: a repeated one is a second entry that updates and sales leave alone, and id
// 0 is looked up like any other. The box is full at its size and over it one card later.
TEST_F(Managers, ARepeatedUniqueIdIsASecondEntryThatOnlyTheFirstAnswersFor) {
    LogIn(PLAYER);
    EXPECT_EQ(std::pair(MngCardData::IsLimit(), MngCardData::FreeSpace()), std::pair(false, 0));
    Push({{4900, R"({"card_list":[{"cu":"2","ca":50,"l":1}]})"}});
    EXPECT_EQ(std::pair(MngCardData::IsLimit(), MngCardData::FreeSpace()), std::pair(true, -1));
    Push({{4900, R"({"card_list":[{"cu":"0","ca":60,"l":1}]})"},
          {4902, R"({"card_list":[{"cu":"2","ca":30,"l":2},{"cu":"0","ca":40,"l":3}]})"}});
    EXPECT_THAT(Select(MngCardData::List(), &CardData::CardId), ElementsAre(10, 30, 30, 40, 50, 40));
    EXPECT_EQ(MngCardData::Find(0)->Level(), 3);

    bool isSold = false;
    MngCardData::SendSellCard({MngCardData::List()[4]}, [&] { isSold = true; });
    Reply(4090);
    EXPECT_TRUE(isSold);
    EXPECT_THAT(Select(MngCardData::List(), &CardData::CardId), ElementsAre(10, 30, 40, 50, 40));
}

// Selling by parameter takes only spare cards of it; locking all sends one card at a time, each after the
// answer to the one before, and only those whose lock changes.
TEST_F(Managers, SellingByParameterAndLockingAllGoThroughTheOneCardRequests) {
    LogIn(PLAYER);
    int sold = 0;
    MngCardData::SendSellCardAtParamType(PARAM_TYPE::DANCE, [&] { ++sold; });
    EXPECT_EQ(sold, 1) << "Bea is in the unit, so no dancer is spare";
    EXPECT_EQ(Protocol::CountTable().at("recv_sell_card_r_once")(), 0);
    MngCardData::SendSellCardAtParamType(PARAM_TYPE::VOCAL, [&] { ++sold; });
    Reply(4090);
    EXPECT_EQ(sold, 2);
    EXPECT_FALSE(MngCardData::Find(4));
    ASSERT_TRUE(MngCardData::Find(1));

    ASSERT_TRUE(MngCardData::Find(1)->IsLock());
    bool isLocked = false;
    MngCardData::SendUpdateCardLockAll(true, [&] { isLocked = true; });
    for (const u64 uniqId : {2, 3}) {
        EXPECT_EQ(Protocol::CountTable().at("recv_update_card_lock_r_once")(), 1);
        EXPECT_FALSE(isLocked || MngCardData::Find(uniqId)->IsLock()) << uniqId;
        Reply(4100);
        EXPECT_TRUE(MngCardData::Find(uniqId)->IsLock()) << uniqId;
    }
    EXPECT_TRUE(isLocked);
    EXPECT_EQ(Protocol::CountTable().at("recv_update_card_lock_r_once")(), 0);
}

// The ranks are taken when the reply comes, so a later change of the card leaves them as they were.
TEST_F(Managers, ATrainingKeepsTheRanksBeforeAndAfterAndShowsTheCardAfter) {
    LogIn(PLAYER);
    const auto bea = MngCardData::Find(2), dot = MngCardData::Find(4);
    bea->Data().chance_rank = 2;
    Ptr<TrainingResultData> result;
    MngCardData::SendTrainingCard(bea, {dot}, {}, [&](const auto& answer) { result = answer; });
    Reply(4050, {{4052, R"({"card_data":{"cu":"2","ca":20,"l":1,"cr":5}})"}});
    ASSERT_TRUE(result);
    EXPECT_EQ(std::tuple(result->OldParamData().ChanceRank(), result->NowParamData().ChanceRank()),
              std::tuple(2u, 5u));
    EXPECT_EQ(result->CardData(), bea);
    bea->Data().chance_rank = 6;
    EXPECT_EQ(result->NowParamData().ChanceRank(), 5u);
    EXPECT_EQ(TrainingResultParamData().ChanceRank(), 0u);
}

// The new-costume list empties when its announcement closes, so a costume got while it is open goes with it.
TEST_F(Managers, ACostumeGotWhileTheAnnouncementIsOpenGoesWithIt) {
    LogIn(PLAYER);
    Action<> close;
    int opened = 0;
    PlayerHooks::OpenNewCostumes = Weak(this, [&](const PtrList<CostumeData>&, Action<> onClosed) {
        ++opened;
        close = onClosed;
    });
    Push({{5900, R"({"costume_list":[{"ci":8,"chi":1}]})"}});
    MngCostumeData::OpenNewCostumeUI(Note("first"));
    Push({{5900, R"({"costume_list":[{"ci":7,"chi":2}]})"}});
    EXPECT_THAT(heard, IsEmpty());
    close();
    EXPECT_THAT(heard, ElementsAre("first"));
    MngCostumeData::OpenNewCostumeUI(Note("second"));
    EXPECT_EQ(opened, 1);
    EXPECT_THAT(heard, ElementsAre("first", "second"));
    EXPECT_EQ(MngCostumeData::List().size(), 4u);
}

// What a cheat command grants is no news: its success empties the list of new costumes before it completes;
// a refusal opens the error once, leaves the list and does not complete.
TEST_F(Managers, ACheatCommandsSuccessClearsTheNewCostumesAndARefusalKeepsThem) {
    for (const bool isRefused : {false, true}) {
        SCOPED_TRACE(isRefused);
        LogIn(PLAYER);
        int shown = 0;
        PlayerHooks::OpenNewCostumes = Weak(this, [&](const PtrList<CostumeData>&, Action<> onClosed) {
            ++shown;
            onClosed();
        });
        Push({{5900, R"({"costume_list":[{"ci":8,"chi":1}]})"}});
        heard.clear();
        errors.clear();
        MngCheatCommand::SendOnceGachaReset(Note("done"));
        isRefused ? Refuse(500) : Reply(500);
        EXPECT_EQ(heard, isRefused ? List<string>{} : List<string>{"done"});
        EXPECT_EQ(errors.size(), isRefused ? 1u : 0u);
        MngCostumeData::OpenNewCostumeUI({});
        EXPECT_EQ(shown, isRefused ? 1 : 0);
    }
}

// New costumes are announced: two records of one new pair in one push are both kept, and the new list
// outlives a login.
TEST_F(Managers, NewCostumesAreKeptAndAnnouncedAcrossALogin) {
    LogIn(R"("pd":{},"cod":[{"ci":7,"chi":1}],"abd":[{"ai":1,"ci":1,"al":1}])");
    EXPECT_THAT(Select(MngCostumeData::List(), &CostumeData::Id), ElementsAre(7));
    EXPECT_THAT(Select(MngAbilityData::List(), &AbilityData::Id), ElementsAre(1));
    std::vector<size_t> shown;
    PlayerHooks::OpenNewCostumes = Weak(this, [&](const PtrList<CostumeData>& costumes, Action<> onClosed) {
        shown.push_back(costumes.size());
        for (const Ptr<CostumeData>& costume : costumes) heard.push_back(std::to_string(costume->Id()));
        onClosed();
    });
    Push({{5900, R"({"costume_list":[{"ci":7,"chi":1},{"ci":8,"chi":1},{"ci":8,"chi":1}]})"},
          {4920, R"({"ability_list":[{"ai":3,"ci":1,"al":1}]})"}});
    EXPECT_THAT(Select(MngCostumeData::List(), &CostumeData::Id), ElementsAre(7, 8, 8));
    EXPECT_THAT(Select(MngAbilityData::List(), &AbilityData::Id), ElementsAre(1, 3));

    LogIn(R"("pd":{},"cod":[{"ci":8,"chi":1}])");
    EXPECT_THAT(Select(MngCostumeData::List(), &CostumeData::Id), ElementsAre(8));
    MngCostumeData::OpenNewCostumeUI(Note("shown"));
    EXPECT_THAT(shown, ElementsAre(2));
    EXPECT_THAT(heard, ElementsAre("8", "8", "shown"));
}

TEST_F(Managers, NewsIsAnnouncedOnceAndOneAtATime) {
    LogIn(PLAYER);
    MissionTable::LoadFromCsv("1,First\n2,Second\n");
    Action<> close;
    // As the notice does, one without its row shows nothing and closes at once.
    PlayerHooks::OpenMissionNotice = Weak(this, [&](const Ptr<MissionMst>& mission, Action<> onClosed) {
        if (!mission) return onClosed();
        heard.push_back(mission->MissionName());
        close = onClosed;
    });
    PlayerHooks::OpenNewCostumes = Weak(this, [&](const PtrList<CostumeData>& costumes, Action<> onClosed) {
        AddRange(heard, Select(costumes, &CostumeData::CostumeName));
        onClosed();
    });
    const auto play = [](int quarterSeconds) {
        for (int i = 0; i < quarterSeconds; ++i) {
            Frame::Step(0.25f, false);
            MngMissionData::OpenMissionClearDialog();
        }
    };
    Push({{19003, R"({"mission_id_list":[1,404,2]})"},
          {5900, R"({"costume_list":[{"ci":7,"chi":1},{"ci":8,"chi":1}]})"}});

    MngMissionData::SetDelay(1);
    play(4);
    EXPECT_THAT(heard, IsEmpty());
    play(9);
    EXPECT_THAT(heard, ElementsAre("First"));
    close();
    play(2);
    MngCostumeData::OpenNewCostumeUI({});
    MngCostumeData::OpenNewCostumeUI({});
    EXPECT_THAT(heard, ElementsAre("First", "Second", "Hat"));

    // A notice taken from the queue opens after its delay even when notices are switched off meanwhile, and
    // a delay set during the wait is dropped with it. Switched off, the next waits until they are on again.
    heard.clear();
    close();
    Push({{19003, R"({"mission_id_list":[1,2]})"}});
    MngMissionData::SetDelay(1);
    play(1);
    MngMissionData::SetIsEnable(false);
    MngMissionData::SetDelay(5);
    play(4);
    EXPECT_THAT(heard, ElementsAre("First"));
    close();
    play(8);
    EXPECT_THAT(heard, ElementsAre("First"));
    MngMissionData::SetIsEnable(true);
    play(1);
    EXPECT_THAT(heard, ElementsAre("First", "Second"));

    // An id without its row takes its turn, and the delay with it: the next notice opens at once. The room's
    // push queues like the game's.
    heard.clear();
    close();
    Push({{19003, R"({"mission_id_list":[404]})"}});
    MngMissionData::SetDelay(1.5f);
    play(6);
    WebSocket::RecvMissionAchieveR fromRoom;
    fromRoom.mission_id_list = {1};
    WebSocketProtocol::recv_mission_achieve_r(fromRoom);
    play(1);
    EXPECT_THAT(heard, ElementsAre("First"));
}

TEST_F(Managers, TheTutorialGoesOnWithoutACentreCardAndEndsOnce) {
    LogIn(R"("pd":{})");
    PlayerEvents::OnTutorialEnded += Note("ended");
    MngTutorialFlag::SendTutorialSelectFavoriteChara(3, Note("chosen"));
    Reply(23010);
    Push({{2011, R"({"tutorial_flag_list":[7,8]})"}, {2011, R"({"tutorial_flag_list":[8]})"}});
    EXPECT_EQ(MngPlayerData::FavoriteCharaId(), 3u);
    EXPECT_EQ(MngPlayerData::PresentCount() + MngPlayerData::PremiumBoxRemainCount(), 0u);
    EXPECT_THAT(heard, ElementsAre("chosen", "ended"));
    // The choice notes its own flag (3); pushed flags are appended as they come.
    const auto flags = ElementsAre(TUTORIAL_FLAG(3), TUTORIAL_FLAG(7), TUTORIAL_FLAG(8), TUTORIAL_FLAG(8));
    EXPECT_THAT(MngTutorialFlag::List(), flags);
    Push({{2011, R"({"tutorial_flag_list":[]})"}});
    EXPECT_THAT(MngTutorialFlag::List(), flags);
    EXPECT_THAT(heard, ElementsAre("chosen", "ended"));
}

// The first favourite makes the main deck's centre card her favourite and the one lent to others, and the
// costumes got before it are no longer announced as new. A flag noted only offline leaves the server's alone.
TEST_F(Managers, TheFirstFavouriteLendsTheCentreCardAndForgetsTheNewCostumes) {
    LogIn(
        R"("pd":{"sc":"5"},"cad":[{"cu":"12","ca":10,"l":1}],"mdd":{"dn":"Main","ui":["12","0","0","0","0"]})");
    Push({{5900, R"({"costume_list":[{"ci":8,"chi":1}]})"}});
    // A refused choice shows the general error, notes nothing and does not go on.
    MngTutorialFlag::SendTutorialSelectFavoriteChara(3, Note("refused"));
    Refuse(23010);
    EXPECT_THAT(errors, ElementsAre(ServerError::Kind::General));
    EXPECT_EQ(std::tuple(MngPlayerData::FavoriteCharaId(), MngPlayerData::Data().favorite_card_uniqid),
              std::tuple(0u, u64{0}));
    EXPECT_TRUE(MngTutorialFlag::IsNotEnded(TUTORIAL_FLAG::FAVORITE_CHARA_SELECT));
    MngTutorialFlag::SendTutorialSelectFavoriteChara(3, Note("chosen"));
    Reply(23010);
    const PlayerDataP& player = MngPlayerData::Data();
    EXPECT_EQ(std::tuple(player.favorite_chara_id, player.favorite_card_uniqid, player.support_card_uniqid),
              std::tuple(3u, u64{12}, u64{12}));
    EXPECT_TRUE(MngTutorialFlag::IsEnded(TUTORIAL_FLAG::FAVORITE_CHARA_SELECT));
    PlayerHooks::OpenNewCostumes = Weak(this, [](const auto&, const auto&) { ADD_FAILURE(); });
    MngCostumeData::OpenNewCostumeUI(Note("nothing new"));
    EXPECT_THAT(heard, ElementsAre("chosen", "nothing new"));

    MngTutorialFlag::ClearTutorialFlagIfOffline(TUTORIAL_FLAG::DECK_EDIT_PLAY);
    EXPECT_TRUE(MngTutorialFlag::IsNotEnded(TUTORIAL_FLAG::DECK_EDIT_PLAY)) << "online";
    ConfigManager::SetServerType(SERVER_TYPE::OFF_LINE);
    MngTutorialFlag::ClearTutorialFlagIfOffline(TUTORIAL_FLAG::DECK_EDIT_PLAY);
    MngTutorialFlag::ClearTutorialFlagIfOffline(TUTORIAL_FLAG::DECK_EDIT_PLAY);
    EXPECT_EQ(std::ranges::count(MngTutorialFlag::List(), TUTORIAL_FLAG::DECK_EDIT_PLAY), 1) << "offline";
}

// A login replaces the flags and topics; a step already done, or a favourite already chosen, asks nothing of
// the server; a refused flag is not noted; a held topic is shown without registering it again.
TEST_F(Managers, TutorialFlagsAndTopicsAskTheServerOnlyForWhatIsNew) {
    TopicTable::LoadFromCsv("5,1,Rain,rain\n");
    LogIn(R"("pd":{"tfil":[1,2,3]},"tol":[{"i":1},{"i":2}])");
    LogIn(R"("pd":{"tfil":[5,7,5,9],"fci":4},"tol":[{"i":5,"f":1}])");
    using F = TUTORIAL_FLAG;
    EXPECT_THAT(MngTutorialFlag::List(), ElementsAre(F(5), F(7), F(5), F(9)));
    EXPECT_THAT(Select(MngTopicData::List(), &TopicData::TopicId), ElementsAre(5));
    MngTutorialFlag::SetTutorialFlag(false, F::LESSON_PLAY);
    EXPECT_THAT(MngTutorialFlag::List(), ElementsAre(F(7), F(9)));

    PlayerHooks::PlayTopic = [this](const Ptr<TopicMst>& topic, const Action<>& onClosed) {
        heard.push_back("shown " + topic->TopicName());
        onClosed();
    };
    const size_t sent = Protocol::SendList().size();
    MngTutorialFlag::SendTutorialSetFlag(F::CARD_MIX_DETAIL, Note("explained"));
    MngTutorialFlag::SendTutorialSelectFavoriteChara(3, Note("chosen"));
    MngTopicData::Play(Note("played"));
    PlayerHooks::PlayTopic = {};
    EXPECT_EQ(Protocol::SendList().size(), sent);
    EXPECT_THAT(heard, ElementsAre("explained", "chosen", "shown Rain", "played"));
    EXPECT_THAT(MngTutorialFlag::List(), ElementsAre(F(7), F(9)));
    EXPECT_EQ(MngPlayerData::FavoriteCharaId(), 4u);

    heard.clear();
    MngTutorialFlag::SendTutorialSetFlag(F::EXPEDITION_DETAIL, Note("explained"));
    Refuse(23000);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(errors, ElementsAre(ServerError::Kind::General));
    EXPECT_THAT(MngTutorialFlag::List(), ElementsAre(F(7), F(9)));

    // Reading a topic redraws the footer's album mark.
    PlayerEvents::OnAlbumDataChanged += Note("album");
    MngTopicData::List()[0]->Read();
    EXPECT_THAT(heard, ElementsAre("album"));

    // A topic not held is registered; it is held only once its push comes.
    heard.clear();
    TopicTable::LoadFromCsv("5,1,Rain,rain\n6,1,Snow,snow\n");
    MngTopicData::SendAlbumTopicRegist(*TopicTable::FindAtTopicId(6), Note("registered"));
    EXPECT_EQ(Protocol::SendList().back(), 15200);
    Reply(15200);
    EXPECT_THAT(heard, ElementsAre("registered"));
    EXPECT_THAT(Select(MngTopicData::List(), &TopicData::TopicId), ElementsAre(5));
    Push({{15013, R"({"topic_list":[{"i":6},{"i":2}]})"}});
    EXPECT_THAT(Select(MngTopicData::List(), &TopicData::TopicId), ElementsAre(5, 6, 2));
    EXPECT_THAT(heard, ElementsAre("registered", "album"));

    // Drawn for the loading dialog, a topic not held is registered first and shown once the server agrees.
    heard.clear();
    TopicTable::LoadFromCsv("7,1,Hail,hail\n");
    PlayerHooks::PlayTopic = [this](const Ptr<TopicMst>& topic, const Action<>& onShown) {
        heard.push_back("shown " + topic->TopicName());
        onShown();
    };
    MngTopicData::Play(Note("played"));
    EXPECT_EQ(Protocol::SendList().back(), 15200);
    EXPECT_THAT(heard, IsEmpty());
    Reply(15200);
    PlayerHooks::PlayTopic = {};
    EXPECT_THAT(heard, ElementsAre("shown Hail", "played"));
}

// After a player update the other pushes change the new record, and the one before is left as it was.
TEST_F(Managers, APushAfterAPlayerUpdateChangesTheNewRecord) {
    Ptr<LoadDataP> login;
    Protocol::recv_load_data_r_once += [&](const RecvLoadDataR& item) { login = item.load_data.Shared(); };
    LogIn(R"("pd":{"s":3})");
    Push({{2016, R"({"player_data":{"s":5}})"}, {2002, R"({"stamina":7})"}});
    EXPECT_EQ(MngPlayerData::Data().stamina, 7);
    ASSERT_TRUE(login);
    EXPECT_EQ(login->player_data.stamina, 3) << "the login's record is not the one changed";
}

// A login payload that comes with the reply of another request replaces the managers' state as a login does.
TEST_F(Managers, ALoginPayloadInAnotherReplyReplacesEveryManager) {
    LogIn(PLAYER);
    ASSERT_EQ(MngCardData::List().size(), 4u);
    Push({{1002, R"({"load_data":{"pd":{"n":"Noa","l":3},"cad":[{"cu":"9","ca":10}],"ntn":"noa#1",)"
                 R"("sud":[{"ld":{"q":1,"t":2}}]}})"}});
    EXPECT_EQ(MngPlayerData::Name(), "Noa");
    EXPECT_EQ(MngPlayerData::Level(), 3u);
    EXPECT_EQ(MngCardData::List().size(), 1u);
    EXPECT_EQ(MngNativeTagName::TagName(), "noa#1");
    EXPECT_TRUE(MngLessonData::IsSuspend());
    EXPECT_EQ(MngLessonData::Data()->Turn(), 2);
}

TEST_F(Managers, SeenLineUpsAreRememberedOnTheDevice) {
    const Items home = {
        {1012, R"({"load_home_data":{"vd":"{\"gacha_version\":2,\"costume_lineup_version\":1}"}})"}};
    Push(home);
    MngHomeVersionData::UpdateGachaVersion();
    PlayerState::Clear();
    MngHomeVersionData::Load();
    Push(home);
    EXPECT_FALSE(MngHomeVersionData::IsNewGacha());
    EXPECT_TRUE(MngHomeVersionData::IsNewShop());
    Push({{1012, R"({"load_home_data":{"vd":"oops"}})"}});
    EXPECT_FALSE(MngHomeVersionData::IsNewShop());
}

TEST_F(Managers, TheAccountIdIsStoredOnlyOnceTheServerHasAcceptedIt) {
    const auto start = [&](const string& exists) {
        MngAuthentication::SendUserCreateAndLogin(SERVER_TYPE::QA, Note("in"));
        Reply(34, {}, R"({"result":0,"is_exist":)" + exists + "}");
    };
    MngContactCode::Save("");
    start("0");
    Refuse(100);
    EXPECT_EQ(SaveDataManager::Load("QA_UUID"), "");

    start("0");
    Reply(100);
    Reply(110, {}, R"({"result":0,"contact_code":"C-1"})");
    const string uuid = MngAuthentication::UUID();
    EXPECT_EQ(uuid.size(), 36u);
    EXPECT_EQ(SaveDataManager::Load(SaveDataType::CONTACT_CODE), "C-1");

    // The login writes its code to the saved settings only; the shown code follows the next load.
    EXPECT_EQ(MngContactCode::Code(), "");
    MngContactCode::Load();
    EXPECT_EQ(MngContactCode::Code(), "C-1");

    // Only 1 means that the account exists: it is logged in, not made again. A refused login is told as a
    // notice with its code, and leaves the player logged out.
    start("1");
    EXPECT_FALSE(MngAuthentication::WasLogin());
    errors.clear();
    Reply(110, {}, R"({"result":9})");
    EXPECT_THAT(errors, ElementsAre(ServerError::Kind::Notify));
    EXPECT_FALSE(MngAuthentication::WasLogin());
    // Any other answer counts as no account: it is created again with the saved id.
    start("2");
    Reply(100);
    Reply(110);
    EXPECT_EQ(MngAuthentication::UUID(), uuid);
    EXPECT_THAT(heard, ElementsAre("in", "in"));

    // A saved id that the server does not know is created as it is, not replaced.
    const string kept = "0f8fad5b-d9cb-469f-a165-70867728950e";
    SaveDataManager::Save("QA_UUID", kept);
    start("0");
    Reply(100);
    Reply(110);
    EXPECT_EQ(MngAuthentication::UUID(), kept);
    EXPECT_EQ(SaveDataManager::Load("QA_UUID"), kept);
}

// The id that an account is made with: the developer's fixed one, which the device neither reads nor keeps,
// or for a saved id of nothing but white space a new one, which is kept once the server has it.
TEST_F(Managers, TheAccountIsMadeWithTheDummyIdOrANewOneForABlankSavedId) {
    const struct {
        const char* name;
        bool isUseDummyUUID;
        string saved, stored;
    } cases[] = {
        {"dummy id", true, "", ""},
        {"blank saved id", false, " \t ", "new"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigManager::SetDummyUUID("dummy-0001");
        ConfigManager::SetIsUseDummyUUID(c.isUseDummyUUID);
        SaveDataManager::Save("QA_UUID", c.saved);
        MngAuthentication::SendUserCreateAndLogin(SERVER_TYPE::QA, Note("in"));
        EXPECT_FALSE(UserCreateAndLoginTask::IsLoading());
        Reply(34, {}, R"({"result":0,"is_exist":0})");
        Reply(100);
        Reply(110);
        const string uuid = MngAuthentication::UUID();
        if (c.isUseDummyUUID) {
            EXPECT_EQ(uuid, "dummy-0001");
            EXPECT_EQ(SaveDataManager::Load("QA_UUID"), c.saved) << "neither read nor written";
        } else {
            EXPECT_THAT(
                uuid, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
            EXPECT_EQ(SaveDataManager::Load("QA_UUID"), uuid);
        }
    }
    ConfigManager::SetIsUseDummyUUID(false);
    EXPECT_THAT(heard, ElementsAre("in", "in"));
}

// Every load brings the tag, the offline player's too, and the device keeps it.
TEST_F(Managers, TheNameTagOfEveryLoadIsKept) {
    const SERVER_TYPE server = ConfigManager::ServerType();
    for (const auto& [type, tag] : {std::pair{SERVER_TYPE::QA, "T"}, std::pair{SERVER_TYPE::OFF_LINE, ""}}) {
        ConfigManager::SetServerType(type);
        LogIn(string(PLAYER) + R"(,"ntn":")" + tag + R"(")");
        EXPECT_EQ(MngNativeTagName::TagName(), tag);
        EXPECT_EQ(SaveDataManager::Load(SaveDataType::NATIVE_TAG_NAME), tag);
    }
    ConfigManager::SetServerType(server);
}

TEST_F(Managers, TheAccountLinkPagesNameTheGameTheAccountAndTheDevice) {
    Settings::SetHost("accountLink", "link.test");
    MngApplicationSettingData::SendLoadApplicationSetting(Note("settings"));
    Reply(1020, {{1022, R"({"application_setting":"{\"game_id\":\"G7\"}"})"}});
    SaveDataManager::Save(MngAuthentication::GetKey(ConfigManager::ServerType()), "U-1");
    MngAuthentication::CreateOrLoadUUID(Note("created"), Note("loaded"));
    EXPECT_THAT(heard, ElementsAre("settings", "loaded"));

    EXPECT_EQ(MngTether::GameId(), "G7");
    EXPECT_EQ(MngTether::UUID(), "U-1");
    EXPECT_EQ(MngTether::TypeId(), 2) << "the desktop counts as Android";
    EXPECT_EQ(MngTether::RegistUrl(), "https://link.test/link/G7/reg/top?UUID=U-1&type=2");
    EXPECT_EQ(MngTether::UpdateUrl(), "https://link.test/link/G7/update/top?UUID=U-1&type=2");
    EXPECT_EQ(MngTether::GetUpdateUrl("X-2"), "https://link.test/link/G7/update/top?UUID=X-2&type=2");
}

// The settings are asked once a run: a second ask before `Clear` calls back at once and sends nothing.
TEST_F(Managers, TheSettingsAreAskedOnceUntilCleared) {
    MngApplicationSettingData::Clear();
    MngApplicationSettingData::SendLoadApplicationSetting(Note("first"));
    Reply(1020, {{1022, R"({"application_setting":"{\"game_id\":\"G7\"}"})"}});
    const size_t sent = Protocol::SendList().size();
    MngApplicationSettingData::SendLoadApplicationSetting(Note("second"));
    EXPECT_THAT(heard, ElementsAre("first", "second"));
    EXPECT_EQ(Protocol::SendList().size(), sent);
    EXPECT_EQ(MngApplicationSettingData::GameId(), "G7");
    MngApplicationSettingData::Clear();
    MngApplicationSettingData::SendLoadApplicationSetting(Note("after clear"));
    EXPECT_EQ(Protocol::SendList().size(), sent + 1);
    EXPECT_EQ(MngApplicationSettingData::GameId(), "");
    MngApplicationSettingData::Clear();
}

// Only the whole number 1 asks for TLS.
TEST_F(Managers, OnlyAnAtsFlagOf1AsksForTls) {
    const std::pair<const char*, bool> cases[] = {
        {"1", true}, {"2", false}, {"", false}, {"x", false}, {"true", false}};
    for (const auto& [flag, isAts] : cases) {
        MngApplicationSettingData::Clear();
        MngApplicationSettingData::SendLoadApplicationSetting({});
        Reply(
            1020,
            {{1022, fmt::format(R"({{"application_setting":"{{\"ats_flag\":\"{}\",\"ios_store\":\"S\"}}"}})",
                                flag)}});
        EXPECT_EQ(MngApplicationSettingData::IsAts(), isAts) << flag;
        EXPECT_EQ(MngApplicationSettingData::iOSStore(), "S");
    }
    MngApplicationSettingData::Clear();
}

// The crash-report switches are the iPhone's or Android's: the desktop, neither, reads 0 whatever they say.
TEST(ApplicationSettings, ReadTheAndroidVersionAndNoCrashReportSwitchesOnTheDesktop) {
    const ApplicationSettingData data = JsonManager::FromJsonOrDefault<ApplicationSettingData>(
        R"({"crashreport_android_enabled":"7","crashreport_android_logging_type":"2",)"
        R"("crashreport_ios_enabled":"9","crashreport_ios_logging_type":"1"})");
    EXPECT_EQ(data.CrashReportEnabled(), 0u);
    EXPECT_EQ(data.CrashReportLoggingType(), 0);
    const ApplicationSettingData versions{
        .android_store = "A", .android_version = "3", .ios_store = "I", .ios_version = "9", .ats_flag = "1"};
    EXPECT_EQ(versions.AppVersion(), "3");
    EXPECT_EQ(versions.StoreUrl(), "A");
    EXPECT_TRUE(versions.IsAts());
}

TEST_F(Managers, EachServerTypeKeepsItsAccountIdUnderItsNameUntilTheUserIsDeleted) {
    const string keys[] = {"TEST_UUID",          "DEV_UUID",      "PG_UUID",  "PL_UUID",    "VELDRASK_UUID",
                           "VULNERABILITY_UUID", "STAGING_UUID",  "QA_UUID",  "APPLE_UUID", "CBT_UUID",
                           "PRODUCT_UUID",       "OFF_LINE_UUID", "NONE_UUID"};
    EXPECT_EQ(MngAuthentication::GetKey(SERVER_TYPE::OFF_LINE), "OFF_LINE_UUID");
    EXPECT_EQ(MngAuthentication::GetKey(SERVER_TYPE::NONE), "NONE_UUID");
    for (const string& key : keys) SaveDataManager::Save(key, "id of " + key);

    MngAuthentication::DeleteUser(Note("deleted"));
    EXPECT_THAT(heard, ElementsAre("deleted"));
    for (const string& key : keys) EXPECT_EQ(SaveDataManager::Load(key), "") << key;
}

TEST_F(Managers, TheVersionReplyRedirectsTheClientOnceATitleCycle) {
    int applied = 0;
    const auto token = PlayerEvents::OnVersionApplied += [&applied] { ++applied; };
    MngVersionData::SendGetVersion(Note("first"));
    Reply(50, {{52, R"({"version_info":"{\"http_url\":\"http://api.test/\"}"})"}});
    MngVersionData::SendGetVersion(Note("second"));
    EXPECT_THAT(heard, ElementsAre("first", "second"));
    EXPECT_EQ(applied, 1) << "the bundle loader is told once";
    PlayerEvents::OnVersionApplied.Remove(token);
    EXPECT_EQ(Protocol::Url(), "http://api.test/");
    ConfigManager::Clear();
}

} // namespace
} // namespace kelm
