#include "core/enums/mix_success_type.h"
#include "core/enums/position_type_text.h"
#include "core/enums/talent_mix_success_type.h"
#include "core/format.h"
#include "core/kelm_utils.h"
#include "master/cards/master_skill.h"
#include "master/cards/skill.h"
#include "master/texts/system_text.h"
#include "protocol/messages/costume.h"
#include "support/consts.h"
#include "tiny_game.h"
#include "userdata/album/card_album_data.h"
#include "userdata/cards/battle_card_data.h"
#include "userdata/cards/card_growth.h"
#include "userdata/cards/card_list.h"
#include "userdata/cards/card_sale.h"
#include "userdata/cards/sphere_panel_text.h"
#include "userdata/decks/deck_edit.h"
#include "userdata/managers/mng_ability_data.h"
#include "userdata/managers/mng_card_album_data.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_costume_data.h"
#include "userdata/offline/mng_offline_config.h"
#include "userdata/requests/card_requests.h"
#include "userdata/rooms/battle_room_data.h"
#include "userdata/social/free_live_battle_data.h"
#include "userdata/social/support_user_data.h"

namespace kelm {
namespace {

using Cards = TinyGameTest;

std::array<u32, 3> Params(const IParamData& card) {
    return {card.Vocal(), card.Dance(), card.Style()};
}

// Each kind's own text with its values; a skill id without a row, and a kind outside the members, give
// fixed texts instead.
TEST(SpherePanelText, DescribesEachKindWithItsValuesOrAFixedText) {
    SystemTextIdExt::Clear();
    SystemTextTable::LoadFromCsv(
        "IDOL_SPHERE,DETAIL_DANCE,Dance +{0}\nIDOL_SPHERE,DETAIL_SKILL_CHANGE,{0} to {1}\n"
        "IDOL_SPHERE,DETAIL_SKILL_LEVEL_UP,{0} +{1}\nIDOL_SPHERE,DETAIL_CENTER_SKILL_GET,Center {0}\n"
        "IDOL_SPHERE,DETAIL_MASTER_SKILL_GET,Master {0}\nIDOL_SPHERE,DETAIL_AWAKE,Awakens\n");
    SkillTable::LoadFromCsv("1,,Old\n2,,New");
    MasterSkillTable::LoadFromCsv("");
    const CardData card(CardDataP{});
    const struct {
        const char* line;
        const char* text;
    } cases[] = {
        {"5,1,DANCE,,,,,,,,,,,,10,20,30", "Dance +20"},
        {"5,1,SKILL_CHANGE,,,,,,,,,,,,,,,1,2", "Old to New"},
        {"5,1,SKILL_CHANGE,,,,,,,,,,,,,,,1,3", "Master data error"},
        {"5,1,SKILL_LEVEL_UP,,,,,,,,,,,,,,,2,,3", "New +3"},
        {"5,1,SKILL_LEVEL_UP,,,,,,,,,,,,,,,9,,3", "Master data error"},
        {"5,1,CENTER_SKILL_GET,,,,,,,,,,,,,,,,,,,1", "Center Old"},
        {"5,1,CENTER_SKILL_GET,,,,,,,,,,,,,,,,,,,9", "Master data error"},
        {"5,1,MASTER_SKILL_GET,,,,,,,,,,,,,,,,,,,,4", "Master data error"},
        {"5,1,AWAKE,,,,,,,,,,,,10,20,30", "Awakens"},
        {"5,1,99", ""},
    };
    for (const auto& c : cases) {
        SpherePanelTable::LoadFromCsv(c.line);
        EXPECT_EQ(SpherePanelExtensions::GetDetailMessage(*SpherePanelTable::First(), card, card), c.text)
            << c.line;
    }
    SystemTextIdExt::Clear();
    SpherePanelTable::LoadFromCsv("");
    SkillTable::LoadFromCsv("");
}

TEST_F(Cards, ParametersAreBasePlusOwnPlusTalent) {
    LogIn(PLAYER);
    const Ptr<CardData> ann = MngCardData::Find(1);
    // Bases 1100, 720 and 499 (from 499.5); two talent levels add a tenth of each; her own vocal is 7.
    EXPECT_THAT(Params(*ann), ElementsAre(1217, 792, 548));
    EXPECT_EQ(ann->ExpPercent(), 25);
    EXPECT_EQ(ann->NeedExp(), 150u);
    // With Bea's 1500 and Cat's 700.
    EXPECT_EQ(MngDeckData::MainDeckData()->TotalParam(), 4757u);
    EXPECT_EQ(MngDeckData::MainDeckData()->Rank(), RANK::D);
    // Both ends of a rank's row count: 4757 is the last total of one row, then the first of the next.
    for (const auto& [csv, rank] :
         {std::pair("E,0,4757\nD,4758,99999\n", RANK::E), std::pair("E,0,4756\nD,4757,99999\n", RANK::D)}) {
        DeckRankTable::LoadFromCsv(csv);
        EXPECT_EQ(MngDeckData::MainDeckData()->Rank(), rank) << csv;
    }
    DeckRankTable::LoadFromCsv("E,0,2999\nD,3000,99999\n");

    // The hat is Bea's, so only the gown counts. In a battle every part does.
    EXPECT_EQ(ann->GetCostumeParam(PARAM_TYPE::VOCAL), 27u);
    const BattleCardData inBattle(ann->Data());
    EXPECT_EQ(inBattle.GetCostumeParam(PARAM_TYPE::VOCAL), 137u);
    EXPECT_EQ(Params(inBattle), Params(*ann));
    EXPECT_EQ(ann->CostumeBodyData()->CostumeExpPercent(), 99);

    const CardData lent(ann->Data(), true);
    EXPECT_THAT(Params(lent), ElementsAre(7, 0, 0));
    EXPECT_FALSE(lent.IsLock() || lent.IsAnyDeck());
    EXPECT_EQ(Params(CardData(lent)), Params(*ann));

    // A card that is nobody's, a reward or a rival's, keeps its initial values as its own addition, on top
    // of the level's base (the same values at level 1).
    const CardDataP byId = CreateCardDataP(10);
    EXPECT_EQ(std::tuple(byId.vocal, byId.dance, byId.style), std::tuple(1000u, 600u, 333u));
    EXPECT_THAT(Params(CardData(10u)), ElementsAre(2000, 1200, 666));
    EXPECT_THAT(Params(BattleCardData(10u)), ElementsAre(2000, 1200, 666));
}

TEST_F(Cards, ARivalsDeckReadsItsRecordsWhileABattleGrowsThem) {
    // One main card: card 10 at level 2, talent 3, with sphere additions 5, 6 and 7. An empty under slot,
    // then a slot of two cards, of which only the first counts.
    const BattleDeckData deck(JsonManager::FromJson<BattleDeckDataP>(
        R"({"mcl":[{"cu":"1","ca":10,"l":2,"v":5,"d":6,"s":7,"tl":3}],)"
        R"("ucl":[{"cd":[]},{"cd":[{"cu":"2","ca":20,"l":1,"v":9},{"cu":"3","ca":30,"l":1}]}]})"));
    ASSERT_EQ(deck.MainCardList().size(), 1u);
    EXPECT_THAT(Params(*deck.MainCardList()[0]), ElementsAre(5, 6, 7));
    ASSERT_EQ(deck.UnderCardList().size(), 2u);
    EXPECT_EQ(deck.UnderCardList()[0], nullptr);
    EXPECT_EQ(deck.UnderCardList()[1]->UniqId(), 2u);
    EXPECT_THAT(Params(*deck.UnderCardList()[1]), ElementsAre(9, 0, 0));
    // The cards are the deck's own records.
    EXPECT_EQ(&deck.MainCardList()[0]->Data(), &deck.Data().main_card_list[0]);
    EXPECT_EQ(&deck.UnderCardList()[1]->Data(), &deck.Data().under_card_list[1].card_data[0]);

    // In the live the same records grow: bases 1100, 720 and 499 at level 2, and talent 3 adds two
    // twentieths of each.
    EXPECT_THAT(Params(BattleCardData(deck.MainCardList()[0]->Data())), ElementsAre(1215, 798, 555));
    EXPECT_THAT(Params(BattleCardData(deck.UnderCardList()[1]->Data())), ElementsAre(409, 800, 300));

    const struct {
        const char* json;
        std::array<u32, 3> params;
    } cases[] = {
        {R"({"ca":10,"l":2,"tl":0,"v":5})", {1105, 720, 499}},      // talent 0 adds nothing
        {R"({"ca":10,"l":2,"tl":1,"v":5})", {1105, 720, 499}},      // nor does talent 1
        {R"({"ca":10,"l":9,"tl":3,"v":5,"d":6,"s":7})", {5, 6, 7}}, // a level without a row grows nothing
        {R"({})", {0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Params(BattleCardData(JsonManager::FromJson<CardDataP>(c.json))), c.params) << c.json;
}

TEST_F(Cards, ARivalsCardNamesItsBestPositionsAndOnlyKnownAppeals) {
    BattleCardData card(JsonManager::FromJson<CardDataP>(R"({"ca":10,"prf":4,"pls":2,"sla":77})"));
    EXPECT_EQ(card.BestPositionType(), POSITION_TYPE::RIGHT_FRONT);
    EXPECT_THAT(card.BestPositionTypeList(),
                ElementsAre(POSITION_TYPE::RIGHT_FRONT, POSITION_TYPE::LEFT_SIDE));
    EXPECT_THAT(card.BestPositionLevelList(), ElementsAre(4, 2));
    EXPECT_FALSE(card.HasSpecialAppeal()) << "appeal 77 has no row";

    const BattleCardData nowhere(CardDataP{.card_id = 10});
    EXPECT_EQ(nowhere.BestPositionType(), POSITION_TYPE::NONE);
    EXPECT_EQ(nowhere.BestPositionLevel(), 0);
    card.Set(nowhere);
    EXPECT_EQ(card.BestPositionType(), POSITION_TYPE::NONE);
    EXPECT_FALSE(kelm::IsValid(BattleCardData::DUMMY()));

    // Its skills are the ones its record carries.
    const BattleCardData skilled(
        JsonManager::FromJson<CardDataP>(R"({"ca":10,"sl":{"csd":{"i":3},"sdl":[{"i":5}]}})"));
    EXPECT_EQ(skilled.CenterSkillData()->SkillId(), 3u);
    EXPECT_THAT(Select(skilled.SkillList(), [](const Ptr<SkillData>& skill) { return skill->SkillId(); }),
                ElementsAre(5));
    // A skill's level is set on the card's own record, and every later look at the card sees it; an id
    // without a row keeps the payload's values.
    skilled.CenterSkillData()->SetSkillLevel(3);
    skilled.SkillList()[0]->SetSkillLevel(4);
    EXPECT_EQ(skilled.CenterSkillData()->SkillLevel(), 3);
    EXPECT_EQ(skilled.SkillList()[0]->SkillLevel(), 4);
    EXPECT_FALSE(skilled.CenterSkillData()->Mst());
    EXPECT_EQ(skilled.CenterSkillData()->Id(), 3u);
}

// A new card's skills come from its initial row: the first centre skill leads, the normal ones follow in
// order, each at level 1, and an id without a row is passed over.
TEST_F(Cards, ANewCardTakesItsSkillsFromItsInitialRow) {
    SkillTable::LoadFromCsv("5,NORMAL\n3,CENTER\n6,NORMAL\n7,CENTER\n");
    InitialTable::LoadFromCsv("10,1000,600,333,0,300,0,0,0,0,0,0,0,0,0,0,0,[5/3/99/6/7]\n");
    // A position level keeps its low 8 bits: 300 becomes 44.
    EXPECT_EQ(CreateCardDataP(10).position_level_c, 44);
    const CardSkillDataP skills = *CreateCardDataP(10).card_skill_data;
    const auto shape = [](const SkillDataP& skill) {
        return std::tuple(skill.skill_id, skill.skill_type, skill.skill_level);
    };
    EXPECT_EQ(shape(*skills.center_skill_data), std::tuple(3u, u8{1}, u16{1}));
    ASSERT_EQ(skills.skill_data_list.size(), 2u);
    EXPECT_EQ(shape(skills.skill_data_list[0]), std::tuple(5u, u8{0}, u16{1}));
    EXPECT_EQ(shape(skills.skill_data_list[1]), std::tuple(6u, u8{0}, u16{1}));
}

TEST_F(Cards, MissingRowsAndConstantsReadAsZero) {
    const CardData unknown(
        CardDataP{.card_id = 999, .level = 1, .vocal = 5, .talent_level = 3, .max_level = 9});
    EXPECT_THAT(Params(unknown), ElementsAre(5, 0, 0));
    EXPECT_EQ(unknown.CardName(), "");
    EXPECT_EQ(unknown.SellPrice() + unknown.ExpPercent() + unknown.LiveAppealLevel(), 0u);
    EXPECT_EQ(CardData(999u).LevelMax(), 0);

    LoadConsts("CARD_TALENT_PARAM_RATE,0\n");
    EXPECT_EQ(BattleCardData(CardDataP{.card_id = 10, .level = 1, .talent_level = 3}).Vocal(), 1000u);
}

TEST_F(Cards, AnOwnCardReadsItsFlagsPositionsAndCapFromTheRecord) {
    LogIn(PLAYER);
    const CardData card(JsonManager::FromJson<CardDataP>(
        R"({"cu":"9","ca":10,"l":3,"e":300,"ml":3,"lf":2,"nf":2,"pls":3,"prs":5,"a1":1,"a2":2,"a3":3,"a4":4})"));
    EXPECT_FALSE(card.IsLock()) << "only a flag of 1 locks";
    EXPECT_FALSE(card.IsNew()) << "only a flag of 1 is new";
    EXPECT_EQ(std::tuple(card.NeedExp(), card.ExpAmount(), card.ExpPercent()), std::tuple(0u, 0.0f, 0));
    EXPECT_EQ(card.BestPositionType(), POSITION_TYPE::LEFT_SIDE);
    EXPECT_THAT(card.BestPositionTypeList(),
                ElementsAre(POSITION_TYPE::LEFT_SIDE, POSITION_TYPE::RIGHT_SIDE));
    EXPECT_THAT(card.BestPositionLevelList(), ElementsAre(3, 5));
    EXPECT_EQ(card.BestPositionLevel(), 3);

    CardData edited(card);
    edited.SetAbilityList({New<AbilityData>(AbilityDataP{.ability_id = 7, .chara_id = 1}),
                           New<AbilityData>(AbilityDataP{.ability_id = 8, .chara_id = 1})});
    EXPECT_THAT(edited.AbilityIdList(), ElementsAre(7, 8, 0, 0));

    // Talent levels 0 and 1 both add nothing to the base and the card's own values.
    const auto atTalent = [](u32 talent) {
        return Params(CardData(CardDataP{.card_id = 10, .level = 2, .vocal = 5, .talent_level = talent}));
    };
    EXPECT_THAT(atTalent(0), ElementsAre(1105, 720, 499));
    EXPECT_EQ(atTalent(1), atTalent(0));
}

// A lent card counts only its stored values: no base, no talent, no outfit, and neither of its flags.
TEST_F(Cards, ALentCardReadsItsStoredValuesAloneAndNoFlags) {
    LogIn(PLAYER);
    const CardData lent(CardDataP{.card_uniqid = 1,
                                  .card_id = 10,
                                  .level = 2,
                                  .vocal = 5000,
                                  .talent_level = 5,
                                  .costume_bodyid = 7,
                                  .lock_flag = 1,
                                  .new_flag = 1},
                        true);
    EXPECT_EQ(lent.Vocal(), 5000u);
    EXPECT_FALSE(lent.IsLock());
    EXPECT_FALSE(lent.IsNew());
    EXPECT_EQ(lent.GetCostumeParam(PARAM_TYPE::VOCAL), 0u);
}

// An awakened card is a rank higher and reads every value of its rarity from the higher row.
TEST_F(Cards, AnAwakenedCardReadsTheRowOfTheRarityAbove) {
    RarityTable::LoadFromCsv("SR,200,40,3,4,100\nSRP,250,45,3,5,150\n");
    CardData card(CardDataP{.card_id = 10, .level = 1});
    EXPECT_EQ(std::tuple(card.Rarity(), card.SellPrice(), card.DearMax()), std::tuple(RARITY::SR, 40u, 100u));
    card.Data().awake = 1;
    EXPECT_EQ(std::tuple(card.Rarity(), card.SellPrice(), card.DearMax()),
              std::tuple(RARITY::SRP, 45u, 150u));
}

// A quarter of the way is 25; an eighth is 12.5, which rounds to the even 12.
TEST_F(Cards, ExperienceIsTheShareOfTheWayToTheNextLevelRoundedHalfToEven) {
    CardLevelTable::LoadFromCsv(
        "1,1,0,10000,10000,10000\n1,2,100,10000,10000,10000\n1,3,900,10000,10000,10000\n");
    const struct {
        u32 exp;
        float amount;
        int percent;
    } cases[] = {{100, 0, 0}, {200, 0.125f, 12}, {300, 0.25f, 25}, {899, 0.99875f, 100}};
    for (const auto& c : cases) {
        const CardData card(CardDataP{.card_id = 10, .level = 2, .exp = c.exp, .max_level = 3});
        EXPECT_EQ(card.NeedExp(), 900 - c.exp) << c.exp;
        EXPECT_FLOAT_EQ(card.ExpAmount(), c.amount) << c.exp;
        EXPECT_EQ(card.ExpPercent(), c.percent) << c.exp;
    }
}

// A card that the player no longer owns reads as an empty position and adds nothing.
TEST_F(Cards, ADeckReadsACardThePlayerDoesNotOwnAsAnEmptyPosition) {
    LogIn(PLAYER);
    const MainDeckData deck({"", {1, 2, 0, 0, 0}, {99, 0, 0, 0, 0}});
    EXPECT_EQ(deck.UnderCardList()[0], nullptr);
    EXPECT_TRUE(deck.UnderCardListWithoutNull().empty());
    // Ann's 2557 and Bea's 1500.
    EXPECT_EQ(deck.TotalParam(), 4057u);
}

TEST_F(Cards, TheLentCardIsTheOneOfTheLentUniqIdWhateverItsKind) {
    LogIn(PLAYER);
    MngPlayerData::SetSupportCardUniqId(0);
    // With every slot of the deck filled, a card of uniq id 0 stands in no deck: only the lent id keeps it.
    MngDeckData::MainDeckData()->Set({"", {1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}});
    for (const Ptr<CardData>& card : {New<CardData>(10u), CardData::DUMMY()}) {
        EXPECT_TRUE(card->IsSupportCard()) << card->CardId();
        EXPECT_FALSE(card->CanSell()) << card->CardId();
    }
    MngPlayerData::SetSupportCardUniqId(1);
    EXPECT_TRUE(MngCardData::Find(1)->IsSupportCard());
    EXPECT_FALSE(MngCardData::Find(1)->CanSell());
    EXPECT_TRUE(CardData::DUMMY()->IsNotSupportCard());
    EXPECT_TRUE(CardData::DUMMY()->CanSell());
}

TEST_F(Cards, MaterialPassesOnItsExperience) {
    const Ptr<CardData> bea = Card(2, 20);
    bea->Data().exp = 1000;
    EXPECT_EQ(bea->GetFabricExp(PARAM_TYPE::VOCAL), 900u);
    EXPECT_EQ(bea->GetFabricExp(PARAM_TYPE::DANCE), 1080u);
    // 8,000,000,000 wraps to 3,705,032,704; (100 + 370,503) × 12,000 wraps to 152,268,704.
    bea->Data().exp = 1'000'000;
    EXPECT_EQ(bea->GetFabricExp(PARAM_TYPE::DANCE), 15'226u);

    const Ptr<CardData> ann = Card(1, 10);
    EXPECT_EQ(GetMixLevel(*ann, {Card(4, 40), Card(5, 50)}, {}), 2u);
    EXPECT_EQ(GetTrainingChanceRank(*ann, PtrList<CardData>(6, bea), {}), 4u);
    ann->Data().awake = 1;
    EXPECT_EQ(GetTrainingChanceRank(*ann, PtrList<CardData>(6, bea), {}), 5u);
}

// The parameter record carries the card's computed parameters, not its stored additions, and its own level,
// experience, affection and chance rank.
TEST_F(Cards, AParameterRecordCarriesTheComputedParameters) {
    const Ptr<CardData> ann = Card(1, 10, 3);
    ann->Data().vocal = 5;
    ann->Data().exp = 77;
    ann->Data().dear = 4;
    ann->Data().chance_rank = 2;
    const CardParamDataP param = ToCardParamDataP(*ann);
    EXPECT_EQ(std::tuple(param.card_uniqid, param.level, param.exp, param.dear, param.chance_rank),
              std::tuple(1u, 3u, 77u, 4u, 2u));
    EXPECT_EQ(std::tuple(param.vocal, param.dance, param.style),
              std::tuple(ann->Vocal(), ann->Dance(), ann->Style()));
    EXPECT_NE(param.vocal, 5u);
}

// Each material card adds the base's rate for its rarity, in hundredths of a percent, up to a hundred; a
// card is never material for itself, nor for training a card that it does not match.
TEST_F(Cards, TalentRatesAddUpToAHundredPercentAndACardIsNoMaterialForItself) {
    RarityTable::LoadFromCsv("N,50,10,3,2,100\nR,100,20,3,3,100\nSR,200,40,3,4,100,5,2500,4000,6000,9000\n");
    const Ptr<CardData> ann = Card(1, 10);
    EXPECT_EQ(ann->GetTalentRate(*Card(3, 30)), 2500u);
    EXPECT_EQ(ann->GetTalentRate(RARITY::NONE), 0u);
    EXPECT_FLOAT_EQ(ann->GetTotalTalentRatePercent(PtrList<CardData>{Card(2, 20), Card(3, 30)}), 65.0f);
    EXPECT_FLOAT_EQ(ann->GetTotalTalentRatePercent(PtrList<CardData>(3, Card(2, 20))), 100.0f);
    EXPECT_FLOAT_EQ(ann->GetTotalTalentRatePercent(PtrList<CardData>(3, Card(2, 20)), {}), 100.0f);

    const Ptr<CardData> dot = Card(4, 40);
    EXPECT_TRUE(dot->CanSelectMixFabric(1) && dot->CanSelectTalentMixFabric(*ann));
    EXPECT_FALSE(dot->CanSelectMixFabric(4) || dot->CanSelectTalentMixFabric(4));
    EXPECT_TRUE(dot->CanSelectTrainingFabric(1, 4));
    EXPECT_FALSE(dot->CanSelectTrainingFabric(1, 1) || dot->CanSelectTrainingFabric(*ann));
}

// An awakened material counts at the rate of its plain rarity, read from the base card's rarity row.
TEST_F(Cards, AnAwakenedMaterialCountsAtTheRateOfItsPlainRarity) {
    RarityTable::LoadFromCsv("SR,200,40,3,4,100,5,2500,4000,6000,9000\n");
    const Ptr<CardData> ann = Card(1, 10);
    const auto awakened = [](u64 uniqId, u32 cardId) {
        return New<CardData>(CardDataP{.card_uniqid = uniqId, .card_id = cardId, .level = 1, .awake = 1});
    };
    const struct {
        Ptr<CardData> material;
        RARITY rarity;
        u32 rate;
    } cases[] = {
        {awakened(3, 30), RARITY::NP, 2500},
        {awakened(2, 20), RARITY::RP, 4000},
        {awakened(5, 11), RARITY::RP, 4000},
        {awakened(4, 10), RARITY::SRP, 6000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.material->CardId());
        EXPECT_EQ(c.material->Rarity(), c.rarity);
        EXPECT_EQ(ann->GetTalentRate(*c.material), c.rate);
        EXPECT_EQ(ann->GetTalentRate(c.rarity), c.rate);
    }
    EXPECT_EQ(ann->GetTalentRate(RARITY::SSRP), 9000u);
    EXPECT_EQ(ann->GetTalentRate(RARITY::SSR), 9000u);
}

// A sort state set from another shares its filter lists: a list changed in place shows in both. A new list,
// from the dialog or from resetting the filters, is the holder's own.
TEST_F(Cards, ASortStateSetFromAnotherSharesItsFilterLists) {
    using P = CARD_PARAM_FILTER_FLAG;
    const CardSortData other({P::VOCAL}, {CARD_POSITION_FILTER_FLAG::CENTER}, CARD_UNIT_FILTER_FLAG::UNIT_B,
                             CardSortType::LEVEL, true);
    CardSortData sort;
    sort.Set(other);
    EXPECT_TRUE(sort.ParamFilterList.IsSharedWith(other.ParamFilterList));
    EXPECT_TRUE(sort.PositionFilterList.IsSharedWith(other.PositionFilterList));
    EXPECT_EQ(std::tuple(sort.UnitFilterFlag, sort.SortType(), sort.IsDesc()),
              std::tuple(CARD_UNIT_FILTER_FLAG::UNIT_B, CardSortType::LEVEL, true));
    sort.ParamFilterList->push_back(P::DANCE);
    EXPECT_THAT(*other.ParamFilterList, testing::ElementsAre(P::VOCAL, P::DANCE));

    sort.ResetFilter();
    EXPECT_TRUE(sort.ParamFilterList->empty() && sort.PositionFilterList->empty());
    EXPECT_EQ(other.ParamFilterList->size(), 2u);
    EXPECT_THAT(*other.PositionFilterList, testing::ElementsAre(CARD_POSITION_FILTER_FLAG::CENTER));
    sort.Set(other);
    sort.ParamFilterList = List<P>{P::STYLE};
    EXPECT_EQ(other.ParamFilterList->size(), 2u);
}

// Two materials of 3000 and 4500 hundredths make 75.0 %; a third is still taken (the page looks at the rate
// before adding) and the total stops at a hundred.
TEST_F(Cards, TalentRatesAreHundredthsOfAPercentShownWithOneDecimal) {
    RarityTable::LoadFromCsv("N,50,10,3,2,100\nR,100,20,3,3,100\nSR,200,40,3,4,100,5,3000,4500,6000,9000\n");
    const Ptr<CardData> ann = Card(1, 10);
    const float twoCards = ann->GetTotalTalentRatePercent(PtrList<CardData>{Card(3, 30), Card(2, 20)});
    EXPECT_FLOAT_EQ(twoCards, 75.0f);
    EXPECT_EQ(KelmUtils::ToSuccessRateText(twoCards), "75.0");
    EXPECT_FLOAT_EQ(ann->GetTotalTalentRatePercent(PtrList<CardData>{Card(3, 30), Card(2, 20), Card(3, 30)}),
                    100.0f);
    EXPECT_EQ(KelmUtils::ToSuccessRateText(100), "100.0");
    EXPECT_EQ(KelmUtils::ToSuccessRateText(0.5f), "0.5") << "at least one integer digit";
}

TEST(MixSuccessType, EachOutcomeHasItsNamesAndOthersHaveNone) {
    using Utils = MixSuccessTypeUtils;
    using enum MIX_SUCCESS_TYPE;
    const std::tuple<MIX_SUCCESS_TYPE, string, string, string> rows[] = {
        {NONE, "NONE", "none", "不明"},
        {NORMAL, "NORMAL", "normal", "成功"},
        {GREAT, "GREAT", "great", "大成功"},
        {MIX_SUCCESS_TYPE(3), "", "_ERROR", ""},
    };
    for (const auto& [value, upper, lower, comment] : rows) {
        EXPECT_EQ(std::tuple(Utils::ToUpper(value), Utils::ToLower(value), Utils::ToComment(value)),
                  std::tuple(upper, lower, comment))
            << int(value);
        if (!upper.empty()) {
            EXPECT_EQ(Utils::FromString(upper), value);
        }
    }
    EXPECT_EQ(Utils::FromString("great"), NONE);
    EXPECT_EQ(Utils::FromString("SIZEOF"), NONE);
    EXPECT_EQ(Utils::List(), (List<MIX_SUCCESS_TYPE>{NONE, NORMAL, GREAT}));
    EXPECT_EQ(Utils::ListWithoutNone(), (List<MIX_SUCCESS_TYPE>{NORMAL, GREAT}));
    EXPECT_TRUE(MixSuccessTypeComparer{}.Equals(GREAT, MIX_SUCCESS_TYPE(2)));
    EXPECT_EQ(MixSuccessTypeComparer{}.GetHashCode(GREAT), 2);
    EXPECT_EQ(int(GREAT), 2) << "the reply's value is used as it stands";
}

TEST(TalentMixSuccessType, EachOutcomeHasItsNamesAndOthersHaveNone) {
    using Utils = TalentMixSuccessTypeUtils;
    using enum TALENT_MIX_SUCCESS_TYPE;
    const std::tuple<TALENT_MIX_SUCCESS_TYPE, string, string, string> rows[] = {
        {NONE, "NONE", "none", "不明"},
        {FAILURE, "FAILURE", "failure", "失敗"},
        {NORMAL, "NORMAL", "normal", "成功"},
        {TALENT_MIX_SUCCESS_TYPE(3), "", "_ERROR", ""},
    };
    for (const auto& [value, upper, lower, comment] : rows) {
        EXPECT_EQ(Utils::ToUpper(value), upper) << int(value);
        EXPECT_EQ(Utils::ToLower(value), lower) << int(value);
        EXPECT_EQ(Utils::ToComment(value), comment) << int(value);
        if (!upper.empty()) {
            EXPECT_EQ(Utils::FromString(upper), value);
        }
    }
    EXPECT_EQ(Utils::FromString("x"), NONE);
    EXPECT_EQ(Utils::FromString("SIZEOF"), NONE);
    EXPECT_EQ(Utils::List(), (List<TALENT_MIX_SUCCESS_TYPE>{NONE, FAILURE, NORMAL}));
    EXPECT_EQ(Utils::ListWithoutNone(), (List<TALENT_MIX_SUCCESS_TYPE>{FAILURE, NORMAL}));
    EXPECT_EQ(int(NORMAL), 2) << "the reply's value is used as it stands";
}

// A rival's abilities are made up from the ids of its slots, at level 1 for its own idol; an empty slot and
// an ability without a row give none.
TEST_F(Cards, ARivalsCardMakesUpOnlyTheAbilitiesThatHaveRows) {
    AbilityTable::LoadFromCsv("7,A,Grace,,[],,,,,,,,,,,,1\n9,A,Poise,,[],,,,,,,,,,,,1\n");
    const BattleCardData rival(
        CardDataP{.card_id = 20, .ability_id1 = 7, .ability_id2 = 0, .ability_id3 = 999, .ability_id4 = 9});
    const PtrList<AbilityData> abilities = rival.AbilityList();
    ASSERT_EQ(abilities.size(), 4u);
    EXPECT_FALSE(abilities[1] || abilities[2]);
    for (const int slot : {0, 3}) {
        ASSERT_TRUE(abilities[slot]) << slot;
        EXPECT_EQ(std::tuple(abilities[slot]->Id(), abilities[slot]->CharaId(), abilities[slot]->Level()),
                  std::tuple(slot == 0 ? 7u : 9u, 2u, u16{1}));
    }
}

// The player's own seat: who she is, with the main deck's total and no comment, and not yet ready.
TEST_F(Cards, ThePlayersOwnBattleSeatIsMadeOfHerRecordAndMainDeck) {
    LogIn(PLAYER);
    MngPlayerData::Data().title_id = 11;
    MngPlayerData::Data().favorite_chara_id = 2;
    MngPlayerData::Data().free_comment = "Hello";
    const Ptr<BattleUserData> me = BattleUserData::CreateMyData();
    EXPECT_EQ(std::tuple(me->UserID(), me->Name(), me->ProducerLevel(), me->TitleId(), me->FavoriteCharaId()),
              std::tuple(UINT64_MAX, "Mia", u16{1}, 11u, 2u));
    EXPECT_EQ(me->TotalParam(), 4757u);
    EXPECT_EQ(me->FreeComment(), "");
    EXPECT_FALSE(me->IsReady());
    EXPECT_EQ(me->TitleData()->Id(), 11u);
}

// A room member's card shows its abilities and costumes from their ids alone, for its own idol.
TEST_F(Cards, ARoomMembersCardMakesItsAbilitiesAndCostumesFromTheirIds) {
    const auto card = New<CardData>(
        CardDataP{.card_uniqid = 5, .card_id = 20, .costume_bodyid = 7, .ability_id1 = 7, .ability_id3 = 9});
    const CoopAbilityData abilities(card);
    EXPECT_THAT(SelectId(abilities.AbilityList()), ElementsAre(7, 9));
    for (const Ptr<AbilityData>& ability : abilities.AbilityList())
        EXPECT_EQ(std::tuple(ability->CharaId(), ability->Level()), std::tuple(2u, u16{1}));

    const CoopCostumeData costumes(card);
    EXPECT_THAT(SelectId(costumes.List()), ElementsAre(7, 0, 0, 0));
    EXPECT_EQ(costumes.CostumeHead()->CharaId(), 2u);
    EXPECT_EQ(costumes.GetCostumeData(COSTUME_TYPE::NONE), nullptr);
    EXPECT_EQ(costumes.GetCostumeData(static_cast<COSTUME_TYPE>(5)), nullptr);
    EXPECT_TRUE(costumes.IsValid());
    EXPECT_FALSE(CoopCostumeData(CardData::DUMMY()).IsValid());

    const BattleCardData rival(card->Data());
    EXPECT_EQ(rival.GetCostumeData(COSTUME_TYPE::BODY)->CostumeId(), 7u);
    EXPECT_EQ(rival.GetCostumeData(COSTUME_TYPE::HEAD)->CostumeId(), 0u);
    EXPECT_EQ(rival.GetCostumeData(static_cast<COSTUME_TYPE>(5)), nullptr);
    EXPECT_EQ(std::tuple(rival.GetCostumeData(8u)->CostumeId(), rival.GetCostumeData(8u)->CharaId()),
              std::tuple(8u, 2u));
    EXPECT_EQ(BattleCardData::GetCharaDate(4)->CharaId(), 4u);
}

TEST_F(Cards, OnlyAPartOfTheOutfitCanWearTheSameCostume) {
    const CardData card(CardDataP{.card_id = 10, .costume_bodyid = 11, .costume_faceid = 13});
    const struct {
        COSTUME_TYPE type;
        u32 costumeId;
        bool isSame;
    } cases[] = {
        {COSTUME_TYPE::BODY, 11, true},           {COSTUME_TYPE::HEAD, 0, true},
        {COSTUME_TYPE::FACE, 11, false},          {COSTUME_TYPE::NONE, 0, false},
        {static_cast<COSTUME_TYPE>(5), 0, false},
    };
    for (const auto& [type, costumeId, isSame] : cases)
        EXPECT_EQ(card.IsSameCostume(type, costumeId), isSame) << static_cast<int>(type) << " " << costumeId;
}

// Two cards look alike when every part has the same id and is shown or hidden alike; only a flag of 1 shows.
TEST(CardLooks, TheSameOutfitIsTheSameIdsShownAlike) {
    const struct {
        u8 headFlag, otherHeadFlag;
        u32 otherBackId;
        bool same;
    } cases[] = {{0, 2, 0, true}, {1, 1, 0, true}, {1, 2, 0, false}, {1, 1, 9, false}};
    for (const auto& [headFlag, otherHeadFlag, otherBackId, same] : cases) {
        const CardData card(
            CardDataP{.costume_bodyid = 7, .costume_headid = 8, .costume_head_disp_flag = headFlag});
        const CardData other(CardDataP{.costume_bodyid = 7,
                                       .costume_headid = 8,
                                       .costume_backid = otherBackId,
                                       .costume_head_disp_flag = otherHeadFlag});
        EXPECT_EQ(card.IsSameCostumeAll(other), same) << int{headFlag} << int{otherHeadFlag} << otherBackId;
    }
}

// The conversions from records make their objects as each walk reaches them: a second walk makes new ones.
// A card is made over the record itself, so that both walks' cards and the record's holder see one record.
TEST_F(Cards, ConversionsFromRecordsMakeNewObjectsOnEveryWalk) {
    const PtrList<CardDataP> cards = {New<CardDataP>(CardDataP{.card_uniqid = 5, .card_id = 10})};
    const auto owned = ToWithMst(cards, true);
    const Ptr<CardData> first = *owned.begin();
    const Ptr<CardData> second = *owned.begin();
    EXPECT_NE(first, second);
    first->SetIsLock(true);
    EXPECT_EQ(cards[0]->lock_flag, 1);
    cards[0]->card_id = 20;
    EXPECT_EQ(std::tuple(first->CardId(), second->CardId()), std::tuple(20u, 20u));
    EXPECT_TRUE(second->IsSupport());

    List<MainDeckDataP> decks = {{"A", {1, 0, 0, 0, 0}, {}}};
    const auto deckWalk = MainDeckDataExt::ToWithMst(decks);
    const Ptr<MainDeckData> deck = *deckWalk.begin();
    decks[0].deck_name = "B";
    EXPECT_EQ(deck->DeckName(), "A");
    EXPECT_EQ((*deckWalk.begin())->DeckName(), "B");

    LogIn(PLAYER);
    List<CardParamDataP> updates = {{.card_uniqid = 1}};
    const auto updateWalk = CardParamDataExt::ToWithMst(updates);
    EXPECT_EQ((*updateWalk.begin())->CardData(), MngCardData::Find(1));
    updates[0].card_uniqid = 99;
    EXPECT_EQ((*updateWalk.begin())->CardData(), nullptr) << "the card is looked for again";
}

TEST_F(Cards, ListsSortByKeyThenCardIdAndReverseWhole) {
    const PtrList<CardData> cards = {Card(1, 30, 2), Card(2, 20, 2), Card(3, 10), Card(4, 40, 3)};
    cards[2]->Data().created = 9;
    cards[3]->Data().position_level_lf = 1;
    const auto shown = [&](CardSortType type, const Action<CardSortData&>& choose = {}) {
        CardSortData data;
        data.SetSortType(type);
        choose(data);
        return SelectUniqId(SortAtData(cards, data));
    };
    using enum CardSortType;
    EXPECT_THAT(shown(DATE_TIME), ElementsAre(3, 2, 1, 4));
    EXPECT_THAT(shown(RARITY), ElementsAre(1, 4, 2, 3));
    EXPECT_THAT(shown(STYLE), ElementsAre(4, 3, 2, 1));
    EXPECT_THAT(shown(LEVEL), ElementsAre(3, 2, 1, 4));
    EXPECT_THAT(shown(LEVEL, [](auto& data) { data.Reverse(); }), ElementsAre(4, 1, 2, 3));
    EXPECT_THAT(
        shown(LEVEL,
              [](auto& data) {
                  data.ParamFilterList = {CARD_PARAM_FILTER_FLAG::VOCAL, CARD_PARAM_FILTER_FLAG::STYLE};
              }),
        ElementsAre(3, 1, 4));
    // Filtered first, then reversed whole; a state set from another takes its filters, key and direction.
    const CardSortData chosen({CARD_PARAM_FILTER_FLAG::VOCAL, CARD_PARAM_FILTER_FLAG::STYLE}, {},
                              CARD_UNIT_FILTER_FLAG::ALL, LEVEL, true);
    EXPECT_THAT(shown(DATE_TIME, [&](auto& data) { data.Set(chosen); }), ElementsAre(4, 1, 3));
    EXPECT_THAT(
        shown(LEVEL, [](auto& data) { data.PositionFilterList = {CARD_POSITION_FILTER_FLAG::LEFT_FRONT}; }),
        ElementsAre(4));
    // A position filter keeps a card with any level there, not only at its best position.
    cards[3]->Data().position_level_rs = 1;
    EXPECT_THAT(
        shown(LEVEL, [](auto& data) { data.PositionFilterList = {CARD_POSITION_FILTER_FLAG::RIGHT_SIDE}; }),
        ElementsAre(4));
    EXPECT_THAT(shown(LEVEL, [](auto& data) { data.UnitFilterFlag = CARD_UNIT_FILTER_FLAG::UNIT_B; }),
                ElementsAre(4));
    EXPECT_THAT(shown(LEVEL, [](auto& data) { data.UnitFilterFlag = CARD_UNIT_FILTER_FLAG::NONE; }),
                IsEmpty());
    // A stored key that the game no longer knows leaves the box in its own order, reversed whole if asked.
    EXPECT_THAT(shown(static_cast<CardSortType>(8)), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(shown(static_cast<CardSortType>(-1), [](auto& data) { data.Reverse(); }),
                ElementsAre(4, 3, 2, 1));
}

TEST(CardSortDataTest, AFilterIsOnlyAGroupWithSomeButNotAllFlagsOrOneUnit) {
    using P = CARD_PARAM_FILTER_FLAG;
    using Q = CARD_POSITION_FILTER_FLAG;
    using U = CARD_UNIT_FILTER_FLAG;
    const struct {
        List<P> params;
        List<Q> positions;
        U unit;
        bool isFilter;
    } cases[] = {
        {{}, {}, U::ALL, false},
        {{P::VOCAL, P::DANCE, P::STYLE}, {}, U::ALL, false},
        {{P::VOCAL}, {}, U::ALL, true},
        {{}, {Q::CENTER, Q::LEFT_FRONT, Q::RIGHT_FRONT, Q::LEFT_SIDE, Q::RIGHT_SIDE}, U::ALL, false},
        {{}, {Q::CENTER, Q::RIGHT_SIDE}, U::ALL, true},
        {{}, {}, U::UNIT_B, true},
        {{}, {}, U::NONE, true},
    };
    for (const auto& c : cases) {
        const CardSortData data(c.params, c.positions, c.unit, CardSortType::LEVEL, true);
        EXPECT_EQ(data.IsFilter(), c.isFilter) << c.params.size() << " " << c.positions.size();
    }

    CardSortData data({P::DANCE}, {Q::CENTER}, U::UNIT_A, CardSortType::STYLE, true);
    data.Reset();
    EXPECT_EQ(std::tuple(data.SortType(), data.IsDesc(), data.IsFilter()),
              std::tuple(CardSortType::DATE_TIME, false, true));
    data.SetSortType(CardSortType::VOCAL);
    data.ResetFilter();
    EXPECT_EQ(std::tuple(data.SortType(), data.IsFilter(), data.UnitFilterFlag),
              std::tuple(CardSortType::VOCAL, false, U::ALL));
}

TEST_F(Cards, ListsAreSetOrExtendedFromRecordsWithTheirKind) {
    const auto reply = New<List<CardDataP>>(
        List<CardDataP>{{.card_uniqid = 1, .card_id = 20}, {.card_uniqid = 2, .card_id = 30}});
    PtrList<CardData> cards = {Card(9, 10)};
    Set(cards, PartsOf(reply, *reply), true);
    EXPECT_THAT(SelectUniqId(cards), ElementsAre(1, 2));
    EXPECT_TRUE(cards[0]->IsSupport() && !cards[0]->IsReward());
    AddRange(cards, {New<CardDataP>(CardDataP{.card_uniqid = 3, .card_id = 40})}, false, true);
    EXPECT_THAT(SelectUniqId(cards), ElementsAre(1, 2, 3));
    EXPECT_TRUE(cards[2]->IsReward() && !cards[2]->IsSupport());
    // Each card is over the record in the list, not over a copy of it.
    (*reply)[1].level = 7;
    EXPECT_EQ(cards[1]->Level(), 7);
}

TEST_F(Cards, TheBattleCardInfoNamesFiveMainCardsThenTheUnderCards) {
    const PtrList<CardData> cards = {Card(1, 10), nullptr,     Card(2, 20), Card(3, 30),
                                     Card(4, 40), Card(5, 50), Card(6, 60), Card(7, 11)};
    EXPECT_EQ(ToBattleCardInfo(cards), "メイン    センター    Ann\n"
                                       "メイン    レフトフロント    Bea\n"
                                       "メイン    ライトフロント    Cat\n"
                                       "メイン    レフトサイド    Dot\n"
                                       "メイン    ライトサイド    Eve\n"
                                       "アンダー    センター    Fay\n"
                                       "アンダー    レフトフロント    Ann II");
    EXPECT_EQ(ToBattleCardInfo({nullptr}), "");
}

TEST_F(Cards, DeckEditsSwapAndNeverHoldACardTwice) {
    using Ids = List<u64>;
    using enum POSITION_TYPE;
    const struct {
        Ids main, under;
        POSITION_TYPE position;
        u64 after;
        Ids newMain, newUnder;
    } cases[] = {
        {{11, 12, 13}, {21, 22, 23}, LEFT_FRONT, 23, {11, 23, 13}, {21, 22, 12}},
        {{11, 12, 13}, {21, 22, 23}, CENTER, 13, {13, 12, 11}, {21, 22, 23}},
        {{11, 12, 13}, {21, 22, 23}, CENTER, 0, {0, 12, 13}, {21, 22, 23}},
        {{11, 12, 13}, {21, 0, 23}, CENTER, 0, {0, 12, 13}, {21, 11, 23}},
        {{0, 12, 13}, {21, 22, 23}, CENTER, 21, {21, 12, 13}, {0, 22, 23}},
    };
    for (const auto& c : cases) {
        MainDeckData deck({"", c.main, c.under}), mirror({"", c.under, c.main});
        deck.EditMainCard(c.position, c.main[ToIndex(c.position)], c.after);
        mirror.EditUnderCard(c.position, c.main[ToIndex(c.position)], c.after);
        EXPECT_TRUE(deck.IsEqualCardUniqIdList(MainDeckData({"", c.newMain, c.newUnder})));
        EXPECT_TRUE(mirror.IsEqualCardUniqIdList(MainDeckData({"", c.newUnder, c.newMain})));
    }
    // Two idols that change places make another deck.
    const MainDeckData deck({"", {11, 12, 13, 14, 15}, {21}});
    EXPECT_FALSE(deck.IsEqualCardUniqIdList(MainDeckData({"", {12, 11, 13, 14, 15}, {21}})));
}

// Cards are found by unique id or by position, and a record updates only the card of its unique id.
TEST_F(Cards, ListsFindCardsByIdOrPositionAndUpdateOnlyTheirOwn) {
    const PtrList<CardData> cards = {Card(5, 10), Card(9, 20, 2)};
    cards[1]->Data().position_level_rs = 1;
    EXPECT_THAT(SelectUniqIdOrDefault(ToListFromCardUniqIdList({cards[1]}, {5, 0, 9})), ElementsAre(0, 0, 9));
    EXPECT_EQ(FindIndexAtUniqId(cards, 9), 1);
    EXPECT_EQ(FindIndexAtUniqId(cards, 0), -1);

    using enum POSITION_PATTERN_TYPE;
    EXPECT_EQ(FindAtPositionBestOrDefault(cards, BEST, POSITION_TYPE::RIGHT_SIDE), cards[1]);
    EXPECT_EQ(FindAtPositionBestOrDefault(cards, BEST, POSITION_TYPE::CENTER), nullptr);
    EXPECT_EQ(FindAtPositionBestOrDefault(cards, DEFAULT, cards[0]->DefaultPositionType()), cards[0]);
    EXPECT_EQ(FindAtPositionBestOrDefault(cards, NONE, POSITION_TYPE::RIGHT_SIDE), nullptr);

    Update(cards, {.card_uniqid = 7, .card_id = 30, .level = 3});
    Update(cards, {.card_uniqid = 9, .card_id = 20, .level = 3});
    EXPECT_EQ(std::tuple(cards[0]->Level(), cards[1]->Level()), std::tuple(u16{1}, u16{3}));
    EXPECT_EQ(GetCardNameIfNotNull(nullptr), "");
    EXPECT_EQ(GetCardNameIfNotNull(cards[0]), "Ann");
    EXPECT_TRUE(GetCostumeListIfNotNull(nullptr).empty());

    MainDeckData deck({"", {11, 12, 13}, {21, 22, 23}});
    deck.EditMainCard(0, 11, 13);
    deck.EditUnderCard(2, 23, 0);
    EXPECT_TRUE(deck.IsEqualCardUniqIdList(MainDeckData({"", {13, 12, 11}, {21, 22, 0}})));
}

TEST_F(Cards, APositionOffersOnlyCardsThatKeepTheMainIdolsDistinct) {
    // Card n holds card n of the table: 10 and 11 are Ann's, each other one is of an idol of her own.
    string owned;
    for (u32 id : {10, 11, 20, 30, 40, 50, 60})
        owned += fmt::format(R"({}{{"cu":"{}","ca":{},"l":1,"ml":3}})", owned.empty() ? "" : ",", id, id);
    LogIn(R"("cad":[)" + owned + "]");
    const PtrList<CardData>& cards = MngCardData::List();
    const auto ids = [](const PtrList<CardData>& list) { return Select(list, &CardData::UniqId); };
    const MainDeckData deck({"", {10, 20, 30, 40, 50}, {60, 11, 0, 0, 0}});

    // A main position: the other main cards (to swap) and idols who are not in front.
    EXPECT_THAT(ids(MainCandidates(deck, MngCardData::Find(20), cards)), ElementsAre(10, 30, 40, 50, 60));
    EXPECT_THAT(ids(MainCandidates(deck, MngCardData::Find(10), cards)), ElementsAre(11, 20, 30, 40, 50, 60));
    // An empty under slot takes no main card; one of an idol not in front takes any; one of an idol in front
    // takes, of the main cards, only hers.
    EXPECT_THAT(ids(UnderCandidates(deck, CardData::DUMMY(), cards)), ElementsAre(11, 60));
    EXPECT_THAT(ids(UnderCandidates(deck, MngCardData::Find(60), cards)),
                ElementsAre(10, 11, 20, 30, 40, 50));
    EXPECT_THAT(ids(UnderCandidates(deck, MngCardData::Find(11), cards)), ElementsAre(10, 60));
}

TEST_F(Cards, TheUnitsTutorialOffersTheFirstCardOutsideTheFiveMainPlaces) {
    string owned;
    for (u32 id : {10, 20, 30, 40, 50})
        owned += fmt::format(R"({}{{"cu":"{}","ca":{},"l":1,"ml":3}})", owned.empty() ? "" : ",", id, id);
    LogIn(R"("cad":[)" + owned + "]");
    MngDeckData::MainDeckData()->Set({"", {20, 30, 40, 0, 0}, {10, 0, 0, 0, 0}});
    const auto find = [](u64 id) { return MngCardData::Find(id); };
    struct Case {
        PtrList<CardData> sorted;
        u64 offered;
    };
    const Case cases[] = {
        {{find(10), find(30), find(50)}, 10},
        // 50 is weaker than the card it would replace, and still the first outside the five.
        {{find(30), find(50)}, 50},
        {{find(30)}, 0},
        // The remove entry is no card.
        {{CardData::DUMMY(), find(50)}, 50},
    };
    for (const Case& c : cases) {
        const Ptr<CardData> offered = TutorialDeckEditCard(c.sorted);
        EXPECT_EQ(offered ? offered->UniqId() : 0, c.offered);
    }
}

TEST_F(Cards, RecommendedAndRandomDecksHaveEachIdolOnce) {
    PtrList<CardData> cards;
    for (u32 id : {60, 50, 40, 30, 20, 11, 10}) cards.push_back(Card(id, id));

    MainDeckDataP deck = RecommendEdit(cards, RecommendEditData(POSITION_PATTERN_TYPE::NONE));
    EXPECT_THAT(deck.card_uniqid_list, ElementsAre(10, 20, 30, 40, 50));
    EXPECT_THAT(deck.under_card_uniqid_list, ElementsAre(11, 60, 0, 0, 0));

    // Two cards each of three idols (totals 1933 and 1800 for Ann, 1500 for Bea, 700 for Cat): each idol
    // leads once, and her second card goes under.
    const PtrList<CardData> pairs = {Card(1, 10), Card(2, 11), Card(3, 20),
                                     Card(4, 20), Card(5, 30), Card(6, 30)};
    deck = RecommendEdit(pairs, RecommendEditData(POSITION_PATTERN_TYPE::NONE));
    EXPECT_THAT(deck.card_uniqid_list, ElementsAre(1, 3, 5, 0, 0));
    EXPECT_THAT(deck.under_card_uniqid_list, ElementsAre(2, 4, 6, 0, 0));
    // Equal vocals keep the order they came in.
    EXPECT_THAT(SelectUniqId(OrderByAtParamType({Card(2, 20), Card(1, 20), Card(3, 10)}, PARAM_TYPE::VOCAL)),
                ElementsAre(3, 2, 1));
    EXPECT_THAT(SelectUniqId(OrderByAtParamType({Card(2, 20), Card(1, 20), Card(3, 10)}, PARAM_TYPE::SIZEOF)),
                ElementsAre(2, 1, 3))
        << "a value that names no parameter leaves the order";

    // Unit B comes first, Fay at her best position; the strongest dancers of the rest fill up.
    cards[0]->Data().position_level_rs = 2;
    deck = RecommendEdit(cards, {UNIT_TYPE::UNIT_B, PARAM_TYPE::DANCE, POSITION_PATTERN_TYPE::BEST});
    EXPECT_THAT(deck.card_uniqid_list, ElementsAre(50, 40, 11, 20, 60));
    EXPECT_THAT(deck.under_card_uniqid_list, ElementsAre(10, 30, 0, 0, 0));

    // By the idols' own positions: Bea stands at the centre and Dot at the left front; the strongest of the
    // rest fill the other places in order.
    CharaTable::LoadFromCsv(
        "1,1,1,Ann\n2,1,1,Bea,,,,,,,,,,,CENTER\n3,1,1,Cat\n4,1,2,Dot,,,,,,,,,,,LEFT_FRONT\n"
        "5,1,2,Eve\n6,1,2,Fay\n");
    PtrList<CardData> placed;
    for (u32 id : {60, 50, 40, 30, 20, 11, 10}) placed.push_back(Card(id, id));
    deck = RecommendEdit(placed, RecommendEditData(POSITION_PATTERN_TYPE::DEFAULT));
    EXPECT_THAT(deck.card_uniqid_list, ElementsAre(20, 40, 10, 30, 50));
    EXPECT_THAT(deck.under_card_uniqid_list, ElementsAre(11, 60, 0, 0, 0));

    // Two cards of Ann and one of Bea: the main cards end once no other idol is left.
    deck = RandomEdit({Card(10, 10), Card(11, 11), Card(20, 20)});
    EXPECT_EQ(std::ranges::count(deck.card_uniqid_list, 0), 3);
    EXPECT_THAT(deck.under_card_uniqid_list, ElementsAre(testing::AnyOf(10, 11), 0, 0, 0, 0));

    // Seven cards of six idols: five idols lead, and the two cards left go under.
    const PtrList<CardData> seven = {Card(1, 10), Card(2, 11), Card(3, 20), Card(4, 30),
                                     Card(5, 40), Card(6, 50), Card(7, 60)};
    for (u64 seed = 1; seed <= 20; ++seed) {
        Random::Seed(seed);
        deck = RandomEdit(seven);
        const auto charaOf = [&](u64 id) { return FindAtUniqId(seven, id)->CharaId(); };
        std::set<u32> idols;
        for (const u64 id : deck.card_uniqid_list) idols.insert(charaOf(id));
        EXPECT_EQ(idols.size(), 5u) << "seed " << seed;
        EXPECT_THAT(std::vector(deck.under_card_uniqid_list.end() - 3, deck.under_card_uniqid_list.end()),
                    ElementsAre(0, 0, 0));
        std::set<u64> all(deck.card_uniqid_list.begin(), deck.card_uniqid_list.end());
        all.insert(deck.under_card_uniqid_list.begin(), deck.under_card_uniqid_list.begin() + 2);
        EXPECT_EQ(all.size(), 7u) << "every card once, seed " << seed;
    }
}

// Parameter totals skip the empty places and keep the low 32 bits of the whole sum.
TEST_F(Cards, ParameterTotalsSkipEmptyPlacesAndWrapAt32Bits) {
    const auto strong = [](u64 uniqId) {
        const Ptr<CardData> card = Card(uniqId, 10);
        card->Data().vocal = 3'000'000'000u;
        return card;
    };
    const PtrList<CardData> cards = {strong(1), nullptr, strong(2)};
    const u32 one = cards[0]->Vocal();
    EXPECT_EQ(GetVocalParam(cards), static_cast<u32>(u64{one} * 2));
    EXPECT_EQ(GetVocalParam({nullptr}), 0u);
}

// Under cards are placed by their best position too, and the rest fill the empty places in order.
TEST_F(Cards, UnderCardsTakeTheirBestPositionsFirst) {
    PtrList<CardData> cards;
    for (u32 id : {60, 50, 40, 30, 20, 11, 10}) cards.push_back(Card(id, id));
    const auto main = RecommendEditMainCardList(cards, RecommendEditData(POSITION_PATTERN_TYPE::NONE));
    EXPECT_THAT(SelectUniqIdOrDefault(main), ElementsAre(10, 20, 30, 40, 50));
    cards[0]->Data().position_level_ls = 1; // card 60 stands best at the left side
    const auto under =
        RecommendEditUnderCardList(cards, main, RecommendEditData(POSITION_PATTERN_TYPE::BEST));
    EXPECT_THAT(SelectUniqIdOrDefault(under), ElementsAre(11, 0, 0, 60, 0));
}

TEST_F(Cards, AnOfflineCardIsMadeUpOfItsRowsAndAFewDraws) {
    Random::Seed(7);
    const CardDataP card = CreateDummyCardDataP({CardTable::FindAtCardId(10)}, 3, {.m_abilityCount = 0});
    EXPECT_EQ(std::tuple(card.card_uniqid, card.card_id, card.ap, card.vocal, card.dance, card.style),
              std::tuple(4u, 10u, u8{0}, 0u, 0u, 0u));
    EXPECT_EQ(
        std::tuple(card.costume_head_disp_flag, card.costume_face_disp_flag, card.costume_back_disp_flag),
        std::tuple(1, 1, 1));
    const CardData made(card);
    const auto levels = Select(PositionTypeUtils::ListWithoutNone(),
                               [&](POSITION_TYPE position) { return made.GetPositionLevel(position); });
    EXPECT_EQ(std::ranges::count(levels, 0), 4);
    const u16 mainLevel = made.GetPositionLevel(static_cast<POSITION_TYPE>(card.main_position));
    EXPECT_TRUE(mainLevel >= 1 && mainLevel <= 10) << mainLevel;

    // The level is drawn below the rarity's cap, and is 1 where the cap is 1; the exp is that level's.
    for (const u32 levelMax : {1u, 40u}) {
        RarityTable::LoadFromCsv(
            fmt::format("N,50,10,{0},2,100\nR,100,20,{0},3,100\nSR,200,40,{0},4,100\n", levelMax));
        for (u64 seed = 1; seed <= 20; ++seed) {
            Random::Seed(seed);
            const CardDataP drawn = CreateDummyCardDataP({CardTable::FindAtCardId(10)}, 0, {});
            EXPECT_GE(drawn.level, 1) << levelMax;
            EXPECT_LE(drawn.level, std::max(1u, levelMax - 1)) << levelMax;
            EXPECT_EQ(drawn.exp, CardLevelTable::GetExp(CardData(drawn).GrowthTableId(), drawn.level));
        }
    }
}

// The draws come from the shared generator in this order: main position, level, dear, chance rank, then the
// main position's level; dear stays below its cap and the chance rank reaches one past it only at the top.
TEST_F(Cards, AnOfflineCardDrawsInItsOrderAndWearsTheConfiguredCostumes) {
    RarityTable::LoadFromCsv("N,50,10,40,3,200\nR,50,10,40,3,200\nSR,50,10,40,3,200\n");
    const OfflineConfig config{.m_costumeBodyId = 101,
                               .m_costumeHeadId = 201,
                               .m_costumeFaceId = 301,
                               .m_costumeBackId = 401,
                               .m_abilityCount = 0};
    for (u64 seed = 1; seed <= 10; ++seed) {
        Random::Seed(seed);
        const auto position = PositionTypeUtils::ListWithoutNone()[Random::Range(0, 5)];
        const int level = Random::Range(1, 40);
        const int dear = Random::Range(0, 200);
        const auto chanceRank = static_cast<u32>(Random::Range(1.0f, 4.0f));
        const int positionLevel = Random::Range(1, 11);
        Random::Seed(seed);
        const CardDataP card = CreateDummyCardDataP({CardTable::FindAtCardId(10)}, 0, config);
        EXPECT_EQ(card.main_position, static_cast<u8>(position)) << seed;
        EXPECT_EQ(std::tuple(int(card.level), int(card.dear), card.chance_rank),
                  std::tuple(level, dear, chanceRank))
            << seed;
        EXPECT_LT(card.dear, 200u);
        EXPECT_TRUE(card.chance_rank >= 1 && card.chance_rank <= 4) << card.chance_rank;
        EXPECT_EQ(CardData(card).GetPositionLevel(position), positionLevel) << seed;
        EXPECT_EQ(
            std::tuple(card.costume_bodyid, card.costume_headid, card.costume_faceid, card.costume_backid),
            std::tuple(101u, 201u, 301u, 401u));
    }
}

// A box holds a rare card when one is above RP, and is over when it holds more cards than its capacity.
TEST_F(Cards, ABoxIsRareAboveRpAndOverPastItsCapacity) {
    EXPECT_FALSE(ContainsRare({Card(1, 11), Card(2, 20), nullptr}));
    EXPECT_TRUE(ContainsRare({Card(1, 11), Card(2, 10)}));
    MngPlayerData::Data().max_card = 2;
    EXPECT_FALSE(IsOver({Card(1, 11), Card(2, 20)}));
    EXPECT_TRUE(IsOver({Card(1, 11), Card(2, 20), Card(3, 30)}));
}

// An offline card learns abilities from the first rows of the table, one for each slot of its initial row up
// to four.
TEST_F(Cards, AnOfflineCardDrawsItsAbilitiesFromTheFirstRows) {
    AbilityTable::LoadFromCsv(
        "7,A,Grace,,[],,,,,,,,,,,,1\n9,A,Poise,,[],,,,,,,,,,,,1\n11,A,Nerve,,[],,,,,,,,,,,,1\n");
    const OfflineConfig config{.m_abilityCount = 2};
    for (const auto& [slots, learnt] : {std::pair(2, 2), std::pair(6, 4)}) {
        InitialTable::LoadFromCsv(fmt::format("10,1000,600,333,0,0,0,0,0,0,{}\n", slots));
        for (u64 seed = 1; seed <= 10; ++seed) {
            Random::Seed(seed);
            const List<u32> ids =
                CreateDummyCardDataP({CardTable::FindAtCardId(10)}, 0, config).AbilityIdList();
            for (int i = 0; i < 4; ++i)
                EXPECT_TRUE(i < learnt ? ids[i] == 7 || ids[i] == 9 : ids[i] == 0) << slots << " " << i;
        }
    }
    AbilityTable::LoadFromCsv("");
}

// A card's main position is the first in the row's order that it is suited to, and none when it suits none.
TEST_F(Cards, TheMainPositionIsTheFirstTheInitialRowSuits) {
    InitialTable::LoadFromCsv("10,1000,600,333,0,0,0,3,0,1,1\n11,1000,600,333,0,0,0,0,0,0,1\n");
    EXPECT_EQ(GetMainPositionType(*InitialTable::List()[0]), POSITION_TYPE::RIGHT_FRONT);
    EXPECT_EQ(GetMainPositionType(*InitialTable::List()[1]), POSITION_TYPE::NONE);
}

/// With no server, the client saves and loads slots itself.
TEST_F(Cards, ATransferIsRefusedForTheFirstReasonThatHolds) {
    // Dot (4) is on an expedition and in the saved deck "Spare", Cat (3) is also under the saved "Old", and
    // the support card is Bea (2). Ann and Dot get locked.
    LogIn(string(PLAYER) + R"(,
        "sdl":[{"d":1,"dn":"Spare","ui":["4","0","0","0","0"],"ucl":[]},
               {"d":2,"dn":"Old","ui":["0","0","0","0","0"],"ucl":["3"]}],
        "ed":[{"e":1,"c":["4"],"s":1}])");
    Push({{4900, R"({"card_list":[{"cu":"5","ca":50,"l":1,"ml":3},{"cu":"6","ca":60,"l":1,"ml":3}]})"}});
    for (const u64 id : {1, 4, 5}) MngCardData::Find(id)->SetIsLock(true);
    MngPlayerData::Data().support_card_uniqid = 6;

    const std::pair<u64, optional<string>> cases[] = {
        {4, "This card is on an expedition."}, {1, "This card is in your unit."},
        {3, "This card is in your unit."},     {5, "This card is locked."},
        {6, "This is your support card."},
    };
    for (const auto& [id, message] : cases)
        EXPECT_EQ(CannotSellMessage(*MngCardData::Find(id)), message) << id;

    // Out of the main deck, Cat is still held by the saved deck, which is named.
    MainDeckDataP deck = MngDeckData::MainDeckData()->Data();
    deck.under_card_uniqid_list = {0, 0, 0, 0, 0};
    MngDeckData::MainDeckData()->Set(deck);
    EXPECT_EQ(CannotSellMessage(*MngCardData::Find(3)), "This card is in the saved unit Old.");
    MngCardData::Find(5)->SetIsLock(false);
    EXPECT_EQ(CannotSellMessage(*MngCardData::Find(5)), std::nullopt);
}

TEST_F(Cards, MembershipIsTestedPerListAndOverAListOfDecks) {
    LogIn(PLAYER);
    const MainDeckData full({"", {1, 2, 3, 4, 5}, {6, 0, 0, 0, 0}});
    const MainDeckData spare({"", {7, 0, 0, 0, 0}, {2, 0, 0, 0, 0}});
    EXPECT_TRUE(IDeckDataExt::IsContainsUnder(full, 0)) << "an empty under slot holds the id 0";
    EXPECT_FALSE(IDeckDataExt::IsContainsUnder(MainDeckData({"", {1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}}), 0));
    EXPECT_FALSE(IDeckDataExt::IsContainsMain(full, 0));
    EXPECT_TRUE(IDeckDataExt::IsContains(full, 6));
    EXPECT_FALSE(IDeckDataExt::IsContains(full, 7));

    const Ptr<CardData> bea = MngCardData::Find(2);
    const PtrList<IDeckData> decks = {New<MainDeckData>(spare), New<MainDeckData>(full)};
    EXPECT_TRUE(IDeckDataExt::IsAnyDeck(decks, *bea));
    EXPECT_TRUE(IDeckDataExt::IsAnyDeckMain(decks, *bea)) << "the second deck holds her as a main card";
    EXPECT_TRUE(IDeckDataExt::IsAnyDeckUnder(decks, *bea));
    EXPECT_FALSE(IDeckDataExt::IsAnyDeckUnder({decks[1]}, *bea));
    EXPECT_FALSE(IDeckDataExt::IsAnyDeck({}, *bea));
}

TEST_F(Cards, DeckRecordsReadTheirCardsOutfitsAndChoices) {
    LogIn(PLAYER);
    EXPECT_EQ(MainDeckData({"", {0, 12, 13, 14, 15}, {}}).Center(), nullptr) << "an empty centre";

    // Card 12 goes under, at the left front; the main place it leaves is emptied.
    MainDeckData deck({"", {11, 12, 13, 14, 15}, {21, 0, 23, 24, 25}});
    deck.EditUnderCard(POSITION_TYPE::LEFT_FRONT, 0, 12);
    EXPECT_THAT(deck.UnderCardUniqIdList(), ElementsAre(21, 12, 23, 24, 25));
    EXPECT_THAT(deck.CardUniqIdList(), ElementsAre(11, 0, 13, 14, 15));

    // Ann owns costume 7, but costume 8 is Bea's.
    const DeckCostumeData outfit(1, {.bodyid = 7, .headid = 8});
    EXPECT_THAT(SelectId(outfit.ValidCostumeList()), ElementsAre(7));

    const RecommendEditData anything(POSITION_PATTERN_TYPE::NONE);
    EXPECT_TRUE(anything.IsAllUnit() && anything.IsIgnorePosition());

    // A course's result names an owned card, or none.
    EXPECT_EQ(CardParamData({.card_uniqid = 99, .level = 5}).CardData(), nullptr);
    const CardParamData ann({.card_uniqid = 1, .level = 5});
    EXPECT_EQ(ann.CardData(), MngCardData::Find(1));
    EXPECT_EQ(ann.Level(), 5) << "read from the result, not the card";
    // The empty wrapper finds no card, even where the player holds one of unique id 0.
    LogIn(R"("pd":{},"cad":[{"cu":"0","ca":10}])");
    ASSERT_TRUE(MngCardData::Find(0));
    EXPECT_EQ(CardParamData().CardData(), nullptr);
}

TEST_F(Cards, AMemorialShowsTheFormsThePlayerHasHadAndFiltersByBaseRarity) {
    LogIn(string(PLAYER) + R"(,"caal":[{"ci":10,"af":0},{"ci":20,"af":2},{"ci":30,"af":1}])");
    const struct {
        u32 cardId;
        bool isAwaked, isExist;
    } cases[] = {
        {10, false, true}, {10, true, false}, {20, true, false}, {30, true, true}, {40, false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MemorialData(CardTable::FindAtCardId(c.cardId), c.isAwaked).m_isExist, c.isExist)
            << c.cardId << (c.isAwaked ? " awakened" : "");
    EXPECT_FALSE(MngCardAlbumData::List().at(1)->IsAwaked()) << "only a flag of 1 is awakened";

    const auto passes = [](const List<MEMORIAL_FILTER_FLAG>& filter, RARITY rarity) {
        const auto mst = New<CardMst>();
        mst->m_rarity = rarity;
        return MemorialData(mst, false).IsFilter(filter);
    };
    using enum MEMORIAL_FILTER_FLAG;
    EXPECT_TRUE(passes({SR}, RARITY::SR));
    EXPECT_FALSE(passes({SR}, RARITY::SRP)) << "a plus rarity is not its base";
    EXPECT_FALSE(passes({SR}, RARITY::R));
    const List<MEMORIAL_FILTER_FLAG> all = {N, R, SR, SSR};
    EXPECT_FALSE(MemorialSortData(all, {}, false).IsFilter()) << "every flag hides nothing";
    EXPECT_TRUE(passes(all, RARITY::N) && passes(all, RARITY::SSR));
    EXPECT_FALSE(passes(all, RARITY::SRP));
    EXPECT_EQ(MemorialSortData::NUM_FILTER_FLAG, 4u);

    // Filtered in the list's order, then reversed.
    PtrList<MemorialData> list;
    for (const RARITY rarity : {RARITY::SR, RARITY::R, RARITY::SR}) {
        const auto mst = New<CardMst>();
        mst->m_rarity = rarity;
        mst->m_cardId = list.Count() + 1;
        list.push_back(New<MemorialData>(mst, false));
    }
    MemorialSortData descending;
    descending.Set(MemorialSortData({SR}, {}, true));
    EXPECT_THAT(Select(MemorialDataExt::SortAtData(list, descending),
                       [](const Ptr<MemorialData>& memorial) { return memorial->m_cardMst->CardId(); }),
                ElementsAre(3, 1));
}

TEST_F(Cards, SupportersSortByTheirLentCardThenFilterAndReverseWhole) {
    // Lent cards read their stored values: Ann's vocal card, Bea's dance card and Cat's style card.
    const auto supporter = [](u64 userId, const char* card) {
        return New<SupportUserData>(JsonManager::FromJson<SupportUserDataP>(
            fmt::format(R"({{"p":{{"u":"{}"}},"c":{}}})", userId, card)));
    };
    const PtrList<SupportUserData> users = {supporter(1, R"({"ca":10,"v":30})"),
                                            supporter(2, R"({"ca":20,"d":50})"),
                                            supporter(3, R"({"ca":30,"s":30})")};
    const auto userIds = [](const PtrList<SupportUserData>& list) {
        return Select(list,
                      [](const Ptr<SupportUserData>& user) { return user->PlayerSummaryData()->UserId(); });
    };
    using enum SUPPORT_USER_FILTER_FLAG;
    EXPECT_THAT(
        userIds(SortAtData(users, SupportUserSortData({VOCAL, STYLE}, SupportUserSortType::LEVEL, false))),
        ElementsAre(1, 3))
        << "the dance card is left out";
    EXPECT_THAT(userIds(SortAtData(users, SupportUserSortData())), ElementsAre(2, 3, 1))
        << "the strongest first, then the equal pair in reverse arrival order";
    EXPECT_THAT(
        userIds(SortAtData(users, SupportUserSortData({}, static_cast<SupportUserSortType>(9), false))),
        ElementsAre(1, 2, 3))
        << "a key that names nothing keeps the arrival order";

    const List<SupportUserDataP> records = {
        JsonManager::FromJson<SupportUserDataP>(R"({"p":{"u":"8"},"f":1})"),
        JsonManager::FromJson<SupportUserDataP>(R"({"p":{"u":"0"}})")};
    const PtrList<SupportUserData> wrapped = ToList(SupportUserDataExt::ToWithMst(records));
    EXPECT_THAT(userIds(wrapped), ElementsAre(8, 0));
    EXPECT_TRUE(wrapped[0]->IsValid() && wrapped[1]->IsValid()) << "a fetched supporter is a real choice";
    EXPECT_TRUE(SupportUserDataExt::IsInvalid(wrapped[1])) << "but one without a user id is nobody";
    EXPECT_FALSE(wrapped[0]->CanRequest()) << "a friend";
}

TEST_F(Cards, ADeckSavedOfflineKeepsEachPositionsOutfitAndAbilities) {
    LogIn(string(PLAYER) + R"(,"abd":[{"ai":5,"ci":1,"al":1},{"ai":6,"ci":2,"al":1}])");
    // A position's abilities: one entry per id, none where the idol has not learnt it, read from the id list
    // as it changes.
    const auto ids = New<List<u32>>(List<u32>{5, 99});
    const DeckAbilityData learnt(1, ids);
    EXPECT_THAT(
        Select(learnt.AbilityList(), [](const Ptr<AbilityData>& a) { return a ? a->AbilityId() : 0; }),
        ElementsAre(5, 0));
    EXPECT_EQ(learnt.AbilityListWithoutNull().size(), 1u);
    ids->push_back(6);
    EXPECT_EQ(learnt.AbilityList().size(), 3u);
    EXPECT_FALSE(learnt.AbilityList()[2]) << "ability 6 is Bea's";
    MngCardData::Find(1)->SetAbility(5, 6, 0, 0);
    const Ptr<MainDeckData> main = MngDeckData::MainDeckData();

    const SaveDeckDataP saved = CreateSaveDeckDataP(2, *main);
    EXPECT_EQ(saved.deck_num, 2);
    EXPECT_EQ(saved.deck_name, "Unit");
    EXPECT_THAT(saved.card_uniqid_list, ElementsAre(1, 2, 0, 0, 0));
    EXPECT_THAT(saved.under_card_uniqid_list, ElementsAre(3, 0, 0, 0, 0));
    const auto costumeIds = [](const DeckCostumeDataP& ids) {
        return std::array{ids.bodyid, ids.headid, ids.faceid, ids.backid};
    };
    EXPECT_THAT(costumeIds(saved.costume_data_ce), ElementsAre(7, 8, 0, 0));
    EXPECT_THAT(costumeIds(saved.costume_data_lf), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(saved.ability_id_list_ce, ElementsAre(5, 6, 0, 0));
    EXPECT_THAT(saved.ability_id_list_lf, ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(saved.ability_id_list_rf, IsEmpty());

    // Saving into a slot that is there re-binds it; saving into a new one appends.
    MngDeckData::SetSaveDeckData(saved);
    const Ptr<SaveDeckData> slot = MngDeckData::SaveDeckList()[0];
    main->EditMainCard(POSITION_TYPE::RIGHT_FRONT, 0, 4);
    MngDeckData::SetSaveDeckData(CreateSaveDeckDataP(2, *main));
    MngDeckData::SetSaveDeckData(CreateSaveDeckDataP(1, *main));
    EXPECT_THAT(Select(MngDeckData::SaveDeckList(), &SaveDeckData::DeckNum), ElementsAre(2, 1));
    EXPECT_EQ(SaveDeckDataExt::FindAtDeckNum(MngDeckData::SaveDeckList(), 2), slot);
    EXPECT_THAT(slot->CardUniqIdList(), ElementsAre(1, 2, 4, 0, 0));
    EXPECT_EQ(SaveDeckDataExt::FindIndexAtDeckNum(MngDeckData::SaveDeckList(), 1), 1);
    EXPECT_EQ(SaveDeckDataExt::FindIndexAtDeckNum(MngDeckData::SaveDeckList(), 3), -1);
    EXPECT_FALSE(SaveDeckDataExt::FindAtDeckNum(MngDeckData::SaveDeckList(), 3));

    // Each position's ids stand for what that position's idol owns: Ann has the gown and ability 5 but
    // neither Bea's hat nor her ability.
    const auto outfit = slot->DeckCostumeList()[0];
    EXPECT_EQ(outfit->CostumeBodyData()->CostumeName(), "Gown");
    EXPECT_FALSE(outfit->CostumeHeadData());
    const auto abilities = slot->DeckAbilityList()[0]->AbilityList();
    ASSERT_EQ(abilities.size(), 4u);
    EXPECT_EQ(abilities[0]->Id(), 5u);
    EXPECT_FALSE(abilities[1]);
    EXPECT_EQ(slot->DeckAbilityList().size(), 5u);

    // Loading a slot gives the main deck its cards alone, under an empty name.
    main->EditMainCard(POSITION_TYPE::CENTER, 1, 0);
    main->Set(SaveDeckDataExt::ToMainDeckDataP(*slot));
    EXPECT_EQ(main->DeckName(), "");
    EXPECT_THAT(main->CardUniqIdList(), ElementsAre(1, 2, 4, 0, 0));
    EXPECT_EQ(main->Center()->CardName(), "Ann");
}

TEST_F(Cards, AnEmptySlotShowsNothingUntilFilledAndADeletedOneKeepsItsLook) {
    LogIn(PLAYER);
    SaveDeckData placeholder({.deck_num = 4}, true);
    EXPECT_TRUE(placeholder.IsInvalid());
    EXPECT_EQ(placeholder.DeckNum(), 4);
    EXPECT_EQ(placeholder.DeckName(), "");
    placeholder.Set(CreateSaveDeckDataP(4, *MngDeckData::MainDeckData()));
    EXPECT_TRUE(placeholder.IsInvalid());
    EXPECT_THAT(placeholder.DeckCostumeList(), IsEmpty());
    EXPECT_THAT(placeholder.DeckAbilityList(), IsEmpty());

    placeholder.SetDummyData(CreateSaveDeckDataP(4, *MngDeckData::MainDeckData()));
    EXPECT_TRUE(placeholder.IsValid());
    EXPECT_EQ(placeholder.DeckCostumeList().size(), 5u);
    placeholder.Delete();
    EXPECT_TRUE(placeholder.IsInvalid());
    EXPECT_EQ(placeholder.DeckCostumeList()[0]->CostumeBodyData()->CostumeName(), "Gown");
    EXPECT_EQ(placeholder.TotalParam(), MngDeckData::MainDeckData()->TotalParam());
    // A record bound to a deleted slot does not change what it shows.
    placeholder.Set({.deck_num = 4});
    EXPECT_THAT(placeholder.CardUniqIdList(), IsEmpty());
    ASSERT_EQ(placeholder.DeckCostumeList().size(), 5u);
    EXPECT_EQ(placeholder.DeckCostumeList()[0]->CostumeBodyData()->CostumeName(), "Gown");
}

/// A deck bound to another's record shares it, so that a name given to one shows in the other; a copied deck
/// has a record of its own, and is valid whatever the original was. A bare record loads as well as its deck.
TEST_F(Cards, ADeckBoundToAnothersRecordSharesItAndACopyDoesNot) {
    LogIn(PLAYER);
    SaveDeckData original({.deck_num = 3, .deck_name = "Stars", .card_uniqid_list = {1, 2}}, true);
    SaveDeckData bound;
    bound.Set(original);
    const SaveDeckData copy(original);
    original.SetDeckName("Moons");
    EXPECT_EQ(bound.DeckName(), "Moons");
    EXPECT_EQ(bound.DeckNum(), 3);
    EXPECT_EQ(copy.DeckName(), "Stars");
    EXPECT_TRUE(copy.IsValid());
    EXPECT_THAT(copy.CardUniqIdList(), ElementsAre(1, 2));
    EXPECT_EQ(copy.DeckCostumeList().size(), 5u);

    const MainDeckDataP loaded =
        SaveDeckDataExt::ToMainDeckDataP(SaveDeckDataP{.deck_name = "Suns", .under_card_uniqid_list = {4}});
    EXPECT_EQ(loaded.deck_name, "");
    EXPECT_THAT(loaded.under_card_uniqid_list, ElementsAre(4));
}

/// Cards and the main deck bound to another's record share it: a change made through either shows in both,
/// while a copy keeps a record of its own.
TEST_F(Cards, ACardOrMainDeckBoundToAnothersRecordSharesIt) {
    LogIn(PLAYER);
    const Ptr<CardData> ann = MngCardData::Find(1);
    CardData bound(CardDataP{.card_id = 20});
    bound.Set(*ann);
    const CardData copy(*ann);
    ann->Data().vocal = 50;
    EXPECT_EQ(bound.Data().vocal, 50u);
    EXPECT_EQ(bound.CardName(), ann->CardName());
    EXPECT_EQ(copy.Data().vocal, 7u);

    BattleCardData rival(CardDataP{.card_id = 20});
    const BattleCardData other(CardDataP{.card_id = 10, .level = 2});
    rival.Set(other);
    EXPECT_EQ(&rival.Data(), &other.Data());
    EXPECT_EQ(rival.Vocal(), other.Vocal());
    EXPECT_NE(&BattleCardData(other).Data(), &other.Data());

    MainDeckData deck;
    deck.Set(*MngDeckData::MainDeckData());
    MngDeckData::MainDeckData()->SetDeckName("Stage");
    EXPECT_EQ(deck.DeckName(), "Stage");
    deck.EditMainCard(0, 1, 0);
    EXPECT_EQ(MngDeckData::MainDeckData()->CardUniqIdList()[0], 0u);
    EXPECT_EQ(MainDeckData(*MngDeckData::MainDeckData()).DeckName(), "Stage");
}

// Slots are looked up by number; an empty slot placeholder keeps its lists when bound to another record.
// A rival's card takes a new record by holding it, so a card that shared the old one keeps it and its rows.
TEST_F(Cards, ARivalsCardRebindsToANewRecordAndLeavesTheOneItShared) {
    LogIn(PLAYER);
    const BattleCardData other(CardDataP{.card_id = 10, .level = 2, .vocal = 5});
    BattleCardData rival(CardDataP{.card_id = 20});
    rival.Set(other);
    rival.Set(CardDataP{.card_id = 30, .vocal = 9});
    EXPECT_EQ(rival.CardId(), 30u);
    EXPECT_EQ(other.CardId(), 10u);
    EXPECT_EQ(other.Data().vocal, 5u);
    EXPECT_EQ(other.CardName(), BattleCardData(CardDataP{.card_id = 10}).CardName());

    const Ptr<CardData> own = MngCardData::Find(1);
    const BattleCardData partner(own->SharedData());
    own->Data().vocal = 60;
    EXPECT_EQ(partner.Data().vocal, 60u) << "a partner's card wraps the record it was given";

    EXPECT_NE(BattleCardData::DUMMY(), CardData::DUMMY());
    EXPECT_FALSE(kelm::IsValid(BattleCardData::DUMMY()));
    EXPECT_FALSE(BattleCardData::DUMMY()->IsSupport());
    EXPECT_FALSE(BattleCardData::DUMMY()->IsReward());
}

// A card or the main deck over a record handed in holds that record itself. Given a new record, it holds that
// one from then on, and a card or deck that shared the old record keeps it.
TEST_F(Cards, ACardOrMainDeckHoldsTheRecordHandedInAndANewOneReplacesOnlyItsOwn) {
    LogIn(PLAYER);
    const Ptr<CardDataP> record = New<CardDataP>(CardDataP{.card_id = 10, .vocal = 5});
    CardData card(record);
    EXPECT_EQ(&card.Data(), record.Get());
    record->vocal = 6;
    EXPECT_EQ(card.Data().vocal, 6u);

    const Ptr<CardDataP> next = New<CardDataP>(CardDataP{.card_id = 30, .vocal = 9});
    const struct {
        const char* name;
        std::function<void(CardData&)> set;
    } cardCases[] = {
        {"a record's values", [](CardData& each) { each.Set(CardDataP{.card_id = 30, .vocal = 9}); }},
        {"a shared record", [&](CardData& each) { each.Set(next); }},
    };
    for (const auto& test : cardCases) {
        CardData bound(CardDataP{.card_id = 20});
        bound.Set(card);
        test.set(bound);
        EXPECT_EQ(std::tuple(bound.CardId(), bound.Data().vocal), std::tuple(30u, 9u)) << test.name;
        EXPECT_EQ(std::tuple(card.CardId(), card.Data().vocal), std::tuple(10u, 6u)) << test.name;
        EXPECT_EQ(&card.Data(), record.Get()) << test.name;
    }
    CardData held(CardDataP{});
    held.Set(next);
    EXPECT_EQ(&held.Data(), next.Get());

    const Ptr<MainDeckDataP> deckRecord = New<MainDeckDataP>(MainDeckDataP{.deck_name = "Stars"});
    const MainDeckData deck(deckRecord);
    EXPECT_EQ(&deck.Data(), deckRecord.Get());
    MainDeckData bound;
    bound.Set(deck);
    bound.Set(MainDeckDataP{.deck_name = "Moons"});
    EXPECT_EQ(std::pair(bound.DeckName(), deck.DeckName()), std::pair(string("Moons"), string("Stars")));
    bound.Set(deckRecord);
    EXPECT_EQ(&bound.Data(), deckRecord.Get());
}

TEST_F(Cards, SavedDecksByNumberAndPlaceholders) {
    LogIn(string(PLAYER) + R"(,"sdl":[{"d":2,"dn":"One","ui":["1","2"],"ucl":["3"]},{"d":5,"dn":"Five"}])");
    const PtrList<SaveDeckData>& decks = MngDeckData::SaveDeckList();
    EXPECT_EQ(SaveDeckDataExt::FindIndexAtDeckNum(decks, 5), 1);
    EXPECT_EQ(SaveDeckDataExt::FindIndexAtDeckNum(decks, 3), -1);
    EXPECT_FALSE(SaveDeckDataExt::FindAtDeckNum(decks, 3));
    EXPECT_EQ(SaveDeckDataExt::FindAtDeckNum(decks, 2), decks[0]);

    const MainDeckDataP main = SaveDeckDataExt::ToMainDeckDataP(*decks[0]);
    EXPECT_EQ(main.deck_name, "");
    EXPECT_THAT(main.card_uniqid_list, ElementsAre(1, 2));
    EXPECT_THAT(main.under_card_uniqid_list, ElementsAre(3));

    SaveDeckData slot(SaveDeckDataP{.deck_num = 4}, true);
    EXPECT_TRUE(slot.DeckCostumeList().empty());
    slot.SetDummyData(SaveDeckDataP{.deck_num = 4, .card_uniqid_list = {1, 2}});
    ASSERT_EQ(slot.DeckCostumeList().size(), 5);
    const Ptr<DeckCostumeData> centre = slot.DeckCostumeList()[0];
    slot.Delete();
    slot.Set(SaveDeckDataP{.deck_num = 4, .deck_name = "Later"});
    EXPECT_EQ(slot.DeckName(), "Later");
    EXPECT_EQ(slot.DeckCostumeList()[0], centre) << "an invalid deck keeps the lists it had";
}

// A new costume is added once per idol; a set put on a card the player does not own changes no card; the set
// list is the one of its info item, and a refusal never calls back.
TEST_F(Cards, CostumePushesAndSetAnswers) {
    LogIn(PLAYER);
    Push({{5900, R"({"costume_list":[{"ci":7,"chi":1},{"ci":8,"chi":1,"ce":30}]})"}});
    EXPECT_EQ(MngCostumeData::List().size(), 3u);
    const Ptr<CostumeData> pushed = FindAtCharaIdAndCostumeId(MngCostumeData::List(), 1, 8);
    ASSERT_TRUE(pushed);
    EXPECT_EQ(pushed->CostumeExp(), 30u);
    EXPECT_EQ(pushed->CharaMst(), CharaTable::FindAtCharaId(1));
    // Ann owns a costume of id 0 too, but a value that is no part still names none.
    CostumeTable::LoadFromCsv(
        "0,Plain,,,VOCAL,BODY,R,250,0,0,[],0,200\n7,Gown,,,VOCAL,BODY,R,250,0,0,[],0,200\n"
        "8,Hat,,,VOCAL,HEAD,R,1000,0,0,[],0,200\n");
    Push({{5900, R"({"costume_list":[{"ci":0,"chi":1}]})"}});
    const Ptr<CardData> ann = MngCardData::Find(1);
    EXPECT_EQ(ann->GetCostumeData(COSTUME_TYPE::NONE), nullptr);
    EXPECT_EQ(ann->GetCostumeData(COSTUME_TYPE::BODY)->CostumeId(), 7u);
    // So does a saved outfit, which reads the record it was given as that record changes.
    const auto saved = New<DeckCostumeDataP>(DeckCostumeDataP{.bodyid = 7});
    const DeckCostumeData outfit(1, saved);
    for (const COSTUME_TYPE type : {COSTUME_TYPE::NONE, static_cast<COSTUME_TYPE>(5)})
        EXPECT_EQ(outfit.GetCostumeData(type), nullptr) << int(type);
    saved->headid = 8;
    EXPECT_THAT(SelectId(outfit.ValidCostumeList()), ElementsAre(7, 8));

    bool isLoaded = false;
    Protocol::send_load_costume_set(404, 1, 1, [&] { isLoaded = true; });
    Reply(5020, {{5022, R"({"card_data":{"cu":"404","ca":10,"ch":8}})"}});
    EXPECT_TRUE(isLoaded);
    EXPECT_FALSE(MngCardData::Find(404));
    EXPECT_EQ(MngCardData::Find(1)->CostumeHeadId(), 8u);

    optional<size_t> sets;
    Protocol::SendGetCostumeSetList(1, [&](const auto& list) { sets = list.size(); });
    Reply(5030, {{5032, R"({"costume_list":[]})"}});
    EXPECT_EQ(sets, 0u);
    PtrList<CostumeSetData> twoSets;
    Protocol::SendGetCostumeSetList(4, [&](const auto& list) { twoSets = list; });
    Reply(5030, {{5032, R"({"costume_list":[{"ci":4,"nu":2,"cb":7},{"ci":4,"nu":1,"cb":8}]})"}});
    EXPECT_EQ(Select(twoSets, [](const auto& set) { return std::pair(set->SetNum(), set->CostumeBodyId()); }),
              (List<std::pair<u8, u32>>{{2, 7}, {1, 8}}))
        << "as many sets as the reply lists, in its order";
    sets.reset();
    Protocol::SendGetCostumeSetList(1, [&](const auto& list) { sets = list.size(); });
    Reply(5030, {{5032, R"({"costume_list":[{"ci":1,"nu":1}]})"}}, R"({"result":58})");
    EXPECT_FALSE(sets);
    EXPECT_THAT(errors, ElementsAre(ServerError::Kind::General));
}

/// The server's pushes: an update for a slot the client does not hold changes nothing, and a removal takes
/// every slot it names.
TEST_F(Cards, SavedDeckPushesAddressSlotsByNumber) {
    LogIn(string(PLAYER) +
          R"(,"sdl":[{"d":1,"dn":"One","ui":["1"]},{"d":2,"dn":"Two"},{"d":3,"dn":"Three"}])");
    const Ptr<SaveDeckData> first = MngDeckData::SaveDeckList()[0];
    Push({{6901, R"({"save_deck_data":{"d":1,"dn":"Uno","ui":["18446744073709551615"]}})"},
          {6901, R"({"save_deck_data":{"d":9,"dn":"Nine"}})"},
          {6900, R"({"save_deck_data":{"d":4,"dn":"Four"}})"},
          {6902, R"({"save_deck_num":[2,3,7]})"}});
    EXPECT_THAT(Select(MngDeckData::SaveDeckList(), &SaveDeckData::DeckName), ElementsAre("Uno", "Four"));
    EXPECT_EQ(MngDeckData::SaveDeckList()[0], first);
    EXPECT_THAT(first->CardUniqIdList(), ElementsAre(UINT64_MAX));

    // An insert does not look for its number, and each listed number removes one slot of it.
    const auto names = [] { return Select(MngDeckData::SaveDeckList(), &SaveDeckData::DeckName); };
    Push({{6900, R"({"save_deck_data":{"d":4,"dn":"Four again"}})"},
          {6900, R"({"save_deck_data":{"d":4,"dn":"Four thrice"}})"},
          {6902, R"({"save_deck_num":[4,4]})"}});
    EXPECT_THAT(names(), ElementsAre("Uno", "Four thrice"));
    Push({{6902, R"({"save_deck_num":[]})"}});
    EXPECT_THAT(names(), ElementsAre("Uno", "Four thrice"));

    // The main deck changes by its update push only.
    const List<u64> mainCards = MngDeckData::MainDeckData()->CardUniqIdList();
    Push({{6910, R"({"main_deck_data":{"dn":"Other","ui":["4","3","0","0","0"]}})"}});
    EXPECT_EQ(MngDeckData::MainDeckData()->CardUniqIdList(), mainCards);
    EXPECT_EQ(MngDeckData::MainDeckData()->DeckName(), "Main");

    // A refused delete keeps the slot and never calls back.
    bool isDeleted = false;
    MngDeckData::SendDeleteSaveDeck(1, [&] { isDeleted = true; });
    Reply(6042, {}, R"({"result":58})");
    EXPECT_FALSE(isDeleted);
    EXPECT_THAT(names(), ElementsAre("Uno", "Four thrice"));
    EXPECT_THAT(errors, ElementsAre(ServerError::Kind::General));
}

// A successful delete takes the first slot of its number; an under card of a saved deck counts as in that
// deck; the centre is the first main id and only if owned; the random deck fills the held record itself and
// keeps its name, and the random dressing leaves a type that the idol owns none of as it was.
TEST_F(Cards, TheDeckManagerAnswersFromTheHeldDecks) {
    LogIn(string(PLAYER) + R"(,"sdl":[{"d":4,"dn":"A","ucl":["0","4"]},{"d":4,"dn":"B"}])");
    const Ptr<CardData> spare = MngCardData::Find(4);
    EXPECT_EQ(MngDeckData::GetContainsDeckData(*spare), MngDeckData::SaveDeckList()[0]);
    EXPECT_TRUE(MngDeckData::IsAnyDeck(*spare));
    EXPECT_EQ(MngDeckData::CenterCardData(), MngCardData::Find(1));

    int called = 0;
    MngDeckData::SendDeleteSaveDeck(4, [&] { ++called; });
    Reply(6042);
    EXPECT_EQ(called, 1);
    EXPECT_THAT(Select(MngDeckData::SaveDeckList(), &SaveDeckData::DeckName), ElementsAre("B"));
    EXPECT_FALSE(MngDeckData::IsAnyDeck(*spare));
    MngDeckData::SendDeleteSaveDeck(4, {});
    Reply(6042);
    EXPECT_EQ(MngDeckData::DeckList(), PtrList<IDeckData>{MngDeckData::MainDeckData()});

    for (const char* main : {R"({"dn":"Main","ui":["99","1"]})", R"({"dn":"Main","ui":[]})"}) {
        Push({{6911, string(R"({"main_deck_data":)") + main + "}"}});
        EXPECT_FALSE(MngDeckData::CenterCardData()) << main;
    }

    const Ptr<MainDeckDataP> record = MngDeckData::MainDeckData()->SharedData();
    Push({{20002, R"({"expedition_data":{"e":3,"s":1,"c":["2"]}})"}});
    Random::Seed(3);
    MngDeckData::RandomCardEdit();
    EXPECT_EQ(MngDeckData::MainDeckData()->SharedData(), record);
    EXPECT_EQ(record->deck_name, "Main");
    EXPECT_THAT(record->card_uniqid_list, testing::Not(testing::Contains(2u)));
    EXPECT_THAT(record->under_card_uniqid_list, testing::Not(testing::Contains(2u)));

    // Ann (1) owns only the gown, a body; Bea (2) owns only the hat.
    const Ptr<CardData> ann = MngCardData::Find(1);
    ann->Data().costume_bodyid = 0;
    ann->Data().costume_headid = 55;
    record->card_uniqid_list = {1, 0, 0, 0, 0};
    MngDeckData::RandomCostumeEdit();
    EXPECT_EQ(ann->Data().costume_bodyid, 7u);
    EXPECT_EQ(ann->Data().costume_headid, 55u);
}

} // namespace
} // namespace kelm
