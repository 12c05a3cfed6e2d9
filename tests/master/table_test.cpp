/*
 * Checks how a table turns CSV text into rows, raw cells into values, and look-ups into rows. A
 * load splits the text and keeps the raw cells; a getter converts its cell when it is first read.
 * The sample table has a column of each kind, so that a test can aim one cell at one reader. A
 * load replaces the rows of a table that all tests share, so each test loads its own text. The
 * highest player level and the constants outlast a load, which makes the order of loads, clears
 * and reads matter in their tests.
 */
#include "core/sequence.h"
#include "master/player/const.h"
#include "master/player/player_level.h"
#include "master/table.h"
#include "support/consts.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace kelm {
namespace {

using testing::ElementsAre;

// The commas in the texts below count these columns: two put a cell in Scale, three in Type, four
// in Ids and seven in Text.
KELM_TABLE(Sample, "sample", (u32, Id, id), (i32, Offset, offset), (float, Scale, scale),
           (PARAM_TYPE, Type, type), (List<u32>, Ids, ids), (List<PARAM_TYPE>, Types, types),
           (List<string>, Names, names), (string, Text, text));

// Only a table that keeps values worked out from its rows is cleared.
template <class Table>
concept Clearable = requires {
    Table::Clear();
};
static_assert(!Clearable<SampleTable>);
static_assert(Clearable<PlayerLevelTable>);

// Loads the text in place of the whole table and hands back a copy of its first row, which stays
// good after the next load. The text must make at least one row, because the first is
// dereferenced.
SampleMst Read(string_view line) {
    SampleTable::LoadFromCsv(line);
    return *SampleTable::First();
}

TEST(MasterTable, MakesARowOfEveryLineThatIsNotEmpty) {
    // Text of nothing but whitespace makes no rows, even with a line of only a return in it.
    // Between other rows such a line is not empty and counts, so "1\r\n\r\n2\r\n" gives 3. A lone
    // comma is a row of two empty cells.
    const std::pair<const char*, int> cases[] = {{"", 0},           {" \n\r\n ", 0},       {"1", 1},
                                                 {"\n1\n\n2\n", 2}, {"1\r\n\r\n2\r\n", 3}, {",", 1}};
    for (const auto& [csv, count] : cases) {
        SampleTable::LoadFromCsv(csv);
        EXPECT_EQ(SampleTable::List().Count(), count) << csv;
    }
    // The blank line of a file with carriage returns is a row of defaults, and the others keep their return.
    SampleTable::LoadFromCsv("1,,,VOCAL,,,,a\r\n\r\n2,,,DANCE,,,,b\r\n");
    const auto cells = Select(SampleTable::List(), [](const Ptr<SampleMst>& row) {
        return std::tuple(row->Id(), row->Type(), row->Text());
    });
    EXPECT_THAT(cells, ElementsAre(std::tuple(1u, PARAM_TYPE::VOCAL, string("a\r")),
                                   std::tuple(0u, PARAM_TYPE::NONE, string()),
                                   std::tuple(2u, PARAM_TYPE::DANCE, string("b\r"))));
}

TEST(MasterTable, ReadsEveryKindOfCellAndIgnoresExtraOnes) {
    // One line with a cell for every column and a ninth to pass over. In the lists, "vocal" is
    // found by name and 3 by number, and the space before c is kept. The text keeps its opening
    // quote, its upper-case <BR> and its return; only the lower-case <br> becomes a line break.
    const SampleMst row = Read("7,-3,1.5e1,DANCE,[4/5],[vocal/3],[a<br>b/ c],\"x<br>y<BR>\r,extra");
    EXPECT_EQ(row.Id(), 7u);
    EXPECT_EQ(row.Offset(), -3);
    EXPECT_EQ(row.Scale(), 15.0f);
    EXPECT_EQ(row.Type(), PARAM_TYPE::DANCE);
    EXPECT_THAT(row.Ids(), ElementsAre(4, 5));
    EXPECT_THAT(row.Types(), ElementsAre(PARAM_TYPE::VOCAL, PARAM_TYPE::STYLE));
    EXPECT_THAT(row.Names(), ElementsAre("a\nb", " c"));
    EXPECT_EQ(row.Text(), "\"x\ny<BR>\r");
    // Unlike a text, an enum or a number drops the return at its end, so files with either line
    // ending read alike.
    EXPECT_EQ(Read("1,,,DANCE\r").Type(), PARAM_TYPE::DANCE)
        << "the last cell of a line of a file with returns";
    EXPECT_EQ(Read("1,,, vocal\r").Type(), PARAM_TYPE::VOCAL);
    EXPECT_EQ(Read("+1\r").Id(), 1u);
}

TEST(MasterTable, ReadsAnAwkwardNumberAsZeroAndKeepsItsPlace) {
    // Spaces, tabs and returns around a number are dropped, but a vertical tab or a no-break space
    // spoils it. 4294967295 is the largest u32, and one more reads 0 instead of wrapping. The
    // no-break space is a literal of its own because "\xA0" would take the digits after it into
    // the escape, and the string with "\0" is given its length so that the zero byte stays in.
    const std::pair<string, u32> cases[] = {{" 12\t", 12},
                                            {"+12", 12},
                                            {"12\r", 12},
                                            {"0042", 42},
                                            {"1234567", 1234567},
                                            {"12345678", 12345678},
                                            {"000000000123", 123},
                                            {"4294967295", 4294967295},
                                            {"4294967296", 0},
                                            {"-1", 0},
                                            {"12a", 0},
                                            {"1.0", 0},
                                            {"1 2", 0},
                                            {"\v12", 0},
                                            {"\xC2\xA0"
                                             "12",
                                             0},
                                            {string("12\0", 3), 0},
                                            {"", 0}};
    // Short cells at the end of a line are read one character at a time, the others several at once.
    for (const string tail : {",9", ",9,,,,,,and a text to follow"}) {
        for (const auto& [cell, value] : cases) {
            const SampleMst row = Read(cell + tail);
            EXPECT_EQ(row.Id(), value) << cell << tail;
            // The 9 in the next cell shows that a bad cell does not shift the ones after it.
            EXPECT_EQ(row.Offset(), 9) << cell << tail;
        }
        // One above the largest i32 reads 0, while the smallest, in the next check, still fits.
        EXPECT_EQ(Read("1,2147483648,x" + tail).Offset(), 0);
        EXPECT_EQ(Read("1,-2147483648,-0.5" + tail).Offset(), INT32_MIN);
        EXPECT_EQ(Read("1,-2147483648,-0.5" + tail).Scale(), -0.5f);
        EXPECT_EQ(Read("1,2,x" + tail).Scale(), 0.0f);
    }
}

// A float cell is a decimal number with sign, point and exponent; anything else reads 0.
TEST(MasterTable, ReadsAFloatCellAsADecimalNumber) {
    // The words for infinity and not-a-number are refused, and 1e40 gives 0, not infinity. In
    // "1,5" the comma ends the cell, so only the 1 is read. 3.4028235e38 lies just above the
    // largest float, about 3.40282347e38, and reads 0 instead of being rounded down to it.
    const std::pair<string, float> cases[] = {{" 1.25\r", 1.25f},
                                              {"-2e-1", -0.2f},
                                              {".5", 0.5f},
                                              {"+3", 3.0f},
                                              {"Infinity", 0.0f},
                                              {"-Infinity", 0.0f},
                                              {"NaN", 0.0f},
                                              {"1e40", 0.0f},
                                              {"1,5", 1.0f},
                                              {"x", 0.0f},
                                              {"\u00A45", 0.0f},
                                              {"1.5.2", 0.0f},
                                              {"3.4028234e38", std::numeric_limits<float>::max()},
                                              {"3.4028235e38", 0.0f}}; // past the largest float's margin
    for (const auto& [cell, value] : cases) EXPECT_EQ(Read(",," + cell).Scale(), value) << cell;
}

// Reading the first cell straight into a float would give the next float above 1, so the step
// through a double shows in the result. 16777217 is 2^24 + 1, halfway between the floats 16777216
// and 16777218, and goes to the even one. The two tails make the cell the last of its line or not.
TEST(MasterTable, RoundsAFloatCellThroughTheNearestDouble) {
    // The first cell lies just above the midpoint between 1 and the next float. Its nearest double is that
    // midpoint, which rounds to 1, the even neighbour.
    const std::pair<string, float> cases[] = {
        {"1.00000005960464477539062500001", 1.0f}, {"0.1", 0.1f}, {"-0.3", -0.3f}, {"16777217", 16777216.0f}};
    // With no leading space a cell takes the quick way; with one, the general reading.
    for (const string head : {",,", ",, "})
        for (const string tail : {"", ",x"})
            for (const auto& [cell, value] : cases)
                EXPECT_EQ(Read(head + cell + tail).Scale(), value) << '"' << head << cell << tail << '"';
}

TEST(MasterTable, ReadsAnEnumByNameInAnyCaseOrByNumber) {
    // Spaces around a name are dropped. A number is taken as it stands, 99 included, while a name
    // that is not found gives 0.
    const std::pair<string, int> cases[] = {{"vocal", 1}, {" STYLE ", 3}, {"Dance ", 2}, {"2", 2},
                                            {"99", 99},   {"POWER", 0},   {"", 0}};
    for (const auto& [cell, value] : cases)
        EXPECT_EQ(static_cast<int>(Read(",,," + cell).Type()), value) << cell;
}

TEST(MasterTable, ForgivesTheFormOfAList) {
    // Brackets are dropped wherever they stand, so "1[]2" reads 12. Empty items are left out, but
    // a bad one reads 0 and keeps its place. In "[/1//2/]\r" the return after the last slash is an
    // item that is not empty, hence the 0 at the end; in "[1/2]\r" it belongs to the 2 and is
    // dropped.
    const std::pair<string, List<u32>> cases[] = {{"[1/x/3]", {1, 0, 3}},
                                                  {"[1//3]", {1, 3}},
                                                  {"1/2", {1, 2}},
                                                  {"[/1//2/]\r", {1, 2, 0}},
                                                  {"[1/2]\r", {1, 2}},
                                                  {"1[]2", {12}},
                                                  {"[]", {}},
                                                  {" ", {}},
                                                  {"", {}}};
    for (const auto& [cell, items] : cases) EXPECT_EQ(Read(",,,," + cell).Ids(), items) << cell;
}

TEST(PlayerLevelTable, LooksUpAnyListOfItsRowsAndFillsMissingCellsWithZero) {
    // The first line has one cell, the second a cell too many, and two rows share level 3, so that
    // the first match and all matches differ.
    PlayerLevelTable::LoadFromCsv("5\n3,300,60,22,9\n3,310,61,23");
    const PlayerLevelTable::Rows& rows = PlayerLevelTable::List();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(std::tuple(rows[0]->Level(), rows[0]->Exp(), rows[0]->MaxStamina(), rows[0]->MaxFriend()),
              std::make_tuple(5u, 0u, 0u, 0u));
    EXPECT_EQ(rows[1]->MaxFriend(), 22u) << "a fifth cell is passed over";
    PlayerLevelTable::LoadFromCsv("3,300,60,22\r\n");
    EXPECT_EQ(PlayerLevelTable::List()[0]->MaxFriend(), 22u) << "a return ends the last number";
    // Puts the three rows back for the look-ups, after the load of a single row above.
    PlayerLevelTable::LoadFromCsv("5\n3,300,60,22,9\n3,310,61,23");
    using Find = PlayerLevelMstListExtensions;
    EXPECT_EQ(Find::FindAtLevel(rows, 3), rows[1]);
    EXPECT_EQ(Find::FindAllAtLevel(rows, 3), (PlayerLevelTable::Rows{rows[1], rows[2]}));
    // The first match goes by the order of the list passed in: rows[2] comes first here, although
    // rows[1] comes first in the table.
    EXPECT_EQ(Find::FindAtLevel({rows[2], rows[0]}, 3, true), rows[2]) << "over the list given";
    // A miss gives null whichever value the last argument has.
    EXPECT_EQ(Find::FindAtLevel(rows, 4, true), nullptr);
    EXPECT_EQ(Find::FindAtLevel(rows, 4, false), nullptr);
}

TEST(PlayerLevelTable, KeepsItsHighestLevelUntilCleared) {
    // Drops a highest level that an earlier test may have left behind.
    PlayerLevelTable::Clear();
    PlayerLevelTable::LoadFromCsv("");
    // The 0 of an empty table is not kept: the next load gives 3 with no Clear between.
    EXPECT_EQ(PlayerLevelTable::MaxLevel(), 0u);
    // The highest level stands in the middle, so taking the last row's would give 2.
    PlayerLevelTable::LoadFromCsv("1,0,50,20\n3,300,60,22\n2,100,55,21");
    EXPECT_EQ(PlayerLevelTable::MaxLevel(), 3u);
    PlayerLevelTable::LoadFromCsv("1,0,50,20\n5,500,70,24");
    // The table now goes up to 5, but the 3 worked out before the load stands until Clear.
    EXPECT_EQ(PlayerLevelTable::MaxLevel(), 3u);
    PlayerLevelTable::Clear();
    EXPECT_EQ(PlayerLevelTable::MaxLevel(), 5u);
    // Leaves no kept level for later tests.
    PlayerLevelTable::Clear();
}

TEST(MasterTable, FindsRowsInFileOrder) {
    SampleTable::LoadFromCsv("1,10\n3,20\n3,30");
    const auto& rows = SampleTable::List();
    EXPECT_EQ(SampleTable::FindAtId(3), rows[1]);
    EXPECT_THAT(SampleTable::FindAllAtId(3), ElementsAre(rows[1], rows[2]));
    EXPECT_FALSE(SampleTable::FindAtId(2));
    // No row has id 2. FindOrFirst falls back to the first row, and FindOrEmpty to an empty one,
    // whose offset 0 differs from the first row's 10.
    EXPECT_EQ(SampleTable::FindOrFirst(&SampleMst::Id, 2), rows[0]);
    EXPECT_EQ(SampleTable::FindOrEmpty(&SampleMst::Id, 2)->Offset(), 0);
    // The result follows the ids asked for, not the file: 3 gives its first row, 2 is left out and
    // 1 comes last.
    EXPECT_THAT(SampleTable::FindEach(&SampleMst::Id, {3, 2, 1}), ElementsAre(rows[1], rows[0]));

    SampleTable::LoadFromCsv("1,,,,,,,a<br>b");
    // The look-up compares converted text, in which <br> has become a line break.
    EXPECT_FALSE(SampleTable::FindAtText("a<br>b")) << "a text is looked up as it reads";
    EXPECT_EQ(SampleTable::FindAtText("a\nb"), SampleTable::First());

    // Text is the eighth cell: row 1 stops before it, so its text is absent, which "" does not find.
    SampleTable::LoadFromCsv("1\n2,,,,,,,\n3,,,,,,,x\n4,,,,,,,,");
    const auto& texts = SampleTable::List();
    EXPECT_EQ(SampleTable::FindAtText(""), texts[1]);
    EXPECT_THAT(SampleTable::FindAllAtText(""), ElementsAre(texts[1], texts[3]));
    EXPECT_THAT(SampleMstListExtensions::FindAllAtText({texts[0], texts[3]}, ""), ElementsAre(texts[3]));
    EXPECT_EQ(SampleTable::FindAtText("x"), texts[2]);

    SampleTable::LoadFromCsv("");
    // On an empty table a single look-up finds nothing and the other gives an empty list.
    EXPECT_FALSE(SampleTable::FindAtId(9));
    EXPECT_THAT(SampleTable::FindAllAtId(9), ElementsAre());
}

// A row made from its values holds every text, the empty one too; an empty row holds none; a row made from
// cells holds those that it is given, as a line does.
TEST(MasterTable, FindsTheTextsOfRowsMadeInCodeAsTheyWereMade) {
    SampleMst made;
    // All eight cells are given, so the text is there though empty. The short row below is given
    // two, which leaves its text absent.
    made.ConstructFromString("4", "", "", "", "", "", "", "");
    SampleMst shortMade;
    shortMade.ConstructFromString("5", "");
    // By index: 0 and 1 are made from values, 2 is empty, 3 has all its cells and 4 only two. The
    // copies in 3 and 4 keep whether the text was given.
    const List<Ptr<SampleMst>> rows{
        New<SampleMst>(1, 0, 0.0f, PARAM_TYPE::NONE, List<u32>{}, List<PARAM_TYPE>{}, List<string>{}, ""),
        New<SampleMst>(2, 0, 0.0f, PARAM_TYPE::NONE, List<u32>{}, List<PARAM_TYPE>{}, List<string>{}, "x"),
        New<SampleMst>(), New<SampleMst>(made), New<SampleMst>(shortMade)};
    using Ext = SampleMstListExtensions;
    EXPECT_THAT(Ext::FindAllAtText(rows, ""), ElementsAre(rows[0], rows[3]));
    // Looking up nullopt finds the rows without a text, which "" passes over.
    EXPECT_THAT(Ext::FindAllAtText(rows, std::nullopt), ElementsAre(rows[2], rows[4]));
    EXPECT_EQ(Ext::FindAtText(rows, "x"), rows[1]);
    EXPECT_EQ(Ext::FindAtText(rows, std::nullopt, true), rows[2]);
    EXPECT_EQ(Ext::FindAtText({rows[0], rows[1]}, std::nullopt), nullptr) << "a typed text is never absent";
}

// A load keeps each cell's raw text, and a getter converts it on its first read and keeps the value, the
// default of a bad cell too. An absent text is never kept, and a row made from its values has no raw texts.
TEST(MasterTable, ConvertsACellOnItsFirstReadAndKeepsIt) {
    // The line has five cells: a good number, one that does not read, two empty ones and a list.
    // The text lies beyond its end.
    SampleTable::LoadFromCsv("7,x,,,[1/2]");
    const SampleMst& row = *SampleTable::First();
    EXPECT_EQ(row._id, "7");
    EXPECT_EQ(row._offset, "x");
    EXPECT_TRUE(detail::IsAbsent(row._text)) << "the line stops before it";
    // Has to come before any getter, because the first read fills these.
    EXPECT_FALSE(row.m_id || row.m_offset || row.m_ids) << "nothing is converted at load";
    EXPECT_EQ(row.Id(), 7u);
    EXPECT_EQ(row.m_id, 7u);
    EXPECT_EQ(row.Offset(), 0);
    EXPECT_EQ(row.m_offset, 0) << "a bad cell keeps its default";
    // Equal addresses show that the list is converted once and handed out by reference, not built
    // anew for each call.
    EXPECT_EQ(&row.Ids(), &row.Ids()) << "every reader shares one list";
    EXPECT_EQ(row.Text(), "");
    // The getter gave "" just above, yet nothing was stored, so the row can still tell an absent
    // text from an empty one.
    EXPECT_FALSE(row.m_text);

    SampleMst made;
    // An empty string_view without data means absent, while "" is a cell that is there and empty.
    made.ConstructFromString("6", "", "", "", "", "", "", string_view());
    EXPECT_EQ(made._offset, "");
    EXPECT_TRUE(detail::IsAbsent(made._text)) << "a cell given as absent stays absent";
    EXPECT_TRUE(detail::IsNoText(made.Text()));
    // This read fills the cache that the check after the second ConstructFromString relies on.
    EXPECT_EQ(made.Id(), 6u);
    // Replaces the whole set of raw cells: the two given are stored and the rest become absent.
    made.ConstructFromString("8", "3");
    EXPECT_EQ(made._id, "8");
    EXPECT_TRUE(detail::IsAbsent(made._text)) << "a cell not given is absent";
    EXPECT_EQ(made.Id(), 6u) << "storing cells leaves the caches as they are";
    // The offset was not read before, so it is converted now, from the new cell "3". The id was,
    // and stays 6.
    EXPECT_EQ(made.Offset(), 3);

    // Values go straight to where the getters look, so no raw cell is set and <br> is not turned
    // into a line break.
    const SampleMst typed(3, -1, 0.5f, PARAM_TYPE::STYLE, {}, {}, {"a<br>b"}, "c<br>d");
    EXPECT_TRUE(detail::IsAbsent(typed._id));
    EXPECT_EQ(typed.Text(), "c<br>d") << "a typed value is taken as it is";
    EXPECT_THAT(typed.Names(), ElementsAre("a<br>b"));
}

// Every row is an object under its raw cells' names; an absent cell, and every cell of a row made from its
// values, is null.
TEST(MasterTable, DumpsItsRawCells) {
    // The first line has all eight cells, so its empty ones dump as "". The second stops after the
    // id, so the rest are null.
    SampleTable::LoadFromCsv("1,-2,,VOCAL,[3],,,a<br>b\n4");
    const string json = SampleTable::ToJson();
    EXPECT_EQ(json,
              "{\n  \"_id\": \"1\",\n  \"_offset\": \"-2\",\n  \"_scale\": \"\",\n  \"_type\": \"VOCAL\",\n"
              "  \"_ids\": \"[3]\",\n  \"_types\": \"\",\n  \"_names\": \"\",\n  \"_text\": \"a<br>b\"\n}\n"
              "{\n  \"_id\": \"4\",\n  \"_offset\": null,\n  \"_scale\": null,\n  \"_type\": null,\n"
              "  \"_ids\": null,\n  \"_types\": null,\n  \"_names\": null,\n  \"_text\": null\n}");
    SampleTable::LoadFromCsv("");
    EXPECT_EQ(SampleTable::ToJson(), "");
}

TEST(Const, KeepsTheFirstRowFoundOfAnIdForTheRunAndGivesZerosWithoutOne) {
    // Of the two rows for MAX_PLAYER_LEVEL the first, 90, is the one found.
    LoadConsts("MAX_PLAYER_LEVEL,90\nMAX_PLAYER_LEVEL,80\nNOT_A_CONSTANT,4");
    EXPECT_EQ(GetValue(CONST_ID::MAX_PLAYER_LEVEL), 90u);
    EXPECT_EQ(ConstIdExt::GetMst(CONST_ID::MAX_LESSON_CONDITION), ConstIdExt::DUMMY_MST)
        << "a name that is no constant's finds nothing";
    // A constant without a row reads 0. The miss is not remembered, which lets the reload below
    // supply it.
    EXPECT_EQ(ConstIdExt::GetValue(CONST_ID::INIT_LESSON_CONDITION), 0u);
    // Offers 70 for a constant already read and a first row for one that was missing.
    ConstTable::LoadFromCsv("MAX_PLAYER_LEVEL,70\nINIT_LESSON_CONDITION,3");
    EXPECT_EQ(GetValue(CONST_ID::MAX_PLAYER_LEVEL), 90u)
        << "a constant read once keeps its row past a reload";
    EXPECT_EQ(GetValue(CONST_ID::INIT_LESSON_CONDITION), 3u) << "one that had no row is looked up again";
}

TEST(MasterTable, KeepsHandedOutRowsAcrossAReload) {
    // A text this long needs storage outside the string object, so the test covers that memory as
    // well as the row.
    SampleTable::LoadFromCsv("1,,,,,,,a text too long to be stored in place");
    const Ptr<SampleMst> old = SampleTable::First();
    // The old row's text has not been read yet, so its raw cell must outlive this load for the
    // conversion that follows.
    SampleTable::LoadFromCsv("2");
    EXPECT_EQ(old->Text(), "a text too long to be stored in place");
    EXPECT_EQ(SampleTable::First()->Id(), 2u);
}

// A load of megabytes, whose block of rows is asked for in huge pages, reads as a small one does, and its
// rows outlive the next load as well.
TEST(MasterTable, ReadsALargeLoadWhole) {
    string csv;
    // Each row carries its number in four cells, so a row mixed with a neighbour would show. The
    // offset is the id negated.
    for (u32 id = 0; id < 20'000; ++id) csv += fmt::format("{},-{},,,[{}],,,row {}\n", id, id, id, id);
    SampleTable::LoadFromCsv(csv);
    // Stops here on a wrong count, since the next line takes the row at 19,999.
    ASSERT_EQ(SampleTable::List().Count(), 20'000);
    const Ptr<SampleMst> last = SampleTable::List()[19'999];
    // Comes before the last row's first read, so the row has to keep its raw cells, not just
    // converted values, past the load.
    SampleTable::LoadFromCsv("1");
    EXPECT_EQ(last->Id(), 19'999u);
    EXPECT_EQ(last->Offset(), -19'999);
    EXPECT_THAT(last->Ids(), ElementsAre(19'999u));
    EXPECT_EQ(last->Text(), "row 19999");
}

} // namespace
} // namespace kelm
