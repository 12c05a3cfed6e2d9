/*
 * Loads short CSV texts into the static master tables and checks the typed rows, look-ups and
 * derived lists that come out of them. The tables live as long as the process, so a test loads the
 * tables it reads, and a load replaces the rows of the one before. Derived lists and values that a
 * row has worked out can outlast such a load: some go at the table's `Clear`, others with the row
 * that holds them. Cards find their unit through the idols, and skills their numbers through
 * separate level tables, so those other tables decide part of what a row answers.
 */
#include "core/enums/ability_type.h"
#include "core/enums/currency_type.h"
#include "core/enums/master_skill_terms.h"
#include "core/sequence.h"
#include "core/strings.h"
#include "master/cards/ability.h"
#include "master/cards/card.h"
#include "master/cards/card_level.h"
#include "master/cards/card_memorial.h"
#include "master/cards/costume.h"
#include "master/cards/deck_rank.h"
#include "master/cards/master_skill.h"
#include "master/cards/rarity.h"
#include "master/cards/sphere.h"
#include "master/charas/chara.h"
#include "master/charas/chara_model.h"
#include "master/charas/unit.h"
#include "master/items/item.h"
#include "master/items/reward.h"
#include "master/texts/enum_string.h"
#include "master/texts/system_text.h"

#include <gmock/gmock.h>

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The idol id stands in column 7, the tutorial flag in column 15 and the rival flag in column 16.
// Card 2 drops out for a tutorial flag of 1 and card 4 for a rival flag of 2, but card 3 stays
// although its tutorial flag is 2, so that flag is not a plain test for non-zero.
TEST(Cards, OffersNeitherTutorialNorRivalCardsAndKeepsTheOfferUntilCleared) {
    CharaTable::LoadFromCsv("7,1,3");
    // Lists derived from the cards survive a load, so those that an earlier test may have made
    // have to go first. They are made at the first read, which is why clearing before the load is
    // early enough.
    CardTable::Clear();
    CardTable::LoadFromCsv("1,,,,,,7\n2,,,,,,7,,,,,,,,1\n3,,,,,,8,,,,,,,,2\n4,,,,,,7,,,,,,,,0,2");
    EXPECT_THAT(CardTable::IdList(), ElementsAre(1, 3));
    // The look-up by unit draws on the same offer. Cards 2 and 4 belong to idol 7 of unit 3 but
    // are not offered, and card 3 names idol 8, who has no row and so no unit.
    EXPECT_THAT(CardTable::ListAtUnitId(3), ElementsAre(CardTable::FindAtCardId(1)));
    // Held by reference, so that the address can show after the next load that the same list
    // object is still returned.
    const CardTable::Rows& offer = CardTable::ListWithoutTutorial();
    CardTable::LoadFromCsv("5");
    EXPECT_EQ(&CardTable::ListWithoutTutorial(), &offer);
    EXPECT_THAT(CardTable::IdList(), ElementsAre(1, 3)) << "a load leaves the offer made of the earlier rows";
    // `Clear` forgets the derived lists but leaves the loaded rows in place, so the next read
    // makes its offer from card 5 of the latest load.
    CardTable::Clear();
    EXPECT_THAT(CardTable::IdList(), ElementsAre(5));
}

// A parameter cell takes a name in either case or a number: `vocal` and `VOCAL` are the same, and
// 2 means DANCE. Of the four cards, card 3 carries the tutorial flag in column 15, and card 4 has
// an idol that the idol table does not hold.
TEST(Cards, ListsCardsAndCostumesByParameterUnitAndKind) {
    CharaTable::LoadFromCsv("7,1,3");
    CardTable::Clear();
    CardTable::LoadFromCsv("1,,,,,,7,vocal\n2,,,,,,7,2\n3,,,,,,7,VOCAL,,,,,,,1\n4,,,,,,8,style");
    EXPECT_THAT(CardTable::VocalIdList(), ElementsAre(1)) << "a tutorial card is left out";
    EXPECT_THAT(CardTable::DanceIdList(), ElementsAre(2));
    EXPECT_THAT(CardTable::StyleList(), ElementsAre(CardTable::FindAtCardId(4)));
    // Cards 1 and 2 reach unit 3 through idol 7. Card 3 has the same idol but is a tutorial card,
    // so the unit lists leave it out as the parameter lists do.
    EXPECT_THAT(CardTable::Unit3IdList(), ElementsAre(1, 2));
    EXPECT_THAT(CardTable::Unit1IdList(), ElementsAre()) << "a card without its idol's row has no unit";

    // For costumes the parameter is in column 5 and the kind in column 6, again by name or number:
    // 3 reads as STYLE and 1 as the body kind. Costume 7 leaves its parameter empty and so appears
    // in its kind's list but in none of the three parameter lists.
    CostumeTable::LoadFromCsv("4,,,,vocal,body\n5,,,,3,HEAD\n6,,,,VOCAL,1\n7,,,,,back");
    EXPECT_THAT(CostumeTable::BodyIdList(), ElementsAre(4, 6));
    EXPECT_THAT(CostumeTable::HeadIdList(), ElementsAre(5));
    EXPECT_THAT(CostumeTable::FaceIdList(), ElementsAre());
    EXPECT_THAT(CostumeTable::BackList(), ElementsAre(CostumeTable::FindAtCostumeId(7)));
    EXPECT_THAT(CostumeTable::VocalIdList(), ElementsAre(4, 6));
    EXPECT_THAT(CostumeTable::StyleIdList(), ElementsAre(5));
    EXPECT_THAT(CostumeTable::DanceIdList(), ElementsAre());
}

// Two readers are compared here. A table cell accepts `unit_b`, `UNIT_B` or 2, while
// `UnitTypeUtils::FromString` takes the exact upper-case name. In a cell an unknown name such as
// `UNIT_X` becomes NONE, and the `x` in the flag column becomes 0.
TEST(Units, ReadCellsLenientlyAndNameTheirTypesStrictly) {
    UnitTable::LoadFromCsv("1,UNIT_A\n2,unit_b,B,UNIT_B,1,PINK\n3,2\n4,UNIT_X,,ALL,x,WHITE_OUTLINE_AQUA");
    // This line ends after its second cell. The cells it lacks read as an empty text, 0 or NONE,
    // so a reader of a row needs no check for a short line.
    const UnitMst& bare = *UnitTable::FindAtUnitId(1);
    EXPECT_EQ(bare.UnitType(), UNIT_TYPE::UNIT_A);
    EXPECT_EQ(bare.UnitName(), "");
    EXPECT_EQ(bare.CardUnitFilterFlag(), CARD_UNIT_FILTER_FLAG::NONE);
    EXPECT_EQ(bare.InitCharaFlag(), 0u);
    EXPECT_EQ(bare.ButtonTextColor(), UI_LABEL_COLOR_TYPE::NONE);
    const UnitMst& full = *UnitTable::FindAtUnitId(2);
    EXPECT_EQ(
        std::tuple(full.UnitType(), full.UnitName(), full.CardUnitFilterFlag(), full.InitCharaFlag(),
                   full.ButtonTextColor()),
        std::tuple(UNIT_TYPE::UNIT_B, "B", CARD_UNIT_FILTER_FLAG::UNIT_B, 1u, UI_LABEL_COLOR_TYPE::PINK));
    EXPECT_EQ(UnitTable::FindAtUnitId(3)->UnitType(), UNIT_TYPE::UNIT_B);
    const UnitMst& odd = *UnitTable::FindAtUnitId(4);
    EXPECT_EQ(odd.UnitType(), UNIT_TYPE::NONE);
    EXPECT_EQ(odd.InitCharaFlag(), 0u);
    EXPECT_EQ(odd.ButtonTextColor(), UI_LABEL_COLOR_TYPE::WHITE_OUTLINE_AQUA);
    // Row 3 is also of type UNIT_B but stops before its filter cell, so the filter look-up finds
    // row 2, while the look-up by type returns both in file order.
    EXPECT_EQ(UnitTable::FindAtCardUnitFilterFlag(CARD_UNIT_FILTER_FLAG::UNIT_B), UnitTable::FindAtUnitId(2));
    EXPECT_THAT(UnitTable::FindAllAtUnitType(UNIT_TYPE::UNIT_B),
                ElementsAre(UnitTable::FindAtUnitId(2), UnitTable::FindAtUnitId(3)));

    EXPECT_EQ(UnitTypeUtils::FromString("UNIT_B"), UNIT_TYPE::UNIT_B);
    EXPECT_EQ(UnitTypeUtils::FromString("unit_b"), UNIT_TYPE::NONE);
    // The end marker `SIZEOF` has no name of its own: its upper-case text and its comment are
    // empty, but its lower-case text is `_ERROR`. Code that tests for an empty text to spot a bad
    // value must know which of the three it asked for.
    const struct {
        UNIT_TYPE value;
        const char *upper, *lower, *comment;
    } texts[] = {{UNIT_TYPE::NONE, "NONE", "none", "不明"},
                 {UNIT_TYPE::UNIT_E, "UNIT_E", "unit_e", "ユニットE"},
                 {UNIT_TYPE::SIZEOF, "", "_ERROR", ""}};
    for (const auto& t : texts) {
        EXPECT_EQ(UnitTypeUtils::ToUpper(t.value), t.upper);
        EXPECT_EQ(UnitTypeUtils::ToLower(t.value), t.lower);
        EXPECT_EQ(UnitTypeUtils::ToComment(t.value), t.comment);
    }
    // The full list holds NONE and the five units and leaves `SIZEOF` out. Dropping NONE gives 5,
    // starting with UNIT_A.
    EXPECT_EQ(UnitTypeUtils::List().Count(), 6);
    // Equal addresses show that the list is not built anew at each call, so a caller may keep the
    // reference.
    EXPECT_EQ(&UnitTypeUtils::List(), &UnitTypeUtils::List());
    EXPECT_EQ(UnitTypeUtils::ListWithoutNone().front(), UNIT_TYPE::UNIT_A);
    EXPECT_EQ(UnitTypeUtils::ListWithoutNone().Count(), 5);
}

