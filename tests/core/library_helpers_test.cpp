/*
 * Pins down how the helpers for lists, arrays, dictionaries, enums, callbacks, dates, numbers and
 * text behave, above all at their edges. Many tests are tables: a row holds a call or an input
 * with its expected result, and one loop checks the rows, so a new case is often just a new row.
 * Failures are compared by kind through ThrownKind, which runs a callable and gives the ErrorKind
 * that came out. The enums, records and components between the tests are fixtures, and the
 * expected texts and orders rest on their exact names, values and order of fields. Tests that
 * compare draws of the shared random generator seed it first.
 */
#include "core/array_helpers.h"
#include "core/callbacks.h"
#include "core/collection_extensions.h"
#include "core/date_time.h"
#include "core/debug_utils.h"
#include "core/dictionary.h"
#include "core/format.h"
#include "core/list_helpers.h"
#include "core/markup.h"
#include "core/member_dump.h"
#include "core/number_extensions.h"
#include "core/numbers.h"
#include "core/parse.h"
#include "core/random_utils.h"
#include "core/regex.h"
#include "core/strings.h"
#include "core/time_scale_utils.h"
#include "core/utf.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"
#include "support/checks.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <list>
#include <map>
#include <ranges>

namespace kelm {
namespace {

using test::ThrownKind;
using Ints = List<int>;

// The gap between WARM (1) and COOL (4) lets the tests tell a walk over members from a count over
// numbers. Values such as 7 and 9 have no member, so a dump shows them as a number.
KELM_ENUM(Tone, NONE, WARM, COOL = 4);
KELM_ENUM(Season, SPRING, SUMMER, AUTUMN, WINTER);
KELM_ENUM(Only, ONE);
// Read as unsigned, BELOW (-1) is the largest number here, so the member order is LOW, HIGH, BELOW
// and differs from both the declared and the signed order.
KELM_ENUM(Shuffled, HIGH = 2, LOW = 0, BELOW = -1);
// Two pairs of names differ only by case. By unsigned number the order is Fine (0), FINE (1), Rain
// (2), RAIN (-1), so a search that ignores case meets Fine before FINE although FINE is declared
// first.
KELM_ENUM(Weather, FINE = 1, Fine = 0, Rain = 2, RAIN = -1);
// One field for each kind that a dump writes differently: a number, a text, an enum by member
// name, a list by its type, and a float.
KELM_RECORD(Badge, (u32, id), (string, label), (Tone, tone), (List<u8>, marks), (float, rate));

// A bool is dumped as True or False, and an empty optional as nothing after the colon.
KELM_RECORD(Switch, (bool, on), (optional<u32>, count));

struct Tag : Object {};
struct Shade {
    int level;
};
// Refuses every text and leaves the Shade as it was.
bool ParseValue(string_view, Shade&) {
    return false;
}

// Its fields cover what a dump can meet in values without a text: a reference that may be unset, a
// plain struct shown by its type name, and a list of references.
struct Holder : Object {
    u32 m_id = 0;
    OptionalRef<Tag> m_tag;
    Shade m_shade;
    List<OptionalRef<Tag>> m_tags;
    KELM_FIELDS(m_id, m_tag, m_shade, m_tags)
};

// Has a field and also properties. ToStringReflection writes the fields, the separator and then
// the properties, while ToStringProperties writes the properties alone.
struct Medal {
    KELM_MEMBERS((u32, id));
    List<std::pair<string, string>> Properties() const { return {{"Rank", "A"}, {"Shine", "2"}}; }
};

// Its ToString is what Format and the case converters pick up: Points{3} reads as "3 pt".
struct Points {
    int value;
    string ToString() const { return fmt::format("{} pt", value); }
};

TEST(LibraryHelpers, BuildTexts) {
    string builder;
    // Each helper returns the builder it was given, so the nested calls run from the inside out:
    // the false condition adds nothing, then comes "a" with a line break, then "1-b" with another.
    AppendLine(AppendLineIfTrue(AppendIfTrue(builder, false, "no"), true, "a"), "{0}-{1}", 1, "b");
    string summary;
    AppendSummary(summary, List<string>{"a", ""});
    AppendSummaryFormat(summary, "{0}%", 5);
    string lines;
    // Only the start of an entry gets the comment prefix, so the "b" after the inner line break
    // stands bare. The empty list that follows still writes the opening and closing tags.
    AppendSummary(lines, List<string>{"a\nb"});
    AppendSummary(lines, List<string>());
    const DateTime date(2017, 3, 5, 7, 8, 9);
    // This is one day, two hours, one minute and one second. A span is shown as a date counted
    // from 0001/01/01, so its one day reads as 0001/01/02 and its time as 02:01:01.
    const TimeSpan span = TimeSpan::FromSeconds(86400 + 3600 * 2 + 61);
    // A list has no text of its own, so it shows as any such value does: by its type.
    const string marks = TypeName(typeid(List<u8>));
    // The actual texts are made while this table is built, so the builders above must be complete
    // by now. SafeSubstringInByte counts a Japanese letter as two bytes: five bytes hold "Aあい" (1
    // + 2 + 2), four stop after "Aあ". A replacement that is empty, or an ideographic space where
    // white space is refused, leaves the text alone. In "{1,6}" the four characters of "3 pt" are
    // padded on the left to six. ToStringReflection writes its separator even when no properties
    // follow.
    const std::pair<string, string> cases[] = {
        {ReplaceIfNotNullOrEmpty("a-b", "-", ""), "a-b"},
        {ReplaceIfNotNullOrEmpty("a-b", "-", " "), "a b"},
        {ReplaceIfNotNullOrWhiteSpace("a-b", "-", "\u3000"), "a-b"},
        {ReplaceIfNotNullOrWhiteSpace("a-b", "-", "+"), "a+b"},
        {AddFront("b", "a"), "ab"},
        {SafeSubstringInByte("Aあい", 5), "Aあい"},
        {SafeSubstringInByte("Aあい", 4), "Aあ"},
        {ReplaceRegex("x12y3", "(\\d+)", "<$1>"), "x<12>y<3>"},
        {Red(Bold("hp")), "<color=red><b>hp</b></color>"},
        {Large(Italic("")), "<size=16><i></i></size>"},
        {Coloring("x", ""), "<color=>x</color>"},
        {Small("s") + Medium("m"), "<size=9>s</size><size=11>m</size>"},
        {builder, "a\n1-b\n"},
        {summary, "/// <summary>\n/// a\n/// \n/// </summary>\n/// <summary>\n/// 5%\n/// </summary>\n"},
        {lines, "/// <summary>\n/// a\nb\n/// </summary>\n/// <summary>\n/// </summary>\n"},
        {StringAppender().ToString(), ""},
        {Format("{0}|{1,6}", u'あ', Points{3}), "あ|  3 pt"},
        {SnakeToUpperCamel(FormatArg("ABC_DEF")), "AbcDef"},
        {SnakeToLowerCamel(Points{3}), "3 pt"},
        {SnakeToUpperCamel(12), "12"},
        {SnakeToUpperCamel(FormatArg("AÄ_B")), "AäB"},   // lowered in any script before the capitals
        {SnakeToLowerCamel(FormatArg("ÉA_ΩB")), "éaΩb"}, //
        {ToPattern(date), "2017/03/05 07:08:09"},
        {ToLongDatePattern(date), "2017年3月5日"},
        {ToMiddleDateTimePattern(date), "03/05 07:08"},
        {ToShortDatePattern(span), "0001/01/02"},
        {ToLongTimePattern(span), "02:01:01"},
        {ToPattern(UNIX_EPOCH), "1970/01/01 00:00:00"},
        {ToShortTimePattern(TimeSpan::FromHours(25)), "01:00"},
        {ToPattern(TimeSpan::FromSeconds(86400 + 2 * 3600 + 3 * 60 + 4)), "0001/01/02 02:03:04"},
        {ToPattern(UNIX_EPOCH_TOKYO.AddSeconds(86400)), ToPattern(DateManager::DateTimeFromUnixTime(86400))},
        {ToPattern(UNIX_EPOCH_TOKYO), "1970/01/01 09:00:00"},
        {ToStringFields(Badge{7, "x", Tone::COOL, {1, 2}, 0.5f}),
         fmt::format("id:7,label:x,tone:COOL,marks:{},rate:0.5", marks)},
        {ToStringFields(Badge{0, "", Tone(9), {}, 0}, " "),
         fmt::format("id:0 label: tone:9 marks:{} rate:0", marks)},
        {ToStringReflection(Badge{1, "y", Tone::COOL, {}, 0}, " | "),
         fmt::format("id:1,label:y,tone:COOL,marks:{},rate:0 | ", marks)},
        {ToStringFields(Switch{true, {}}), "on:True,count:"},
        {ToStringFields(Switch{false, 3u}), "on:False,count:3"},
        {ToStringReflection(Medal{4}, " | "), "id:4 | Rank:A,Shine:2"},
        {ToStringProperties(Medal{4}, " "), "Rank:A Shine:2"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    EXPECT_TRUE(IsMatch("ab12", "\\d$"));
    EXPECT_EQ(Matches("a1b22", "\\d+").size(), 2u);
    EXPECT_FALSE(Match("ab", "\\d").has_value());
    // Full-width capitals match narrow lower case, and the first text may go on after the match:
    // this is no test for equality.
    EXPECT_TRUE(CompareIgnoreWidthAndCase("ＫＥＬＭ idol", "kelm"));
    EXPECT_EQ(GetFormattableTexts("_", {"a_1"}), List<string>{}) << "one text shares a pattern with none";
    EXPECT_EQ(GetFormattableTexts("_", {"a_1", "a_1"}), List<string>{"a_1"})
        << "equal texts give one pattern";
    // Both texts share only the part before the first separator, so a single placeholder stands
    // for the rest, whether that is "1_y" or "2".
    EXPECT_EQ(GetFormattableTexts("_", {"x_1_y", "x_2"}), List<string>{"x_{0}"});
    string appended;
    // An absent condition throws before anything is appended; the check below that the text is
    // exactly "a" covers these two calls as well.
    EXPECT_EQ(ThrownKind([&] { AppendIfTrue(appended, Func<bool()>(), "a"); }), ErrorKind::NullReference);
    EXPECT_EQ(ThrownKind([&] { AppendLineIfTrue(appended, Func<bool()>(), "a"); }), ErrorKind::NullReference);
    int asked = 0;
    AppendIfTrue(appended, Func<bool()>([&] { return ++asked, true; }), "a");
    EXPECT_EQ(appended, "a");
    EXPECT_EQ(asked, 1);
}

TEST(LibraryHelpers, DumpsFieldsWithoutATextOfTheirOwn) {
    Tag tag;
    Holder empty;
    Holder set;
    set.m_id = 2;
    set.m_tag = &tag;
    // The list holds one live and one null reference, yet its dump equals that of the empty list,
    // because a list shows only its type.
    set.m_tags = {&tag, nullptr};
    const string tags = TypeName(typeid(List<OptionalRef<Tag>>));
    // An unset reference leaves its place empty, while a set one shows the class name Tag, as Tag
    // gives no text of its own.
    const std::pair<const Holder*, string> cases[] = {
        {&empty, "m_id:0,m_tag:,m_shade:Shade,m_tags:" + tags},
        {&set, "m_id:2,m_tag:Tag,m_shade:Shade,m_tags:" + tags},
    };
    for (const auto& [holder, expected] : cases) EXPECT_EQ(ToStringFields(*holder), expected);
}

struct Plain : Component {
    int m_level = 1;
    KELM_FIELDS(m_level)
};
// KELM_MORE_FIELDS lists the fields of the named base first and then its own, which is why m_level
// comes before m_tone in the dumps.
struct Fancy : Plain {
    string m_tone = "warm";
    KELM_MORE_FIELDS(Plain, m_tone)
};
// Built like Fancy but without a KELM_COMPONENT line, so a dump through a Plain reference cannot
// reach m_hidden and stops at m_level.
struct Unlisted : Plain {
    int m_hidden = 2;
    KELM_MORE_FIELDS(Plain, m_hidden)
};
KELM_COMPONENT(Plain)
KELM_COMPONENT(Fancy)

// A component handed over as its base still lists the fields of its own class, where that class is known.
TEST(LibraryHelpers, DumpsTheFieldsOfAComponentsOwnClass) {
    const Ptr<Fancy> fancy = New<Fancy>();
    const Ptr<Unlisted> unlisted = New<Unlisted>();
    // The casts hide the real class from the compiler. What is listed beyond m_level must then
    // come from a lookup of the object's class at run time.
    const std::pair<string, string> cases[] = {
        {ToStringFields(static_cast<const Plain&>(*fancy)), "m_level:1,m_tone:warm"},
        {ToStringFields(*fancy), "m_level:1,m_tone:warm"},
        {ToStringFields(static_cast<const Plain&>(*unlisted)), "m_level:1"},
        {ToStringReflection(static_cast<const Plain&>(*fancy), " | "), "m_level:1,m_tone:warm | "},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

// Overrides OwnText, so a reference to it is dumped as "gold" and not as the class name.
struct Ribbon : Object {
    string OwnText() const override { return "gold"; }
};
struct Board : Object {
    OptionalRef<Ribbon> m_ribbon;
    OptionalRef<SceneObject> m_stage;
    OptionalRef<Plain> m_plain;
    KELM_FIELDS(m_ribbon, m_stage, m_plain)
};

// A reference shows what it points at as that object gives itself; a scene object by its name, and a
// component by its class and its object's name.
TEST(LibraryHelpers, DumpsAReferenceAsItsTargetGivesItself) {
    Ribbon ribbon;
    Board board;
    board.m_ribbon = &ribbon;
    const Ref<SceneObject> stage = SceneObject::Create("stage");
    board.m_stage = stage;
    board.m_plain = stage->AddComponent<Plain>();
    EXPECT_EQ(ToStringFields(board), "m_ribbon:gold,m_stage:stage,m_plain:Plain on stage");
    // The board itself is not touched here. Destroying the object makes the reference to it and
    // the one to its component read as unset, so the first dump has to be taken before this line.
    stage->DestroyImmediate();
    EXPECT_EQ(ToStringFields(board), "m_ribbon:gold,m_stage:,m_plain:") << "gone, as if never set";
}

// A record whose fields travel under short keys.
KELM_RECORD(Album, (u32, card_id, "ci"), (u8, awake_flag, "af"));

struct Pennant : Board {
    int m_size = 3;
    KELM_MORE_FIELDS(Board, m_size)
};
// Differs from Pennant only in that no KELM_RUNTIME_RECORD names it. Seen as a Board it shows just
// the fields of Board; seen as itself it also shows m_length.
struct Streamer : Board {
    int m_length = 4;
    KELM_MORE_FIELDS(Board, m_length)
};
// Makes the class findable at run time, so a dump through a Board or even an Object reference
// reaches m_size.
KELM_RUNTIME_RECORD(Pennant)

// A dump names each member as declared, lists the fields of the class that the value is at run time where
// that class is known, and finds no fields in a value that is not a record.
TEST(LibraryHelpers, DumpsTheMembersOfWhatTheValueIs) {
    const Pennant pennant;
    const Streamer streamer;
    // Album is dumped under card_id and awake_flag, not under its short keys. A number or a text
    // has no fields, so its dump is empty, and ToStringReflection is left with the bare separator.
    const std::pair<string, string> cases[] = {
        {ToStringFields(Album{3, 1}), "card_id:3,awake_flag:1"},
        {ToStringFields(static_cast<const Board&>(pennant)), "m_ribbon:,m_stage:,m_plain:,m_size:3"},
        {ToStringFields(static_cast<const Object&>(pennant), " "), "m_ribbon: m_stage: m_plain: m_size:3"},
        {ToStringFields(static_cast<const Board&>(streamer)), "m_ribbon:,m_stage:,m_plain:"},
        {ToStringFields(streamer), "m_ribbon:,m_stage:,m_plain:,m_length:4"},
        {ToStringFields(5), ""},
        {ToStringFields(string("text")), ""},
        {ToStringReflection(5, " | "), " | "},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(LibraryHelpers, ChangeListsInPlace) {
    // The change runs on a copy of before and must leave exactly after; the name is printed when a
    // row fails.
    struct Case {
        const char* name;
        std::function<void(Ints&)> change;
        Ints before, after;
    };
    // RemoveSince(l, 3) cuts lists of four and of five to two elements, one fewer than its
    // argument. Fill(l, 3, 8, 0) pads up to a length of 8. FillEmpty pads to the next full row:
    // four elements in rows of three get two zeros, an empty list gets a whole row, a full row
    // gets none, and -3 works like 3. SetSize only ever cuts.
    const Case cases[] = {
        {"remove since keeps count - 1", [](Ints& l) { RemoveSince(l, 3); }, {1, 2, 3, 4}, {1, 2}},
        {"remove since leaves a short list", [](Ints& l) { RemoveSince(l, 3); }, {1, 2}, {1, 2}},
        {"fill by a value grows the list", [](Ints& l) { FillBy(l, 9, 3); }, {1}, {9, 9, 9}},
        {"fill by a function keeps the tail",
         [](Ints& l) {
             // The function gets the indexes 0 and 1 only, so the third 5 stays.
             FillBy(
                 l, [](int i) { return i * i; }, 2);
         },
         {5, 5, 5},
         {0, 1, 5}},
        {"fill by a function rewrites the head and keeps the rest",
         [](Ints& l) {
             FillBy(
                 l, [](int i) { return 10 * i; }, 3);
         },
         {5, 5, 5, 5, 5},
         {0, 10, 20, 5, 5}},
        {"fill by nothing asks the function nothing",
         [](Ints& l) {
             // The function throws if it is called at all, so this row passes only if a count of
             // zero asks it nothing.
             FillBy(
                 l, [](int) -> int { throw std::logic_error("asked"); }, 0);
         },
         {5, 5},
         {5, 5}},
        {"sort descending, then ascending",
         [](Ints& l) {
             // The first key is the tens digit, largest first. The second key still sorts upwards,
             // and negation turns that round, so 25 comes before 21 and 12 before 11.
             SortDescending(
                 l, [](int v) { return v / 10; }, std::negate());
         },
         {11, 25, 12, 21},
         {25, 21, 12, 11}},
        {"reverse if false", [](Ints& l) { ReverseIf(l, false); }, {1, 2}, {1, 2}},
        {"reverse if true", [](Ints& l) { ReverseIf(l, true); }, {1, 2}, {2, 1}},
        {"insert first and add if true",
         [](Ints& l) { InsertFirst(l, 0), AddIfTrue(l, false, 8), AddIfTrue(l, true, 9); },
         {1},
         {0, 1, 9}},
        {"set replaces", [](Ints& l) { Set(l, Ints{3}); }, {1, 2}, {3}},
        {"set from nothing empties", [](Ints& l) { Set(l, Ints{}); }, {1, 2}, {}},
        {"set from an array",
         [](Ints& l) {
             // The source need not be a List: a fixed-size array replaces the content just as
             // well.
             Set(l, std::array{4, 5});
         },
         {1},
         {4, 5}},
        {"add appends",
         [](Ints& l) {
             Add(l, Ints{3, 4});
         },
         {1},
         {1, 3, 4}},
        {"add range of lists, first first",
         [](Ints& l) {
             // The inner lists are appended in their order, and the empty one in the middle adds
             // nothing.
             AddRange(l, List<Ints>{{2, 3}, {}, {4}});
         },
         {1},
         {1, 2, 3, 4}},
        {"insert if false ignores the index", [](Ints& l) { Insert(l, false, 9, 7); }, {1}, {1}},
        {"insert at the count appends",
         [](Ints& l) { Insert(Insert(l, true, 1, 7), true, 0, 6); },
         {1},
         {6, 1, 7}},
        {"fill pads to the end index",
         [](Ints& l) { Fill(l, 3, 8, 0); },
         {1, 2, 3},
         {1, 2, 3, 0, 0, 0, 0, 0}},
        {"fill backwards does nothing", [](Ints& l) { Fill(l, 8, 3, 0); }, {1, 2, 3}, {1, 2, 3}},
        {"fill empty pads to whole rows", [](Ints& l) { FillEmpty(l, 3); }, {1, 2, 3, 4}, {1, 2, 3, 4, 0, 0}},
        {"fill empty gives an empty list one row", [](Ints& l) { FillEmpty(l, 3); }, {}, {0, 0, 0}},
        {"fill empty leaves whole rows", [](Ints& l) { FillEmpty(l, 3); }, {1, 2, 3}, {1, 2, 3}},
        {"fill empty by a negative row", [](Ints& l) { FillEmpty(l, -3); }, {1}, {1, 0, 0}},
        {"fill empty of rows of one", [](Ints& l) { FillEmpty(l, 1); }, {}, {0}},
        {"remove takes the first match only",
         [](Ints& l) { Remove(l, [](int v) { return v == 1; }); },
         {1, 2, 1},
         {2, 1}},
        {"remove since over five keeps two", [](Ints& l) { RemoveSince(l, 3); }, {1, 2, 3, 4, 5}, {1, 2}},
        {"remove since above the count", [](Ints& l) { RemoveSince(l, 6); }, {1, 2, 3}, {1, 2, 3}},
        {"set size cuts", [](Ints& l) { SetSize(l, 2); }, {1, 2, 3, 4}, {1, 2}},
        {"set size never grows", [](Ints& l) { SetSize(l, 10); }, {1, 2}, {1, 2}},
        {"sort by a comparison",
         [](Ints& l) { Sort(l, [](int a, int b) { return b - a; }); },
         {1, 3, 2},
         {3, 2, 1}},
        {"sort by a key", [](Ints& l) { Sort(l, [](int v) { return -v; }); }, {1, 3, 2}, {3, 2, 1}},
        {"sort descending by a key", [](Ints& l) { SortDescending(l, std::negate()); }, {1, 3, 2}, {1, 2, 3}},
        {"sort by two keys",
         [](Ints& l) {
             // Tens decide first, so 13 leads; 24 and 25 tie on 2 and are put in order by the
             // whole value.
             Sort(
                 l, [](int v) { return v / 10; }, std::identity());
         },
         {25, 13, 24},
         {13, 24, 25}},
        {"sort descending by two keys, ties ascending",
         [](Ints& l) {
             // Only the first key runs downwards. 24 and 25 share their tens and stay in rising
             // order, ahead of 13.
             SortDescending(
                 l, [](int v) { return v / 10; }, std::identity());
         },
         {25, 13, 24},
         {24, 25, 13}},
    };
    for (const Case& test : cases) {
        // Each row works on its own copy, so rows do not affect one another and the table can stay
        // const.
        Ints list = test.before;
        test.change(list);
        EXPECT_EQ(list, test.after) << test.name;
    }
}

TEST(LibraryHelpers, ListChangesFailWithoutLosingTheList) {
    Ints list = {1, 2};
    // Runs a change that should fail, checks that the list is still {1, 2}, and only then hands
    // back the kind. That check lets the three calls below share one list.
    const auto kept = [&](auto change) {
        const auto kind = ThrownKind([&] { change(list); });
        EXPECT_EQ(list, (Ints{1, 2}));
        return kind;
    };
    // With two elements, 2 is the last index at which an insert is allowed, since it appends; 3 is
    // one too far.
    EXPECT_EQ(kept([](Ints& l) { Insert(l, true, 3, 9); }), ErrorKind::Index);
    EXPECT_EQ(kept([](Ints& l) { SetSize(l, -1); }), ErrorKind::Index);
    EXPECT_EQ(kept([](Ints& l) { FillEmpty(l, 0); }), ErrorKind::Argument);
    // Throws KeyNotFound at the value 2, yet the sort below reports InvalidOperation: a failure
    // inside a key is wrapped by the sort.
    const auto failing = [](int v) {
        if (v == 2) Throw(ErrorKind::KeyNotFound, "no key for {}", v);
        return v;
    };
    EXPECT_EQ(ThrownKind([&] { Sort(list, failing); }), ErrorKind::InvalidOperation);

    // This failure does empty its list, so it uses one of its own and not the shared one that kept
    // guards.
    Ints emptied = {1, 2};
    EXPECT_EQ(ThrownKind([&] { RemoveSince(emptied, 0); }), ErrorKind::Index);
    EXPECT_TRUE(emptied.empty()) << "every element goes before the last one is missed";
}

TEST(LibraryHelpers, AnAbsentCallbackFailsAtTheFirstElementThatNeedsIt) {
    // A default-made Func or Action holds nothing and plays the part of an absent callback in this
    // test.
    const Func<bool(int)> noMatch;
    const Func<int(int)> noKey;
    // An empty list never asks for the callback.
    EXPECT_FALSE(Any(Ints{}, noMatch));
    EXPECT_TRUE(All(Ints{}, noMatch));
    EXPECT_EQ(Find(Ints{}, noMatch), 0);
    Ints filled = {1, 2};
    // A count of zero needs no value, so the absent function does no harm; the same call with a
    // count of 1 is among the failures below.
    FillBy(filled, Func<int(int)>(), 0);
    // Each of these reaches exactly one element and so must ask its callback once, which is where
    // the null reference comes from.
    const std::function<void()> needs[] = {
        [&] { Any(Ints{1}, noMatch); },
        [&] { Find(Ints{1}, noMatch); },
        [&] { FindLastIndex(Ints{1}, noMatch); },
        [&] { Count(Ints{1}, noMatch); },
        [&] { ForEach(Ints{1}, Action<int>()); },
        [&] { ForEachReverse(Ints{1}, Action<int>()); },
        [&] { Sum(Ints{1}, noKey); },
        [&] { Max(Ints{1}, noKey); },
        [&] { FillBy(filled, Func<int(int)>(), 1); },
        [&] { NearestOrDefault(Ints{1}, 0, noKey); },
    };
    for (const auto& need : needs) EXPECT_EQ(ThrownKind(need), ErrorKind::NullReference);

    // The array searches check their arguments before any element.
    EXPECT_EQ(ThrownKind([&] { Exists(Ints{}, noMatch); }), ErrorKind::Argument);
    EXPECT_EQ(ThrownKind([&] { TrueForAll(Ints{}, noMatch); }), ErrorKind::Argument);
    // The condition is present here, so the failure comes from the start index of -1 alone.
    EXPECT_EQ(ThrownKind([&] { FindIndex(Ints{1, 2}, -1, [](int) { return true; }); }), ErrorKind::Index);
    Ints none;
    ForEach(none, Action<int>());

    // A dictionary asks for its callback only for a key that is there, and keeps the entry when it is absent.
    Dictionary<int, string> names{{1, "a"}};
    // Key 2 is not in the dictionary, so neither call needs its callback and neither fails. The
    // same calls with key 1 do fail.
    SafeCall(names, 2, Action<const string&>());
    Remove(names, 2, Action<const string&>());
    EXPECT_EQ(ThrownKind([&] { SafeCall(names, 1, Action<const string&>()); }), ErrorKind::NullReference);
    EXPECT_EQ(ThrownKind([&] { Remove(names, 1, Action<const string&>()); }), ErrorKind::NullReference);
    EXPECT_TRUE(names.contains(1));
    // The same rule holds for a view over a dictionary's values: an empty one sums to 0 without
    // the key, and one value is enough to fail.
    EXPECT_EQ(Sum(std::views::values(Dictionary<int, int>{}), noKey), 0);
    EXPECT_EQ(ThrownKind([&] {
                  Sum(std::views::values(Dictionary<int, int>{{1, 1}}), noKey);
              }),
              ErrorKind::NullReference);
}

TEST(LibraryHelpers, ListsAndArraysTellAnAbsentCallbackApart) {
    const Func<bool(int)> noMatch;
    const Func<int(int)> noKey;
    // A list asks for its condition at the first element; an array refuses an absent one at once.
    EXPECT_EQ(IListExtensions::Find(Ints{}, noMatch), 0);
    EXPECT_EQ(IListExtensions::FindIndex(Ints{}, noMatch), -1);
    // The lists are empty, so no element could ask for the callback: the refusal has to come from
    // a check made up front. The last entry shows that sorting by an absent comparison is refused
    // in the same way.
    const std::function<void()> refused[] = {
        [&] { ArrayExtensions::Find(Ints{}, noMatch); },
        [&] { ArrayExtensions::FindLast(Ints{}, noMatch); },
        [&] { ArrayExtensions::FindAll(Ints{}, noMatch); },
        [&] { ArrayExtensions::FindIndex(Ints{}, noMatch); },
        [&] { ArrayExtensions::FindLastIndex(Ints{}, noMatch); },
        [&] { ArrayExtensions::FindIndex(Ints{}, noMatch, Action<int>()); },
        [&] { ArrayExtensions::TrueForAll(Ints{}, noMatch); },
        [&] {
            Ints none;
            Sort(none, Func<int(int, int)>());
        },
    };
    for (const auto& call : refused) EXPECT_EQ(ThrownKind(call), ErrorKind::Argument);
    // The index that comes back counts from the start of the array, not from the start index of
    // the search.
    EXPECT_EQ(ArrayExtensions::FindIndex(Ints{4, 5}, 1, [](int item) { return item == 5; }), 1);
    // Nothing matches, so the absent action is never needed. No expectation is written because an
    // exception here would fail the test by itself.
    ArrayExtensions::FindIndex(
        Ints{4}, [](int) { return false; }, Action<int>());

    // A key sort whose key is absent fails instead of leaving the list as it was.
    const std::function<void(Ints&)> keySorts[] = {
        [&](Ints& items) { Sort(items, noKey); },
        [&](Ints& items) { SortDescending(items, noKey); },
        [&](Ints& items) { Sort(items, std::identity(), noKey); },
        [&](Ints& items) { Sort(items, noKey, std::identity()); },
    };
    for (const auto& sort : keySorts) {
        // The two equal values matter: when only the second key is absent, it is asked just on a
        // tie, and without one the sort could finish.
        Ints items = {2, 2, 1};
        EXPECT_EQ(ThrownKind([&] { sort(items); }), ErrorKind::InvalidOperation);
    }

    // The keyed nearest search with no candidate applies its key to the default element.
    EXPECT_EQ(
        ThrownKind([&] { NearestMoreThanOrDefault(List<Ptr<Tag>>{}, 1, Func<int(const Ptr<Tag>&)>()); }),
        ErrorKind::NullReference);
    // An absent list is refused, an empty one gives the default element, and for an array even
    // absence gives the default.
    EXPECT_EQ(ThrownKind([&] { IListExtensions::ElementAtRandom(Ptr<Ints>()); }), ErrorKind::Argument);
    EXPECT_EQ(IListExtensions::ElementAtRandom(New<Ints>()), 0);
    EXPECT_EQ(ArrayExtensions::ElementAtRandom(Ptr<Ints>()), 0) << "an array may be absent";
}

TEST(LibraryHelpers, EmptyListsAndFillingPastTheEnd) {
    const auto isOdd = [](int item) { return item % 2 != 0; };
    EXPECT_EQ(FindIndex(Ints{}, isOdd), -1);
    EXPECT_EQ(FindLastIndex(Ints{}, isOdd), -1);
    EXPECT_EQ(Count(Ints{}, isOdd), 0);
    EXPECT_EQ(FindAll(Ints{}, isOdd), Ints{});
    // With no elements there is no largest one, so the default element 0 comes back instead of an
    // error.
    EXPECT_EQ(FindMax(Ints{}, std::identity()), 0);
    EXPECT_EQ(Sum(Ints{}, std::identity()), 0);
    EXPECT_EQ(ElementAtOrDefault(Ints{1, 2}, 2), 0);

    Ints items = {9, 9, 9, 9, 9};
    Ints asked;
    // Five places exist and seven are asked for: the first five are rewritten and two are
    // appended. The function is asked once for each index, in rising order.
    FillBy(
        items, [&](int index) { return asked.push_back(index), index * 10; }, 7);
    EXPECT_EQ(items, (Ints{0, 10, 20, 30, 40, 50, 60}));
    EXPECT_EQ(asked, (Ints{0, 1, 2, 3, 4, 5, 6}));
}

TEST(LibraryHelpers, SequenceNearestSearchesTakeTheSequenceRulesForAnyRange) {
    // A std::list cannot be indexed, while the List below can. Both go through
    // IEnumerableExtensions here, so both follow the rules for sequences.
    const std::list<int> keys = {2, 6, 9};
    const Ints list = {2, 6, 9};
    const struct Case {
        std::function<int(i32)> search;
        i32 target;
        // No value means that the search must throw InvalidOperation. In this table that goes for
        // the or-less and or-more forms; the strict forms give 0 when nothing qualifies. In the
        // last row negation turns the keys into -2, -6 and -9, and -6 is nearest to -7, so the
        // element 6 comes back.
        optional<int> expected;
    } cases[] = {
        {[&](i32 t) { return IEnumerableExtensions::NearestOrLess(keys, t); }, 6, 6},
        {[&](i32 t) { return IEnumerableExtensions::NearestOrLess(keys, t); }, 5, 2},
        {[&](i32 t) { return IEnumerableExtensions::NearestOrLess(keys, t); }, 1, std::nullopt},
        {[&](i32 t) { return IEnumerableExtensions::NearestOrMore(keys, t); }, 7, 9},
        {[&](i32 t) { return IEnumerableExtensions::NearestOrMore(keys, t); }, 6, 6},
        {[&](i32 t) { return IEnumerableExtensions::NearestOrMore(keys, t); }, 10, std::nullopt},
        {[&](i32 t) { return IEnumerableExtensions::NearestMoreLess(keys, t); }, 6, 2},
        {[&](i32 t) { return IEnumerableExtensions::NearestMoreThan(keys, t); }, 6, 9},
        {[&](i32 t) { return IEnumerableExtensions::NearestOrLess(list, t); }, 5, 2},
        {[&](i32 t) { return IEnumerableExtensions::NearestMoreThan(list, t); }, 9, 0},
        {[&](i32 t) { return IEnumerableExtensions::NearestMoreLess(list, t, std::identity()); }, 2, 0},
        {[&](i32 t) { return IEnumerableExtensions::FindNearest(list, t, std::negate()); }, -7, 6},
    };
    for (const Case& c : cases) {
        if (c.expected)
            EXPECT_EQ(c.search(c.target), *c.expected) << c.target;
        else
            EXPECT_EQ(ThrownKind([&] { c.search(c.target); }), ErrorKind::InvalidOperation) << c.target;
    }
    // The same list and target gave 0 through IEnumerableExtensions in the table. Called without
    // that qualifier, the search picks the form for lists, which throws.
    EXPECT_EQ(ThrownKind([&] { NearestMoreThan(list, 9); }), ErrorKind::InvalidOperation)
        << "the list helper itself throws";
}

TEST(LibraryHelpers, SortingByTwoKeysBreaksTiesByTheSecond) {
    List<std::pair<int, string>> pairs = {{1, "b"}, {0, "z"}, {1, "a"}};
    // Pointers to members serve as keys. The two pairs with 1 tie on the first key, and "a" then
    // goes before "b".
    Sort(pairs, &std::pair<int, string>::first, &std::pair<int, string>::second);
    EXPECT_EQ(pairs, (List<std::pair<int, string>>{{0, "z"}, {1, "a"}, {1, "b"}}));
}

TEST(LibraryHelpers, ASortThatFailsPartWayKeepsEveryElement) {
    // Both limits have to fall inside the sort, one early and one later. They must stay below the
    // number of calls that sorting 40 texts makes, or nothing would be thrown.
    for (const int failAt : {20, 100}) {
        List<string> texts;
        // 17 and 40 have no common factor, so (i * 17) % 40 gives each number from 0 to 39 once in
        // mixed order: 0, 17, 34, 11 and so on. The texts are therefore all different.
        for (int i = 0; i < 40; ++i) texts.push_back(fmt::format("text {:02}", (i * 17) % 40));
        // A sorted copy. Comparing sorted copies before and after proves that no text was lost or
        // doubled, and leaves open in what order a failed sort leaves the list.
        const auto before = OrderBy(texts);
        int calls = 0;
        const auto comparison = [&](const string& a, const string& b) {
            if (++calls == failAt) Throw(ErrorKind::Format, "call {}", calls);
            return a.compare(b);
        };
        EXPECT_EQ(ThrownKind([&] { Sort(texts, comparison); }), ErrorKind::InvalidOperation);
        EXPECT_EQ(OrderBy(texts), before) << "failing at comparison " << failAt;
        // Both lambdas count in this one variable, so it has to start again before the sort by
        // key.
        calls = 0;
        const auto key = [&](const string& text) {
            if (++calls == failAt) Throw(ErrorKind::Format, "call {}", calls);
            return text;
        };
        EXPECT_EQ(ThrownKind([&] { SortDescending(texts, key, key); }), ErrorKind::InvalidOperation);
        EXPECT_EQ(OrderBy(texts), before) << "failing at key " << failAt;
    }
}

TEST(LibraryHelpers, AListCanBeAddedToItself) {
    List<Ptr<int>> handles = {New<int>(1), New<int>(2)};
    // With no spare room, appending has to move the storage while the same list is being read. A
    // helper that kept iterators into the old storage would read freed memory.
    handles.shrink_to_fit();
    AddRange(handles, handles);
    ASSERT_EQ(handles.size(), 4u);
    EXPECT_EQ(*handles[2], 1);
    EXPECT_EQ(*handles[3], 2);
    // Four handles become eight: the list is read as it stood before the first one was appended.
    Add(handles, NotNull(handles));
    EXPECT_EQ(handles.size(), 8u);

    Ints set = {1, 2};
    // Unlike Add, Set gives an empty list when the source is the target, so a caller must not
    // expect the old values back.
    Set(set, NotNull(set));
    EXPECT_TRUE(set.empty()) << "set clears the list before it reads the collection";
}

TEST(LibraryHelpers, ConditionsAndKeysAreAskedOnlyAsNeeded) {
    Ints list = {1};
    int asked = 0;
    // The condition is asked once in each call. The first time asked becomes 1 and the answer is
    // no, so 5 is left out; the second time it becomes 2 and 6 goes in.
    AddIfTrue(
        list, [&] { return ++asked > 1; }, 5);
    AddIfTrue(
        list, [&] { return ++asked > 1; }, 6);
    EXPECT_EQ(list, (Ints{1, 6}));
    EXPECT_EQ(asked, 2);

    int found = -1;
    // Two elements match, but the action gets only the first index, 1.
    FindIndex(
        Ints{4, 5, 5}, [](int v) { return v == 5; }, [&](int index) { found = index; });
    // Without a match the action is not called; otherwise found would be 99.
    FindIndex(
        Ints{4}, [](int v) { return v == 5; }, [&](int) { found = 99; });
    EXPECT_EQ(found, 1);

    const auto counted = [&](int v) { return ++asked, v; };
    asked = 0;
    Ints one = {3};
    Sort(one, counted);
    SortDescending(one, counted, counted);
    EXPECT_EQ(asked, 0) << "a list of one is never compared";
    int tieBreaks = 0;
    Ints distinct = {3, 1, 2};
    Sort(distinct, counted, [&](int v) { return ++tieBreaks, v; });
    EXPECT_EQ(distinct, (Ints{1, 2, 3}));
    EXPECT_EQ(tieBreaks, 0) << "the second key breaks ties only";
}

TEST(LibraryHelpers, ShuffleDrawsOncePerPlaceFromTheTop) {
    // Stands in for the random generator: it notes the size of every range it is asked for and
    // always draws the lowest index.
    struct Dice {
        Ints bounds;
        int Range(int min, int max) { return bounds.push_back(max - min), 0; }
    };
    Dice dice;
    List<string> letters = {"a", "b", "c"};
    // From the top, each place swaps with the drawn index 0. Swapping places 2 and 0 gives c, b,
    // a; swapping 1 and 0 gives b, c, a. Place 0 needs no draw.
    Shuffle(letters, dice);
    EXPECT_EQ(letters, (List<string>{"b", "c", "a"}));
    dice.bounds.clear();
    Ints five = {1, 2, 3, 4, 5}, one = {1};
    Shuffle(one, dice);
    EXPECT_TRUE(dice.bounds.empty());
    // The copy is shuffled and the source keeps its order. Five elements take four draws with the
    // shrinking bounds 5, 4, 3 and 2, and a list of one takes none.
    const Ints copy = OrderByShuffle(five, dice);
    EXPECT_EQ(dice.bounds, (Ints{5, 4, 3, 2}));
    EXPECT_EQ(five, (Ints{1, 2, 3, 4, 5}));
    EXPECT_EQ(copy, (Ints{2, 3, 4, 5, 1}));
}

TEST(LibraryHelpers, SearchAndChangePartsOfAnArray) {
    const Ints items = {5, 7, 5, 7, 5};
    const auto isSeven = [](int v) { return v == 7; };
    // Numbers after the list are a start and, if given, a count. A start equal to the length is
    // allowed and finds nothing. FindLastIndex looks for the last match in the part that begins at
    // the start, so from 1 it finds index 3. LastIndexOf walks backwards from its start instead:
    // from 3 it passes the 7 and finds the 5 at index 2.
    const std::pair<int, int> found[] = {
        {FindIndex(items, 2, isSeven), 3},
        {FindIndex(items, 5, isSeven), -1},
        {FindIndex(items, 0, 1, isSeven), -1},
        {FindLastIndex(items, 1, isSeven), 3},
        {FindLastIndex(items, 0, 3, isSeven), 1},
        {IndexOf(items, 5, 1), 2},
        {IndexOf(items, 5, 3, 1), -1},
        {LastIndexOf(items, 5, 3), 2},
        {LastIndexOf(items, 7, 4, 1), -1},
        {LastIndexOf(Ints{}, 7, 0), -1},
        {First(items), 5},
    };
    for (const auto& [actual, expected] : found) EXPECT_EQ(actual, expected);
    EXPECT_TRUE(Exists(items, isSeven));
    const auto kind = [](auto search) { return ThrownKind(search); };
    // The length is 5. A start of 6 lies past it, 3 + 3 runs over the end, and three elements
    // backwards from index 1 would run below 0.
    EXPECT_EQ(kind([&] { FindIndex(items, 6, isSeven); }), ErrorKind::ArgumentOutOfRange);
    EXPECT_EQ(kind([&] { FindIndex(items, 3, 3, isSeven); }), ErrorKind::ArgumentOutOfRange);
    EXPECT_EQ(kind([&] { LastIndexOf(items, 5, 1, 3); }), ErrorKind::ArgumentOutOfRange);
    EXPECT_EQ(kind([] { First(Ints{}); }), ErrorKind::Index);

    Ints changed = {1, 2, 3, 4, 5};
    const auto view = AsReadOnly(changed);
    Reverse(changed, 1, 3);
    EXPECT_EQ(changed, (Ints{1, 4, 3, 2, 5}));
    EXPECT_EQ(view[1], 4) << "the view reads through";
    // Asking for more than the capacity makes the list move its storage, so the view must read
    // through the list and not through a pointer to the old elements.
    changed.reserve(changed.capacity() + 1);
    changed.push_back(6);
    EXPECT_EQ(view.size(), 6u) << "the view follows the list when it grows";
    EXPECT_EQ(view[5], 6);
    EXPECT_EQ(kind([&] { view[6]; }), ErrorKind::Index);
    // Back to five elements, which the expectations below count on.
    changed.pop_back();
    // Clear sets values to 0 and keeps the length: from index 3 on, the last two elements become
    // 0.
    Clear(changed, 3);
    EXPECT_EQ(changed, (Ints{1, 4, 3, 0, 0}));
    Clear(changed, 0, 1);
    // Reverse returns the list it changed, so the sort works on changed itself and not on a copy.
    Sort(Reverse(changed));
    EXPECT_EQ(changed, (Ints{0, 0, 0, 3, 4}));
    Clear(changed);
    EXPECT_EQ(changed, Ints(5, 0));
    EXPECT_EQ(kind([&] { Clear(changed, 4, 2); }), ErrorKind::Index);
    EXPECT_EQ(kind([&] { Reverse(changed, 4, 2); }), ErrorKind::ArgumentOutOfRange);
}

TEST(LibraryHelpers, AnswerQuestionsAboutLists) {
    const Ints keys = {5, 9, 1, 9, 3};
    Ints visited;
    // The number value * 10 + index shows both at once: the walk starts with the 3 at index 4 (34)
    // and ends with the 5 at index 0 (50). The indexes stay those of the list.
    ForEachReverse(keys, [&](int value, int index) { visited.push_back(value * 10 + index); });
    EXPECT_EQ(visited, (Ints{34, 93, 12, 91, 50}));
    EXPECT_EQ(LastIndexOf(keys, 9), 3);
    EXPECT_EQ(Last(keys), 3);
    EXPECT_EQ(ThrownKind([] { Last(Ints{}); }), ErrorKind::Index);
    EXPECT_EQ(ToList(StartWith(keys, {7, 8})), (Ints{7, 8, 5, 9, 1, 9, 3}));
    EXPECT_EQ(ToList(ConcatIf(Ints{1}, false, 2)), Ints{1});
    EXPECT_EQ(ToList(WhereNot(keys, [](int v) { return v > 4; })), (Ints{1, 3}));
    EXPECT_EQ(Where(keys, [](int v) { return v > 4; }), (Ints{5, 9, 9}));
    // A condition with two parameters is also given the index, here to keep every other element.
    EXPECT_EQ(Where(keys, [](int, int index) { return index % 2 == 0; }), (Ints{5, 1, 3}));
    EXPECT_EQ(First(keys, [](int v) { return v < 5; }), 1);
    EXPECT_EQ(FirstOrDefault(keys, [](int v) { return v > 9; }), 0);
    EXPECT_EQ(ThrownKind([&] { First(keys, [](int v) { return v > 9; }); }), ErrorKind::InvalidOperation);
    EXPECT_EQ(ToList(ToSequence(3, [](int i) { return i + 1; })), (Ints{1, 2, 3}));
    EXPECT_EQ(ToList(SelectWithIndex(Ints{7, 8}))[1].Index, 1);
    // Only the keys are compared: the last digits are 1 and 2 on both sides, although no two
    // elements are equal.
    EXPECT_TRUE(SequenceEqual(Ints{1, 12}, Ints{21, 2}, [](int v) { return v % 10; }));
    EXPECT_FALSE(SequenceEqual(Ints{1}, Ints{1, 1}));
    EXPECT_TRUE(SequenceEqual(Ints{}, Ints{}));
    EXPECT_FALSE(SequenceEqual(Ints{1, 2}, Ints{11, 3}, [](int v) { return v % 10; }));
    {
        // Keys go through the comparer: an absent key of the first sequence is refused, and the walk stops at
        // the first unequal pair.
        const List<Ptr<int>> held = {New<int>(1), Ptr<int>()};
        EXPECT_EQ(ThrownKind([&] { SequenceEqual(held, held, [](const Ptr<int>& p) { return p; }); }),
                  ErrorKind::NullReference);
        int asked = 0;
        const auto counted = [&](int v) { return ++asked, v; };
        EXPECT_FALSE(SequenceEqual(Ints{1, 2, 3}, Ints{1, 5, 3}, counted));
        // Two pairs with two keys each: 1 against 1, then 2 against 5, which ends the walk. The
        // third pair is never asked.
        EXPECT_EQ(asked, 4);
    }
    {
        // With a false condition the source itself is walked: what is added to it later is seen.
        Ints source = {1};
        const auto kept = ConcatIf(source, false, 2);
        // With false, Distinct drops nothing, so the 1 added below shows up twice.
        const auto every = Distinct(source, false, std::identity());
        source.push_back(1);
        EXPECT_EQ(ToList(kept), (Ints{1, 1}));
        EXPECT_EQ(ToList(every), (Ints{1, 1}));
    }
    EXPECT_EQ(MaxCountWithGroupBy(Ints{1, 2, 2, 3, 3, 3}, std::identity()), 3);
    EXPECT_EQ(MaxCountWithGroupBy(Ints{}, std::identity()), 0);
    EXPECT_EQ(ToList(OrderByCompositeKey(
                  Ints{21, 12, 11, 22}, [](int v) { return v % 10; }, [](int v) { return v / 10; })),
              (Ints{11, 21, 12, 22}));

    // Equally near keys: the first in order wins.
    struct Case {
        const char* name;
        int found;
        int expected;
    };
    // Rows without a name for the rule show it by numbers. From INT32_MAX to INT32_MIN the 32-bit
    // difference wraps round to 1, which beats the 2147483647 of 0. From 2147483647 to -1 it is
    // INT32_MIN, which has no positive counterpart and still wins over a distance of 1. The
    // or-more form measures without wrapping: from INT32_MIN, 0 is 2^31 away and INT32_MAX is 2^32
    // - 1 away, so 0 wins. The keyed form gives back the key, 30, and not the element 3.
    const Case cases[] = {
        {"nearest of a tie", Nearest(Ints{4, 6}, 5), 4},
        {"or less takes the target", NearestOrLess(keys, 3), 3},
        {"or more", NearestOrMore(keys, 6), 9},
        {"more than is strict", NearestMoreThan(keys, 5), 9},
        {"more less is strict", NearestMoreLess(keys, 3), 1},
        {"or default forms give the default", NearestMoreThanOrDefault(keys, 9), 0},
        {"wrapped distances: 2^31 away is nearest of all", Nearest(Ints{INT32_MIN, 0}, INT32_MAX), INT32_MIN},
        {"wrapped distances: one below a wrap", Nearest(Ints{-1, 2147483646}, 2147483647), -1},
        {"ties go by list order, not side", Nearest(Ints{6, 4}, 5), 6},
        {"strict forms skip the target", NearestMoreLess(std::array{2, 6, 9}, 6), 2},
        {"or less below the target", NearestOrLess(Ints{1, 3, 5}, 4), 3},
        {"or more at the target", NearestOrMore(Ints{1, 3, 5}, 5), 5},
        {"keyed", NearestOrLess(keys, 40, [](int v) { return v * 10; }), 30},
        {"far keys are exact", NearestOrMore(Ints{INT32_MAX, 0}, INT32_MIN), 0},
        {"nearest or default of nothing", NearestOrDefault(Ints{}, 3), 0},
    };
    for (const Case& test : cases) EXPECT_EQ(test.found, test.expected) << test.name;
    EXPECT_EQ(ThrownKind([&] { NearestOrMore(keys, 10); }), ErrorKind::InvalidOperation);
    EXPECT_EQ(ThrownKind([] { Nearest(Ints{}, 0); }), ErrorKind::InvalidOperation);
    // An indexable list, a fixed-size array too, has its strict forms throw when nothing qualifies.
    EXPECT_EQ(ThrownKind([] { NearestMoreThan(Ints{1, 3, 5}, 5); }), ErrorKind::InvalidOperation);
    EXPECT_EQ(ThrownKind([] { NearestMoreThan(std::array{1, 3, 5}, 5); }), ErrorKind::InvalidOperation);
    // The only key is the size 2, which is not below 1, so nothing qualifies.
    EXPECT_EQ(ThrownKind([] { FindNearestMoreLess(std::array<string, 1>{"bb"}, 1, &string::size); }),
              ErrorKind::InvalidOperation);
    // Over any other sequence they give the default: 0, the key of the default element, or the default; the
    // or-less and or-more forms still throw.
    const std::list<int> sequence = {2, 6, 9};
    EXPECT_EQ(NearestMoreThan(sequence, 6), 9);
    EXPECT_EQ(NearestMoreThan(sequence, 9), 0);
    EXPECT_EQ(NearestMoreLess(sequence, 2), 0);
    EXPECT_EQ(NearestMoreThan(std::views::iota(0, 0), 1), 0);
    // A distance of 2147483647 is the largest that fits in 32 bits and still counts as a match.
    EXPECT_EQ(NearestMoreThan(std::list<int>{2147483646}, -1), 2147483646) << "exactly 2147483647 away";
    EXPECT_EQ(ThrownKind([&] { NearestOrLess(sequence, 1); }), ErrorKind::InvalidOperation);
    const std::list<string> words = {"bb"};
    // The key of "bb" is 2 + 7 = 9, which is not below 1. What comes back is the key of the
    // default element, the empty string: 0 + 7.
    EXPECT_EQ(NearestMoreLess(words, 1, [](const string& text) { return static_cast<i32>(text.size()) + 7; }),
              7);
    EXPECT_EQ(FindNearestMoreThan(words, 5, &string::size), "");
    EXPECT_EQ(FindNearestMoreThan(std::list<Ptr<string>>{}, 5, [](const Ptr<string>&) { return 0; }),
              nullptr);
    // Keys 10, 20, 30 with the target 25: 20 and 30 are both 5 away, and the first of them wins.
    const std::list<string> tens = {"aaaaaaaaaa", "aaaaaaaaaaaaaaaaaaaa", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"};
    EXPECT_EQ(FindNearest(tens, 25, &string::size).size(), 20u);
    // Nearest gives the key that won, while FindNearest above gives the element it belongs to.
    EXPECT_EQ(Nearest(tens, 25, &string::size), 20u);
    EXPECT_EQ(ThrownKind([] { FindNearest(List<string>{}, 1, &string::size); }), ErrorKind::InvalidOperation);
    EXPECT_EQ(FindNearestOrLessOrDefault(List<string>{"bb"}, 1, &string::size), "");

    Ints grown = {1, 2};
    string walked;
    // The action appends 3 while it handles index 0, so the walk must look at the size again at
    // each step and get its elements through the list.
    ForEach(grown, [&](int value, int index) {
        walked += fmt::format("{}@{} ", value, index);
        if (index == 0) grown.push_back(3);
    });
    EXPECT_EQ(walked, "1@0 2@1 3@2 ") << "a forward walk visits what its action appends";
    // First every value times ten, 10, 20, 30, then the index is added: 10, 21, 32.
    Apply(grown, [](int value) { return value * 10; });
    Apply(grown, [](int value, int index) { return value + index; });
    EXPECT_EQ(grown, (Ints{10, 21, 32}));
    // With nothing to compare, Max gives the smallest number of the key's type and Min the
    // largest, so an empty list can be told from a list of zeros only where those limits cannot
    // occur as keys.
    EXPECT_EQ(Max(Ints{}, std::identity()), INT32_MIN);
    EXPECT_EQ(Min(List<u32>{}, std::identity()), UINT32_MAX);
    EXPECT_EQ(Max(List<u32>{}, std::identity()), 0u);
    EXPECT_EQ(Min(Ints{4, -2}, std::identity()), -2);
}

TEST(LibraryHelpers, ForwardWalksVisitWhatTheirCallbacksAppend) {
    // Each callback appends 3 to its own list while it looks at the first element, at full capacity.
    const auto grown = [] {
        Ints list = {1, 2};
        list.shrink_to_fit();
        return list;
    };
    const auto appending = [](Ints& list, int target) {
        return [&list, target](int value) {
            // Each list starts with two elements, so this appends once, at the first element, and
            // not again at the later ones.
            if (list.size() == 2) list.push_back(3);
            return value == target;
        };
    };
    // One list for each search, since a search changes the list it walks.
    Ints a = grown(), b = grown(), c = grown(), d = grown(), e = grown(), f = grown();
    EXPECT_EQ(Find(a, appending(a, 3)), 3);
    EXPECT_EQ(FindIndex(b, appending(b, 3)), 2);
    EXPECT_TRUE(Any(c, appending(c, 3)));
    EXPECT_EQ(Count(d, appending(d, 3)), 1);
    EXPECT_EQ(FindAll(e, appending(e, 3)), Ints{3});
    EXPECT_TRUE(Contains(f, 1));
    Ints reversed = grown();
    string walked;
    // This action appends at each step, but the walk fixed its start beforehand and meets none of
    // the new elements.
    ForEachReverse(reversed, [&](int value) {
        walked += std::to_string(value);
        reversed.push_back(9);
    });
    EXPECT_EQ(walked, "21") << "a backward walk reads the count once";

    Ints queue = {1, 2, 3}, none;
    EXPECT_EQ(Dequeue(queue), 1);
    EXPECT_EQ(queue, (Ints{2, 3}));
    EXPECT_EQ(ThrownKind([&] { Dequeue(none); }), ErrorKind::Index);
    EXPECT_TRUE(none.empty());
    // The last digits are 3, 7 and 7. 17 and 7 tie, and a later equal key does not replace the one
    // already found.
    EXPECT_EQ(FindMax(Ints{3, 17, 7}, [](int v) { return v % 10; }), 17) << "the first of the largest";
    EXPECT_EQ(FindMin(Ints{7, 13, 3}, [](int v) { return v % 10; }), 13) << "the first of the smallest";
}

TEST(LibraryHelpers, WalksOverRecordsSurviveACallbackThatGrowsTheList) {
    // The callback appends while it looks at the first record, at full capacity, so the list moves.
    using Badges = List<Badge>;
    const auto grown = [] {
        Badges list = {{.id = 1, .label = "first badge of the list"}, {.id = 2, .label = "second badge"}};
        list.shrink_to_fit();
        return list;
    };
    const auto appending = [](Badges& list) {
        return [&list](const Badge& badge) {
            // Has to be read before the append: badge may refer into the list, and push_back at
            // full capacity moves the records away from under it.
            const bool isFirst = badge.id == 1;
            if (list.size() == 2) list.push_back({.id = 3, .label = "third badge, appended"});
            return isFirst;
        };
    };
    // The keys are the ids modulo 2, so the records 1, 2 and 3 have the keys 1, 0 and 1. That
    // makes the first record the largest and the nearest to 1, and the second the smallest.
    const auto keyAppending = [](Badges& list) {
        return [&list](const Badge& badge) {
            const int key = static_cast<int>(badge.id % 2);
            if (list.size() == 2) list.push_back({.id = 3, .label = "third badge, appended"});
            return key;
        };
    };
    Badges a = grown(), b = grown(), c = grown(), d = grown(), e = grown(), f = grown();
    EXPECT_EQ(Find(a, appending(a)).label, "first badge of the list");
    // Only the first record answers yes. The copy in the result must be intact although the list
    // moved right after that answer.
    const Badges all = FindAll(b, appending(b));
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].label, "first badge of the list");
    EXPECT_EQ(FindLast(c, appending(c)).label, "first badge of the list");
    EXPECT_EQ(FindMax(d, keyAppending(d)).label, "first badge of the list");
    EXPECT_EQ(FindMin(e, keyAppending(e)).label, "second badge");
    EXPECT_EQ(FindNearest(f, 1, keyAppending(f)).label, "first badge of the list");
}

TEST(LibraryHelpers, ArraysClearAndShuffleAtTheirEdges) {
    const Ints five = {1, 2, 3, 4, 5};
    Ints cleared = five;
    Clear(cleared, 5);
    EXPECT_EQ(cleared, five) << "from the length clears nothing";
    Clear(cleared, 0);
    EXPECT_EQ(cleared, Ints(5, 0));

    // Always gives the same draw, so the single swap for a list of two is known beforehand: 0
    // exchanges the two elements and 1 leaves the upper one in place.
    struct Dice {
        int next;
        int Range(int, int) { return next; }
    };
    for (const auto& [draw, expected] : {std::pair{0, Ints{2, 1}}, std::pair{1, Ints{1, 2}}}) {
        Dice dice{draw};
        Ints two = {1, 2};
        EXPECT_EQ(Shuffle(two, dice), expected) << "a draw of " << draw;
    }
}

TEST(LibraryHelpers, SequencesKnownAtRunTimeConcatenate) {
    const List<Ints> parts = {{1}, {}, {2, 3}};
    // The number of inner lists is not fixed in the code; they are walked one after another, and
    // the empty one adds nothing.
    EXPECT_EQ(ToList(Concat(parts)), (Ints{1, 2, 3}));
    EXPECT_TRUE(IsEmpty(Concat(List<Ints>{}))) << "no sequences, no elements";
    EXPECT_EQ(ToList(StartWith(Ints{3, 4}, Ints{1, 2})), (Ints{1, 2, 3, 4}));
    EXPECT_EQ(ToList(StartWith(Ints{3, 4}, Ints{})), (Ints{3, 4}));
}

TEST(LibraryHelpers, UnixTimesCountWholeSecondsAndComeBackInTheLocalZone) {
    // A part of a second is cut off, not rounded: 0.9 counts as 0.
    EXPECT_EQ(UNIX_EPOCH.AddSeconds(0.9).ToUnixTime(), 0u);
    // Times before 1970 do not turn negative or wrap round; they stay at 0.
    EXPECT_EQ(DateTime(1969, 12, 31).ToUnixTime(), 0u);
    EXPECT_EQ(DateTime(2200, 1, 1).ToUnixTime(), 4294967295u) << "saturates past 32 bits";
    // This many seconds is more than 12,000 years, which is beyond what DateTime accepts.
    EXPECT_EQ(ThrownKind([] { DateTime::FromUnixTime(i64{400'000'000'000}); }), ErrorKind::Argument);
    EXPECT_EQ(DateTimeExtensions::ToLongDatePattern(DateTime(2018, 1, 1)), "2018年1月1日");
    EXPECT_EQ(DateTimeExtensions::ToShortDatePattern(DateTime(2018, 1, 1)), "2018/01/01");
    EXPECT_EQ(ToDateTime(TimeSpan::FromDays(1)), DateTime(1, 1, 2));
    // A negative span would lie before 0001/01/01, the date from which spans are shown.
    EXPECT_EQ(ThrownKind([] { ToLongTimePattern(TimeSpan::FromSeconds(-1)); }), ErrorKind::Argument);

    const char* zone = std::getenv("TZ");
    // The text is copied because the pointer from getenv may no longer hold after setenv.
    const string saved = zone ? zone : "";
    // The sign in a TZ text runs against the usual one: JST-9 means nine hours ahead of UTC.
    setenv("TZ", "JST-9", 1);
    // Makes the C library read TZ again; it is called once more after the old value is put back.
    tzset();
    const DateTime local = DateTime::FromUnixTime(0);
    // An unset variable is different from an empty one, so it is removed again when there was
    // none. The conversion above has to come before this line, and the checks come after it, so a
    // failing check cannot leave the zone changed.
    zone ? setenv("TZ", saved.c_str(), 1) : unsetenv("TZ");
    tzset();
    EXPECT_EQ(ToPattern(local), "1970/01/01 09:00:00");
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    // The way back does not return to 0: the local reading of 09:00 is taken as it stands, and 9 *
    // 3600 is 32400.
    EXPECT_EQ(local.ToUnixTime(), 32400u) << "the clock reading counts as UTC";
}

TEST(LibraryHelpers, NumbersAtTheirEdges) {
    // A row holds index, step, length and result. The results fit one added length before the
    // remainder: 0 - 1 + 5 gives 4, but for -7 one length is not enough and -2 stays. A length of
    // 0 gives the index back. In the last row the sum wraps to INT32_MIN, plus 3 is -2147483645,
    // and the remainder by 3 is -2.
    const std::array<std::array<int, 4>, 5> repeats = {{
        {4, 1, 5, 0},
        {0, -1, 5, 4},
        {0, -7, 5, -2},
        {3, 9, 0, 3},
        {INT32_MAX, 1, 3, -2}, // the sum wraps first
    }};
    for (const auto& [index, step, length, expected] : repeats)
        EXPECT_EQ(Repeat(index, step, length), expected) << index << " by " << step << " in " << length;
    EXPECT_EQ(ZeroFill(7, 3), "007");
    // The width counts digits only, so the minus sign comes on top of the three.
    EXPECT_EQ(ZeroFill(-7, 3), "-007");
    EXPECT_EQ(ZeroFill(1234, 2), "1234");
    EXPECT_EQ(ZeroFill(0, 0), "0");
    EXPECT_EQ(FixedPoint(5, 2), "5.00");
    // Only 1 is read as true; other numbers that are not zero, such as 2 and 255, are false.
    EXPECT_TRUE(ToBool(1) && !ToBool(2) && !ToBool(255));
    EXPECT_TRUE(ToByte(true) == 1 && ToByte(false) == 0);
    // The tolerance lies somewhere between 0.0005 and 0.002 here. NAN equals nothing, not even
    // itself.
    EXPECT_TRUE(SafeEquals(1, 1.0005f));
    EXPECT_FALSE(SafeEquals(1, 1.002f) || SafeEquals(NAN, NAN));

    Random::Seed(3);
    EXPECT_EQ(RandomUtils::Range(0), 0);
    EXPECT_EQ(RandomUtils::Range(5, 5), 5);
    EXPECT_EQ(RandomUtils::RangeByte(1), 0);
    EXPECT_EQ(RandomUtils::Random({7}), 7);
    EXPECT_EQ(ThrownKind([] { RandomUtils::Random(Ints{}); }), ErrorKind::Index);
    // Tosses sixteen coins and then draws once from the shared generator, so a single run shows
    // the coins and also whether they moved that generator.
    const auto tossAndDraw = [] {
        string tosses;
        for (int i = 0; i < 16; ++i) tosses += std::to_string(RandomUtils::Flag());
        return std::pair(tosses, Random::Range(0, 1'000'000));
    };
    Random::Seed(9);
    // The first draw after this seed with no tosses before it, as the value to compare with.
    const int untossed = Random::Range(0, 1'000'000);
    Random::Seed(9);
    const auto [tosses, drawn] = tossAndDraw();
    EXPECT_EQ(drawn, untossed) << "the coin draws nothing from the shared generator";
    EXPECT_NE(tosses.find('0'), string::npos);
    EXPECT_NE(tosses.find('1'), string::npos);
    Random::Seed(9);
    EXPECT_EQ(tossAndDraw().first, tosses) << "a seeded run tosses the same coins";
    // Replacing the generator has to reset the coins too; otherwise they would go on from where
    // the last run left them.
    Random::Replace(RandomGenerator(9));
    EXPECT_EQ(tossAndDraw().first, tosses) << "and so does one whose generator is replaced";
    Random::Seed(10);
    EXPECT_NE(tossAndDraw().first, tosses);

    int calls = 0;
    const auto made = ToSequence(3, [&] { return ++calls; });
    EXPECT_EQ(calls, 0) << "nothing is called before a walk";
    // The function is called anew in every walk, so a sequence built on a counter gives other
    // values the second time. Copy it to a list to keep one set.
    EXPECT_EQ(ToList(made), (Ints{1, 2, 3}));
    EXPECT_EQ(ToList(made), (Ints{4, 5, 6})) << "every walk calls afresh";
    // A negative count is an empty sequence. The later check that calls is still 6 shows that the
    // function was not called for it.
    EXPECT_TRUE(ToList(ToSequence(-1, [&] { return ++calls; })).empty());
    EXPECT_EQ(ToList(ToSequence(2u, [](u32 index) { return index * 10; })), (List<u32>{0, 10}));
    EXPECT_EQ(calls, 6);
    auto walk = made.begin();
    EXPECT_EQ(calls, 7) << "stepping onto the first element calls once";
    EXPECT_EQ(*walk + *walk, 14) << "and reading it calls no more";
    EXPECT_EQ(calls, 7);
    EXPECT_EQ(std::ranges::distance(made), 3);
    EXPECT_EQ(calls, 10) << "counting walks the sequence";

    // The draws follow the low 32 bits of the bound: 0x1'0000'0005 leaves 5, so the results run
    // from 0 to 4.
    for (u64 draw = 0; draw < 100; ++draw) EXPECT_LT(RandomUtils::RangeUlong(0x1'0000'0005), 5u);
    const std::array<std::array<float, 3>, 4> finite = {{
        {INFINITY, 0, 0},
        {-INFINITY, 2, 2},
        {NAN, 2, 2},
        {1.5f, 2, 1.5f},
    }};
    for (const auto& [value, fallback, expected] : finite)
        EXPECT_EQ(FloatExtensions::GetValueOrDefault(value, fallback), expected) << value;
    EXPECT_EQ(FloatExtensions::GetValueOrDefault(INFINITY), 0);
}

TEST(LibraryHelpers, DictionariesWalkInTheOrderOfAdding) {
    Dictionary<int, string> added;
    for (const int key : {3, 1, 2}) added[key] = std::to_string(key);
    string order;
    for (const auto& [key, value] : added) order += value;
    EXPECT_EQ(order, "312");
    // Removing a key frees no place for the next one: 0 goes to the end, so the order becomes 3,
    // 2, 0.
    added.erase(1);
    added[0] = "0";
    order.clear();
    for (const auto& [key, value] : added) order += value;
    EXPECT_EQ(order, "320");

    // The fallback stands in for a missing key, not for a null value: key 1 is there, so its null
    // comes back.
    EXPECT_EQ(GetOrDefault(Dictionary<int, Ptr<int>>{{1, nullptr}}, 1, New<int>(5)), nullptr);
    // The sum wraps round past INT32_MAX and does not fail.
    EXPECT_EQ(Sum(std::views::values(Dictionary<char, int>{{'a', INT32_MAX}, {'b', 1}}), std::identity()),
              INT32_MIN);
    EXPECT_EQ(ToDictionary(Dictionary<bool, float>{{true, 1.5f}}),
              (Dictionary<string, string>{{"True", "1.5"}}));

    // Keys in this table keep their type, so the number 1 and the text "1" live side by side. As
    // texts they become the same key, and the entry added later is the one that stays.
    Hashtable table = DictionaryExtensions::ToHashtable(Dictionary<int, int>{{1, 2}});
    HashtableExtensions::AddIfNotNull(table, "1", "text");
    AddIfNotNull(table, 1, HashtableValue());
    EXPECT_EQ(table.size(), 2u) << "1 and \"1\" are two keys, and an absent value adds nothing";
    EXPECT_EQ(ToDictionary(table), (Dictionary<string, string>{{"1", "text"}}))
        << "the later of one text wins";
    AddIfNotNull(table, 2, HashtableValue());
    // A value that is absent has no text, so turning such an entry into strings fails and does not
    // skip it.
    EXPECT_EQ(ThrownKind([] { ToDictionary(Hashtable{{1, HashtableValue()}}); }), ErrorKind::NullReference);
    EXPECT_EQ(ThrownKind([&] { AddIfNotNull(table, HashtableValue(), 3); }), ErrorKind::Argument);
    EXPECT_EQ(ThrownKind([&] { table[HashtableValue()]; }), ErrorKind::Argument);
    EXPECT_EQ(table.size(), 2u) << "an absent key is refused before anything is written";
    ClearIfNotNull(&table);
    // A null pointer is passed over, which is the other half of what the helper promises.
    ClearIfNotNull(static_cast<Hashtable*>(nullptr));
    EXPECT_TRUE(table.empty());
}

TEST(LibraryHelpers, AWalkRefusesAChangeToItsDictionary) {
    using Change = std::function<void(Dictionary<int, string>&)>;
    // Three of these change the number of entries and two keep it, so a check that only compared
    // sizes would miss the replaced value and the reload.
    const std::pair<const char*, Change> changes[] = {
        {"an added key", [](auto& d) { d[9] = "9"; }},
        {"a replaced value, the size kept", [](auto& d) { d.insert_or_assign(2, "two"); }},
        {"a removed key", [](auto& d) { d.erase(2); }},
        {"a reload of as many entries",
         [](auto& d) {
             d = Dictionary<int, string>{{1, "x"}, {2, "y"}};
         }},
        {"a clear", [](auto& d) { d.clear(); }},
    };
    for (const auto& [what, change] : changes) {
        Dictionary<int, string> dictionary{{1, "1"}, {2, "2"}};
        int steps = 0;
        EXPECT_EQ(ThrownKind([&] {
                      for (const auto& entry : dictionary) {
                          ++steps;
                          // Changes the dictionary at the first entry. The failure comes when the
                          // walk tries to step on, which is why one step is counted and the second
                          // entry is never seen.
                          if (entry.first == 1) change(dictionary);
                      }
                  }),
                  ErrorKind::InvalidOperation)
            << what;
        EXPECT_EQ(steps, 1) << what;
    }
    Dictionary<int, string> read{{1, "1"}, {2, "2"}};
    string seen;
    // Key 3 is missing, so "-" is written for it. Looking up a key, present or not, must not count
    // as a change, or the walk would fail here.
    for (const auto& [key, value] : read) seen += read.at(key) + GetOrDefault(read, 3, "-");
    read[1];
    // erase gives the position after the removed entry, so the loop must take that and not step
    // from the erased one.
    for (auto at = read.begin(); at != read.end();) at = at->first == 1 ? read.erase(at) : std::next(at);
    EXPECT_EQ(seen, "1-2-") << "reads are no change";
    EXPECT_EQ(read, (Dictionary<int, string>{{2, "2"}})) << "erasing by iterator walks on";

    MultiDictionary<int, int> multi;
    multi.Add(1, 10);
    multi.Add(2, 20);
    EXPECT_EQ(ThrownKind([&] {
                  // Key 1 adds the new key 3 with the value 0, and the next step of the walk
                  // fails. That leaves the keys 1, 2 and 3 for the walks below.
                  for (const int key : multi.Keys()) multi.Add(key + 2, 0);
              }),
              ErrorKind::InvalidOperation);
    EXPECT_EQ(ThrownKind([&] {
                  // The first removal takes key 1 away and ends the walk with a failure, so the
                  // keys 2 and 3 remain.
                  for (const auto& pair : multi) multi.Remove(pair.first);
              }),
              ErrorKind::InvalidOperation);
    for (const auto& pair : multi) multi.Add(pair.first, 1);
    EXPECT_EQ(multi[3], (Ints{0, 1})) << "a value for a key that is there changes only its list";
}

TEST(LibraryHelpers, NumbersDictionariesAndEnums) {
    EXPECT_TRUE(IsEven(-4) && IsOdd(-3) && IsEven(0u));
    EXPECT_TRUE(Inrange(2, 2, 3));
    // With the bounds the wrong way round nothing is in range; they are not swapped.
    EXPECT_FALSE(Inrange(2, 3, 1));
    EXPECT_FALSE(Inrange(NAN, 0.f, 1.f));
    EXPECT_FALSE(IsValidated(INFINITY) || IsValidated(NAN));
    Ints order;
    TimesReverse(3, [&](int i) { order.push_back(i); });
    Times(2, [&](int i) { order.push_back(i); });
    Times(2u, [&] { order.push_back(9); });
    Times(-1, [&] { order.push_back(8); });
    TimesReverse(0, [&](int i) { order.push_back(i); });
    // The smallest int has no valid predecessor, so a countdown that started at count - 1 without
    // a check would overflow. No call is expected.
    TimesReverse(std::numeric_limits<int>::min(), [&](int i) { order.push_back(i); });
    EXPECT_EQ(order, (Ints{2, 1, 0, 0, 1, 9, 9}));
    EXPECT_EQ(ThrownKind([] { Times(2, Action<>()); }), ErrorKind::NullReference);
    EXPECT_EQ(ThrownKind([] { TimesReverse(2, Action<int>()); }), ErrorKind::NullReference);
    // An absent action matters only if it would be called, so counts of zero and below pass in
    // silence.
    Times(0, Action<>());
    Times(-3, Action<>());
    TimesReverse(0, Action<int>());
    const auto absent = ToSequence(2, Func<int()>());
    EXPECT_EQ(ThrownKind([&] { (void)absent.begin(); }), ErrorKind::NullReference)
        << "an absent selection fails at the first step";
    EXPECT_TRUE(ToList(ToSequence(0, Func<int()>())).empty());

    Dictionary<int, string> names;
    // SafeAdd keeps the value that is already there, so key 1 stays "a". AddOrReplace takes the
    // newer one, so key 2 ends as "d".
    SafeAdd(names, 1, "a");
    SafeAdd(names, 1, "b");
    AddOrReplace(names, 2, "c");
    AddOrReplace(names, 2, "d");
    AddIfNotNull(names, 3, optional<string>());
    AddIfNotNull(names, 4, optional<string>("e"));
    string called;
    SafeCall(names, 2, [&](const string& value) { called = value; });
    SafeCall(names, 3, [&](const string&) { called = "wrong"; });
    EXPECT_EQ(ToDictionary(names), (Dictionary<string, string>{{"1", "a"}, {"2", "d"}, {"4", "e"}}));
    EXPECT_EQ(called, "d");
    // Counts the key from inside the callback. The result "e1" shows that the entry is still there
    // while its value is handed over.
    Remove(names, 4, [&](const string& value) { called = value + std::to_string(names.count(4)); });
    Remove(names, 9, [&](const string&) { called = "wrong"; });
    EXPECT_EQ(called, "e1") << "the entry goes once its value was handed over";
    EXPECT_FALSE(names.contains(4));
    EXPECT_EQ(ElementAtRandom(Dictionary<int, string>{{5, "only"}}), "only");
    EXPECT_EQ(ThrownKind([] { ElementAtRandom(Dictionary<int, int>()); }), ErrorKind::ArgumentOutOfRange);
    std::array<int, 3> fixed = {1, 2, 3};
    // The array becomes 1 * 2 + 0, 2 * 2 + 1 and 3 * 2 + 2, that is 2, 5 and 8.
    Apply(fixed, [](int v, int i) { return v * 2 + i; });
    string backwards;
    ForEachReverse(fixed, [&](int v) { backwards += std::to_string(v) + " "; });
    EXPECT_EQ(backwards, "8 5 2 ") << "a fixed-size array is a list too";
    FillBy(fixed, 7, 2);
    EXPECT_EQ(fixed, (std::array<int, 3>{7, 7, 8}));
    // A fixed array cannot grow. The three places it has are written before the fourth is found
    // missing, so the call fails with its work partly done.
    EXPECT_EQ(ThrownKind([&] { FillBy(fixed, 0, 4); }), ErrorKind::NotSupported);
    EXPECT_EQ(fixed, (std::array<int, 3>{0, 0, 0})) << "what was rewritten stays rewritten";
    EXPECT_EQ(ThrownKind([&] { Dequeue(fixed); }), ErrorKind::NotSupported);
    // The sum stays in the type of the key, so 4294967295 + 1 wraps to 0.
    EXPECT_EQ(IListExtensions::Sum(List<u32>{4294967295u, 1u}, std::identity()), 0u);
    for (const auto& [at, defined] : {std::pair{-1, false}, {2, true}, {3, false}})
        EXPECT_EQ(IsDefinedAt(Ints{1, 2, 3}, at), defined) << at;
    Dictionary<int, string> kept{{1, "a"}};
    // The exception comes out as it was thrown, without being wrapped.
    EXPECT_THROW(Remove(kept, 1, [](const string&) { throw std::logic_error("refused"); }), std::logic_error);
    EXPECT_TRUE(kept.contains(1)) << "a callback that throws leaves the entry";
    MultiDictionary<string, int> shared;
    const auto callers = New<Ints>(Ints{4});
    // SetItem takes the list itself and does not copy it, so whoever holds callers sees later
    // additions and can change what the key holds.
    shared.SetItem("k", callers);
    shared.Add("k", 5);
    EXPECT_EQ(*callers, (Ints{4, 5})) << "the caller's list is the key's list";
    // A key's list added to itself is a list changed while it is walked: its first value goes in, then the
    // walk fails. An empty one adds nothing and does not fail.
    EXPECT_EQ(ThrownKind([&] { shared.Add("k", *callers); }), ErrorKind::InvalidOperation);
    EXPECT_EQ(*callers, (Ints{4, 5, 4}));
    // Takes off the 4 that the failed call had added, so the expectations below start from 4 and
    // 5.
    callers->pop_back();
    const auto none = New<Ints>();
    shared.SetItem("e", none);
    shared.Add("e", *none);
    EXPECT_TRUE(none->empty());
    shared.Remove("e");
    Ptr<Ints> found;
    EXPECT_TRUE(shared.TryGetValue("k", found));
    // The list found is again the key's own, so the 6 shows up under "k".
    found->push_back(6);
    EXPECT_EQ(shared["k"], (Ints{4, 5, 6}));
    // A failed lookup also clears found, which still held the list of "k" from the call before.
    EXPECT_FALSE(shared.TryGetValue("missing", found));
    EXPECT_FALSE(found);
    shared.Add("j", 7);
    List<Ints> lists;
    for (Ints& values : shared.Values()) lists.push_back(values);
    EXPECT_EQ(lists, (List<Ints>{{4, 5, 6}, {7}})) << "one list per key, not flattened";
    (*shared.Values().begin()).push_back(8);
    EXPECT_EQ(*callers, (Ints{4, 5, 6, 8})) << "a list from the values is the key's own";
    // The dictionary helpers take it as a dictionary of key to list.
    EXPECT_EQ(GetOrDefault(shared, "k"), callers);
    EXPECT_FALSE(GetOrDefault(shared, "missing"));
    Ints heard;
    SafeCall(shared, "j", [&](const Ptr<Ints>& values) { heard = *values; });
    Remove(shared, "k",
           [&](const Ptr<Ints>& values) { heard.insert(heard.end(), values->begin(), values->end()); });
    EXPECT_EQ(heard, (Ints{7, 4, 5, 6, 8}));
    EXPECT_FALSE(shared.ContainsKey("k"));
    EXPECT_EQ(*ElementAtRandom(shared), (Ints{7}));
    // The two methods must agree: keys that Equals calls equal have to give the same hash. Both
    // lower the key first, so "Key" and "KEY" meet in one entry.
    struct AnyCase {
        bool Equals(const string& a, const string& b) const { return ToLower(a) == ToLower(b); }
        size_t GetHashCode(const string& key) const { return std::hash<string>()(ToLower(key)); }
    };
    MultiDictionary<string, int> anyCase{AnyCase()};
    anyCase.Add("Key", 1);
    anyCase.Add("KEY", 2);
    EXPECT_EQ(anyCase.Count(), 1) << "keys are found by the given equality";
    EXPECT_EQ(anyCase["key"], (Ints{1, 2}));
    MultiDictionary<string, int> groups;
    groups.Add("a", 1);
    groups.Add("a", Ints{2, 1});
    // An empty list creates no entry, so a key that is present through Add has at least one value.
    groups.Add("b", Ints{});
    EXPECT_EQ(groups["a"], (Ints{1, 2, 1}));
    EXPECT_EQ(groups.Count(), 1);
    EXPECT_FALSE(groups.ContainsKey("b"));
    EXPECT_EQ(ThrownKind([&] { groups["b"]; }), ErrorKind::KeyNotFound);
    EXPECT_FALSE(groups.ContainsKey("b")) << "a read adds no key";
    EXPECT_EQ(ThrownKind([&] {
                  MultiDictionary<string, int>().Contains({"a", {}});
              }),
              ErrorKind::NotImplemented);
    // Removing by a pair goes by the key alone: the values given are {9}, which "a" does not hold,
    // and the entry still goes.
    EXPECT_TRUE(groups.Remove({"a", {9}}));
    EXPECT_EQ(groups.Count(), 0);

    // A number written as text is accepted even without a member for it, as 7 has none in Tone.
    EXPECT_TRUE(IsEnum<Tone>("cool") && IsEnum<Tone>("7"));
    EXPECT_FALSE(IsEnum<Tone>("HOT"));
    EXPECT_EQ(EnumUtils<Tone>::GetValuesWhere([](Tone t) { return t != Tone::NONE; }).ToList(),
              (List<Tone>{Tone::WARM, Tone::COOL}));
    EXPECT_EQ(EnumUtils<Tone>::GetValuesSelect([](Tone t) { return static_cast<int>(t); }).ToList(),
              (Ints{0, 1, 4}));
    EXPECT_EQ(EnumUtils<Tone>::ToObject(9), Tone(9));

    List<Season> values = EnumUtils<Season>::GetValues();
    // Changing the list just received must not reach later callers; the next call still begins
    // with SPRING.
    values[0] = Season::WINTER;
    EXPECT_EQ(EnumUtils<Season>::GetValues(),
              (List<Season>{Season::SPRING, Season::SUMMER, Season::AUTUMN, Season::WINTER}))
        << "each call gives a copy of its own";
    EXPECT_EQ(EnumUtils<Shuffled>::GetValues(),
              (List<Shuffled>{Shuffled::LOW, Shuffled::HIGH, Shuffled::BELOW}))
        << "by number read as unsigned, whatever the order of declaration";
    // Starts as a member that none of the parses below should leave behind, so an untouched output
    // would be noticed.
    Tone read = Tone::COOL;
    EXPECT_TRUE(EnumUtils<Tone>::TryParse("-1", read));
    EXPECT_EQ(read, Tone(-1)) << "a negative number of a signed enum";
    // The last argument is false, which makes case count, so "warm" no longer finds WARM.
    EXPECT_FALSE(EnumUtils<Tone>::TryParse("warm", read, false));
    EXPECT_EQ(read, Tone::NONE) << "a failure leaves the zero value";
    // By default spaces around the name and its case are ignored. Parse is stricter: it refuses
    // "cool" in lower case.
    EXPECT_TRUE(EnumUtils<Tone>::TryParse(" warm ", read) && read == Tone::WARM);
    EXPECT_EQ(EnumUtils<Tone>::Parse("COOL"), Tone::COOL);
    EXPECT_EQ(ThrownKind([] { EnumUtils<Tone>::Parse("cool"); }), ErrorKind::Argument);
    EXPECT_TRUE(EnumUtils<Tone>::IsEnum("cool"));

    // Ignoring case, the first in member order wins, whatever the order of declaration or an exact match.
    const std::pair<const char*, Weather> ignoringCase[] = {
        {"fine", Weather::Fine}, {"FINE", Weather::Fine}, {"rain", Weather::Rain}, {"RAIN", Weather::Rain}};
    for (const auto& [text, member] : ignoringCase) {
        // RAIN is the result of no row, so a parse that left the output alone would not pass.
        Weather weather = Weather::RAIN;
        EXPECT_TRUE(EnumUtils<Weather>::TryParse(text, weather)) << text;
        EXPECT_EQ(weather, member) << text;
    }
    EXPECT_EQ(EnumUtils<Weather>::Parse("FINE"), Weather::FINE) << "by case, the exact name";
}

TEST(LibraryHelpers, AnEnumWalkWithoutACallbackFailsAtItsFirstMember) {
    // Making the walk accepts the absent callback; the failure waits until ToList asks about the
    // first member.
    const auto where = EnumUtils<Tone>::GetValuesWhere(Func<bool(Tone)>());
    const auto select = EnumUtils<Tone>::GetValuesSelect(Func<int(Tone)>());
    EXPECT_EQ(ThrownKind([&] { where.ToList(); }), ErrorKind::NullReference);
    EXPECT_EQ(ThrownKind([&] { select.ToList(); }), ErrorKind::NullReference);
}

TEST(LibraryHelpers, EnumWalksCallTheirCallbackOnlyAsTheWalkGoes) {
    int calls = 0;
    const auto where = EnumUtils<Tone>::GetValuesWhere([&](Tone t) { return ++calls, t != Tone::NONE; });
    const auto select =
        EnumUtils<Tone>::GetValuesSelect([&](Tone t) { return ++calls, static_cast<int>(t); });
    EXPECT_EQ(calls, 0) << "making a walk calls nothing";
    // Stepping onto the first member already calls the selection, and the iterator keeps the
    // result for the reads that follow.
    const auto first = select.begin();
    EXPECT_EQ(*first + *first, 0);
    EXPECT_EQ(calls, 1) << "a member is selected once, however often it is read";

    // Members taken from the front of one fresh walk, which stops as soon as it has them.
    const auto take = [](const auto& walk, size_t count) {
        Ints taken;
        // Leaves before the loop, because begin() on its own would already call the callback for
        // the first member.
        if (count == 0) return taken;
        for (const auto value : walk) {
            taken.push_back(static_cast<int>(value));
            // Breaks before the loop steps on, so the callback is not asked about a member past
            // the last one taken. The expected call counts depend on this.
            if (taken.size() == count) break;
        }
        return taken;
    };
    const struct {
        bool isSelect;
        size_t count;
        Ints taken;
        int calls;
    } cases[] = {
        {false, 1, {1}, 2},     // NONE is passed over to reach WARM
        {false, 2, {1, 4}, 3},  // a second step goes on from WARM
        {false, 9, {1, 4}, 3},  // a whole walk, which a walk before does not shorten
        {true, 0, {}, 0},       // a selection calls once per member the walk steps onto
        {true, 2, {0, 1}, 2},   //
        {true, 9, {0, 1, 4}, 3} //
    };
    for (const auto& c : cases) {
        calls = 0;
        EXPECT_EQ(c.isSelect ? take(select, c.count) : take(where, c.count), c.taken)
            << c.isSelect << c.count;
        EXPECT_EQ(calls, c.calls) << c.isSelect << c.count;
    }
    calls = 0;
    EXPECT_EQ(std::ranges::distance(select), 3);
    EXPECT_EQ(calls, 3) << "a walk that steps without reading still selects each member";
    EXPECT_EQ(EnumUtils<Season>::GetLength(), 4);
    // The walk turns into a List by plain assignment, without ToList.
    const List<Tone> kept = where;
    EXPECT_EQ(kept, (List<Tone>{Tone::WARM, Tone::COOL}));
}

TEST(LibraryHelpers, EnumsStepFlagAndDrawWithoutMovingTheSharedDice) {
    using enum Season;
    // The largest 32-bit number steps to the smallest, whose remainder by 4 is 0.
    const std::pair<Season, Season> steps[] = {
        {SPRING, SUMMER}, {AUTUMN, WINTER}, {WINTER, SPRING}, {Season(INT32_MAX), SPRING}};
    for (const auto& [from, to] : steps) EXPECT_EQ(NextLoop(from), to) << EnumName(from);
    // 9 + 1 is 10, and the remainder by the four members is 2.
    EXPECT_EQ(NextLoop(Season(9)), Season(2)) << "a value that no member has steps by its number";
    // All bits of the flag must be set. 5 has the bits 4 and 1, so 4 and 5 are contained, 6 lacks
    // its bit 2, and 0 asks for no bit and is always contained.
    for (const auto& [flag, has] : {std::pair{0, true}, {4, true}, {5, true}, {6, false}, {2, false}})
        EXPECT_EQ(HasFlag(Tone(5), Tone(flag)), has) << flag;

    EXPECT_TRUE(ContainsAny(AUTUMN, SPRING, AUTUMN));
    // With no candidates at all the answer is no.
    EXPECT_FALSE(ContainsAny(AUTUMN));
    int walked = 0;
    const auto counted =
        List<Season>{AUTUMN, SPRING, WINTER} | std::views::transform([&](Season s) { return ++walked, s; });
    EXPECT_TRUE(ContainsAny(AUTUMN, counted));
    EXPECT_EQ(walked, 3) << "the sequence is copied whole before it is compared";
    EXPECT_FALSE(ContainsAny(AUTUMN, List<Season>{}));

    // The enum draws have a generator of their own, made without drawing from the shared one: that gives the
    // same after them as without them, from the first enum draw on.
    Random::Seed(7);
    // The first two draws after the seed with no enum draw in between, kept for comparison at the
    // end.
    const int alone[] = {Random::Range(0, 1000), Random::Range(0, 1000)};
    Random::Seed(7);
    EXPECT_EQ(EnumUtils<Only>::Random(), Only::ONE);
    // A copy of the enum generator as it stands now. Drawing from copies on both sides below
    // compares the states without moving the real generator.
    const RandomGenerator before = detail::EnumRandom();
    EXPECT_EQ(RandomAt<Season>({}), SPRING);
    EXPECT_EQ(RandomGenerator(before).NextBits(), RandomGenerator(detail::EnumRandom()).NextBits())
        << "no candidates, no draw";
    const List<Season> gathered = {AUTUMN};
    EXPECT_EQ(EnumUtils<Season>::RandomAt(gathered), AUTUMN) << "candidates gathered at run time";
    std::map<Season, int> drawn;
    // 4000 even draws give each season about 1000. The 3000 draws that follow add about 1000 to
    // SUMMER and, as it is listed twice, about 2000 to WINTER, which makes the expected 2000 and
    // 3000.
    for (int i = 0; i < 4000; ++i) ++drawn[EnumUtils<Season>::Random()];
    for (int i = 0; i < 3000; ++i) ++drawn[EnumUtils<Season>::RandomAt({SUMMER, WINTER, WINTER})];
    EXPECT_EQ(Random::Range(0, 1000), alone[0]);
    EXPECT_EQ(Random::Range(0, 1000), alone[1]);
    // Each member about 1000 times, and a candidate listed twice about twice as often.
    for (const auto& [season, times] :
         {std::pair{SPRING, 1000}, {SUMMER, 2000}, {AUTUMN, 1000}, {WINTER, 3000}})
        EXPECT_NEAR(drawn[season], times, 150) << EnumName(season);
}

TEST(LibraryHelpers, APredicateOfSeveralSubscribersIsAskedInOrderUntilTheAnswerIsKnown) {
    string asked;
    Predicates<int> vote;
    // Makes a subscriber that writes its name and the value it was given before it votes, so the
    // text in asked shows who was asked and in what order.
    const auto answer = [&](char name, bool yes) {
        return Func<bool(int)>(
            [&asked, name, yes](int v) { return asked += fmt::format("{}{} ", name, v), yes; });
    };
    // All stops at the first no and Any at the first yes. With yes, no, yes, All asks a and b,
    // while Any asks only a.
    const struct {
        bool answers[3];
        bool all, any;
        string askedByAll, askedByAny;
    } cases[] = {
        {{true, false, true}, false, true, "a5 b5 ", "a5 "},
        {{false, true, false}, false, true, "a5 ", "a5 b5 "},
        {{true, true, true}, true, true, "a5 b5 c5 ", "a5 "},
        {{false, false, false}, false, false, "a5 ", "a5 b5 c5 "},
    };
    for (const auto& c : cases) {
        vote = {answer('a', c.answers[0]), answer('b', c.answers[1]), answer('c', c.answers[2])};
        asked.clear();
        EXPECT_EQ(All(vote, 5), c.all);
        EXPECT_EQ(asked, c.askedByAll);
        asked.clear();
        EXPECT_EQ(Any(vote, 5), c.any);
        EXPECT_EQ(asked, c.askedByAny);
    }
    EXPECT_EQ(GetLength(vote), 3);
    // Without subscribers there is no answer: both All and Any fail and do not fall back to true
    // or false.
    EXPECT_EQ(ThrownKind([] { All(Predicates<int>(), 1); }), ErrorKind::NullReference);
    EXPECT_EQ(ThrownKind([] { Any(Predicates<>()); }), ErrorKind::NullReference);
    EXPECT_EQ(GetLengthIfNotNull(Predicates<>()), 0);

    // A subscriber that leaves while asked: the walk goes on over the list as it stood.
    asked.clear();
    // The erase takes the running callback itself out of vote, so asking must go over a copy. The
    // change shows only afterwards, when one subscriber is left.
    vote = {Func<bool(int)>([&](int) { return vote.erase(vote.begin()), asked += "leaving ", true; }),
            answer('b', true)};
    EXPECT_TRUE(All(vote, 1));
    EXPECT_EQ(asked, "leaving b1 ");
    EXPECT_EQ(GetLength(vote), 1);

    // A subscriber's failure reaches the caller wrapped, with the cause nested, and ends the walk.
    asked.clear();
    vote = {answer('a', true), Func<bool(int)>([](int) -> bool { Throw(ErrorKind::Format, "bad vote"); }),
            answer('c', true)};
    try {
        All(vote, 2);
        ADD_FAILURE() << "the failure did not reach the caller";
    } catch (const Error& error) {
        EXPECT_EQ(error.Kind(), ErrorKind::Invocation);
        // rethrow_if_nested brings back the cause held inside the wrapper, and ThrownKind reads
        // its kind.
        EXPECT_EQ(ThrownKind([&] { std::rethrow_if_nested(error); }), ErrorKind::Format);
    }
    EXPECT_EQ(asked, "a2 ");

    // An event calls every subscriber in order with the same arguments; a failure stops it and goes on out.
    Event<int> event;
    for (const char name : {'a', 'b', 'c'})
        event += [&asked, name](int v) { asked += fmt::format("{}{} ", name, v); };
    asked.clear();
    Call(event, 5);
    EXPECT_EQ(asked, "a5 b5 c5 ");
    Event<int> failing;
    failing += [&](int v) { asked += fmt::format("a{} ", v); };
    failing += [](int) { Throw(ErrorKind::Format, "bad"); };
    failing += [&](int v) { asked += fmt::format("c{} ", v); };
    asked.clear();
    // Unlike a predicate, an event does not wrap the failure: the kind Format arrives as it was
    // thrown, and the third handler is not called.
    EXPECT_EQ(ThrownKind([&] { Call(failing, 5); }), ErrorKind::Format);
    EXPECT_EQ(asked, "a5 ");
}

// A callback without a living handler is absent: counting or asking it is a null reference. A single
// subscriber's failure is wrapped as one of several is.
TEST(LibraryHelpers, ACallbackWhoseHandlersHaveAllLeftIsAbsent) {
    EXPECT_EQ(ThrownKind([] { GetLength(Event<>()); }), ErrorKind::NullReference);
    Event<> three;
    for (int i = 0; i < 3; ++i) three += [] {};
    EXPECT_EQ(GetLength(three), 3);
    Predicates<int> vote;
    {
        Object owner;
        // Weak ties each callback to owner. When the block ends and owner is destroyed, both stop
        // counting as handlers, though nobody took them out of vote.
        for (int i = 0; i < 2; ++i) vote.push_back(Weak(&owner, [](int) { return true; }));
        EXPECT_EQ(GetLength(vote), 2);
    }
    EXPECT_EQ(ThrownKind([&] { All(vote, 1); }), ErrorKind::NullReference);
    EXPECT_EQ(ThrownKind([&] { Any(vote, 1); }), ErrorKind::NullReference);
    EXPECT_EQ(ThrownKind([&] { GetLength(vote); }), ErrorKind::NullReference);
    EXPECT_TRUE(IsNullOrEmpty(vote));
    EXPECT_FALSE(IsNotNullOrEmpty(vote));
    struct Resource : Object {
        void Dispose() { ++*disposed; }
        // The counter lives outside the resource, so it can still be read after the resource is
        // gone.
        int* disposed;
    };
    int disposed = 0;
    Ref<Resource> gone;
    {
        Resource resource;
        resource.disposed = &disposed;
        // The reference outlives its target on purpose of the check below: it must then read as
        // absent, or Dispose would run on a destroyed object.
        gone = &resource;
    }
    DisposeIfNotNull(gone);
    EXPECT_EQ(disposed, 0) << "a destroyed resource is absent";

    const Func<bool()> failing = []() -> bool { Throw(ErrorKind::Format, "bad vote"); };
    // Here the callback is a single Func and not a list of predicates. Its failure must reach the
    // caller wrapped in the same way.
    for (const auto& ask : {std::function<bool()>([&] { return All(failing); }),
                            std::function<bool()>([&] { return Any(failing); })}) {
        try {
            ask();
            ADD_FAILURE() << "the failure did not reach the caller";
        } catch (const Error& error) {
            EXPECT_EQ(error.Kind(), ErrorKind::Invocation);
            EXPECT_EQ(ThrownKind([&] { std::rethrow_if_nested(error); }), ErrorKind::Format);
        }
    }
}

TEST(LibraryHelpers, CallbacksAndTheTimeScale) {
    string calls;
    const Action<int> none;
    CallOrDefault<int>(none, 1, [&] { calls += "fallback "; });
    CallOrDefault<int>([&](int v) { calls += std::to_string(v); }, 2, [&] { calls += "wrong"; });
    // With neither an action nor a fallback there is nothing to call, and that is a failure, not
    // silence.
    EXPECT_EQ(ThrownKind([&] { CallOrDefault<int>(none, 1, {}); }), ErrorKind::NullReference);
    CallOrDefault<int, int>([&](int a, int b) { calls += fmt::format(" {}{}", a, b); }, 1, 2,
                            [&] { calls += "wrong"; });
    EXPECT_EQ(calls, "fallback 2 12");
    Call(none, 3);
    Call(Action<int>([&](int v) { calls += fmt::format(" {}", v); }), 3);
    EXPECT_EQ(calls, "fallback 2 12 3") << "an empty action is passed over";
    // For a callback with a result, the last argument of Call is the answer used when the callback
    // is absent.
    EXPECT_EQ(Call(Func<int()>(), 7), 7);
    EXPECT_EQ(Call(Func<int()>(), 0), 0);
    int asked = 0;
    EXPECT_EQ(Call(Func<int()>([&] { return ++asked, 7; }), 7), 7);
    EXPECT_EQ(asked, 1) << "a present callback is asked even when its answer is the fallback";
    string four;
    Call(Action<int, char, string, bool>(
             [&](int a, char b, string c, bool d) { four += fmt::format("{}{}{}{} ", a, b, c, d); }),
         1, 'b', "c", true);
    Event<int, char, string, bool> fours;
    fours += [&](int a, char b, string c, bool d) { four += fmt::format("{}{}{}{}", a, b, c, d); };
    Call(fours, 2, 'y', "z", false);
    EXPECT_EQ(four, "1bctrue 2yzfalse");
    Event<int> nobody;
    // An event counts as present only once it has a handler, so the same event takes the fallback
    // here and its handler two lines below.
    CallOrDefault<int>(nobody, 1, [&] { calls += " nobody"; });
    nobody += [&](int v) { calls += fmt::format(" heard {}", v); };
    CallOrDefault<int>(nobody, 4, [&] { calls += " wrong"; });
    EXPECT_EQ(ThrownKind([&] { CallOrDefault<int>(Event<int>(), 1, {}); }), ErrorKind::NullReference);
    EXPECT_EQ(calls, "fallback 2 12 3 nobody heard 4") << "an event without handlers calls the fallback";
    // 4 is the argument and 7 the fallback; the callback is present, so the result is 4 * 2.
    EXPECT_EQ((Call<int, int>([](int v) { return v * 2; }, 4, 7)), 8);
    EXPECT_EQ(ThrownKind([] { GetLength(Func<void()>()); }), ErrorKind::NullReference);
    EXPECT_EQ(GetLength(Action<>([] {})), 1);
    const Func<bool(int, int)> below = [](int a, int b) { return a < b; };
    EXPECT_TRUE(All(below, 1, 2) && Any(below, 1, 2));
    EXPECT_FALSE(All(below, 2, 1) || Any(below, 2, 1));
    EXPECT_EQ(ThrownKind([] { All(Func<bool(int)>(), 1); }), ErrorKind::NullReference);
    EXPECT_EQ(ThrownKind([] { Any(Func<bool()>()); }), ErrorKind::NullReference);
    struct Held {
        int disposed = 0;
        void Dispose() { ++disposed; }
    };
    const auto held = std::make_shared<Held>();
    DisposeIfNotNull(held);
    // A null pointer is passed over without a failure.
    DisposeIfNotNull(std::shared_ptr<Held>());
    EXPECT_EQ(held->disposed, 1);

    Event<> event;
    EXPECT_TRUE(IsNullOrEmpty(event) && IsNullOrEmpty(none));
    event += [] {};
    event += [] {};
    EXPECT_EQ(GetLengthIfNotNull(event), 2);
    EXPECT_TRUE(IsNotNullOrEmpty(event));

    // Collects the warnings logged during its lifetime, so it must be made before the calls it is
    // to hear.
    const test::LogCapture log;
    // The condition states what should hold: true logs nothing and false logs the warning. The
    // form without a condition logs at once.
    NewDebugUtils::WarningFormat(true, "held {0}", 1);
    NewDebugUtils::WarningFormat(false, "failed {0}", 2);
    NewDebugUtils::WarningFormat("always {0}", "3");
    EXPECT_EQ(log.warnings, (std::vector<string>{"failed 2", "always 3"}));

    int changes = 0;
    TimeScaleUtils::mChanged = [&] { ++changes; };
    TimeScaleUtils::SetValue(4);
    EXPECT_EQ(TimeScaleUtils::InverseValue(), 0.25f);
    // Changes the scale without calling mChanged, so it is missing from the count below. The
    // inverse of 0 is infinity and not an error.
    TimeScaleUtils::SetValueWithoutCallback(0);
    EXPECT_EQ(TimeScaleUtils::InverseValue(), INFINITY);
    // Puts the scale back to 1 while the callback is still set, which makes this the second
    // counted change after SetValue(4).
    TimeScaleUtils::SetValue(1);
    // The callback refers to the local variable changes, so it must be taken off before this
    // function ends; a later change of the scale would otherwise write to a dead variable.
    TimeScaleUtils::mChanged = {};
    EXPECT_EQ(changes, 2);
}

} // namespace
} // namespace kelm
