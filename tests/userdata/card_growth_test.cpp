#include "master/items/item_growth.h"
#include "support/consts.h"
#include "tiny_game.h"
#include "userdata/cards/card_growth.h"
#include "userdata/items/item_data.h"

namespace kelm {
namespace {

using CardGrowth = TinyGameTest;

// Bea (card 20) is an R dance card: her rarity's experience is 100.
TEST_F(CardGrowth, AMaterialCardGivesItsRarityAndFourFifthsOfItsOwnTruncatedAndAFifthMoreToItsType) {
    const struct {
        u32 ownExp;
        PARAM_TYPE base;
        u32 expected;
    } cases[] = {
        {0, PARAM_TYPE::VOCAL, 100},
        {1000, PARAM_TYPE::VOCAL, 900},
        {1000, PARAM_TYPE::DANCE, 1080},
        {999, PARAM_TYPE::VOCAL, 899},  // 799.2 is cut
        {999, PARAM_TYPE::DANCE, 1078}, // 899 × 1.2 = 1078.8 is cut
        // 536,871 × 8,000 passes 2^32 and wraps to 704, which gives nothing past the rarity's 100.
        {536'871, PARAM_TYPE::VOCAL, 100},
        {536'871, PARAM_TYPE::DANCE, 120},
        // (2^32 - 1) × 8,000 wraps to 4,294,959,296; then 429,595 × 12,000 wraps to 860,172,704.
        {4'294'967'295, PARAM_TYPE::VOCAL, 429'595},
        {4'294'967'295, PARAM_TYPE::DANCE, 86'017},
    };
    const Ptr<CardData> bea = Card(2, 20);
    for (const auto& each : cases) {
        bea->Data().exp = each.ownExp;
        EXPECT_EQ(bea->GetFabricExp(each.base), each.expected) << each.ownExp << " " << EnumName(each.base);
    }
    // With a rarity of 500: (500 + 1000 × 8000 / 10000) × 12000 / 10000 to her own type.
    RarityTable::LoadFromCsv("R,500,20,3,3,100\n");
    bea->Data().exp = 1000;
    EXPECT_EQ(bea->GetFabricExp(PARAM_TYPE::DANCE), 1560u);
    EXPECT_EQ(bea->GetFabricExp(PARAM_TYPE::VOCAL), 1300u);
}

TEST_F(CardGrowth, AnItemUnitGivesItsExperienceAndHalfAsMuchAgainToItsTypeEachUnitApart) {
    ItemTable::LoadFromCsv("101,Notes\n102,Book\n201,Badge\n");
    ItemMixTable::LoadFromCsv("101,100,333,VOCAL,NONE,ADD_EXP\n102,400,4000000000,DANCE,NONE,ADD_EXP\n");
    ItemTrainingTable::LoadFromCsv("201,3000,2\n");
    const auto unit = [](u32 itemId) {
        return New<ItemData>(ItemDataP{.item_uniqid = itemId, .item_id = itemId, .amount = 9});
    };
    EXPECT_EQ(unit(101)->GetMixFabricExp(PARAM_TYPE::VOCAL), 499u);
    EXPECT_EQ(unit(101)->GetMixFabricExp(PARAM_TYPE::DANCE), 333u);
    // Unsigned 32-bit: 4,000,000,000 × 15,000 wraps to 3,601,842,176 before it is divided.
    EXPECT_EQ(unit(102)->GetMixFabricExp(PARAM_TYPE::VOCAL), 4'000'000'000u);
    EXPECT_EQ(unit(102)->GetMixFabricExp(PARAM_TYPE::DANCE), 360'184u);
    EXPECT_EQ(GetTotalMixFabricExp({unit(101), unit(101), unit(101)}, PARAM_TYPE::VOCAL), 1497u);
    // Two units of 4,000,000,000 pass 2^32 together, and the sums wrap round as 32-bit sums do.
    EXPECT_EQ(GetTotalMixFabricExp({unit(102), unit(102)}, PARAM_TYPE::VOCAL), 3'705'032'704u);
    EXPECT_EQ(GetMixFabricExp(*Card(4, 40), {Card(2, 20)}, {unit(102), unit(102)}), 3'705'032'804u);
    EXPECT_EQ(GetMixFabricExp(*Card(4, 40), {Card(2, 20)}, {unit(101)}), 100u + 499u);

    // The price: each card's rarity row (which costs nothing here) and each unit's row.
    const PtrList<CardData> cards = {Card(2, 20), Card(3, 30)};
    EXPECT_EQ(GetMixNeedPrice(*Card(4, 40), cards, {unit(101), unit(101)}), 200u);
    EXPECT_EQ(GetTrainingNeedPrice(*Card(4, 40), {}, {unit(201)}), 3000u);

    // Ann (SR, chance rank 4 at most) trains by one a card and two a badge, up to her maximum.
    const Ptr<CardData> ann = Card(1, 10);
    ann->Data().chance_rank = 1;
    EXPECT_EQ(GetTrainingChanceRank(*ann, {Card(5, 20)}, {}), 2u);
    EXPECT_EQ(GetTrainingChanceRank(*ann, {Card(5, 20)}, {unit(201)}), 4u);
    EXPECT_EQ(GetTrainingChanceRank(*ann, {Card(5, 20), Card(6, 20)}, {unit(201), unit(201)}), 4u);
}

TEST_F(CardGrowth, TheLevelOfAMixIsTheHighestRowReachedByAllTheExperience) {
    const Ptr<CardData> dot = Card(4, 40);
    // Dot's table has rows at 0, 100 and 300. Materials of 50 (N) each.
    EXPECT_EQ(GetMixLevel(*dot, {}, {}), 1u);
    EXPECT_EQ(GetMixLevel(*dot, {Card(5, 30)}, {}), 1u);
    EXPECT_EQ(GetMixLevel(*dot, {Card(5, 30), Card(6, 30)}, {}), 2u);
    dot->Data().exp = 250;
    EXPECT_EQ(GetMixLevel(*dot, {Card(5, 30)}, {}), 3u);
    // Near the top of 32 bits the total is a 32-bit sum: 4,294,967,246 + 50 reaches the top exactly and
    // wraps to 0, while 4,294,967,245 + 50 stays at the top.
    dot->Data().exp = 4'294'967'245;
    EXPECT_EQ(GetMixLevel(*dot, {Card(5, 30)}, {}), 3u);
    dot->Data().exp = 4'294'967'246;
    EXPECT_EQ(GetMixLevel(*dot, {Card(5, 30)}, {}), 1u);
}

/// Ann (level 2 of 3, 150 exp) is best at left front, at position level 4 of 5.
TEST_F(CardGrowth, AMixRefusesExperiencePastTheTopLevelAndThePositionItemsByTheirRules) {
    LoadConsts("MAX_POSITION_LEVEL,5\n");
    ItemTable::LoadFromCsv("101,Notes\n301,Step Up\n302,Right Front\n303,Left Front\n");
    ItemMixTable::LoadFromCsv("101,100,333,VOCAL,NONE,ADD_EXP\n301,500,0,NONE,NONE,POSITION_UP\n"
                              "302,500,0,NONE,RIGHT_FRONT,POSITION_CHANGE\n"
                              "303,500,0,NONE,LEFT_FRONT,POSITION_CHANGE\n");
    const Ptr<CardData> ann = Card(1, 10, 2);
    ann->Data().exp = 150;
    ann->Data().max_level = 3;
    ann->Data().position_level_lf = 4;
    const auto unit = [](u32 itemId) {
        return New<ItemData>(ItemDataP{.item_uniqid = itemId, .item_id = itemId, .amount = 9});
    };
    using enum SYSTEM_TEXT_ID;
    const struct {
        PtrList<ItemData> chosen;
        Ptr<ItemData> adding; // null for a card
        optional<SYSTEM_TEXT_ID> refusal;
    } cases[] = {
        {{}, nullptr, std::nullopt},
        {{}, unit(101), std::nullopt},
        {{unit(101)}, nullptr, MIX_MAX_LEVEL_MESSAGE}, // 150 + 499 reaches level 3
        {{unit(101)}, unit(101), MIX_MAX_LEVEL_MESSAGE},
        {{unit(101)}, unit(301), std::nullopt}, // a position item still goes
        {{}, unit(301), std::nullopt},          // 4 + 1 is the top
        {{unit(301)}, unit(301), MIX_WARNING_POSITION_UP},
        {{}, unit(303), MIX_WARNING_SAME_POSITION},
        {{}, unit(302), std::nullopt},
        {{unit(302)}, unit(302), MIX_WARNING_POSITION_CHANGE},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(RefuseMixFabric(*ann, {}, cases[i].chosen, cases[i].adding), cases[i].refusal)
            << "case " << i;
}

} // namespace
} // namespace kelm