// The line fills all 31 columns, mostly with values that differ from their neighbours, so a column
// read one place off shows up as a wrong number. The getters that take a bool are then checked
// against the plain and the awakened cell of the same row.
TEST(Cards, ReadsEveryColumnInOrderAndPicksThePlainOrTheAwakenedOne) {
    CharaTable::LoadFromCsv("7,1,3");
    CardTable::LoadFromCsv(
        "1,2,Blue Sky,Blue,Sky,bluesky,7,VOCAL,R,4,5,ic,im,1,0,0,25,50,11,12,150,13,14,200,"
        "-5,6,-7,8,[12/13],9,SR");
    const CardMst& card = *CardTable::First();
    EXPECT_EQ(std::tuple(card.CardId(), card.SameCardId(), card.CardName(), card.CardNameFirst(),
                         card.CardNameSecond(), card.HuriganaName(), card.CharaId(), card.ParamType(),
                         card.Rarity()),
              std::tuple(1u, 2u, "Blue Sky", "Blue", "Sky", "bluesky", 7u, PARAM_TYPE::VOCAL, RARITY::R));
    EXPECT_EQ(std::tuple(card.GrowthTableId(), card.SphereId(), card.CardIconId(), card.CardImageId(),
                         card.FirstDischargeFlag(), card.TutorialOnlyFlag(), card.RivalFlag()),
              std::tuple(4u, 5u, "ic", "im", 1u, 0u, 0u));
    EXPECT_EQ(std::tuple(card.LessonUvOffsetX(), card.LessonUvOffsetXAwake(), card.HomeUvOffsetX(),
                         card.HomeUvOffsetY(), card.HomeScale(), card.HomeUvOffsetXAwake(),
                         card.HomeUvOffsetYAwake(), card.HomeScaleAwake()),
              std::tuple(25u, 50u, 11u, 12u, 150u, 13u, 14u, 200u));
    // The cut-in positions are signed, unlike the other offsets, so a minus sign in the cell has
    // to survive the reading.
    EXPECT_EQ(std::tuple(card.CutinPosX(), card.CutinPosY(), card.AwakeCutinPosX(), card.AwakeCutinPosY()),
              std::tuple(-5, 6, -7, 8));
    EXPECT_THAT(card.SpecialLiveIdList(), ElementsAre(12, 13));
    EXPECT_EQ(std::tuple(card.SpecialEffectCrrctionVal(), card.MemorialRarity()), std::tuple(9u, RARITY::SR));
    EXPECT_EQ(card.Id(), 1u);
    // The unit is not in the card's line. It comes from the row of idol 7, which says unit 3, so
    // the idols must be loaded before this is first asked.
    EXPECT_EQ(card.UnitId(), 3u);

    // The awakened names are made from the same cell with `awake_` in front. In a path the prefix
    // goes before `card_`, after the folder, and the rimless picture adds `_rimless` before the
    // extension.
    EXPECT_EQ(card.GetSpriteName(true), "awake_ic");
    EXPECT_EQ(card.GetSpriteName(false), "ic");
    EXPECT_EQ(card.GetCardImagePath(false), "Textures/Card/card_im.png");
    EXPECT_EQ(card.GetCardImagePath(true), "Textures/Card/awake_card_im.png");
    EXPECT_EQ(card.GetCardImageRimlessPath(true), "Textures/Card/awake_card_im_rimless.png");
    EXPECT_EQ(card.GetCardImageRimlessPath(false), "Textures/Card/card_im_rimless.png");
    // The cells hold hundredths: 25 gives 0.25 and 50 gives 0.5, just as the home scales of 150
    // and 200 give 1.5 and 2. These results are exact in binary, so plain equality is enough. The
    // home offsets below are returned as they stand, without the division.
    EXPECT_EQ(std::tuple(card.GetImageOffsetFloat(false), card.GetImageOffsetFloat(true)),
              std::tuple(0.25f, 0.5f));
    EXPECT_EQ(std::tuple(card.GetHomeScale(false), card.GetHomeScale(true)), std::tuple(1.5f, 2.0f));
    EXPECT_EQ(std::tuple(card.GetHomeOffsetX(false), card.GetHomeOffsetY(false), card.GetHomeOffsetX(true),
                         card.GetHomeOffsetY(true)),
              std::tuple(11u, 12u, 13u, 14u));
    EXPECT_EQ(std::tuple(card.GetLiveCutinImagePositionX(false), card.GetLiveCutinImagePositionY(false),
                         card.GetLiveCutinImagePositionX(true), card.GetLiveCutinImagePositionY(true)),
              std::tuple(-5, 6, -7, 8));
    // The card's special list holds lives 12 and 13, so 13 is found in it and 14 is not.
    EXPECT_TRUE(card.IsEnableSpecialEffect(13));
    EXPECT_FALSE(card.IsEnableSpecialEffect(14));
    // These helpers take the result of a look-up as it is, found or not, and turn a null row into
    // an empty text, so the caller needs no check.
    EXPECT_EQ(CardMstExtensions::GetCardNameIfNotNull(CardTable::First()), "Blue Sky");
    EXPECT_EQ(CardMstExtensions::GetHuriganaNameIfNotNull(CardTable::First()), "bluesky");
    EXPECT_EQ(CardMstExtensions::GetCardNameIfNotNull(nullptr), "");
    EXPECT_EQ(CardMstExtensions::GetHuriganaNameIfNotNull(nullptr), "");
}

// A short line leaves its last cells absent; the special list drops brackets and empty parts, and a part that
// is no number counts as live 0.
TEST(Cards, ReadsShortLinesAndSpecialListsLeniently) {
    CardTable::LoadFromCsv("1,2,,,,,7\n"
                           "2,,,,,,,,,,,,,,,,,,,,,,,,,,,,[]\n"
                           "3,,,,,,,,,,,,,,,,,,,,,,,,,,,,\n"
                           "4,,,,,,,,,,,,,,,,,,,,,,,,,,,,[x/3]");
    const CardMst& shortLine = *CardTable::FindAtCardId(1);
    EXPECT_THAT(shortLine.SpecialLiveIdList(), ElementsAre());
    EXPECT_EQ(shortLine.MemorialRarity(), RARITY::NONE);
    // The absent scale counts as 0 and is then divided like any other, so a card from a short line
    // gets a scale of 0 and not a default of 1.
    EXPECT_EQ(shortLine.GetHomeScale(false), 0.0f);
    // The prefix is joined to whatever the icon cell gives, so without an icon the name is the
    // bare prefix and not an empty text.
    EXPECT_EQ(shortLine.AwakedCardIconId(), "awake_");
    EXPECT_EQ(CardTable::FindAtCardIconId(std::nullopt), CardTable::FindAtCardId(1))
        << "the icon cell that the line stops before is absent";
    EXPECT_THAT(CardTable::FindAtCardId(2)->SpecialLiveIdList(), ElementsAre());
    EXPECT_THAT(CardTable::FindAtCardId(3)->SpecialLiveIdList(), ElementsAre());
    // The part `x` is kept as 0 instead of being dropped, so the list is 0 and 3. That makes live
    // 0 count as enabled for card 4, while card 2 with its empty list answers no.
    EXPECT_THAT(CardTable::FindAtCardId(4)->SpecialLiveIdList(), ElementsAre(0, 3));
    EXPECT_TRUE(CardTable::FindAtCardId(4)->IsEnableSpecialEffect(0));
    EXPECT_FALSE(CardTable::FindAtCardId(2)->IsEnableSpecialEffect(0));
    EXPECT_EQ(CardMst().AwakedCardIconId(), "awake_") << "a row that was never filled";
}

// Two rows share card id 5 and differ in their second column, which tells them apart: the single
// look-up returns the one with 1, the look-up of all returns 1 and 3 in file order.
TEST(Cards, FindsTheEarlierOfEqualRowsAndNamesWithTheirLineBreaks) {
    CharaTable::LoadFromCsv("7,1,3");
    CardTable::LoadFromCsv("5,1,A<br>B,,,,7\n6,2,,,,,9\n5,3,,,,,7");
    EXPECT_EQ(CardTable::FindAtCardId(5)->SameCardId(), 1u);
    EXPECT_THAT(Select(CardTable::FindAllAtCardId(5), &CardMst::SameCardId), ElementsAre(1, 3));
    // The `<br>` in the cell is turned into a line break before the name is stored or compared. A
    // search therefore has to use the real line break, and the text as it stands in the file finds
    // nothing.
    EXPECT_EQ(CardTable::FindAtCardId(5)->CardName(), "A\nB");
    EXPECT_EQ(CardTable::FindAtCardName("A\nB"), CardTable::FindAtCardId(5));
    EXPECT_EQ(CardTable::FindAtCardName("A<br>B"), nullptr);
    EXPECT_EQ(CardMstListExtensions::FindAtCardId(CardTable::List(), 8, true), nullptr);

    // An idol without a row has no unit, so the unit-0 look-up finds her card.
    EXPECT_EQ(CardTable::FindAtCardId(6)->UnitId(), 0u);
    EXPECT_EQ(CardTable::FindAtCardId(6)->CharaMst(), nullptr);
    // Card 6 names idol 9, who has no row, and so counts as unit 0. This look-up runs over the
    // list it is given and picks the second row, and for unit 3 the first and third.
    EXPECT_THAT(CardMstExtensions::FindAllAtUnitId(CardTable::List(), 0), ElementsAre(CardTable::List()[1]));
    EXPECT_THAT(CardMstExtensions::FindAllAtUnitId(CardTable::List(), 3),
                ElementsAre(CardTable::List()[0], CardTable::List()[2]));
}

