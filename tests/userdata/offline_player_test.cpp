/*
 * Checks the game's offline mode, in which a made-up player plays without a server. Tests on
 * OfflinePlayerTest go straight to the static Mng* managers and expect a player to be there, while
 * those on SampleTablesTest begin with the tables and build or log in a player themselves.
 * Requests go through Protocol or a manager and must run their callback before they return, so a
 * test hands over a lambda that writes to a local and reads that local on the next line. Panel
 * tests first replace rows in the static master tables with short CSV text, then release the panel
 * on a sample card and compare the card before and after.
 */
#include "core/json.h"
#include "core/settings/mng_server_info.h"
#include "master/cards/sphere.h"
#include "master/live/live_appeal.h"
#include "platform/device/wall_clock.h"
#include "protocol/messages/deck.h"
#include "protocol/messages/gacha.h"
#include "protocol/messages/shop.h"
#include "protocol/protocol.h"
#include "support/player_test.h"
#include "userdata/cards/card_list.h"
#include "userdata/managers/mng_ability_data.h"
#include "userdata/managers/mng_campus_event_data.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_lesson_data.h"
#include "userdata/managers/mng_master_skill_data.h"
#include "userdata/managers/mng_mission_data.h"
#include "userdata/managers/mng_music_data.h"
#include "userdata/managers/mng_native_tag_name.h"
#include "userdata/managers/mng_panel_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/managers/mng_quest_data.h"
#include "userdata/managers/mng_stage_data.h"
#include "userdata/managers/mng_tutorial_flag.h"
#include "userdata/offline/dummy_data.h"
#include "userdata/requests/card_requests.h"
#include "userdata/requests/home_requests.h"
#include "userdata/requests/lobby_requests.h"
#include "userdata/requests/ranking_requests.h"
#include "userdata/requests/shop_requests.h"
#include "userdata/requests/social_requests.h"
#include "userdata/shop/gacha_data.h"
#include "userdata/social/friend_data.h"

#include <gmock/gmock.h>

