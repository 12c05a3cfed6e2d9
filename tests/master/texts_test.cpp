/*
 * Loads small CSV tables and checks the texts found in them by id, by enum member and accessor, or
 * by flag. Two kinds of static state are in play: a table holds the rows of its last load, and a
 * cache beside it keeps the rows that lookups have found. LoadFromCsv replaces the rows but leaves
 * the cache alone; Clear empties the cache but leaves the rows. A test that reuses an id therefore
 * clears before it loads, or it may read a row found by an earlier test.
 */
#include "master/texts/bool_string.h"
#include "master/texts/dialog_text.h"
#include "master/texts/enum_string.h"
#include "master/texts/local_system_text.h"
#include "master/texts/system_text.h"
#include "master/texts/tips.h"
#include "master/texts/tutorial_text.h"

#include <gmock/gmock.h>

namespace kelm {
namespace {

using Text = SYSTEM_TEXT_ID;
using testing::ElementsAre;

/// Loads the texts of a test on their own: the caches keep what earlier tests found.
void LoadSystemTexts(string_view csv) {
    SystemTextIdExt::Clear();
    SystemTextTable::LoadFromCsv(csv);
}

TEST(Texts, FindsTheFirstRowWhereverItsNameIsSplit) {
    LoadSystemTexts("");
    EXPECT_EQ(FormatWith(Text::HOME_HOUR_START_NIGHT, 1), "");
    // A row's name is its category, an underscore and its key, so the split may fall at either
    // underscore. The first row fails because case counts, the second spells HOME_HOUR_START_NIGHT
    // and wins, and the third spells it too but comes later. Blanks around 18 do not stop it from
    // being read as a number.
    SystemTextTable::LoadFromCsv(
        "home,HOUR_START_NIGHT,1\nHOME_HOUR,START_NIGHT, 18 \nHOME,HOUR_START_NIGHT,2");
    EXPECT_EQ(ToIntOrDefault(Text::HOME_HOUR_START_NIGHT), 18) << "a miss before the load is not kept";
    EXPECT_EQ(ToText(Text::None), "");
    // A value beyond the members gives an empty text, just as None does, instead of failing.
    EXPECT_EQ(ToText(static_cast<Text>(100000)), "");
    EXPECT_EQ(EnumUtils<Text>::ToUpper(Text::FRIEND_COPY_MESSAGE), "FRIEND_COPY_MESSAGE");
}

TEST(Texts, FindTheTwoKeysThatEndWithABlankUnderTheirBlank) {
    // In the first two pairs the plain row stands first, so finding "blank" proves that these two
    // ids search for the key with its trailing blank. The last pair is turned round: if keys were
    // trimmed when read, COOP_LIVE would find "blank" there.
    LoadSystemTexts("BATTLE_LIVE,LEAVE_NOTIFY,plain\nBATTLE_LIVE,LEAVE_NOTIFY ,blank\n"
                    "LESSON,AUTO_SETTING_BALANCE,plain\nLESSON,AUTO_SETTING_BALANCE ,blank\n"
                    "COOP_LIVE,LEAVE_NOTIFY ,blank\nCOOP_LIVE,LEAVE_NOTIFY,plain");
    EXPECT_EQ(ToText(Text::BATTLE_LIVE_LEAVE_NOTIFY), "blank");
    EXPECT_EQ(ToText(Text::LESSON_AUTO_SETTING_BALANCE), "blank");
    EXPECT_EQ(ToText(Text::COOP_LIVE_LEAVE_NOTIFY), "plain");
}

TEST(Texts, KeepWhatWasFoundUntilClearedAcrossReloads) {
    LoadSystemTexts("COMMON,SLASH,old\nCOMMON,HYPHEN,old");
    EXPECT_EQ(ToText(Text::COMMON_SLASH), "old");
    // SLASH has been asked for by now and HYPHEN has not, which is why they answer differently
    // after the same reload.
    SystemTextTable::LoadFromCsv("COMMON,SLASH,new\nCOMMON,HYPHEN,new\nCOMMON,PLUS,new");
    EXPECT_EQ(ToText(Text::COMMON_SLASH), "old");
    EXPECT_EQ(ToText(Text::COMMON_HYPHEN), "new") << "not looked up before the reload";
    SystemTextIdExt::Clear();
    // No load comes between the clear and this lookup, so the new text comes from rows that the
    // table still held.
    EXPECT_EQ(ToText(Text::COMMON_SLASH), "new");

    LocalSystemTextIdExt::Clear();
    // The text is the third cell alone; the fourth, "cut", is not joined to it.
    LocalSystemTextTable::LoadFromCsv("TITLE,ID_FORMAT,ID {0},cut\nCOMMON,SLASH,local");
    EXPECT_EQ(ToText(LOCAL_SYSTEM_TEXT_ID::TITLE_ID_FORMAT), "ID {0}");
    LocalSystemTextTable::LoadFromCsv("");
    // The table is empty now, so the format can only come from the row found above. The number
    // needs more than 32 bits and must reach the text unshortened.
    EXPECT_EQ(FormatWith(LOCAL_SYSTEM_TEXT_ID::TITLE_ID_FORMAT, u64{12345678901}), "ID 12345678901");
    EXPECT_EQ(ToText(LOCAL_SYSTEM_TEXT_ID::None), "");
    EXPECT_EQ(ToText(Text::COMMON_PLUS), "new") << "the two tables never stand in for each other";
}

TEST(Texts, PutPlainArgumentTextsIntoSystemTexts) {
    LoadSystemTexts("COMMON,SLASH,{1}<br>{0:D3}\nCOMMON,AMOUNT,{0}x{0}\nCOMMON,POINT,no place\n"
                    "COMMON,PERCENT,a,b");
    // Places are filled by index, so the second argument comes first, and <br> has become a line
    // feed. The 7 is not padded to 007: a system text takes its arguments as finished texts, to
    // which D3 does nothing. Dialog texts differ, as their test shows.
    EXPECT_EQ(FormatWith(Text::COMMON_SLASH, 7, "of"), "of\n7");
    EXPECT_EQ(FormatWith(Text::COMMON_AMOUNT, -3), "-3x-3");
    // Arguments without a place in the text are dropped without an error.
    EXPECT_EQ(FormatWith(Text::COMMON_POINT, 1, 2, 3, 4, 5), "no place");
    EXPECT_EQ(ToText(Text::COMMON_PERCENT), "a") << "a comma ends the text";

    LoadSystemTexts("COMMON,POINT,{{{0}}}");
    // Read from the left, {{ gives one brace, {0} gives 1 and }} gives the closing brace.
    EXPECT_EQ(FormatWith(Text::COMMON_POINT, 1), "{1}") << "doubled braces stand for one";

    // The first row's category ends with a line feed after the replacement, so its name no longer
    // spells HOME_EXPEDITION_LOCK and the second row answers.
    LoadSystemTexts("HOME<br>,EXPEDITION_LOCK,v\nHOME,EXPEDITION_LOCK,w");
    EXPECT_EQ(ToText(Text::HOME_EXPEDITION_LOCK), "w")
        << "a category is compared once its <br> is a line feed";
}

TEST(Texts, ReadSettingsAsWholeNumbers) {
    // Blanks at the ends and a sign are accepted; anything else that is not wholly a number gives
    // 0, so "12a" does not become 12. The range is that of i32: 2147483647 is read, while one more
    // gives 0 and does not wrap round.
    const std::pair<string_view, i32> cases[] = {{" 18 ", 18},      {"-7", -7}, {"+5", 5},
                                                 {"12a", 0},        {"", 0},    {"2147483647", 2147483647},
                                                 {"2147483648", 0}, {"1.5", 0}, {"-2147483648", -2147483648}};
    for (const auto& [text, number] : cases) {
        // The helper clears the cache in each round; without that the 18 of the first case would
        // answer for all the others.
        LoadSystemTexts(fmt::format("HOME,HOUR_START_MORNING,{}", text));
        EXPECT_EQ(ToIntOrDefault(Text::HOME_HOUR_START_MORNING), number) << text;
    }
}

TEST(Texts, FormatDialogTextsIntoNewValuesAndKeepTheRows) {
    DialogTextIdExt::Clear();
    // The first two rows both spell LINK_CHECK_OPEN, and the earlier one wins.
    DialogTextTable::LoadFromCsv("LINK,CHECK_OPEN,To {0},Go {0:D3}?\nLINK_CHECK,OPEN,later,row\n"
                                 "ADVENTURE,SKIP,Skip<br>it,{{{0}}}");
    // FormatTitle starts a value of its own from the row, and FormatMessage goes on to fill the
    // message in it. Title and message each number their arguments from {0}.
    const FormattableDialogTextData text =
        FormatTitle(DIALOG_TEXT_ID::LINK_CHECK_OPEN, "there").FormatMessage(7);
    EXPECT_EQ(text.Title, "To there");
    // The 7 arrives here as a number, so D3 pads it to three digits.
    EXPECT_EQ(text.Message, "Go 007?");
    // The kept row is shared by everyone who asks for this id, so its places must still be open
    // after a caller has formatted it.
    EXPECT_EQ(GetMst(DIALOG_TEXT_ID::LINK_CHECK_OPEN)->Title(), "To {0}");
    EXPECT_EQ(GetMst(DIALOG_TEXT_ID::ADVENTURE_SKIP)->Title(), "Skip\nit");
    EXPECT_EQ(FormatMessage(GetMst(DIALOG_TEXT_ID::ADVENTURE_SKIP), 1.5).Message, "{1.5}");

    // A missing id gives the one shared dummy row and not null, so callers can read a title at
    // once or compare with DUMMY to notice the miss.
    EXPECT_EQ(GetMst(DIALOG_TEXT_ID::HOME_EXIT_CHECK), DialogTextIdExt::DUMMY);
    EXPECT_EQ(FormatTitle(DIALOG_TEXT_ID::None, 1).Title, "");
    // This load has no row for LINK_CHECK_OPEN. The title read below can therefore come only from
    // the cache, and after the clear the same id falls back to the dummy.
    DialogTextTable::LoadFromCsv("HOME,EXIT_CHECK,Leave?,Sure?");
    EXPECT_EQ(GetMst(DIALOG_TEXT_ID::HOME_EXIT_CHECK)->Message(), "Sure?") << "a miss is not kept";
    EXPECT_EQ(GetMst(DIALOG_TEXT_ID::LINK_CHECK_OPEN)->Title(), "To {0}") << "a row found is kept";
    DialogTextIdExt::Clear();
    EXPECT_EQ(GetMst(DIALOG_TEXT_ID::LINK_CHECK_OPEN), DialogTextIdExt::DUMMY);
}

TEST(Texts, TellsEnumTextsApartByEnumMemberAndAccessor) {
    EnumStringExt::Clear();
    // The cells are enum, member, text and accessor, and a row must match on all three names.
    // BILLING in ToText skips the PARAM_TYPE row, takes "Gems" and never reaches "later".
    EnumStringTable::LoadFromCsv("PARAM_TYPE,BILLING,wrong,ToText\nCURRENCY_TYPE,BILLING,Gems,ToText\n"
                                 "CURRENCY_TYPE,BILLING,G,ToShortText\nCURRENCY_TYPE,9,nine,ToText\n"
                                 "CURRENCY_TYPE,BILLING,later,ToText\nCURRENCY_TYPE,FREE,F,ToShortText\r\n");
    EXPECT_EQ(ToText(CURRENCY_TYPE::BILLING), "Gems");
    // A CONSUME_TYPE has no rows of its own here: BILLING_PAY is answered by the CURRENCY_TYPE row
    // of BILLING.
    EXPECT_EQ(ToShortText(CONSUME_TYPE::BILLING_PAY), "G");
    // A value without a member is looked up by its number, so the row named 9 answers.
    EXPECT_EQ(ToText(static_cast<CURRENCY_TYPE>(9)), "nine");
    EXPECT_EQ(ToText(CURRENCY_TYPE::FREE), "");
    EXPECT_EQ(EnumStringExt::GetMst("CURRENCY_TYPE", "ToShortText", "BILLING")->Value(), "G");
    EXPECT_EQ(ToShortText(CURRENCY_TYPE::FREE), "") << "a carriage return stays in the accessor's name";
    EXPECT_EQ(EnumStringExt::GetMst("CURRENCY_TYPE", "ToShortText\r", "FREE")->Value(), "F");
    EXPECT_EQ(EnumStringExt::GetMst("CURRENCY_TYPE", "ToHuriganaName", "FREE"), EnumStringExt::DUMMY_MST);

    // The new rows hold no ToShortText, so the "G" expected below can only be a kept row; once the
    // cache is cleared, the same call gives an empty text.
    EnumStringTable::LoadFromCsv("CURRENCY_TYPE,BILLING,Coins,ToText\nCURRENCY_TYPE,9,ninth,ToText\n"
                                 "CURRENCY_TYPE,FREE,Free,ToText\nCURRENCY_TYPE,BILLING,C,ToHuriganaName");
    EXPECT_EQ(ToText(CURRENCY_TYPE::BILLING), "Gems") << "a row found is kept across a reload";
    EXPECT_EQ(ToShortText(CURRENCY_TYPE::BILLING), "G");
    EXPECT_EQ(EnumStringExt::GetValue("CURRENCY_TYPE", "ToText", "9"), "nine");
    EXPECT_EQ(ToText(CURRENCY_TYPE::FREE), "Free") << "a miss is looked up again";
    EXPECT_EQ(ToHuriganaName(CURRENCY_TYPE::BILLING), "C");
    EnumStringExt::Clear();
    EXPECT_EQ(ToText(CURRENCY_TYPE::BILLING), "Coins");
    EXPECT_EQ(ToShortText(CURRENCY_TYPE::BILLING), "");
    EXPECT_EQ(ToText(static_cast<CURRENCY_TYPE>(9)), "ninth");
}

// Only a member that has been asked for keeps its row: another member is read from the table as it is when
// it is first asked for.
TEST(Texts, KeepsEnumTextsOnlyOfMembersAskedFor) {
    EnumStringExt::Clear();
    EnumStringTable::LoadFromCsv("CURRENCY_TYPE,BILLING,A,ToText\nCURRENCY_TYPE,FREE,B,ToText\n");
    EXPECT_EQ(ToText(CURRENCY_TYPE::BILLING), "A");
    EnumStringTable::LoadFromCsv("CURRENCY_TYPE,BILLING,D,ToText\nCURRENCY_TYPE,FREE,C,ToText\n");
    EXPECT_EQ(ToText(CURRENCY_TYPE::FREE), "C");
    EXPECT_EQ(ToText(CURRENCY_TYPE::BILLING), "A");
}

TEST(Texts, FindsYesNoTextsByExactFlag) {
    BoolStringExt::Clear();
    // The flag cell is compared as a number. For true, 2 is passed over and the row with 1
    // answers; for false, 2 is passed over again and x, which is no number, counts as 0.
    BoolStringTable::LoadFromCsv("2,two,ToAscDescText\n1,down,ToAscDescText\nx,up,ToAscDescText\n"
                                 "1,first,ToSortButton\n1,second,ToSortButton");
    EXPECT_EQ(ToAscDescText(true), "down");
    EXPECT_EQ(ToAscDescText(false), "up");
    EXPECT_EQ(BoolStringExt::GetMst("ToAscDescText", true)->Value(), "down");
    EXPECT_EQ(ToSortButton(true), "first");
    EXPECT_EQ(ToSortButton(false), "") << "only the row for true";
    EXPECT_EQ(BoolStringExt::GetMst("ToButtonLock", true), BoolStringExt::DUMMY_MST);

    BoolStringTable::LoadFromCsv("1,other,ToAscDescText\n0,off,ToSortButton");
    EXPECT_EQ(ToAscDescText(true), "down") << "a row found is kept across a reload";
    EXPECT_EQ(ToSortButton(false), "off") << "a miss is looked up again";
    BoolStringExt::Clear();
    // The reload left one row for this accessor, the one for true, so after the clear false finds
    // nothing.
    EXPECT_EQ(BoolStringExt::GetValue("ToAscDescText", true), "other");
    EXPECT_EQ(ToAscDescText(false), "");
}

TEST(Texts, GivesABlankGuideMessageForAMissingRow) {
    TutorialTextIdExt::Clear();
    // The row's name must match in case, so "live" does not answer for LIVE_102. The face cell is
    // read in any case: "smile" gives SMILE.
    TutorialTextTable::LoadFromCsv("LIVE,101,,Hello,smile,[a/b],1\nlive,102,,lower,,,0");
    EXPECT_EQ(ToText(TUTORIAL_TEXT_ID::LIVE_101), "Hello");
    EXPECT_EQ(GetMst(TUTORIAL_TEXT_ID::LIVE_101)->FaceType(), TUTORIAL_MESSAGE_FACE_TYPE::SMILE);
    const Ptr<TutorialTextMst> blank = GetMst(TUTORIAL_TEXT_ID::LIVE_102);
    // The blank row has values of its own, NONE and NORMAL. They differ from what an empty cell
    // gives in a row that exists, where the position reads as TOP_LEFT.
    EXPECT_EQ(blank->PositionType(), TUTORIAL_MESSAGE_POSITION_TYPE::NONE) << "names are matched in capitals";
    EXPECT_EQ(blank->FaceType(), TUTORIAL_MESSAGE_FACE_TYPE::NORMAL);
    EXPECT_EQ(blank->Value(), "");
    EXPECT_EQ(blank, TutorialTextIdExt::DUMMY_MST);
    EXPECT_EQ(GetMst(TUTORIAL_TEXT_ID::PRODUCE_101), blank) << "one blank row for every missing id";
    EXPECT_EQ(GetMst(TUTORIAL_TEXT_ID::LIVE_101), GetMst(TUTORIAL_TEXT_ID::LIVE_101))
        << "the same row object";

    TutorialTextTable::LoadFromCsv("LIVE,101,,Bye,,,0\nLIVE,102,,Found,,,0");
    EXPECT_EQ(ToText(TUTORIAL_TEXT_ID::LIVE_101), "Hello") << "a row found is kept for the run";
    EXPECT_EQ(ToText(TUTORIAL_TEXT_ID::LIVE_102), "Found") << "a miss is looked up again";
    TutorialTextIdExt::Clear();
    EXPECT_EQ(ToText(TUTORIAL_TEXT_ID::LIVE_101), "Bye") << "searched again after a clear";
}

// A cell that names no member reads the member of value 0; a tip whose picture cell is blank is words alone.
TEST(Texts, ReadsTheGuideAndTipCellsAsTheirTablesSay) {
    TutorialTextIdExt::Clear();
    // MIDDLE and grin name no member, so they fall back to TOP_LEFT and ANGRY. The last cell stays
    // a number: 2 is not reduced to a yes or no.
    TutorialTextTable::LoadFromCsv("LIVE,101,MIDDLE,Hi,grin,,2\nLIVE,102,,Hi,smile,,1");
    const TutorialTextMst& odd = *GetMst(TUTORIAL_TEXT_ID::LIVE_101);
    EXPECT_EQ(std::tuple(odd.PositionType(), odd.FaceType(), odd.FadeFlag()),
              std::tuple(TUTORIAL_MESSAGE_POSITION_TYPE::TOP_LEFT, TUTORIAL_MESSAGE_FACE_TYPE::ANGRY, 2u));
    const TutorialTextMst& plain = *GetMst(TUTORIAL_TEXT_ID::LIVE_102);
    EXPECT_EQ(std::tuple(plain.PositionType(), plain.FaceType()),
              std::tuple(TUTORIAL_MESSAGE_POSITION_TYPE::TOP_LEFT, TUTORIAL_MESSAGE_FACE_TYPE::SMILE));
    TutorialTextIdExt::Clear();

    // A picture cell of blanks alone counts as empty, so the first tip is words only like the
    // third.
    TipsTable::LoadFromCsv("1,Title,Words,   ,5\n2,Title,Words,stage,1\n3,Title,Words,,1");
    const auto& tips = TipsTable::List();
    const List<bool> textOnly = {tips[0]->IsTextOnly(), tips[1]->IsTextOnly(), tips[2]->IsTextOnly()};
    EXPECT_THAT(textOnly, ElementsAre(true, false, true));
    // The cell holds the bare name; the folder and the ending are added when the path is read.
    EXPECT_EQ(TipsTable::List()[1]->TexturePath(), "Textures/Tips/stage.png");
}

} // namespace
// The ids spell their rows' names; the first of each group lies where the list puts it, and a number past the
// last id, or below the first, spells nothing.
TEST(Texts, TutorialIdsSpellTheirRowsNames) {
    // The numbers pin the order of the list: a group that moves off its first number fails here.
    // 211 is the last id, so 212 and -1 test both sides of the range.
    const std::pair<int, string> cases[] = {
        {37, "LESSON_101_01"},
        {105, "LESSON_SUB_101_01"},
        {132, "LIVE_SETUP_101"},
        {161, "END_101"},
        {164, "LIVE_101"},
        {211, "LIVE_1902"},
        {212, ""},
        {-1, ""},
    };
    for (const auto& [value, name] : cases)
        EXPECT_EQ(TUTORIAL_TEXT_ID_Extensions::ToUpper(static_cast<TUTORIAL_TEXT_ID>(value)), name) << value;
}

} // namespace kelm