// The idol's row is kept once found, so a reload of the idols leaves a held card with the row it had; a card
// that found none looks again.
TEST(Cards, KeepTheIdolRowOnceFound) {
    CharaTable::LoadFromCsv("7,1,3");
    CardTable::LoadFromCsv("1,,,,,,7\n2,,,,,,8");
    // Loading the idols replaces only the idol table, so these references to card rows stay valid
    // through the reload below.
    const CardMst& held = *CardTable::FindAtCardId(1);
    const CardMst& orphan = *CardTable::FindAtCardId(2);
    // These first reads are part of the test. Here the one card finds the row of idol 7 and keeps
    // it, while the other finds no idol 8 and has nothing to keep.
    EXPECT_EQ(held.UnitId(), 3u);
    EXPECT_EQ(orphan.UnitId(), 0u);
    CharaTable::LoadFromCsv("7,1,4\n8,1,5");
    // The new row of idol 7 says unit 4, but the card goes on answering 3 from the row it holds.
    // The other card searches again and now gets 5. Cards have to be loaded again to follow a
    // change of idols they have already looked up.
    EXPECT_EQ(held.UnitId(), 3u);
    EXPECT_EQ(orphan.UnitId(), 5u);
}

// Rows made from their values read them back with no line behind them; a memorial's card is looked for again
// until the cards have it.
TEST(Cards, RowsMadeFromValuesAndTheMemorialsCardOnceItExists) {
    // The arguments come in the order of the file's columns, with the special list given as
    // numbers instead of a text to split. The getters then work on these values as they do on a
    // read line: a scale of 200 gives 2, and live 13 is found in the list.
    const CardMst card(1, 2, "Blue Sky", "Blue", "Sky", "bluesky", 7, PARAM_TYPE::DANCE, RARITY::SR, 4, 5,
                       "ic", "im", 1, 0, 0, 25, 50, 11, 12, 150, 13, 14, 200, -5, 6, -7, 8, {12, 13}, 9,
                       RARITY::SSR);
    EXPECT_EQ(std::tuple(card.CardId(), card.CardName(), card.ParamType(), card.Rarity(), card.CardIconId(),
                         card.CutinPosX(), card.SpecialEffectCrrctionVal(), card.MemorialRarity()),
              std::tuple(1u, "Blue Sky", PARAM_TYPE::DANCE, RARITY::SR, "ic", -5, 9u, RARITY::SSR));
    EXPECT_EQ(card.GetHomeScale(true), 2.0f);
    EXPECT_TRUE(card.IsEnableSpecialEffect(13));
    EXPECT_EQ(card.GetSpriteName(true), "awake_ic");
    EXPECT_TRUE(detail::IsAbsent(card._cardId)) << "a row made from its values has no raw cells";

    // Empties the card table first, since a card 10 left from an earlier load would let the
    // memorial find its card too soon.
    CardTable::LoadFromCsv("");
    const CardMemorialMst memorial(10, 2, 100, CARD_MEMORIAL_TERMS::DEAR, 5);
    EXPECT_EQ(std::tuple(memorial.CardId(), memorial.MemorialId(), memorial.StoryId(),
                         memorial.CardMemorialTerms(), memorial.TermsValue()),
              std::tuple(10u, 2u, 100u, CARD_MEMORIAL_TERMS::DEAR, 5u));
    // The failed search must not be remembered: the same memorial object finds card 10 after the
    // load that follows.
    EXPECT_EQ(memorial.CardMst(), nullptr);
    CardTable::LoadFromCsv("10,,Blue Sky");
    ASSERT_TRUE(memorial.CardMst());
    EXPECT_EQ(memorial.CardMst()->CardName(), "Blue Sky");
}

// The name table is case-sensitive, unlike the master cells.
TEST(Cards, NameMemorialTermsStrictly) {
    EXPECT_EQ(CardMemorialTermsUtils::FromString("dear"), CARD_MEMORIAL_TERMS::NONE);
    EXPECT_EQ(CardMemorialTermsUtils::FromString("DEAR"), CARD_MEMORIAL_TERMS::DEAR);
    // The same lower-case word that the name table has just refused is accepted in a cell and
    // gives DEAR.
    CardMemorialTable::LoadFromCsv("10,1,100,dear,5");
    EXPECT_EQ(CardMemorialTable::First()->CardMemorialTerms(), CARD_MEMORIAL_TERMS::DEAR);
    const struct {
        CARD_MEMORIAL_TERMS value;
        const char *upper, *lower, *comment;
    } texts[] = {{CARD_MEMORIAL_TERMS::NONE, "NONE", "none", "なし"},
                 {CARD_MEMORIAL_TERMS::DEAR, "DEAR", "dear", "親愛度"},
                 {CARD_MEMORIAL_TERMS::AWAKE, "AWAKE", "awake", "覚醒"},
                 {CARD_MEMORIAL_TERMS::SIZEOF, "", "_ERROR", ""}};
    for (const auto& t : texts) {
        EXPECT_EQ(CardMemorialTermsUtils::ToUpper(t.value), t.upper);
        EXPECT_EQ(CardMemorialTermsUtils::ToLower(t.value), t.lower);
        EXPECT_EQ(CardMemorialTermsUtils::ToComment(t.value), t.comment);
    }
    EXPECT_THAT(CardMemorialTermsUtils::ListWithoutNone(),
                ElementsAre(CARD_MEMORIAL_TERMS::DEAR, CARD_MEMORIAL_TERMS::AWAKE));
}

// The rows of growth table 5 are out of order on purpose, and one row of table 6 stands between
// them. The level comes from the row with the greatest experience that is still within reach: 99
// passes only the row of 10 and gives level 1, and 100 is enough for level 2.
TEST(Cards, FindsLevelsRanksAndFrames) {
    CardLevelTable::LoadFromCsv("5,3,250\n5,1,10\n6,9,20\n5,2,100\n5,4,250");
    // With 1000000 both rows that ask for 250 are reached, levels 3 and 4, and the answer is 3,
    // the one that stands first in the file. Below the lowest row, at 9, the level is 0.
    const std::pair<u32, u32> levels[] = {{9, 0}, {99, 1}, {100, 2}, {1000000, 3}};
    for (const auto& [exp, level] : levels) EXPECT_EQ(CardLevelTable::GetLevel(5, exp), level) << exp;
    EXPECT_EQ(CardLevelTable::GetExp(5, 2), 100u);
    EXPECT_EQ(CardLevelTable::GetExp(5, 9), 0u) << "no such level";
    EXPECT_EQ(CardLevelTable::GetLevel(7, 100), 0u) << "no such growth table";
    // The look-ups also accept any object with a `GrowthTableId` method in place of the number, so
    // this small type is enough to stand for a card.
    struct Growing {
        u32 GrowthTableId() const { return 5; }
    };
    EXPECT_EQ(CardLevelTable::GetExp(Growing{}, 2), 100u);
    EXPECT_EQ(CardLevelTable::GetLevel(Growing{}, 100), 2u);

    // A given list of ranks, not the table's.
    DeckRankTable::LoadFromCsv("E,0,999");
    // A copy, not a reference, so that these rows outlast the next load. The look-ups over a given
    // list can then be told from those over the table: 1000 is rank E in the table but lies past
    // the end of the copied row and gives NONE.
    const DeckRankTable::Rows others = DeckRankTable::List();
    // Both ends count, the earlier of two overlapping rows wins, a rank is read in either case, and a row
    // whose range is upside down never matches.
    DeckRankTable::LoadFromCsv("E,0,1000\nD,1000,1999\nB,2500,2100\ns,2000,2999");
    const std::pair<u32, RANK> ranks[] = {{0, RANK::E},    {999, RANK::E},    {1000, RANK::E},
                                          {1999, RANK::D}, {2000, RANK::S},   {2200, RANK::S},
                                          {2999, RANK::S}, {3000, RANK::NONE}};
    for (const auto& [total, rank] : ranks) EXPECT_EQ(DeckRankTable::GetRank(total), rank) << total;
    EXPECT_FALSE(DeckRankTable::FindAtTotalParam(3000));
    EXPECT_EQ(DeckRankMstExtensions::GetRank(others, 1000), RANK::NONE);
    EXPECT_EQ(DeckRankMstExtensions::FindAtTotalParam(others, 999), others[0]);

    // A front frame is named by the rarity and can be empty, as for RP. A back frame is put
    // together from the parameter and a last letter, which is `n` for N and `r` for SSR, and also
    // for the value 99. Without a parameter there is no back frame at all.
    EXPECT_EQ(GetFrontFrameSpriteName(RARITY::SSR), "character_frame_rare_ssr");
    EXPECT_EQ(GetFrontFrameSpriteName(RARITY::RP), "");
    EXPECT_EQ(GetBackFrameSpriteName(RARITY::SSR, PARAM_TYPE::DANCE), "character_frame_da_r");
    EXPECT_EQ(GetBackFrameSpriteName(RARITY::N, PARAM_TYPE::VOCAL), "character_frame_vo_n");
    EXPECT_EQ(GetBackFrameSpriteName(static_cast<RARITY>(99), PARAM_TYPE::STYLE), "character_frame_st_r")
        << "a grade that is no rarity is named all the same";
    EXPECT_EQ(GetBackFrameSpriteName(RARITY::N, PARAM_TYPE::NONE), "");
}