namespace kelm {
namespace {

// The sample deck must pass for a complete one: ten different cards in all, and five different
// characters among those of CardList(). The loop dereferences each entry of AllCardList() with no
// null check, so it also relies on the sample deck leaving no slot empty.
TEST_F(OfflinePlayerTest, IsReadyToPlay) {
    const Ptr<MainDeckData> deck = MngDeckData::MainDeckData();
    EXPECT_EQ(ToList(Distinct(SelectUniqId(deck->AllCardListWithoutNull()))).size(), 10u);
    EXPECT_EQ(ToList(Distinct(deck->CardList(), &CardData::CharaId)).size(), 5u);
    EXPECT_EQ(deck->Center()->CharaId(), MngOfflineConfig::Data().m_centerCharaId);
    for (const Ptr<CardData>& card : deck->AllCardList()) {
        EXPECT_TRUE(card->Vocal() > 0 && card->LiveAppealMst() && card->CostumeBodyData()) << card->CardId();
        // The sample player fills each ability slot a card has, so the number of non-null
        // abilities equals the slot count, not merely stays below it.
        EXPECT_EQ(card->AbilityListWithoutNull().size(), card->AbilitySlot());
    }
    EXPECT_EQ(MngPlayerData::FavoriteCharaData()->CharaId(), MngPlayerData::FavoriteCharaId());
    EXPECT_TRUE(MngPlayerData::IsStaminaMax() && MngPlayerData::SupportCardData());
    EXPECT_TRUE(MngTutorialFlag::IsEnded(TUTORIAL_FLAG::TUTORIAL_END));
    // The four checks are joined by "or" inside EXPECT_FALSE, so a single empty list is enough to
    // fail, though the message will not tell which one it was.
    EXPECT_FALSE(MngMusicData::List().empty() || MngStageData::List().empty() ||
                 MngQuestData::List().empty() || MngCampusEventData::List().empty());
}

// The range check alone would pass if the list were empty or if each ability sat at level 1. The
// flag gathered in the loop closes both gaps, since it turns true only when some ability is above
// level 1.
TEST_F(OfflinePlayerTest, EachAbilityHasALevelFromOneToItsHighest) {
    bool isAnyAboveOne = false;
    for (const Ptr<AbilityData>& ability : MngAbilityData::List()) {
        EXPECT_GE(ability->Level(), 1) << ability->AbilityId();
        EXPECT_LE(ability->Level(), ability->MaxLevel()) << ability->AbilityId();
        isAnyAboveOne |= ability->Level() > 1;
    }
    EXPECT_TRUE(isAnyAboveOne) << "the sample abilities of five levels are not all at level 1";
}

// Offline the release is answered at once and only recorded: the card, its skills and the stars stay as they
// were, and the panel is listed once.
TEST_F(OfflinePlayerTest, AnOfflinePanelReleaseIsRecordedOnceAndChangesNothingElse) {
    const Ptr<CardData> card = MngCardData::List().front();
    // The row costs 10 vocal stars and would add 50 to vocal. With 30 vocal stars set below, a
    // release that was charged would leave 20, so the final 30 shows that nothing was taken, and
    // the unchanged vocal that nothing was granted.
    SpherePanelTable::LoadFromCsv(
        fmt::format("905,{0},VOCAL,200,0,0,[],[],0,0,10,0,0,[],50\n", card->Mst()->SphereId()));
    MngPlayerData::StarData()->Set({30, 0, 4});
    const CardDataP before = card->Data();
    bool isCompleted = false;
    MngPanelData::SendPanelRelease(card->UniqId(), 905, [&] { isCompleted = true; });
    // The flag is read right after the call, so this also proves that the callback ran inside
    // SendPanelRelease and not on some later update.
    EXPECT_TRUE(isCompleted);
    EXPECT_EQ(Count(MngPanelData::FindAllAtCardUniqId(card->UniqId()),
                    [](const Ptr<PanelData>& panel) { return panel->PanelId() == 905; }),
              1);
    EXPECT_EQ(card->Data().vocal, before.vocal);
    EXPECT_EQ(card->Data().card_skill_data->skill_data_list.size(),
              before.card_skill_data->skill_data_list.size());
    const StarData& stars = *MngPlayerData::StarData();
    EXPECT_EQ(std::tuple(stars.VocalStar(), stars.DanceStar(), stars.StyleStar()), std::tuple(30u, 0u, 4u));
}

// Offline a panel adds only the growth column of its own type, though the row fills every column.
TEST_F(OfflinePlayerTest, APanelGrantsOnlyTheColumnOfItsType) {
    const Ptr<CardData> card = MngCardData::List().front();
    const struct {
        const char* type;
        // Each case holds the expected differences, in the order that the shown lambda below
        // returns them. The row gives 5, 7, 9, 3, 1 and 2 for these columns in each case, so a
        // zero here means that the value was in the row and was ignored. AWAKE and
        // LIVE_APPEAR_SELECT take none of the six.
        std::array<u32, 6> added; // vocal, dance, style, level cap, ability slots, position level
    } cases[] = {
        {"VOCAL", {5, 0, 0, 0, 0, 0}},
        {"DANCE", {0, 7, 0, 0, 0, 0}},
        {"STYLE", {0, 0, 9, 0, 0, 0}},
        {"CARD_LEVEL_MAX_UP", {0, 0, 0, 3, 0, 0}},
        {"ABILITY_SLOT_ADD", {0, 0, 0, 0, 1, 0}},
        {"POSITION_LEVEL_UP", {0, 0, 0, 0, 0, 2}},
        {"AWAKE", {0, 0, 0, 0, 0, 0}},
        {"LIVE_APPEAR_SELECT", {0, 0, 0, 0, 0, 0}},
    };
    // The card's data is fetched anew on each call, so the same lambda serves for the values
    // before and after a release.
    const auto shown = [&] {
        const CardDataP& data = card->Data();
        return std::array<u32, 6>{data.vocal,     data.dance,        data.style,
                                  data.max_level, data.ability_slot, card->BestPositionLevel()};
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        SpherePanelTable::LoadFromCsv(
            fmt::format("907,{0},{1},0,0,0,[],[],0,0,0,0,0,[],5,7,9,0,0,0,0,0,0,3,1,2\n",
                        card->Mst()->SphereId(), c.type));
        // The card is not reset between cases, so what one panel added is still there for the
        // next: after the VOCAL case the card keeps its extra 5. That is why differences are
        // compared and not totals. They are unsigned, so a value that fell would wrap to a huge
        // number and fail too.
        const std::array<u32, 6> before = shown();
        // Taking front() relies on the load above having replaced the table, so that the first row
        // is the one with this case's type.
        MngPanelData::OnReleasePanelForOffline(card, *SpherePanelTable::List().front());
        const std::array<u32, 6> after = shown();
        std::array<u32, 6> added{};
        for (size_t i = 0; i < added.size(); ++i) added[i] = after[i] - before[i];
        EXPECT_EQ(added, c.added);
    }
}

// Releasing takes two separate steps: AddReleasedPanel records that the panel is open, and
// OnReleasePanelForOffline applies what it grants. The test looks at the skill list between the
// two to keep them apart. It uses the first sample card whose sphere has a fitting panel and then
// returns; reaching the end of the loop means that the sample data cannot exercise this case,
// which counts as a failure.
TEST_F(OfflinePlayerTest, ReleasingAPanelThatGrantsAMasterSkillTeachesItAtLevelOne) {
    for (const Ptr<CardData>& card : MngCardData::List()) {
        const Ptr<SpherePanelMst> panel = SpherePanelTable::FindIf([&](const SpherePanelMst& row) {
            return row.SphereId() == card->Mst()->SphereId() &&
                   row.PanelType() == PANEL_TYPE::MASTER_SKILL_GET;
        });
        if (!panel) continue;
        const size_t before = MngMasterSkillData::List().size();
        MngPanelData::AddReleasedPanel(card->CardUniqId(), panel->PanelId());
        ASSERT_EQ(MngMasterSkillData::List().size(), before) << "recording a panel grants nothing";
        MngPanelData::OnReleasePanelForOffline(card, *panel);
        // This has to be an ASSERT, since back() below is the new skill only if exactly one was
        // appended.
        ASSERT_EQ(MngMasterSkillData::List().size(), before + 1);
        const MasterSkillData& learnt = *MngMasterSkillData::List().back();
        EXPECT_EQ(learnt.MasterSkillId(), panel->GetMasterSkillId());
        EXPECT_EQ(learnt.CharaId(), card->CharaId());
        EXPECT_EQ(learnt.MasterSkillLevel(), 1);
        EXPECT_TRUE(MngPanelData::IsReleased(card->CardUniqId(), panel->PanelId()));
        return;
    }
    FAIL() << "no sample card has a panel that grants a master skill";
}

// A snapshot of a card shares its skill record; a panel released afterwards changes the card's skills and
// leaves the snapshot's as they were.
TEST_F(OfflinePlayerTest, APanelsSkillsReachOnlyTheCardThatReleasedIt) {
    const Ptr<CardData> card = MngCardData::List().front();
    SpherePanelTable::LoadFromCsv(
        fmt::format("903,{0},CENTER_SKILL_LEVEL_UP,0,0,0,[],[],0,0,0,0,0,[],0,0,0,0,0,2\n"
                    "904,{0},SKILL_GET,0,0,0,[],[],0,0,0,0,0,[],0,0,0,0,0,0,0,77\n",
                    card->Mst()->SphereId()));
    // The snapshot must be taken before any release. The assertion that follows makes sure the two
    // cards really share one record at this point; without that, the closing checks on the
    // snapshot would prove nothing.
    const CardData snapshot(*card);
    ASSERT_TRUE(snapshot.Data().card_skill_data.IsSharedWith(card->Data().card_skill_data));
    const CardSkillDataP before = *card->Data().card_skill_data;
    // The level is read out as a plain number now because center_skill_data is itself reached
    // through a pointer-like member, so a copy of the outer record need not hold a level of its
    // own.
    const u16 centreLevel = before.center_skill_data->skill_level;
    // Panel 903 raises the centre skill by 2 levels and panel 904 teaches skill 77. Both are
    // looked up by panel id together with the card's sphere id.
    for (const u32 panelId : {903u, 904u})
        MngPanelData::OnReleasePanelForOffline(
            card, *SpherePanelExtensions::FindAtPanelIdAndSphereId(SpherePanelTable::List(), panelId,
                                                                   card->Mst()->SphereId()));
    // The record is asked for again after the releases, because by now the card must have one of
    // its own, apart from the one the snapshot still holds.
    const CardSkillDataP& after = *card->Data().card_skill_data;
    EXPECT_EQ(after.center_skill_data->skill_level, centreLevel + 2);
    ASSERT_EQ(after.skill_data_list.size(), before.skill_data_list.size() + 1);
    EXPECT_EQ(after.skill_data_list.back().skill_id, 77u);
    // A skill the card already holds is not learnt a second time.
    MngPanelData::OnReleasePanelForOffline(card, *SpherePanelExtensions::FindAtPanelIdAndSphereId(
                                                     SpherePanelTable::List(), 904, card->Mst()->SphereId()));
    EXPECT_EQ(card->Data().card_skill_data->skill_data_list.size(), before.skill_data_list.size() + 1);
    const CardSkillDataP& kept = *snapshot.Data().card_skill_data;
    EXPECT_EQ(kept.center_skill_data->skill_level, centreLevel);
    EXPECT_EQ(kept.skill_data_list.size(), before.skill_data_list.size());
}

// Offline an appeal panel moves the card's appeal to the next level of its kind, or leaves it where there is
// none, and takes the stars it costs, never below 0.
TEST_F(OfflinePlayerTest, AnAppealPanelMovesTheAppealToTheNextLevelOfItsKind) {
    // Appeals 11, 12 and 14 are one kind at levels 1, 2 and 4, and 21 is another kind. The gap at
    // level 3 is deliberate test data: from 12 the next level would be 3, which does not exist, so
    // the card stays at 12 and does not jump to 14.
    LiveAppealTable::LoadFromCsv("11,Shine,,1,5\n12,Shine,,2,5\n14,Shine,,4,5\n21,Glow,,1,6\n");
    const Ptr<CardData> card = MngCardData::List().front();
    // Panel 901 costs 3 vocal stars, no dance stars and 1 style star. The row for 902 ends after
    // its type, and the columns left out count as no cost, as the star check after the loop shows.
    SpherePanelTable::LoadFromCsv(fmt::format("901,{0},LIVE_APPEAR_CHANGE,0,0,0,[],[],0,0,3,0,1\n"
                                              "902,{0},SPECIAL_APPEAL_CHANGE\n",
                                              card->Mst()->SphereId()));
    const struct {
        u32 panelId, appeal, special;
        u32 appealAfter, specialAfter;
    } cases[] = {
        {901, 11, 21, 12, 21},
        {901, 12, 21, 12, 21},
        {902, 11, 11, 11, 12},
        {902, 11, 14, 11, 14},
    };
    const auto release = [&](u32 panelId) {
        MngPanelData::AddReleasedPanel(card->UniqId(), panelId);
        MngPanelData::OnReleasePanelForOffline(
            card, *SpherePanelExtensions::FindAtPanelIdAndSphereId(SpherePanelTable::List(), panelId,
                                                                   card->Mst()->SphereId()));
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("panel {} on {}/{}", c.panelId, c.appeal, c.special));
        // The appeals are set on a copy and handed back through OnUpdateCardData, as an update of
        // the card would be. The checks read them through the card pointer taken at the start, so
        // the update has to reach that same object.
        CardDataP data = card->Data();
        data.live_appeal_id = c.appeal;
        data.special_appeal_id = c.special;
        MngCardData::OnUpdateCardData(data);
        // The stars are refilled for each case because panel 901 spends them. The last case
        // releases 902, so the full amounts found after the loop show that this panel took
        // nothing.
        MngPlayerData::StarData()->Set({2, 0, 4});
        release(c.panelId);
        EXPECT_EQ(std::pair(card->Data().live_appeal_id, card->Data().special_appeal_id),
                  std::pair(c.appealAfter, c.specialAfter));
    }
    const StarData& stars = *MngPlayerData::StarData();
    EXPECT_EQ(std::tuple(stars.VocalStar(), stars.DanceStar(), stars.StyleStar()), std::tuple(2u, 0u, 4u));
    MngPlayerData::StarData()->Set({2, 0, 4});
    release(901);
    // With 2 vocal stars against a cost of 3, the amount stops at 0 where a plain unsigned
    // subtraction would wrap around. Style goes from 4 to 3 as usual, so a shortage of one kind
    // does not hold back the payment of another.
    EXPECT_EQ(std::tuple(stars.VocalStar(), stars.DanceStar(), stars.StyleStar()), std::tuple(0u, 0u, 3u));
}

// Offline the unit requests answer at once, send nothing and bring no push: the main unit and the stored ones
// stay as they are, whatever was asked.
TEST_F(OfflinePlayerTest, TheUnitRequestsAnswerAtOnceAndLeaveTheUnitsAlone) {
    // Unit 2 is stored first so that the load, rename and delete requests below name a unit that
    // exists and would show a change if they had any effect.
    MngDeckData::SetSaveDeckData(SaveDeckDataP{.deck_num = 2, .deck_name = "Two"});
    // The units are turned into text so that one comparison covers the main unit's card ids and
    // each stored unit's number and name. The text is a copy, which later changes to the managers
    // cannot alter.
    const auto units = [] {
        List<string> shown{fmt::format("{}", fmt::join(MngDeckData::MainDeckData()->CardUniqIdList(), " "))};
        for (const Ptr<SaveDeckData>& saved : MngDeckData::SaveDeckList())
            shown.push_back(fmt::format("{} {}", saved->DeckNum(), saved->DeckName()));
        return shown;
    };
    const List<string> before = units();
    MainDeckDataP other = MngDeckData::MainDeckData()->Data();
    // Five zero card ids make a unit that differs from the sample one, so the main unit would
    // visibly change if the request were applied.
    other.card_uniqid_list.assign(5, 0);
    List<string> answered;
    // The inner lambda copies the name, since the parameter is gone by the time the callback runs,
    // but refers to the list, which outlives all the requests.
    const auto answer = [&](const char* name) { return [&answered, name] { answered.push_back(name); }; };
    Protocol::send_set_main_deck_data(other, answer("main"));
    Protocol::send_set_save_deck_data(5, answer("save"));
    Protocol::send_load_save_deck_data(2, answer("load"));
    Protocol::send_set_save_deck_name(2, "Renamed", answer("rename"));
    Protocol::send_delete_save_deck(2, answer("delete"));
    EXPECT_EQ(answered, (List<string>{"main", "save", "load", "rename", "delete"}));
    EXPECT_TRUE(Protocol::SendList().empty());
    EXPECT_EQ(units(), before);
}

TEST_F(SampleTablesTest, TheOfflineClockStartsAtTheDevicesOwnWallTime) {
    // A device in UTC at 2026-01-01 00:00:00 UTC: the game's day begins there too, not nine hours on.
    const string zone = std::getenv("TZ") ? std::getenv("TZ") : "";
    setenv("TZ", "UTC", 1);
    tzset();
    // The zone and the held time must both be in place before the login, which is when the offline
    // clock gets its start. Holding the clock also keeps the exact second stable; a start nine
    // hours on would read 09:00:00.
    WallClock::HeldAt = 1767225600;
    LogInSampleOfflinePlayer();
    EXPECT_EQ(MngServerInfo::Now().ToString(), "2026/01/01 00:00:00");
    // The time zone and the held time belong to the whole process, so they are put back for the
    // tests that follow. The check above is an EXPECT, which does not leave the function, so this
    // clean-up runs even when it fails.
    WallClock::HeldAt.reset();
    zone.empty() ? unsetenv("TZ") : setenv("TZ", zone.c_str(), 1);
    tzset();
}

// A made-up login has no tag name of its own, and must not save an empty one over the device's.
TEST_F(SampleTablesTest, AnOfflineLoginKeepsTheSavedTagName) {
    // The name must be saved before the login, or there would be nothing for it to overwrite. Both
    // the saved value and the one the manager holds are checked afterwards.
    SaveDataManager::Save(SaveDataType::NATIVE_TAG_NAME, "Mika#0042");
    LogInSampleOfflinePlayer();
    EXPECT_EQ(SaveDataManager::Load(SaveDataType::NATIVE_TAG_NAME), "Mika#0042");
    EXPECT_EQ(MngNativeTagName::TagName(), "Mika#0042");
}

TEST_F(SampleTablesTest, TheOfflineConfigurationIsResolvedAgainstTheTables) {
    // The sample tables hold the body costumes 101-115, the head accessory 201 and 6 abilities.
    const struct {
        OfflineConfig config;
        // A card count below 5 is raised to 5, so 0 becomes 5 while 7 stays 7. An ability count is
        // cut to what the table holds, so 50 becomes 6, but 0 is allowed. An accessory id that is
        // 0 or unknown, such as 9999, becomes 0, meaning none is worn.
        u32 cards, abilities, head, face;
    } cases[] = {
        {{.m_costumeHeadId = 201, .m_cardCount = 0, .m_abilityCount = 50}, 5, 6, 201, 0},
        {{.m_costumeHeadId = 0, .m_costumeFaceId = 9999, .m_cardCount = 7, .m_abilityCount = 2}, 7, 2, 0, 0},
        {{.m_costumeHeadId = 9999, .m_costumeFaceId = 301, .m_cardCount = 5, .m_abilityCount = 0},
         5,
         0,
         0,
         301},
    };
    for (const auto& c : cases) {
        // The same configuration goes through Resolved() directly and through
        // MngOfflineConfig::Init, and both must give the same answers. Init receives the
        // unresolved values, so the manager has to resolve them itself.
        const OfflineConfig resolved = c.config.Resolved();
        MngOfflineConfig::Init(c.config);
        EXPECT_EQ(MngOfflineConfig::CardCount(), c.cards);
        EXPECT_EQ(MngOfflineConfig::AbilityCount(), c.abilities);
        EXPECT_EQ(GetIdIfNotNull(MngOfflineConfig::CostumeHeadMst()), c.head);
        EXPECT_EQ(GetIdIfNotNull(MngOfflineConfig::CostumeFaceMst()), c.face);
        EXPECT_FALSE(MngOfflineConfig::CostumeBackMst());
        EXPECT_EQ(MngOfflineConfig::CostumeBodyMst()->CostumeType(), COSTUME_TYPE::BODY);
        EXPECT_TRUE(MngOfflineConfig::CenterCharaMst() && MngOfflineConfig::FavoriteCharaMst());
        EXPECT_EQ(resolved.m_cardCount, c.cards);
        EXPECT_EQ(resolved.m_abilityCount, c.abilities);
        EXPECT_EQ(resolved.m_costumeHeadId, c.head);
        EXPECT_EQ(resolved.m_costumeFaceId, c.face);
        EXPECT_EQ(resolved.m_costumeBackId, 0u);
        // A body is always worn: an id of 0 picks one at random.
        EXPECT_EQ(CostumeTable::FindAtCostumeId(resolved.m_costumeBodyId)->CostumeType(), COSTUME_TYPE::BODY);
    }
    // A known body and a known idol are kept; an unknown idol becomes some main idol, never none.
    const OfflineConfig kept =
        OfflineConfig{.m_favoriteCharaId = 3, .m_centerCharaId = 9999, .m_costumeBodyId = 102}.Resolved();
    EXPECT_EQ(kept.m_favoriteCharaId, 3u);
    EXPECT_EQ(kept.m_costumeBodyId, 102u);
    EXPECT_TRUE(FindAtId(CharaTable::MainList(), kept.m_centerCharaId));
}

// A new asset's values, and the asset's keys as the build's configuration file writes them.
TEST(OfflineConfig, StartsWithItsInitialValuesAndReadsTheAssetsKeys) {
    const OfflineConfig fresh;
    // The ids are unsigned, so one sum of 0 stands in for six separate checks.
    EXPECT_EQ(fresh.FavoriteCharaId() + fresh.CenterCharaId() + fresh.CostumeBodyId() +
                  fresh.CostumeHeadId() + fresh.CostumeFaceId() + fresh.CostumeBackId(),
              0u);
    EXPECT_EQ(fresh.CardCount(), 100u);
    EXPECT_EQ(fresh.CardPresentCount(), 25u);
    EXPECT_EQ(fresh.ItemPresentCount(), 25u);
    EXPECT_EQ(fresh.AbilityCount(), 50u);
    EXPECT_EQ(fresh.MaxCard(), 200u);
    for (u32 amount : {fresh.FreeCurrencyAmount(), fresh.FriendCurrencyAmount(),
                       fresh.BillingCurrencyAmount(), fresh.BattleMedalCurrencyAmount()})
        EXPECT_EQ(amount, 99999u);
    EXPECT_EQ(fresh.TutorialFlagId(), TUTORIAL_FLAG::NONE);

    // Only four keys are given. The fields without a key must keep their initial values, such as
    // 100 cards, and not drop to 0.
    const auto read = JsonManager::FromJson<OfflineConfig>(
        R"({"m_costumeHeadId":201,"m_maxCard":7,"m_tutorialFlag":3,"m_billingCurrencyAmount":5})");
    EXPECT_EQ(read.CostumeHeadId(), 201u);
    EXPECT_EQ(read.MaxCard(), 7u);
    EXPECT_EQ(int(read.TutorialFlagId()), 3);
    EXPECT_EQ(read.BillingCurrencyAmount(), 5u);
    EXPECT_EQ(read.CardCount(), 100u);
    EXPECT_EQ(read.FreeCurrencyAmount(), 99999u);
    EXPECT_EQ(read.CostumeBodyId(), 0u);
}

TEST_F(SampleTablesTest, ABeginnerWithTheFewestCardsStillHasAMainDeck) {
    // A count of 0 still gives five cards, one for each place in the main unit, with the chosen
    // centre character first. The player is only built here and not logged in, which is why the
    // manager's user id is still 0 at the end.
    const LoadDataP data =
        BuildOfflinePlayer({.m_centerCharaId = 7, .m_cardCount = 0}, PlayerProgress::Beginner);
    const auto deck =
        ToListFromCardUniqIdList(ToWithMst<CardData>(data.card_list), data.main_deck_data.card_uniqid_list);
    EXPECT_EQ(ToList(Distinct(deck, &CardData::CharaId)).size(), 5u);
    EXPECT_EQ(deck[0]->CharaId(), 7u);
    EXPECT_EQ(MngPlayerData::UserId(), 0u);
}

TEST_F(SampleTablesTest, TheTutorialCourseIsNewUntilItsLessonIsPlayedAndThenStaysCleared) {
    // Each quest as its type, whether it is new and whether it is cleared.
    const auto quests = [](TUTORIAL_FLAG finished, PlayerProgress progress) {
        const LoadDataP data = BuildOfflinePlayer({.m_tutorialFlag = finished}, progress);
        return Select(FindAll(data.quest_list,
                              [](const QuestDataP& quest) {
                                  return QuestTable::FindAtQuestId(quest.quest_id)->ChapterId() == 1;
                              }),
                      [](const QuestDataP& quest) {
                          return std::tuple(QuestTable::FindAtQuestId(quest.quest_id)->QuestType(),
                                            quest.new_flag, quest.clear_flag);
                      });
    };
    using enum QUEST_TYPE;
    using Quests = List<std::tuple<QUEST_TYPE, u8, u8>>;
    EXPECT_EQ(quests(TUTORIAL_FLAG::NONE, PlayerProgress::Beginner),
              Quests({{NORMAL, 1, 0}, {TUTORIAL, 1, 0}}));
    EXPECT_EQ(quests(TUTORIAL_FLAG::DECK_EDIT_PLAY, PlayerProgress::Beginner),
              Quests({{NORMAL, 1, 0}, {TUTORIAL, 1, 0}}));
    // LESSON_PLAY is the turning point: with DECK_EDIT_PLAY as the last finished step the course
    // is still new, and from LESSON_PLAY on it is cleared and no longer new. The normal quest
    // beside it stays new for a beginner throughout.
    EXPECT_EQ(quests(TUTORIAL_FLAG::LESSON_PLAY, PlayerProgress::Beginner),
              Quests({{NORMAL, 1, 0}, {TUTORIAL, 0, 1}}));
    EXPECT_EQ(quests(TUTORIAL_FLAG::TUTORIAL_END, PlayerProgress::Beginner),
              Quests({{NORMAL, 1, 0}, {TUTORIAL, 0, 1}}));
    const Quests veteran = quests(TUTORIAL_FLAG::TUTORIAL_END, PlayerProgress::Veteran);
    // A veteran gets the whole chapter, where a beginner gets two quests, and the tutorial course
    // comes last.
    EXPECT_EQ(veteran.size(), QuestTable::FindAllAtChapterId(1).size());
    EXPECT_EQ(veteran.back(), std::tuple(TUTORIAL, u8{0}, u8{1}));

    // The cleared course leaves its stories in the album, as the server's first clear does.
    const auto stories = [](TUTORIAL_FLAG finished) {
        return Select(BuildOfflinePlayer({.m_tutorialFlag = finished}, PlayerProgress::Beginner).story_list,
                      &StoryDataP::story_id);
    };
    EXPECT_THAT(stories(TUTORIAL_FLAG::DECK_EDIT_PLAY), testing::Not(testing::Contains(10101u)));
    EXPECT_THAT(stories(TUTORIAL_FLAG::LESSON_PLAY), testing::IsSupersetOf({10101u, 10102u}));
}

TEST_F(SampleTablesTest, ANewAccountsBoxHoldsSixtyCardsOfEveryRarityWithRoomForATenDraw) {
    const OfflineConfig config = NewAccountConfig();
    // The last real step, not the count that closes the enum.
    EXPECT_EQ(config.m_tutorialFlag, TUTORIAL_FLAG::CAMPUS_DETAIL);
    const LoadDataP data = BuildOfflinePlayer(config, PlayerProgress::Beginner);
    const auto cards = ToWithMst<CardData>(data.card_list);
    EXPECT_GE(cards.size(), 60u);
    // Ten places must stay free below the card limit: a box of 60 needs a limit of at least 70.
    EXPECT_LE(cards.size() + 10, config.m_maxCard);
    // As many different card ids as cards means that the new box holds no duplicates.
    EXPECT_EQ(ToList(Distinct(cards, &CardData::CardId)).size(), cards.size());
    for (const RARITY rarity : {RARITY::N, RARITY::R, RARITY::SR, RARITY::SSR})
        EXPECT_TRUE(Any(cards, [=](const Ptr<CardData>& card) { return card->Rarity() == rarity; }))
            << static_cast<int>(rarity);
}

// Whether this build answers the offline lists with made-up entries: every build but the release one does.
#ifdef DISABLE_RELEASE
constexpr bool IS_SAMPLED = true;
#else
// With this value the tests below turn round: they expect the lists to be empty and a ten-card
// draw to bring no rewards.
constexpr bool IS_SAMPLED = false;
#endif

// Without a server these lists and counts are answered at once: empty in a release build, made up in any
// other. No build has a room server to offer.
TEST_F(OfflinePlayerTest, ListsThatOnlyTheServerCanFillAreAnsweredAtOnce) {
    ASSERT_TRUE(MngTutorialFlag::IsEnded(TUTORIAL_FLAG::TUTORIAL_END));
    // Answers are filed by name, so a request that never answers leaves its name out and the count
    // of 11 catches it. The ten requests make eleven entries because the home request fills two.
    std::map<string, size_t> sizes;
    Protocol::SendPlayerGetSupportList(
        [&](const SupportUserList& users) { sizes["supporters"] = users->size(); });
    Protocol::SendGetCostumeSetList(4, [&](const auto& sets) { sizes["outfit sets"] = sets.size(); });
    Protocol::SendPresentGetList([&](const auto& presents) { sizes["presents"] = presents.size(); });
    Protocol::SendPresentGetHistory(
        [&](const auto& presents) { sizes["present history"] = presents.size(); });
    Protocol::SendLoadHome(true, [&](const LoadHomeDataP& home) {
        sizes["new friends"] = home.new_friend_list.size();
        // The three counts are added up, so a build without samples needs all of them to be 0,
        // while a build with samples needs only one above it.
        sizes["home counts"] = home.present_count + home.friend_pending_count + home.mission_receivable_count;
    });
    Protocol::SendLinkGetList([&](const auto& links) { sizes["links"] = links.size(); });
    Protocol::SendFreeLiveBattleGetUser([&](const auto& users) { sizes["opponents"] = users.size(); });
    Protocol::SendGetCoopLiveList([&](const auto& lives) { sizes["co-op lives"] = lives.size(); });
    Protocol::SendGetMatchingServer([&](const string& url) { sizes["matching server"] = url.size(); });
    Protocol::SendPlayerIdRoomSearch(
        "10009999", [&](u32 roomId, const string& url) { sizes["battle room"] = roomId + url.size(); });
    ASSERT_EQ(sizes.size(), 11u);
    for (const auto& [name, size] : sizes) {
        const bool isAlwaysEmpty = name == "battle room" || name == "matching server";
        // Comparing two truth values checks both directions at once: a list that should be empty
        // but is not fails just like one that should be filled but is empty.
        EXPECT_EQ(size == 0, isAlwaysEmpty || !IS_SAMPLED) << name;
    }
}

// Without a server no supporter can be lent: a course started offline holds none, whoever was chosen.
TEST_F(OfflinePlayerTest, ACourseStartedOfflineHoldsNoSupporter) {
    const Ptr<QuestData> quest = MngQuestData::List().at(0);
    const auto supporter = New<SupportUserData>(SupportUserDataP{
        .player_summary_data = PlayerSummaryDataP{.user_id = 77, .name = "Mio"}, .support_point = 30});
    bool isCompleted = false;
    MngLessonData::SendQuestReceive(quest, supporter, [&] { isCompleted = true; });
    EXPECT_TRUE(isCompleted);
    // The first check compares pointers, so the course must hold another object than the one
    // passed in. The second dereferences it: a course without a supporter holds an object that
    // reports itself invalid, not a null pointer. Passing null below has to end the same way.
    EXPECT_NE(MngLessonData::SupportUserData(), supporter);
    EXPECT_FALSE(MngLessonData::SupportUserData()->IsValid());
    EXPECT_EQ(MngLessonData::Data()->QuestId(), quest->QuestId());

    MngLessonData::SendQuestReceive(quest, nullptr, [] {});
    EXPECT_FALSE(MngLessonData::SupportUserData()->IsValid());
}

// Without a server the friend, shop, gacha, expedition and mission requests answer at once: their lists and a
// draw empty in a release build and made up in any other (the missions empty in both), a rate request that
// succeeds, and a friend action that succeeds.
TEST_F(OfflinePlayerTest, ListRequestsAnswerAtOnce) {
    List<size_t> sizes;
    // One generic lambda takes lists of any element type and appends their sizes, so a result is
    // known only by its position. Adding or moving a request shifts the index used for the
    // missions below.
    const auto count = [&](const auto& list) { sizes.push_back(list.size()); };
    Protocol::SendFriendGetList(count);
    Protocol::SendFriendSearchId(" ab 1 ", count);
    Protocol::SendFriendSearchTerms(FRIEND_SEARCH_TYPE::LATEST_LOGIN, count);
    Protocol::SendShopGetLineup(1, count);
    Protocol::SendShopGetCostumeLineup(count);
    Protocol::SendExpeditionGetList(count);
    MngMissionData::SendMissionGetList(count);
    Protocol::SendGachaGetList(
        [&](const PtrList<GachaData>& gachas, const PtrList<GachaHistoryData>& history) {
            count(gachas);
            count(history);
        });
    const GachaData premium(GachaDataP{.gacha_id = 2});
    // Starting at -1 keeps a draw that was never answered apart from one that answered with no
    // rewards, which is the expected result when nothing is sampled.
    int rewards = -1;
    Protocol::SendGachaRun(premium, 10,
                           [&](const Ptr<GachaResultData>& result) { rewards = result->RewardCount(); }, {});
    ASSERT_EQ(sizes.size(), 9u);
    // Index 6 is the mission list, the seventh answer, which is empty in each build. The gacha
    // request adds two sizes, at 7 and 8, which makes nine answers from eight requests.
    for (size_t i = 0; i < sizes.size(); ++i) EXPECT_EQ(sizes[i] == 0, i == 6 || !IS_SAMPLED) << i;
    EXPECT_EQ(rewards, IS_SAMPLED ? 10 : 0);

    bool isRateAnswered = false;
    Protocol::send_gacha_get_rate(1, [&] { isRateAnswered = true; });
    EXPECT_TRUE(isRateAnswered);

    bool isDeleted = false, isBought = false;
    Protocol::SendFriendDelete(FriendData(FriendDataP{}), [&] { isDeleted = true; });
    Protocol::send_shop_buy_goods(12, 3, [&] { isBought = true; });
    EXPECT_TRUE(isDeleted && isBought);
    // An empty send queue shows that the requests above were answered on the spot and none was
    // also left waiting for a server.
    EXPECT_TRUE(Protocol::SendList().empty());
}

#ifndef ENABLE_RELEASE
// The producer ranking is made up in a development build.
TEST_F(OfflinePlayerTest, TheProducerRankingIsAnsweredWithSamples) {
    // The size starts at 0, so a request that is never answered fails the check just as an empty
    // ranking does.
    size_t size = 0;
    Protocol::SendRankingGetInfo([&](const auto& info) { size = info->ProducerRankingList().size(); });
    EXPECT_EQ(size, 100u);
}
#endif

} // namespace
} // namespace kelm