// A carriage return stays at the end of its line's last cell, which still reads as a number; a short line
// leaves its rates 0.
TEST(Cards, ReadLevelRatesPastCarriageReturnsAndShortLines) {
    CardLevelTable::LoadFromCsv("5,1,0,10000,9000,8000\r\n5,2,100,1,2,3\r\n5,3,250\n\r\n");
    // The last line holds nothing but a carriage return and still makes a row, so there are four.
    // The end of the text after the final line feed adds none.
    ASSERT_EQ(CardLevelTable::List().size(), 4u);
    const CardLevelMst& first = *CardLevelTable::List()[0];
    EXPECT_EQ(std::tuple(first.GrowthTableId(), first.Level(), first.Exp(), first.VocalRate(),
                         first.DanceRate(), first.StyleRate()),
              std::tuple(5u, 1u, 0u, 10000u, 9000u, 8000u));
    EXPECT_EQ(CardLevelTable::List()[1]->StyleRate(), 3u);
    const CardLevelMst& shortLine = *CardLevelTable::List()[2];
    EXPECT_EQ(std::tuple(shortLine.VocalRate(), shortLine.DanceRate(), shortLine.StyleRate()),
              std::tuple(0u, 0u, 0u));
    EXPECT_EQ(CardLevelTable::List()[3]->GrowthTableId(), 0u) << "a line of a carriage return alone";
    // The rate is picked from the column of the parameter asked for. NONE and `SIZEOF` have no
    // column and give 0 instead of failing.
    const std::pair<PARAM_TYPE, u32> rates[] = {{PARAM_TYPE::VOCAL, 10000},
                                                {PARAM_TYPE::DANCE, 9000},
                                                {PARAM_TYPE::STYLE, 8000},
                                                {PARAM_TYPE::NONE, 0},
                                                {PARAM_TYPE::SIZEOF, 0}};
    for (const auto& [type, rate] : rates) EXPECT_EQ(first.GetParamRate(type), rate);
    // A text of nothing but blanks and line feeds makes no rows, unlike the lone carriage return
    // above. With an empty table the level look-up answers 0.
    CardLevelTable::LoadFromCsv(" \n ");
    EXPECT_TRUE(CardLevelTable::List().empty());
    EXPECT_EQ(CardLevelTable::GetLevel(5, 100), 0u);
}

// The maximum level is the fourth cell. `ssr` and `Srp` are accepted in the table although the
// name look-up refuses `ssr`. The row that stops after two cells has a maximum of 0, which differs
// from a rarity without any row, where the search returns nothing.
TEST(Cards, ReadsRaritiesLenientlyInTheTableButStrictlyByName) {
    RarityTable::LoadFromCsv("ssr,300,1000,80\nSrp,250");
    EXPECT_EQ(RarityTable::List()[0]->Rarity(), RARITY::SSR);
    EXPECT_EQ(RarityTable::List()[1]->Rarity(), RARITY::SRP);
    EXPECT_EQ(RarityTable::FindAtRarity(RARITY::SSR)->LevelMax(), 80u);
    EXPECT_EQ(RarityTable::FindAtRarity(RARITY::SRP)->LevelMax(), 0u) << "a short line";
    EXPECT_FALSE(RarityTable::FindAtRarity(RARITY::N));

    EXPECT_EQ(RarityUtils::FromString("ssr"), RARITY::NONE);
    EXPECT_EQ(RarityUtils::FromString("SSRP"), RARITY::SSRP);
    EXPECT_EQ(RarityUtils::ToComment(RARITY::SRP), "SR+");
    EXPECT_EQ(RarityUtils::ToLower(RARITY(9)), "_ERROR");
    EXPECT_EQ(RarityUtils::ToUpper(RARITY(9)), "");
    EXPECT_EQ(RarityUtils::ListWithoutNone().size(), 8u);
    // The plain rarity drops the plus, so SSRP becomes SSR. The value 9 is no rarity and gives
    // NONE.
    EXPECT_EQ(RarityExt::ToPlaneRarity(RARITY::SSRP), RARITY::SSR);
    EXPECT_EQ(RarityExt::ToPlaneRarity(RARITY(9)), RARITY::NONE);
}

// An ability with a parameter of its own ignores the selected one: VOCAL stays VOCAL while STYLE
// is selected. ALL gives NONE, which here means no single parameter. SELECT, NONE and the value 6,
// which has no name, take the selected parameter.
TEST(Cards, AimsAnAppealAtItsOwnParameterAllOrTheSelectedOne) {
    using enum ABILITY_TYPE;
    const std::tuple<ABILITY_TYPE, PARAM_TYPE, PARAM_TYPE> cases[] = {
        {ALL, PARAM_TYPE::DANCE, PARAM_TYPE::NONE},
        {SELECT, PARAM_TYPE::DANCE, PARAM_TYPE::DANCE},
        {NONE, PARAM_TYPE::STYLE, PARAM_TYPE::STYLE},
        {VOCAL, PARAM_TYPE::STYLE, PARAM_TYPE::VOCAL},
        {ABILITY_TYPE(6), PARAM_TYPE::VOCAL, PARAM_TYPE::VOCAL},
    };
    for (const auto& [type, selected, expected] : cases)
        EXPECT_EQ(AbilityTypeExt::ToParamType(type, selected), expected) << fmt::format("{}", type);
    // ALL counts as each parameter it is asked about here. SELECT does not count as DANCE, because
    // these checks are not told which parameter is selected.
    EXPECT_TRUE(AbilityTypeExt::IsStyle(ALL));
    EXPECT_TRUE(AbilityTypeExt::IsVoval(ALL));
    EXPECT_FALSE(AbilityTypeExt::IsDance(SELECT));
    EXPECT_EQ(AbilityTypeUtils::FromString("Vocal"), NONE);
    EXPECT_EQ(AbilityTypeUtils::ToLower(ABILITY_TYPE(6)), "_ERROR");
    EXPECT_EQ(AbilityTypeUtils::ToComment(ABILITY_TYPE(6)), "");
    EXPECT_EQ(AbilityTypeUtils::ToComment(SELECT), "選択中");
}

// A level row holds its value in ten-thousandths, with 10000 for no change. The text gives the
// distance from that in percent without a sign, so 11500 and 8500 both read 15. A skill shows
// whole percent and an ability two decimals. The ability's level list stands one column further
// on, in column 14 instead of 13.
TEST(Skills, ShowsTheSizeOfAChangeInPercent) {
    SkillTable::LoadFromCsv("1,,,$effect_val_1$,,,,,,,,,[1]");
    AbilityTable::LoadFromCsv("1,,,$effect_val_1$,,,,,,,,,,[1]");
    // The whole number acts as if the value were cut to full percent before 100 is taken away:
    // 10050 becomes 100 and shows 0, while 9950 becomes 99 and shows 1. The decimals have no
    // leading zero, so half a percent is `.50` and no change is `.00`.
    const std::tuple<int, string, string> cases[] = {
        {11500, "15", "15.00"}, {8500, "15", "15.00"}, {10050, "0", ".50"}, {9950, "1", ".50"},
        {12345, "23", "23.45"}, {0, "100", "100.00"},  {10000, "0", ".00"}};
    for (const auto& [value, skill, ability] : cases) {
        // Only the level tables are loaded again in the loop. The skill and ability rows stay the
        // same, so their detail text must be worked out from the current level table at each call
        // and not be kept.
        SkillLevelTableTable::LoadFromCsv(fmt::format("1,1,{}", value));
        AbilityLevelTableTable::LoadFromCsv(fmt::format("1,1,{}", value));
        EXPECT_EQ(SkillTable::First()->GetDetail(1), skill);
        EXPECT_EQ(AbilityTable::First()->GetDetail(1), ability);
    }
}

// The lists in brackets belong together by position: the second effect takes RIVAL, AP_COST_DOWN,
// SECOND and level table 8. The trigger and its two numbers stand once and are shared by the
// effects.
TEST(Skills, PassesOverAnEffectWithoutARowAtTheLevel) {
    SkillTable::LoadFromCsv(
        "1,,,$effect_val_1$ $effect_time_2$ $condition_val_2$,[OUR/RIVAL],[PLAYER],,SP_MAX,4,5,"
        "[NONE/AP_COST_DOWN],[INSTANT/SECOND],[7/8]\n2");
    SkillLevelTableTable::LoadFromCsv("7,1,11000\n8,5,9000,30,40\n9,6");
    const SkillMst& skill = *SkillTable::First();
    // Of the two level tables that the skill names, 7 reaches level 1 and 8 reaches level 5, so
    // the maximum is 5. The level 6 of table 9 does not count, as the skill does not name it. A
    // skill without level tables has a maximum of 1.
    EXPECT_EQ(skill.MaxLevel(), 5u);
    EXPECT_EQ(SkillTable::FindAtSkillId(2)->MaxLevel(), 1u);
    // Table 7 has no row for level 5, so the placeholder of the first effect stays in the text.
    // The second effect keeps its own number 2 and fills in its time 30 and its condition value
    // 40.
    EXPECT_EQ(skill.GetDetail(5), "$effect_val_1$ 30 40");
    // The effect without a level row is left out altogether. The range list has one entry and the
    // count list is empty, so the second effect gets NONE and 0 for them instead of the first
    // effect's values.
    EXPECT_THAT(skill.GetEffects(5),
                ElementsAre(testing::FieldsAre(SKILL_TARGET::RIVAL, SKILL_EFFECT_RANGE::NONE, 0,
                                               SKILL_EFFECT::AP_COST_DOWN, SKILL_EFFECT_TIME_TYPE::SECOND,
                                               9000, 30, SKILL_TRIGGER_TYPE::SP_MAX, 4, 5)));
}

// Ten effects are listed so that the placeholders of numbers 1 and 10 stand in one text. Each is
// matched up to its closing dollar sign, which keeps the first from eating into the tenth. The
// short rows after it check how the type cell is read.
TEST(Skills, ReadEachColumnInItsPlace) {
    SkillTable::LoadFromCsv("3,center,Shine<br>on,Up $effect_val_1$/$effect_val_10$,,,,,,,,,"
                            "[1/2/3/4/5/6/7/8/9/10],base,icon\n4,2\n5,bogus\n6,7,,,,,,40");
    SkillLevelTableTable::LoadFromCsv("1,3,11000\n1,3,12000\n10,3,13000\n10,4,13000");
    const SkillMst& skill = *SkillTable::First();
    EXPECT_EQ(skill.SkillType(), SKILL_TYPE::CENTER);
    EXPECT_EQ(skill.SkillName(), "Shine\non");
    EXPECT_EQ(skill.BaseSpriteName(), "base");
    EXPECT_EQ(skill.IconSpriteName(), "icon");
    // Effect 1 uses level table 1, where level 3 stands twice, and the first value 11000 gives 10.
    // Effect 10 uses table 10 with 13000 and gives 30.
    EXPECT_EQ(skill.GetDetail(3), "Up 10/30") << "the first of two rows of a level; _1 is not in _10";

    // An unknown word in the type cell becomes 0, but a number is taken over unchecked, so code
    // that switches on the type has to expect values that no member has.
    const std::pair<u32, int> types[] = {{4, 2}, {5, 0}, {6, 7}};
    for (const auto& [id, type] : types)
        EXPECT_EQ(static_cast<int>(SkillTable::FindAtSkillId(id)->SkillType()), type) << "skill " << id;
    EXPECT_EQ(static_cast<int>(SkillTable::FindAtSkillId(6)->SkillTriggerType()), 40)
        << "a number that no member has stays that number";
}

// An ability's line differs from a skill's in its first columns: a reading of the name takes the
// place of the type, and the list of filter flags comes in before the targets. From there on
// everything is one column further to the right.
TEST(Skills, AnAbilityLineGivesItsEffectsAndKeepsItsMaximumLevel) {
    AbilityTable::LoadFromCsv(
        "1,N,n,D,[VOCAL/UP],[RIVAL],[MAIN_CARD],[3],SP_MAX,4,5,[AP_COST_DOWN],[SECOND],[9],"
        "base,icon,6");
    AbilityLevelTableTable::LoadFromCsv("9,1,10000\n9,2,9000,30,40");
    const AbilityMst& ability = *AbilityTable::First();
    EXPECT_THAT(ability.GetEffects(2),
                ElementsAre(testing::FieldsAre(SKILL_TARGET::RIVAL, SKILL_EFFECT_RANGE::MAIN_CARD, 3,
                                               SKILL_EFFECT::AP_COST_DOWN, SKILL_EFFECT_TIME_TYPE::SECOND,
                                               9000, 30, SKILL_TRIGGER_TYPE::SP_MAX, 4, 5)));
    EXPECT_THAT(ability.AbilityFilterFlagList(),
                ElementsAre(ABILITY_FILTER_FLAG::VOCAL, ABILITY_FILTER_FLAG::UP));
    EXPECT_EQ(ability.HuriganaName(), "n");
    EXPECT_EQ(ability.BaseSpriteName(), "base");
    EXPECT_EQ(ability.IconSpriteName(), "icon");
    EXPECT_EQ(ability.SortId(), 6u);
    // This first call works out the maximum from the rows of table 9, and the ability keeps it.
    // After the reload below the table goes up to 4, but the row still says 2 until the abilities
    // themselves are loaded again.
    EXPECT_EQ(ability.MaxLevel(), 2u);
    AbilityLevelTableTable::LoadFromCsv("9,1,10000\n9,4,9000");
    EXPECT_EQ(ability.MaxLevel(), 2u) << "worked out once, from the level table of the first call";
}

// The skill names level table 2, whose only row is for level 3. Level 4 is missing, so the text is
// filled from the first row of the whole file, which belongs to table 1 and gives 5/6.
TEST(Skills, DescribesAMasterSkillWithTheFirstRowWhenItsLevelIsMissing) {
    MasterSkillTable::LoadFromCsv("1,,$effect_val$/$rate$,,,,2");
    MasterSkillLevelTableTable::LoadFromCsv("1,1,5,6\n2,3,15,30");
    EXPECT_EQ(MasterSkillTable::First()->GetDetail(3), "15/30");
    EXPECT_EQ(MasterSkillTable::First()->GetDetail(4), "5/6");
}

TEST(Skills, AMasterSkillKeepsItsMaximumLevelAndFillsEachLevelFromItsOwnRowOrTheFileFirst) {
    MasterSkillTable::LoadFromCsv(
        "1,A,$effect_val$ at $rate$,$effect_val$,,,7\n2,B,$effect_val$/$rate$,,,,8");
    // The row of table 2 stands first on purpose: no skill here uses it, so 99 and 98 in a text
    // show that the fallback was taken.
    MasterSkillLevelTableTable::LoadFromCsv(
        "2,1,99,98\n7,1,10,11\n7,2,20,21\n7,3,30,31\n7,4,40,41\n7,5,50,51");
    const MasterSkillMst& skill = *MasterSkillTable::First();
    const MasterSkillMst& bare = *MasterSkillTable::FindAtMasterSkillId(2);
    // Both maxima are read before the level table changes, since the first read is the one that is
    // kept: 5 from the rows of table 7, and 1 for table 8, which has no rows.
    EXPECT_EQ(skill.MaxLevel(), 5u);
    EXPECT_EQ(bare.MaxLevel(), 1u) << "no level rows";
    // Levels 3 and 5 have rows in table 7. Level 6 lies past the last and 0 before the first, and
    // both fall back on 99 and 98, in the full text as in the simple one.
    const std::tuple<u32, string, string> cases[] = {
        {3, "30 at 31", "30"}, {5, "50 at 51", "50"}, {6, "99 at 98", "99"}, {0, "99 at 98", "99"}};
    for (const auto& [level, detail, simple] : cases) {
        EXPECT_EQ(skill.GetDetail(level), detail) << "level " << level;
        EXPECT_EQ(skill.GetDetailSimple(level), simple) << "level " << level;
    }
    EXPECT_EQ(bare.GetDetail(1), "99/98") << "the first row of the file, whatever table it belongs to";

    MasterSkillLevelTableTable::LoadFromCsv("7,9,90,91");
    EXPECT_EQ(skill.MaxLevel(), 5u) << "worked out once, from the level table of the first read";
    EXPECT_EQ(bare.MaxLevel(), 1u);
    // The fallback needs at least one row. With none in the table the template comes back as it
    // is, placeholders included. The texts follow the current table even though the maximum level
    // does not.
    MasterSkillLevelTableTable::LoadFromCsv("");
    EXPECT_EQ(skill.GetDetail(3), "$effect_val$ at $rate$") << "an empty level table fills nothing";
    EXPECT_EQ(skill.GetDetailSimple(3), "$effect_val$");
}

// Repeated and touching placeholders are all filled, so the two rates at the end become 3030.
// Names are compared with their case, which leaves `$Rate$` alone, and an unknown `$x$` stays. A
// simple text without placeholders is returned unchanged.
TEST(Skills, AMasterSkillTemplateReplacesEveryExactPlaceholderAndNothingElse) {
    MasterSkillTable::LoadFromCsv("1,,$effect_val$+$effect_val$ $Rate$ $x$ $rate$$rate$,plain text,,,3");
    MasterSkillLevelTableTable::LoadFromCsv("3,1,15,30");
    EXPECT_EQ(MasterSkillTable::First()->GetDetail(1), "15+15 $Rate$ $x$ 3030");
    EXPECT_EQ(MasterSkillTable::First()->GetDetailSimple(1), "plain text");
}

TEST(Skills, AMasterSkillReadsItsEnumsByNameCaseOrNumberAndNamesThemWithTheirLabels) {
    MasterSkillTable::LoadFromCsv(
        "1,,,,SELF,VOCAL_PARAM_UP\n2,,,,deck_unit_card,vocal_param_up\n3,,,,7,1\n4,,,,foo,foo\n5,,,,99,99");
    // The columns are the row's id, its target and its effect as numbers. A name in either case
    // gives its member, an unknown word gives 0, and a number is kept even when it has no member,
    // as 99 shows.
    const std::tuple<u32, int, int> cases[] = {{1, 1, 1}, {2, 5, 1}, {3, 7, 1}, {4, 0, 0}, {5, 99, 99}};
    for (const auto& [id, target, effect] : cases) {
        const auto& row = *MasterSkillTable::FindAtMasterSkillId(id);
        EXPECT_EQ(static_cast<int>(row.SkillTarget()), target) << "row " << id;
        EXPECT_EQ(static_cast<int>(row.SkillEffect()), effect) << "row " << id;
    }
    // The kept 99 then goes through the name functions, which answer with an empty text or, in
    // lower case, `_ERROR`, so an unchecked cell does not break a caller that prints it.
    const auto odd = MasterSkillTable::FindAtMasterSkillId(5)->SkillEffect();
    EXPECT_EQ(MasterSkillEffectUtils::ToUpper(odd), "");
    EXPECT_EQ(MasterSkillEffectUtils::ToComment(odd), "");
    EXPECT_EQ(MasterSkillEffectUtils::ToLower(odd), "_ERROR");
    EXPECT_EQ(MasterSkillEffectUtils::ToLower(MASTER_SKILL_EFFECT::VOCAL_PARAM_UP), "vocal_param_up");
    EXPECT_EQ(MasterSkillEffectUtils::ToComment(MASTER_SKILL_EFFECT::SP_INCREASE_VALUE_UP), "SP値上昇量UP");
    EXPECT_EQ(MasterSkillTargetUtils::ToLower(MASTER_SKILL_TARGET::DECK_UNIT_CARD), "deck_unit_card");
    EXPECT_EQ(MasterSkillTargetUtils::ToComment(MASTER_SKILL_TARGET::UNDER_UNIT_CARD),
              "デッキのアンダーにセットされた指定ユニットのカード全て");
    EXPECT_EQ(MasterSkillTermsUtils::ToLower(MASTER_SKILL_TERMS::SELF_DECK_CHARA), "self_deck_chara");
    EXPECT_EQ(MasterSkillTermsUtils::ToComment(MASTER_SKILL_TERMS::RIVAL_PARAM_RATE),
              "敵の総能力値が自分の総能力値のn倍以上");
    const std::tuple<int, int, int> counts{MasterSkillTargetUtils::GetLength(),
                                           MasterSkillEffectUtils::GetLength(),
                                           MasterSkillTermsUtils::GetLength()};
    EXPECT_EQ(counts, std::make_tuple(8, 16, 14)) << "SIZEOF counts the members and is none of them";
    EXPECT_EQ(&MasterSkillTermsUtils::List(), &MasterSkillTermsUtils::List()) << "built once";
    EXPECT_EQ(&MasterSkillTermsUtils::ListWithoutNone(), &MasterSkillTermsUtils::ListWithoutNone());
}

// A repeated id is no error at loading: both rows stay in the table. The single look-up hides the
// second, so a caller who wants it has to ask for all.
TEST(Skills, TwoMasterSkillsOfOneIdAreFoundFirstInFileOrderOrBoth) {
    MasterSkillTable::LoadFromCsv("4,first\n4,second\n5,other");
    EXPECT_EQ(MasterSkillTable::FindAtMasterSkillId(4)->MasterSkillName(), "first");
    auto both = MasterSkillTable::FindAllAtMasterSkillId(4);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[1]->MasterSkillName(), "second");
}

// Panel ids repeat between boards, so the pair picks the row; the search runs over any list of rows.
TEST(Sphere, FindsAPanelByItsIdAndBoardInTheListGiven) {
    SpherePanelTable::LoadFromCsv("5,1,DANCE\n5,2,VOCAL\n5,2,STYLE\n6,2,AWAKE");
    const auto& rows = SpherePanelTable::List();
    EXPECT_EQ(SpherePanelExtensions::FindAtPanelIdAndSphereId(rows, 5, 2), rows[1]);
    // Rows 2 and 3 of the file share panel 5 and board 2. Leaving the earlier one out of the given
    // list brings up the later one, which shows that the given list is searched and not the table.
    EXPECT_EQ(SpherePanelExtensions::FindAtPanelIdAndSphereId({rows[0], rows[2]}, 5, 2), rows[2]);
    // Panel 6 exists, but on board 2, and a match of the panel id alone is not enough.
    EXPECT_EQ(SpherePanelExtensions::FindAtPanelIdAndSphereId(rows, 6, 1), nullptr);
}

// What a panel grants by its kind: a parameter only for the three parameter kinds, and the stars of each.
TEST(Sphere, GrantsAParameterOnlyForTheParameterKinds) {
    // The lines all carry 11, 12 and 13 as growth values, and the kind decides which one is
    // granted: STYLE takes the third, 13. The skill panel and the unknown kind 99 grant 0 although
    // the cells are filled. An empty kind cell counts as VOCAL, so the first line grants 11.
    const struct {
        const char* line;
        PANEL_TYPE type;
        bool isGrowParam;
        u32 growParam;
    } cases[] = {
        {"1,1,,,,,,,,,,,,,11,12,13", PANEL_TYPE::VOCAL, true, 11},
        {"1,1,style,,,,,,,,,,,,11,12,13", PANEL_TYPE::STYLE, true, 13},
        {"1,1,skill_get,,,,,,,,,,,,11,12,13", PANEL_TYPE::SKILL_GET, false, 0},
        {"1,1,99,,,,,,,,,,,,11,12,13", static_cast<PANEL_TYPE>(99), false, 0},
    };
    for (const auto& c : cases) {
        SpherePanelTable::LoadFromCsv(c.line);
        const SpherePanelMst& panel = *SpherePanelTable::First();
        EXPECT_EQ(std::tuple(panel.PanelType(), panel.IsGrowParam(), panel.GrowParam()),
                  std::tuple(c.type, c.isGrowParam, c.growParam))
            << c.line;
    }
    // The stars needed stand in three columns of their own, one for each parameter, and do not
    // depend on the panel's kind: this VOCAL panel also asks for 5 of DANCE and 6 of STYLE. NONE
    // asks for 0.
    SpherePanelTable::LoadFromCsv("1,1,VOCAL,,,,,,,,4,5,6");
    const SpherePanelMst& panel = *SpherePanelTable::First();
    EXPECT_EQ(std::tuple(panel.GetNeedStar(PARAM_TYPE::VOCAL), panel.GetNeedStar(PARAM_TYPE::DANCE),
                         panel.GetNeedStar(PARAM_TYPE::STYLE), panel.GetNeedStar(PARAM_TYPE::NONE)),
              std::tuple(4u, 5u, 6u, 0u));
    SpherePanelTable::LoadFromCsv("");
}

/// A panel kind has no `NONE`: a text that is not exactly a member's name reads as the first kind.
TEST(Sphere, PanelKindsReadOnlyTheirOwnNames) {
    using enum PANEL_TYPE;
    const std::pair<const char*, PANEL_TYPE> reads[] = {
        {"DANCE", DANCE}, {"AWAKE", AWAKE}, {"dance", VOCAL}, {"", VOCAL}, {"NONE", VOCAL}};
    for (const auto& [text, type] : reads) EXPECT_EQ(PanelTypeUtils::FromString(text), type) << text;
    // Without a `NONE` there is nothing to leave out, so both lists hold the same 16 kinds.
    EXPECT_EQ(PanelTypeUtils::ListWithoutNone().size(), 16u);
    EXPECT_EQ(PanelTypeUtils::ListWithoutNone(), PanelTypeUtils::List());
    // The value 16 is one past the last kind. For it even the lower-case text is empty, where the
    // other enums in these tests answer `_ERROR`.
    EXPECT_EQ(std::tuple(PanelTypeUtils::ToLower(LIVE_APPEAR_SELECT),
                         PanelTypeUtils::ToComment(POSITION_LEVEL_UP),
                         PanelTypeUtils::ToComment(PANEL_TYPE(16)), PanelTypeUtils::ToUpper(PANEL_TYPE(16)),
                         PanelTypeUtils::ToLower(PANEL_TYPE(16))),
              std::tuple("live_appear_select", "ポジション適正LV上昇", "", "", ""));
}

/// A skill-related panel shows a caption and the skill's icon; every other kind but a skill change has its
/// own picture.
TEST(Sphere, GivesEachPanelKindItsPictureOrCaption) {
    using enum PANEL_TYPE;
    // Puts the picture, the caption and the skill flag of a kind side by side, so that a kind with
    // both a picture and a caption, or with neither, shows at once. A skill change and the value
    // 16 have neither and do not count as skill-related.
    const auto sprites = [](PANEL_TYPE type) {
        return std::tuple(string(PanelTypeExt::ToBaseSpriteName(type)),
                          string(PanelTypeExt::ToTextSpriteName(type)), IsSkillRelated(type));
    };
    EXPECT_EQ(sprites(VOCAL), std::tuple("sphereicon_vocalup", "", false));
    EXPECT_EQ(sprites(AWAKE), std::tuple("sphereicon_awakening", "", false));
    EXPECT_EQ(sprites(CENTER_SKILL_LEVEL_UP), std::tuple("", "sphereicontext_centerskilllevelup", true));
    EXPECT_EQ(sprites(MASTER_SKILL_GET), std::tuple("", "sphereicontext_get", true));
    EXPECT_EQ(sprites(SKILL_LEVEL_UP), std::tuple("", "sphereicontext_lvup", true));
    EXPECT_EQ(sprites(SKILL_CHANGE), std::tuple("", "", false));
    EXPECT_EQ(sprites(PANEL_TYPE(16)), std::tuple("", "", false));
    // Every other kind has a picture and no caption.
    EXPECT_EQ(Count(EnumUtils<PANEL_TYPE>::List(),
                    [](PANEL_TYPE type) { return !PanelTypeExt::ToBaseSpriteName(type).empty(); }),
              10);
}

// The path is looked up by skin and skirt shadow together. No row has a BLACK skin, so the path of
// the table's first row is used and the caller still gets a material.
TEST(Models, FallsBackOnTheFirstSkinMaterial) {
    SkinMaterialTable::LoadFromCsv("1,BASE,NONE,a\n2,BASE,SHORT,b\n3,WHITE,NONE,c\n4,BASE,SHORT,d");
    EXPECT_EQ(SkinMaterialTable::GetPath(SKIN_TEX_TYPE::BASE, SKIRT_SHADOW_TYPE::SHORT), "b")
        << "the earlier of two rows of the same pair";
    EXPECT_EQ(SkinMaterialTable::GetPath(SKIN_TEX_TYPE::WHITE, SKIRT_SHADOW_TYPE::NONE), "c");
    EXPECT_EQ(SkinMaterialTable::GetPath(SKIN_TEX_TYPE::BLACK, SKIRT_SHADOW_TYPE::NONE), "a");
}

// The shadow is the fifth cell. The number 1 means SHORT, and the unknown word `long` becomes
// NONE, the same as the word `NONE` itself.
TEST(Models, ASkirtShadowCellReadsByNameOrNumber) {
    CharaCostumeModelTable::LoadFromCsv("1,b,m,0,short\n2,b,m,0,1\n3,b,m,0,long\n4,b,m,0,NONE");
    const List<SKIRT_SHADOW_TYPE> expected = {SKIRT_SHADOW_TYPE::SHORT, SKIRT_SHADOW_TYPE::SHORT,
                                              SKIRT_SHADOW_TYPE::NONE, SKIRT_SHADOW_TYPE::NONE};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(CharaCostumeModelTable::List()[i]->SkirtShadowType(), expected[i]) << "row " << i + 1;
}

// A reward id column holds a master id, which is 32-bit, or the upper-case name of a currency.
TEST(Rewards, AnIdIsA32BitNumberOrACurrencyName) {
    // The number is held to 32 bits although the result is wider: 4294967295 passes, and one more
    // gives 0. Leading zeros are fine and a minus sign is not. Currency names must be in upper
    // case, so `billing` gives 0 like any unknown word, and 0 does not tell an empty cell from a
    // bad one.
    const std::pair<string_view, u64> cases[] = {
        {"007", 7},     {"4294967295", 4294967295u}, {"4294967296", 0}, {"-1", 0}, {"BILLING", 3},
        {"billing", 0}, {"BATTLE_MEDAL", 4},         {"FREE", 1},       {"", 0},   {"gems", 0},
    };
    for (const auto& [text, id] : cases) EXPECT_EQ(ToRewardId(text), id) << text;
}

// The material cell is a list, so item 1 stands under both TRAINING and MIX. The parts are
// compared whole: TALENT_MIX does not count as MIX. An item with an empty cell is in none of the
// lists, and a kind that no item names gives an empty list.
TEST(Items, ListTheMaterialsOfEachGrowthInFileOrder) {
    ItemTable::LoadFromCsv("1,,,,,,,,[TRAINING/MIX]\n2,,,,,,,,[MIX]\n3,,,,,,,,\n4,,,,,,,,[TALENT_MIX]");
    const auto ids = [](ITEM_MATERIAL_TYPE type) {
        return Select(ItemTable::FabricList(type), &ItemMst::ItemId);
    };
    using enum ITEM_MATERIAL_TYPE;
    const std::pair<ITEM_MATERIAL_TYPE, List<u32>> cases[] = {
        {MIX, {1, 2}}, {TRAINING, {1}}, {TALENT_MIX, {4}}, {ADD_STAR, {}}};
    for (const auto& [type, expected] : cases) EXPECT_EQ(ids(type), expected) << EnumName(type);
    EXPECT_EQ(ItemTable::MixFabricIdList(), (List<u32>{1, 2}));
    EXPECT_EQ(ItemTable::TalentMixFabricIdList(), List<u32>{4});
}

// The group stands in column 8, and the training list is the one that gathers COMPOSITION. Items 7
// and 8 have groups that none of these five lists takes up. The rows of one group are apart in the
// file to show that file order is kept.
TEST(Items, ListEachFilterGroupInFileOrderAndNameAnItemWithoutARowEmpty) {
    ItemTable::LoadFromCsv(
        "1,Drops,,,drop,,,COMPOSITION\n2,,,,,,,AWAKE\n3,,,,,,,COMPOSITION\n4,,,,,,,SPHERE\n"
        "5,,,,,,,LIVE\n6,,,,,,,OTHER\n7,,,,,,,STAMINA_RECOVERY\n8,,,,,,,PRODUCE");
    const std::pair<List<u32>, List<u32>> cases[] = {
        {ItemTable::TrainingIdList(), {1, 3}}, {ItemTable::AwakerningIdList(), {2}},
        {ItemTable::SphereIdList(), {4}},      {ItemTable::LiveIdList(), {5}},
        {ItemTable::OtherIdList(), {6}},
    };
    for (const auto& [ids, expected] : cases) EXPECT_EQ(ids, expected);
    EXPECT_EQ(ItemMstExt::GetItemNameIfNotNull(ItemTable::FindAtItemId(1)), "Drops");
    EXPECT_EQ(ItemMstExt::GetSpriteNameIfNotNull(ItemTable::FindAtItemId(1)), "drop");
    EXPECT_EQ(ItemMstExt::GetItemNameIfNotNull(ItemTable::FindAtItemId(9)), "");
}

// An idol's line: id, main flag, then the portrait id and the release flag in columns 31 and 32.
string CharaLine(const char* id, const char* mainFlag, const char* imageId, const char* releaseFlag) {
    // The third cell begins after the second comma, and 28 more commas lead to column 31, where
    // the portrait id goes.
    return fmt::format("{},{},{}{},{}", id, mainFlag, string(28, ','), imageId, releaseFlag);
}

// The line fills all 33 columns, and the numeric cells towards the end mostly hold their own
// column number, so a shifted column gives itself away.
TEST(Charas, ReadEveryColumnInItsPlace) {
    CharaTable::LoadFromCsv(
        "11,1,2,A<br>B,Last,First,Huri,LHuri,FHuri,Nick,School,Year,Rank,vocal,center,16,17,"
        "Birth,Blood,160,81,57,83,Cup,Body,BustT,Detail,Voice,29,30,31,1,33");
    const CharaMst& chara = *CharaTable::First();
    EXPECT_EQ(std::tuple(chara.CharaId(), chara.MainFlag(), chara.UnitId(), chara.FullName(),
                         chara.LastName(), chara.FirstName(), chara.HuriganaName(), chara.LastHurigana(),
                         chara.FirstHurigana()),
              std::tuple(11u, 1u, 2u, "A\nB", "Last", "First", "Huri", "LHuri", "FHuri"));
    EXPECT_EQ(
        std::tuple(chara.Nickname(), chara.SchoolName(), chara.Year(), chara.IdolRank(),
                   chara.InitParamType(), chara.PositionType(), chara.KaraokeCostumeBodyId(),
                   chara.HomeCostumeBodyId()),
        std::tuple("Nick", "School", "Year", "Rank", PARAM_TYPE::VOCAL, POSITION_TYPE::CENTER, 16u, 17u));
    EXPECT_EQ(
        std::tuple(chara.Birthday(), chara.Bloodtype(), chara.Height(), chara.Bust(), chara.Waist(),
                   chara.Hip(), chara.Cup(), chara.BodyType(), chara.BustType(), chara.Detail(),
                   chara.CharacterVoice()),
        std::tuple("Birth", "Blood", "160", "81", "57", "83", "Cup", "Body", "BustT", "Detail", "Voice"));
    EXPECT_EQ(std::tuple(chara.Rig2DId(), chara.SortId(), chara.CharaImageId(), chara.ReleaseFlag(),
                         chara.VrFlag()),
              std::tuple(29u, 30u, 31u, 1u, 33u));
    // The VR cell holds 33, and the idol still cannot be viewed in VR: a value other than 0 is not
    // enough for it.
    EXPECT_TRUE(chara.IsMain() && chara.IsRelease() && !chara.CanViewVr());

    EXPECT_EQ(CharaTable::FindAtFullName("A<br>B"), nullptr) << "the cell is looked up as it was read";
    EXPECT_EQ(CharaTable::FindAtFullName("A\nB"), CharaTable::First());
}

TEST(Charas, ReadTheParameterTypeInAnyCaseOrAsANumberAndDumpEachCellUnderItsColumnsName) {
    const std::pair<const char*, PARAM_TYPE> cells[] = {
        {"Vocal", PARAM_TYPE::VOCAL}, {"1", PARAM_TYPE::VOCAL}, {"STYLE", PARAM_TYPE::STYLE},
        {"power", PARAM_TYPE::NONE},  {"", PARAM_TYPE::NONE},
    };
    for (const auto& [cell, type] : cells) {
        CharaTable::LoadFromCsv(fmt::format("1,1,1,,,,,,,,,,,{}", cell));
        EXPECT_EQ(CharaTable::First()->InitParamType(), type) << cell;
    }

    // After 28 commas the next cell is column 29, so the line fills columns 29 to 31 and ends
    // there. The dump keeps the two kinds of missing value apart: a cell that is present but empty
    // is written as an empty text, and one that the line never reaches as null.
    CharaTable::LoadFromCsv(fmt::format("{}29,30,31", string(28, ',')));
    const string json = CharaTable::ToJson();
    EXPECT_THAT(json,
                HasSubstr("\"_rig2dId\": \"29\",\n  \"_sortId\": \"30\",\n  \"_charaImageId\": \"31\""));
    EXPECT_THAT(json, HasSubstr("\"_charaId\": \"\",\n  \"_mainFlag\": \"\""));
    EXPECT_THAT(json, HasSubstr("\"_releaseFlag\": null,\n  \"_vrFlag\": null\n}"));
    CharaTable::Clear();
}

TEST(Charas, SelectMainAndReleasedIdolsAndZeroFillTheirPortraitIds) {
    // The main flags try out how a number is read: a leading blank or plus still gives 1, while
    // `1.0` and `01a` do not count as 1. The last line stops after the unit, so its idol is a main
    // one without a release flag.
    const List<string> lines = {CharaLine("1", "1", "7", "1"),
                                CharaLine("2", " 1", "12345", "0"),
                                CharaLine("3", "0", "", "1"),
                                CharaLine("4", "+1", "", "1"),
                                CharaLine("5", "1.0", "", "1"),
                                CharaLine("6", "01a", "", "true"),
                                "9,1,2"};
    CharaTable::LoadFromCsv(Join("\n", lines));
    // Clearing after the load works too: it drops selections left by earlier tests and leaves the
    // rows just loaded.
    CharaTable::Clear();
    EXPECT_THAT(Select(CharaTable::MainList(), &CharaMst::CharaId), ElementsAre(1, 2, 4, 9));
    // Idol 2 is a main idol whose release flag is 0, and idol 9 has none, so both drop out. Idols
    // 3 and 5 are released but not main, and so are not selectable either.
    EXPECT_THAT(Select(CharaTable::SelectableList(), &CharaMst::CharaId), ElementsAre(1, 4));
    EXPECT_EQ(&CharaTable::MainList(), &CharaTable::MainList());

    // Both selections stay made of the rows of the load before, until `Clear`; the released list is drawn
    // from the main list as it is kept, also when it is first read after the load.
    CharaTable::Clear();
    // Only the main list is read before the next load. The released list is first asked for after
    // it and still gives 1 and 4, which can come from nothing but the kept main list.
    EXPECT_THAT(Select(CharaTable::MainList(), &CharaMst::CharaId), ElementsAre(1, 2, 4, 9));
    CharaTable::LoadFromCsv(CharaLine("8", "1", "", "1"));
    EXPECT_THAT(Select(CharaTable::MainList(), &CharaMst::CharaId), ElementsAre(1, 2, 4, 9));
    EXPECT_THAT(Select(CharaTable::SelectableList(), &CharaMst::CharaId), ElementsAre(1, 4));
    CharaTable::Clear();
    EXPECT_THAT(Select(CharaTable::MainList(), &CharaMst::CharaId), ElementsAre(8));
    EXPECT_THAT(Select(CharaTable::SelectableList(), &CharaMst::CharaId), ElementsAre(8));
    CharaTable::LoadFromCsv(Join("\n", lines));
    CharaTable::Clear();

    // Ids are filled up to four digits, so 7 becomes 0007. A longer id such as 12345 is not cut,
    // and an empty cell counts as 0 and gives 0000.
    const std::pair<u32, const char*> portraits[] = {
        {1, "Preload/Texture/Character/0007.png"},
        {2, "Preload/Texture/Character/12345.png"},
        {3, "Preload/Texture/Character/0000.png"},
    };
    for (const auto& [id, path] : portraits)
        EXPECT_EQ(CharaTable::FindAtCharaId(id)->PreloadTexturePath(), path) << id;
    EXPECT_EQ(CharaTable::FindAtCharaId(9)->UnitId(), 2u);
    EXPECT_EQ(CharaTable::FindAtCharaId(9)->PositionType(), POSITION_TYPE::NONE);
    EXPECT_THAT(CharaTable::FindAtCharaId(7), testing::IsNull());
    // The id stands twice, zero-filled, in the lesson skeleton's key.
    EXPECT_EQ(CharaTable::FindAtCharaId(9)->Rig2DPath(), "Rig2D/Lesson/chara_0009/sp_chara_0009.xml");
}

// A text of blanks makes no rows, so both selections are empty and the dump is an empty text, not
// an empty list in brackets.
TEST(Charas, AnEmptyFileSelectsNobodyAndTheFirstOfTwoEqualIdsIsFound) {
    CharaTable::LoadFromCsv(" \n");
    CharaTable::Clear();
    EXPECT_TRUE(CharaTable::MainList().empty());
    EXPECT_TRUE(CharaTable::SelectableList().empty());
    EXPECT_EQ(CharaTable::ToJson(), "");

    CharaTable::LoadFromCsv("3,1,5\n4,1,6\n3,0,7");
    EXPECT_EQ(CharaTable::FindAtCharaId(3)->UnitId(), 5u);
    EXPECT_THAT(Select(CharaTable::FindAllAtCharaId(3), &CharaMst::UnitId), ElementsAre(5, 7));
    CharaTable::Clear();
}

// Her unit and her 2D-rig row, with the unit and rig ids 2 and 4.
TEST(Charas, KeepTheRowsOfTheirUnitAndRigOnceFound) {
    // The third cell is the unit id 2, and 26 commas lead from there to column 29, the rig id.
    const string line = "9,1,2" + string(26, ',') + "4";
    // Reads both linked rows of an idol at once. The call is itself what makes the idol search for
    // them and keep what she finds, so the order of these calls and the loads between them
    // matters.
    const auto rows = [](const CharaMst& chara) { return std::pair(chara.UnitType(), chara.Rig2DName()); };
    UnitTable::LoadFromCsv("");
    Rig2DTable::LoadFromCsv("");
    CharaTable::LoadFromCsv(line);
    // Holds the idol's row itself, so that it can still be read after the idols are loaded again
    // further down.
    const Ptr<CharaMst> chara = CharaTable::First();
    EXPECT_EQ(rows(*chara), std::pair(UNIT_TYPE::NONE, string()));
    UnitTable::LoadFromCsv("2,UNIT_B");
    Rig2DTable::LoadFromCsv("4,rig_b");
    EXPECT_EQ(rows(*chara), std::pair(UNIT_TYPE::UNIT_B, string("rig_b")))
        << "a lookup that found nothing is tried again";
    UnitTable::LoadFromCsv("2,UNIT_C");
    Rig2DTable::LoadFromCsv("4,rig_c");
    EXPECT_EQ(rows(*chara), std::pair(UNIT_TYPE::UNIT_B, string("rig_b"))) << "a found row is kept";
    CharaTable::LoadFromCsv(line);
    EXPECT_EQ(rows(*CharaTable::First()), std::pair(UNIT_TYPE::UNIT_C, string("rig_c")))
        << "new idol rows look again";
    // The path comes back as a reference to one text that the row keeps, so the second call
    // returns the same object.
    EXPECT_EQ(&chara->PreloadTexturePath(), &chara->PreloadTexturePath());
}

TEST(Charas, KeepTheirFormattedTextsFromTheFirstRead) {
    // Texts already looked up are remembered apart from the text table, so emptying the table is
    // not enough: formats found by an earlier test would still be used here.
    SystemTextIdExt::Clear();
    SystemTextTable::LoadFromCsv("");
    CharaTable::LoadFromCsv("7,1,3,Mio,,,,,,,Hill School,2nd,,,,,,,,158,80,58,82,,,,,,,,12");
    const Ptr<CharaMst> early = CharaTable::First();
    const auto texts = [](const CharaMst& chara) {
        return List<string>{chara.HeightWithUnit(), chara.ThreeSize(), chara.SchoolNameWithYear(),
                            chara.TexturePath()};
    };
    // Without formats the four texts come out empty, and this first read makes the row keep them
    // that way.
    EXPECT_EQ(texts(*early), List<string>(4));

    // The failed look-ups of the formats are forgotten here. What is still empty below is then due
    // to the idol's row alone and not to remembered system texts.
    SystemTextIdExt::Clear();

    SystemTextTable::LoadFromCsv("IDOL_DETAIL,HEIGHT_UNIT,{0} cm\nIDOL_DETAIL,THREE_SIZE,{0}-{1}-{2}\n"
                                 "IDOL_DETAIL,SCHOOL_NAME_FORMAT,{0} ({1})\n"
                                 "COMMON,CHARA_IMAGE_PATH_FORMAT,Portrait/{0}.png");
    EXPECT_EQ(texts(*early), List<string>(4)); // until the next load makes new rows
    CharaTable::LoadFromCsv("7,1,3,Mio,,,,,,,Hill School,2nd,,,,,,,,158,80,58,82,,,,,,,,12");
    // New rows have kept nothing yet and use the formats now in the table. The three sizes go in
    // as bust, waist and hip, and the portrait id 12 is filled up to 0012 before it is put into
    // the path.
    EXPECT_EQ(texts(*CharaTable::First()),
              (List<string>{"158 cm", "80-58-82", "Hill School (2nd)", "Portrait/0012.png"}));
}

} // namespace
} // namespace kelm
