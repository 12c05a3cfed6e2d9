/*
 * Pins the exact output of the text layer: placeholder formatting, parsing, splitting and cutting,
 * regular expressions and natural ordering. Most tests walk a table of inputs and expected
 * results, so a new case is a new row, and failures are compared by error kind through ThrownKind
 * rather than by message. Parsing comes in a throwing form, one that returns an empty optional and
 * one that takes a fallback; the optional form accepts some texts that the throwing one refuses,
 * so they are tested side by side. Positions and lengths count UTF-16 units although the texts are
 * UTF-8.
 */
#include "core/format.h"
#include "core/natural_comparer.h"
#include "core/parse.h"
#include "core/parse_names.h"
#include "core/regex.h"
#include "core/strings.h"
#include "core/utf.h"
#include "support/checks.h"

#include <gtest/gtest.h>

#include <limits>

namespace kelm {
namespace {

using test::ThrownKind;
using Texts = List<string>;

// PEAR is a bit apart from APPLE, which is 1, so the two combine to 5, a value without a member; 9
// has no name either and is printed as a number.
KELM_ENUM(Fruit, NONE, APPLE, PEAR = 4);

void ExpectTexts(std::initializer_list<std::pair<string, string>> cases) {
    // The whole table is evaluated before the first comparison, so a case that throws ends the
    // test with nothing compared.
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Format, FillsPlaceholders) {
    const CultureInfo decimalComma{.NumberDecimalSeparator = ',', .NumberGroupSeparator = '.'};
    // Widths count characters, not bytes: あ at width -3 gets two spaces. D3 pads the digits
    // without the sign, so -7 gives -007, and x prints -1 as 32 bits. The float 9.995f lies just
    // below 9.995 yet gives 10.00, so F2 rounds the short decimal form, not the exact binary
    // value. A negative that rounds to zero loses its minus, and a StringAppender line without
    // values keeps its braces.
    ExpectTexts({
        {Format("{1}/{0} {{{0}}}", 3, "x"), "x/3 {3}"},
        {Format("{0} {1} {2} {3}", true, Fruit::PEAR, Fruit(9), u8{65}), "True PEAR 9 65"},
        {Format("{0} {1} {2}", 0.1f, 1 / 3.f, 2.0), "0.1 0.3333333 2"},
        {FormatWith("{0,4}|{1,-3}|{2,10:N0}", 7, "あ", 1234567), "   7|あ  | 1,234,567"},
        {FormatWith("{0:D3} {1:D3} {2:X6} {3:x}", -7, 1234, 0xFF80, -1), "-007 1234 00FF80 ffffffff"},
        {FormatWith("{0:F2} {1:0.0} {2:0.##} {3:F0}", 9.995f, 0.15f, 0.004, -0.2), "10.00 0.2 0 0"},
        {FormatWith("{0:#,##0} {1:#,##0} {2:x00 pt}", -1234, UINT64_MAX, 5),
         "-1,234 18,446,744,073,709,551,615 x05 pt"},
        {ConcatWith(List<float>{1.5f, 2}, ";", "F2"), "1.50;2.00"},
        {ConcatWith(List<double>{1234.5}, ";", "N1", &decimalComma), "1.234,5"},
        {StringAppender{{"{a}"}, {false, "no"}, {"{0}  ", 'b' - 'a'}}.ToString(), "{a}\n1"},
    });
    // Spaces may follow the index and stand around the width, but the index follows the brace at once and
    // only a minus leads the width.
    EXPECT_EQ(FormatWith("[{0 ,3}][{1, -3 }][{0 }]", 1, 2), "[  1][2  ][1]");
    // With two values, index 2 is one past the end and counts as a format error just like broken
    // syntax.
    for (const char* bad :
         {"{2}", "{", "}", "{x}", "{0", "{0,}", "{-1}", "{+0}", "{ 0}", "{0,+3}", "{0,- 3}", "{0 1}"}) {
        EXPECT_EQ(ThrownKind([&] { Format(bad, 1, 2); }), ErrorKind::Format) << bad;
        EXPECT_EQ(ThrownKind([&] { FormatWith(bad, 1, 2); }), ErrorKind::Format) << bad;
    }
    // A text takes no specifier, and `Format` hands over nothing but texts.
    EXPECT_EQ(Format("{0:Q}", 1), "1");
    EXPECT_EQ(ThrownKind([&] { FormatWith("{0:Q}", 1); }), ErrorKind::Format);
}

// `Format` prints each value as its plain text first, so a specifier does nothing and a width still pads;
// the appends and `FormatWith` hand the values over as they are.
TEST(Format, AppliesSpecifiersOnlyWhereTheValuesKeepTheirTypes) {
    string lines;
    AppendLine(lines, "{0:D3}", 7);
    // The summary form wraps its text in an opening and a closing line. The appends leave the
    // final line feed in the string they extend, while StringAppender's text ends without it.
    AppendSummaryFormat(lines, "{0:N0}", 1234);
    ExpectTexts({
        {Format("{0:D3}|{1:#,##0}|{2:F2}", 7, 1234567, 1.5f), "7|1234567|1.5"},
        {FormatWith("{0:D3}|{1:#,##0}|{2:F2}", 7, 1234567, 1.5f), "007|1,234,567|1.50"},
        {StringAppender{{"{0:D3}", 7}, {true, "{0:N0}", 1234}}.ToString(), "007\n1,234"},
        {StringAppender{{"{0:D3}", 7}}.ToString(), "007"},
        {lines, "007\n/// <summary>\n/// 1,234\n/// </summary>\n"},
    });
}

TEST(Format, GivesTheCodesOfTheTextHelpersTheirLiteralResults) {
    // A large float shows seven digits and an exponent, so 123456789 becomes 1.234568E+08, and
    // negative zero loses its sign. FormatWithComma rounds a fraction to a whole number, so
    // -1234.6 gives -1,235, and passes a text through unchanged.
    ExpectTexts({
        {Format("{0}/{1}", 3, 10), "3/10"},
        {Format("{0,3}|{0,-3}|{0:D3}", 7), "  7|7  |7"},
        {Format("{0,10:N0}", 1234567u), "   1234567"},
        {FormatWithComma(1234567), "1,234,567"},
        {FormatWithComma(-1234), "-1,234"},
        {FormatWithComma(0), "0"},
        {Format("{{{0}}} }}{{", "x"), "{x} }{"},
        {Format("{0} {1} {2}", 1e7f, -0.0f, 123456789.f), "1E+07 0 1.234568E+08"},
        {FormatWithComma(1000), "1,000"},
        {FormatWithComma(999), "999"},
        {FormatWithComma(-1234.6), "-1,235"},
        {FormatWithComma("text"), "text"},
    });
    // One byte for ASCII up to U+0080, a few private-use marks and the half-width katakana; two for the rest,
    // and two for each half of a surrogate pair.
    const std::pair<char32_t, bool> widths[] = {
        {U'A', false},  {0x80, false},  {0xFF71, false}, {0xF8F0, false}, {0xFF9F, false}, {0x81, true},
        {0x3042, true}, {0xFF21, true}, {0xF8F4, true},  {0xFF60, true},  {0xFFA0, true}};
    for (const auto& [c, isTwo] : widths) EXPECT_EQ(IsChar2Byte(c), isTwo) << int(c);
    EXPECT_EQ(GetByteCount("Aｱあ😀"), 1 + 1 + 2 + 4);
}

TEST(Parse, ReadsOnlyWholeValuesInRange) {
    EXPECT_EQ(Parse<u32>(" +0042\r\n"), 42u);
    // A minus is legal on an unsigned type as long as the value is zero; -1 below is well formed
    // but out of range, hence Overflow and not Format.
    EXPECT_EQ(Parse<u32>("-0"), 0u);
    EXPECT_EQ(Parse<i64>("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(Parse<float>("-1,500.5e-1"), -150.05f);
    EXPECT_EQ(Parse<float>(".5"), 0.5f);
    EXPECT_TRUE(std::isnan(Parse<double>("NaN")));
    EXPECT_TRUE(Parse<bool>(" TRUE "));
    for (const char* bad : {"", " ", "12a", "1 2", "1.0", "1,000", "0x1F", "--1", "+", "."})
        EXPECT_EQ(ThrownKind([&] { Parse<int>(bad); }), ErrorKind::Format) << bad;
    for (const char* large : {"-1", "4294967296", "99999999999999999999"})
        EXPECT_EQ(ThrownKind([&] { Parse<u32>(large); }), ErrorKind::Overflow) << large;
    for (const char* bad : {"1e39", "1e400", "inf", "1.5x", "1.0,5"})
        EXPECT_EQ(ParseOr(bad, 7.f), 7.f) << bad;
    EXPECT_FALSE(TryParse<bool>("1"));
    EXPECT_EQ(TryParse<char>("a"), 'a');
    EXPECT_EQ(TryParse<char>(" "), ' ');
    EXPECT_FALSE(TryParse<char>("") || TryParse<char>("ab"));
    EXPECT_EQ(ThrownKind([] { Parse<char>("ab"); }), ErrorKind::Format);
    EXPECT_EQ(TryParse<char16_t>("あ"), u'あ');
    // An emoji takes two UTF-16 units and so does not fit one, and a lone E3 byte is the start of
    // an unfinished UTF-8 sequence.
    EXPECT_FALSE(TryParse<char16_t>("😀") || TryParse<char16_t>("ab") || TryParse<char16_t>("\xE3"));
}

TEST(Parse, ReadsFloatsAndIntegersByTheirOwnWhiteSpaceAndSigns) {
    const std::pair<const char*, optional<float>> floats[] = {
        {"0.25", 0.25f},
        {"1e-3", 0.001f},
        {"1,0,00.5", 1000.5f},
        {"\u00A45", 5.f}, // the currency sign, which only the tolerant reading passes over
        {"1\u00A4,000", 1000.f},
        {"3.40282346e38", std::numeric_limits<float>::max()},
        {"3.4028235e38", std::nullopt},
        {"-Infinity", -std::numeric_limits<float>::infinity()},
        {"+Infinity", std::nullopt},
        {"-NaN", std::nullopt},
        {"+NaN", std::nullopt},
        {",5", 5.f}, // a group separator may stand anywhere among the whole digits, first too
        {",", std::nullopt},
        // Through a double: these digits are nearest to the double 1 + 2^-24, a tie that rounds to even.
        {"1.0000000596046447753906251", 1.f},
        {"-1e39", -std::numeric_limits<float>::infinity()}, // only a value above the largest float fails
        {"5\u200B", std::nullopt},
        {"\u30005\u2029", 5.f},
    };
    for (const auto& [text, value] : floats) EXPECT_EQ(TryParse<float>(text), value) << text;
    EXPECT_EQ(ThrownKind([] { Parse<float>("\u00A45"); }), ErrorKind::Format);
    // Rounded to a float, this text would become the largest one, but the double read first is
    // already above it, so the range check refuses it; 3.40282346e38 in the table lies just below
    // and passes.
    EXPECT_EQ(ThrownKind([] { Parse<float>("3.4028235e38"); }), ErrorKind::Overflow);

    // The 8-, 16- and 64-bit unsigned readings allow white space after the sign; a NUL after the digits ends
    // the text, and the 32-bit unsigned reading then takes only more white space.
    EXPECT_EQ(TryParse<u8>("+ 5"), u8{5});
    EXPECT_EQ(TryParse<u16>("- 0"), u16{0});
    EXPECT_EQ(TryParse<u64>("+\t7"), u64{7});
    EXPECT_FALSE(TryParse<int>("+ 5") || TryParse<u32>("+ 5") || TryParse<i64>("- 5"));
    EXPECT_EQ(ParseOr<u32>("12\u200B", 9), 9u);
    EXPECT_EQ(ParseOr<u32>("12\uFEFF", 9), 9u);
    EXPECT_EQ(ParseOr<u32>("\u300012\u0085", 9), 12u);
    // The explicit lengths keep the NUL bytes in the text. After the NUL the unsigned reading
    // passes over blanks and further NULs but refuses x and falls back to 9, while the signed one
    // ignores what follows.
    EXPECT_EQ(ParseOr<u32>(string_view("12\0 \0", 5), 9), 12u);
    EXPECT_EQ(ParseOr<u32>(string_view("12\0x", 4), 9), 9u);
    EXPECT_EQ(ParseOr<int>(string_view("12\0x", 4), 9), 12);
}

TEST(Parse, KeepsTheFamiliarNames) {
    const std::pair<u32, u32> uints[] = {{ToUIntOrDefault(""), 0},      {ToUIntOrDefault("12a"), 0},
                                         {ToUIntOrDefault(" 12 "), 12}, {ToUIntOrDefault("+7"), 7},
                                         {ToUIntOrDefault("-0"), 0},    {ToUIntOrDefault("-1", 9), 9}};
    for (const auto& [read, expected] : uints) EXPECT_EQ(read, expected);
    EXPECT_EQ(ToIntOrDefault("-2147483648"), INT32_MIN);
    EXPECT_EQ(ToIntOrDefault("2147483648", 5), 5);
    EXPECT_EQ(ToIntOrDefault("1,000", 5), 5);
    EXPECT_EQ(ThrownKind([] { ToUInt("4294967296"); }), ErrorKind::Overflow);
    for (const char* blank : {"", " \t "}) EXPECT_EQ(ThrownKind([&] { ToUInt(blank); }), ErrorKind::Format);
    EXPECT_EQ(ToDoubleOrDefault("1e400", 7), 7);
    // Out of range, a number's size decides, whatever the sign of its exponent.
    const std::pair<string, optional<double>> extremes[] = {
        {"1" + string(400, '0') + "e-5", std::nullopt},
        {"0." + string(400, '0') + "1", 0.0},
        {"-0." + string(400, '0') + "1e2", -0.0},
        {"1e-400", 0.0},
        {"0.001e400", std::nullopt},
    };
    for (const auto& [text, value] : extremes) EXPECT_EQ(TryParse<double>(text), value) << text;
    EXPECT_FALSE(IsInt("12.0"));
    EXPECT_TRUE(IsDouble("12.0"));
    EXPECT_EQ(ToFloatOrDefault("1,500"), 1500.f);
    EXPECT_EQ(ToFloatOrDefault("abc", 2.f), 2.f);
    EXPECT_FALSE(ToBooleanOrDefault(" False ", true));
    EXPECT_EQ(ToCharOrNull("a"), u'a');
    EXPECT_EQ(ToEnumOrDefault("pear", Fruit::NONE), Fruit::PEAR);
    EXPECT_EQ(ToEnumOrDefault("plum", Fruit::APPLE), Fruit::APPLE);
    EXPECT_EQ(ToDateTime(" 2017-03-05 07:08:09 "), DateTime(2017, 3, 5, 7, 8, 9));
    EXPECT_EQ(ToDateTimeOrDefault("2017/02/30", DateTime(2000, 1, 1)), DateTime(2000, 1, 1));
    EXPECT_EQ(ThrownKind([] { ToDateTime("March"); }), ErrorKind::Format);
}

TEST(Parse, ReadsTheFixedIsoFormsOfADate) {
    const DateTime at = DateTime(2017, 3, 5, 7, 8, 9);
    // An offset is subtracted to reach UTC: 07:08:09 at +09:00 is 22:08:09 the day before, and at
    // -0130 it is 08:38:09. A tick is 100 ns, so a seventh decimal of 1 is one tick. The last row
    // would fall an hour before the earliest date and is refused.
    const std::pair<const char*, optional<DateTime>> cases[] = {
        {"2017-03-05T07:08:09", at},
        {"2017-03-05T07:08:09.5", at + TimeSpan::FromTicks(5'000'000)},
        {"2017-03-05T07:08:09.0000001", at + TimeSpan::FromTicks(1)},
        {"2017-03-05T07:08:09Z", at},
        {"2017-03-05T07:08:09+09:00", DateTime(2017, 3, 4, 22, 8, 9)},
        {"2017-03-05T07:08:09-0130", DateTime(2017, 3, 5, 8, 38, 9)},
        {"2017-03-05T07:08:09.", std::nullopt},
        {"2017-03-05T07:08:09+25:00", std::nullopt},
        {"0001-01-01T00:00:00+01:00", std::nullopt},
    };
    for (const auto& [text, reading] : cases) EXPECT_EQ(ToDateTimeOrNull(text), reading) << text;
    // Rows with and without Z equal the same date above, so equality passes over the kind and it
    // has to be checked by itself.
    EXPECT_EQ(ToDateTime("2017-03-05T07:08:09Z").Kind(), DateTimeKind::Utc);
    EXPECT_EQ(ToDateTime("2017-03-05T07:08:09").Kind(), DateTimeKind::Unspecified);
}

TEST(Parse, ReadsDecimalsWithTheirPlaces) {
    // A decimal keeps 28 places here and a tie goes to the even digit: the text ending in 6785 is
    // cut to 678, the one ending in 6795 becomes 680, trailing zero included. The long whole
    // number is 2^96 - 1, the largest decimal; the last row has the same digits with 28 places and
    // so is held exactly.
    const std::pair<const char*, const char*> read[] = {
        {" 1,234.50 ", "1234.50"},
        {"-0.05", "-0.05"},
        {"5-", "-5"},
        {"+.5", "0.5"},
        {"79228162514264337593543950335", "79228162514264337593543950335"},
        {"0.12345678901234567890123456785", "0.1234567890123456789012345678"},
        {"0.12345678901234567890123456795", "0.1234567890123456789012345680"},
        {"7.9228162514264337593543950335", "7.9228162514264337593543950335"},
    };
    for (const auto& [text, shown] : read) EXPECT_EQ(ToDecimal(text).ToString(), shown) << text;
    EXPECT_EQ(ToDecimal("1.5"), ToDecimal("1.50"));
    EXPECT_EQ(ToDecimalOrDefault("1e3", Decimal(7)), Decimal(7)) << "no exponent";
    for (const char* bad : {"", " ", "\u00A45", "-5-", "1.2.3", "."})
        EXPECT_EQ(ThrownKind([&] { ToDecimal(bad); }), ErrorKind::Format) << bad;
    EXPECT_EQ(ThrownKind([] { ToDecimal("79228162514264337593543950336"); }), ErrorKind::Overflow);
    EXPECT_FALSE(IsDecimal("1.5x"));
}

TEST(Parse, ReadsEnumsByNameNumberOrFlagList) {
    EXPECT_EQ(TryParse<Fruit>(" pear "), Fruit::PEAR);
    EXPECT_EQ(TryParse<Fruit>("7"), Fruit(7));
    // Names joined by commas are combined by or: 1 | 4 is 5. A list may not mix in a number, which
    // is why APPLE,4 is refused below.
    EXPECT_EQ(TryParse<Fruit>("APPLE, PEAR"), Fruit(5));
    EXPECT_EQ(TryParse<Fruit>(" APPLE , PEAR "), Fruit(5));
    for (const char* bad : {"", "  ", "PLUM", "APPLE,", "APPLE,,PEAR", "APPLE,4", "99999999999"})
        EXPECT_FALSE(TryParse<Fruit>(bad)) << bad;
    // Case is matched only when asked for: strictly by default, tolerantly by choice.
    EXPECT_FALSE(TryParse<Fruit>("pear", false));
    EXPECT_EQ(TryParse<Fruit>("PEAR", false), Fruit::PEAR);
    EXPECT_EQ(Parse<Fruit>("pear", true), Fruit::PEAR);
    // For an enum a number too large is an Argument error too, unlike the Overflow of the integer
    // readings.
    for (const char* bad : {"apple", "", " ", "PLUM", "APPLE,4", "99999999999"})
        EXPECT_EQ(ThrownKind([&] { Parse<Fruit>(bad); }), ErrorKind::Argument) << bad;
}

TEST(Strings, Split) {
    EXPECT_EQ(Split("a,,b,", ','), (Texts{"a", "", "b", ""}));
    EXPECT_EQ(Split("a--b--", "--", SplitOptions::RemoveEmpty), (Texts{"a", "b"}));
    EXPECT_EQ(Split("", ','), Texts{""});
    EXPECT_EQ(SplitAtAny("a\r\nb\nc", {"\r\n", "\n"}), (Texts{"a", "b", "c"}));
    EXPECT_EQ(Split("abcd", List<string_view>{"b", "bc"}), (Texts{"a", "cd"})) << "the first listed wins";
    EXPECT_EQ(Split("abcd", List<string_view>{"bc", "b"}), (Texts{"a", "d"}));
    EXPECT_EQ(SplitAtAny("a b\t\u3000c\u200Bd", {}), (Texts{"a", "b", "", "c\u200Bd"}))
        << "no separators cut at white space";
    EXPECT_EQ(SubstringAtCount("あいうえお", 2), (Texts{"あい", "うえ", "お"}));
    // The three results fit the three pairs of inputs in turn: 1_a with 2_a differs in one piece,
    // 1_a with 2_b in two, 2_a with 2_b in the last. Pieces that differ become numbered
    // placeholders and the shared ones stay.
    EXPECT_EQ(GetFormattableTexts("_", {"se_1_a", "se_2_a", "se_2_b"}),
              (Texts{"se_{0}_a", "se_{0}_{1}", "se_2_{0}"}));
}

KELM_ENUM(VoiceKind, NONE, HOME_VOICE_TYPE);

TEST(Strings, JoinsAndConvertsCase) {
    // A text keeps the case of the letters after the first of each piece, so ABC_DEF gives ABCDEF,
    // while an enum's name is lowered first, so HOME_VOICE_TYPE gives HomeVoiceType. Joining may
    // start at the end of the list if the count is 0.
    ExpectTexts({
        {Join(",", {"a", "", "c"}), "a,,c"},
        {Join("", {"a", "b"}), "ab"},
        {Join(",", {}), ""},
        {Join("-", {"a", "b", "c", "d"}, 1, 2), "b-c"},
        {Join("-", {"a"}, 1, 0), ""},
        {SnakeToUpperCamel("ABC_DEF"), "ABCDEF"},
        {SnakeToUpperCamel(VoiceKind::HOME_VOICE_TYPE), "HomeVoiceType"},
        {SnakeToLowerCamel(VoiceKind::HOME_VOICE_TYPE), "homeVoiceType"},
        {SnakeToLowerCamel("___"), ""},
        // The first letter of each piece in any script; a character of two UTF-16 units stays.
        {SnakeToUpperCamel("élan_ωmega_ǆ"), "ÉlanΩmegaǄ"},
        {SnakeToLowerCamel("Élan_ΩMEGA"), "élanΩMEGA"},
        {SnakeToUpperCamel("𐐨_ß_1a"), "𐐨ß1a"},
        {ConcatWith(List<int>{1, 2, 3}, "-"), "1-2-3"},
        {RemoveNewLine("a\r\nb\rc"), "abc"},
        {SafeAddExtension("a.txt", ".txt"), "a.txt"},
        {SafeAddExtension("a", ".txt"), "a.txt"},
        {Repeat("ab", 0) + "|" + Repeat("ab", -1) + "|" + Repeat("ab", 2), "||abab"},
        // One pass from the left: a mark that forms only once another is taken out stays.
        {ReplaceEmpty("A(Clo(Clone)ne)", "(Clone)"), "A(Clone)"},
    });
    EXPECT_EQ(ThrownKind([] { ReplaceEmpty("abc", ""); }), ErrorKind::Argument);
    EXPECT_FALSE(IncludeAny("abc", {}));
    EXPECT_TRUE(IncludeAny("abc", {"x", ""})) << "an empty part is in every text";
    for (auto [start, count] : {std::pair{-1, 1}, {0, -1}, {2, 1}})
        EXPECT_EQ(ThrownKind([&] { Join(",", {"a", "b"}, start, count); }), ErrorKind::ArgumentOutOfRange);
    // The pieces are joined again with "_" whatever split them.
    EXPECT_EQ(GetFormattableTexts("-", {"x-1-y", "x-2"}), Texts{"x_{0}"});
}

TEST(Format, AppendsOnlyWhatTheConditionAllows) {
    int asked = 0;
    // Counts how often the condition is asked: a callable is called once per append, and b's plain
    // false asks nothing.
    const auto yes = [&] { return ++asked > 0; };
    string text;
    AppendLineIfTrue(AppendIfTrue(AppendIfTrue(text, yes, "a"), false, "b"), yes, "c");
    EXPECT_EQ(text, "ac\n");
    EXPECT_EQ(asked, 2);
    StringAppender added;
    added.Add(true, "{0}", 1);
    // With no value for index 9 this would throw if it were formatted, so a refused line must be
    // dropped before formatting.
    added.Add(false, "{9}");
    added.Add("b  ");
    EXPECT_EQ(added.ToString(), "1\nb");
    // The trailing blanks are left out at the end of the whole text alone; once c follows b they
    // show again.
    added.Add("c");
    EXPECT_EQ(added.ToString(), "1\nb  \nc") << "reading the text leaves it as it was";
    const StringAppender filled{{"Id: {0}", 7}, {false, "{9}"}, {true, "Owner"}, {"{as it stands}"}};
    EXPECT_EQ(filled.ToString(), "Id: 7\nOwner\n{as it stands}");
    // A text after the line is an argument, never a condition.
    StringAppender argument;
    argument.Add("{0}", string("x"));
    EXPECT_EQ(argument.ToString(), "x");
    EXPECT_EQ(ThrownKind([] { Format("{0}", static_cast<const char*>(nullptr)); }), ErrorKind::NullReference);
}

TEST(Strings, CutsCountUtf16UnitsAndSplitNoCharacter) {
    // Limit counts 3 units and drops the blank left at the cut before adding the dots; in a😀b a
    // cut at 2 would halve the emoji, so it goes as a whole. SubstringInByte adds 1 + 1 + 2 = 4
    // and stops, since the next character would make 6. Reduce keeps the last separators and
    // LastReduce the first. A broken byte sequence decodes to one replacement mark: C0 gives one,
    // the unfinished E3 81 another.
    ExpectTexts({
        {Limit("あいう", 3, "..."), "あいう"},
        {Limit("あい うえ", 3, "..."), "あい..."},
        {Limit("a😀b", 2), "a"},
        {SubstringInByte("Aｱあい", 5), "Aｱあ"},
        {Trim("\u3000 a b\n"), "a b"},
        {Trim("-*a-c*-", "*-"), "a-c"},
        {Reduce("a\nb\nc\nd", "\n", 1), "abc\nd"},
        {LastReduce("a\nb\nc\nd", "\n", 1), "a\nbcd"},
        {SnakeToLowerCamel("__live_2_type_"), "live2Type"},
        {ToTitleCase("hELLO big NASA"), "Hello Big NASA"},
        {ToTitleCase("émile (hello\u3000ÉCOLE"), "Émile (Hello\u3000ÉCOLE"},
        {Trim("-*abc*-", List<string>{"*", "-"}), "abc"},
        {TrimEnd("-*abc*-", List<string>{"-"}), "-*abc*"},
        {ToUtf8(ToUtf32("é😀\xC0\xE3\x81")), "é😀\uFFFD\uFFFD"},
    });
    EXPECT_EQ(Utf16Length("a😀あ"), 4);
    EXPECT_EQ(SubstringAtCount("abc", -1), Texts{});
    EXPECT_EQ(SubstringAtCount("abcdefg", 3), (Texts{"abc", "def", "g"}));
    EXPECT_EQ(DefaultIfWhiteSpace("  ", "x"), "x");
    EXPECT_EQ(DefaultIfWhiteSpace(" a ", "x"), " a ");
    EXPECT_EQ(ConcatWith(List<int>(), ";"), "");
    EXPECT_EQ(ToWindowsPath("a/b\\c/"), "a\\b\\c\\");
    EXPECT_EQ(ToMacPath("a\\b/c"), "a/b/c");
    // An empty list joined without a specifier gave the empty text above; with a specifier, even
    // an empty one, it is an error.
    const std::pair<std::function<void()>, ErrorKind> failures[] = {
        {[] { RemoveAtLast("abc", "x"); }, ErrorKind::ArgumentOutOfRange},
        {[] { Reduce("a\nb", "\n", -1); }, ErrorKind::ArgumentOutOfRange},
        {[] { LastReduce("a\nb", "\n", -1); }, ErrorKind::ArgumentOutOfRange},
        {[] { Limit("abc", -1); }, ErrorKind::ArgumentOutOfRange},
        {[] { SubstringAtCount("abc", 0); }, ErrorKind::Argument},
        {[] { ConcatWith(List<float>(), ";", "F2"); }, ErrorKind::InvalidOperation},
        {[] { ConcatWith(List<float>(), ";", ""); }, ErrorKind::InvalidOperation},
        {[] {
             // The texts to trim have to be single characters; ab has two and the empty one below
             // none.
             Trim("abc", List<string>{"-", "ab"});
         },
         ErrorKind::Format},
        {[] { Trim("abc", List<string>{""}); }, ErrorKind::Format},
    };
    for (const auto& [call, kind] : failures) EXPECT_EQ(ThrownKind(call), kind);
    EXPECT_TRUE(ContainsIgnoreWidthAndCase("ＡＢＣﾊﾟｰﾃｨｶﾞ", "bcパーティガ"));
    // The second text matches just the beginning of the first and the call is still true, so this
    // is not a test for equality.
    EXPECT_TRUE(CompareIgnoreWidthAndCase("ÉCOLE Ωmega", "école ω"));
    EXPECT_EQ(CountString("aaaa", "aa"), 2);
    EXPECT_TRUE(IsNullOrWhiteSpace("\u3000\t "));
    EXPECT_FALSE(IsNullOrWhiteSpace(" a "));
}

TEST(Regex, ReplacesMatchesAndValidates) {
    // Tags match in either case, and an opening tag without its closing one stays. Of two nested
    // pairs of the same tag one is removed, since the result is not searched again.
    ExpectTexts({
        {RemoveBBCode("[B]bold[/B] [ff0000][url=x]red[/url][-] [i]open"), "bold red [i]open"},
        {Regex("(.)-").Replace("a-b-", "<<$1>>"), "<<a>><<b>>"},
        {Regex::Escape("a.b\n"), R"(a\.b\n)"},
        {RemoveBBCode("[b][b]x[/b][/b]"), "[b]x[/b]"},
        // A pair does not cross a line feed, and a colour needs exactly six digits.
        {RemoveBBCode("[b]a\nb[/b] [u]c[/u]"), "[b]a\nb[/b] c"},
        {RemoveBBCode("[ff0000aa]x[-] [FF0000]y[-]"), "[ff0000aa]x[-] y"},
        {RemoveBBCodeColorTag("[b]x[/b] [2f80e0]y[-]"), "[b]x[/b] y"},
    });
    // Escapes back into characters: a character beyond U+FFFF written as its two halves is one character.
    const std::pair<const char*, string> unescaped[] = {
        {R"(a\n\"\u3042)", "a\n\"あ"},
        {R"(\uD83D\uDE00)", "\U0001F600"},
        {R"(\uD83Dx\uDE00)", "\uFFFDx\uFFFD"},
        {R"(\101\0\1411)", string("A\0a1", 4)},
        {R"(\cA\cz\x41\e)", "\x01\x1A"
                            "A\x1B"},
    };
    for (const auto& [escaped, plain] : unescaped) EXPECT_EQ(Regex::Unescape(escaped), plain) << escaped;
    for (const char* bad : {"a\\", R"(\c1)", R"(\8)", R"(\q)", R"(\u12)"})
        EXPECT_EQ(ThrownKind([&] { Regex::Unescape(bad); }), ErrorKind::Argument) << bad;
    EXPECT_TRUE(ContainsColorTag("x[FF00aa]"));
    EXPECT_FALSE(ContainsColorTag("[FF00AG]"));
    EXPECT_FALSE(ContainsColorTag("[FF00AA00]"));
    // The matches are an empty one before あ, then xx, then an empty one at the end. The search
    // steps over あ as one character; stepping by its three bytes would add two more.
    EXPECT_EQ(Regex("x*").FindAll("あxx").size(), 3u);
    EXPECT_THROW(Regex("("), Error);
    EXPECT_TRUE(RegexUtils::IsPhoneNumber("03-１２３４-5678"));
    EXPECT_FALSE(RegexUtils::IsZipCode("１２３-4567"));
    EXPECT_TRUE(RegexUtils::IsMailAddress("a.b@example.com"));
    EXPECT_FALSE(RegexUtils::IsUrl("https://example.com/a b"));
    EXPECT_FALSE(RegexUtils::IsMailAddress("a.b@example.kelmo"));
    const std::pair<bool (*)(string_view), std::pair<const char*, bool>> checks[] = {
        {RegexUtils::IsZipCode, {"123-4567", true}},
        {RegexUtils::IsZipCode, {"1234567", false}},
        {RegexUtils::IsZipCode, {"123-4567\n", true}},
        {RegexUtils::IsPhoneNumber, {"03-1234-5678", true}},
        {RegexUtils::IsPhoneNumber, {"3-1234-5678", false}},
        {RegexUtils::IsUrl, {"https://example.com/a?b=1", true}},
        {RegexUtils::IsUrl, {"shttp://x", true}},
        {RegexUtils::IsUrl, {"ftp://x", false}},
        {RegexUtils::ContainsHalfWidthKana, {"aｱ", true}},
        {RegexUtils::ContainsHalfWidthKana, {"aア", false}},
        {RegexUtils::IsMailAddress, {"a@b.c", false}},
        {RegexUtils::IsMailAddress, {"", false}},
    };
    for (const auto& [check, c] : checks) EXPECT_EQ(check(c.first), c.second) << c.first;

    // Positions and lengths count UTF-16 units, as every index of a text does.
    const auto found = StringExtensions::Match("あ\U0001F600xyz", "x(y)");
    ASSERT_TRUE(found);
    // あ is one unit and the emoji two, so x stands at 3. Group 0 is the whole match.
    EXPECT_EQ(found->index, 3);
    EXPECT_EQ(found->length, 2);
    EXPECT_EQ(found->groups, (Texts{"xy", "y"}));
    EXPECT_EQ(StringExtensions::Matches("aXbX", "X")[1].index, 3);
    EXPECT_EQ(StringExtensions::Unescape(StringExtensions::Escape("a.b (c)")), "a.b (c)");
}

TEST(NaturalComparer, ComparesNumbersByValueInEveryNotation) {
    const NaturalComparer comparer;
    // Numbers compare by value across notations: 3 comes before Ⅳ, and 999 before 2020 in kanji
    // digits. The two 16-digit texts differ by one above 2^53, where a double cannot tell them
    // apart, and 九千京 is 9 * 10^19, beyond 64 bits. In IXA the letters are not read as a Roman
    // number: as 9 against 5 it would come after VA.
    const std::pair<string, string> ascending[] = {
        {"", "a"},
        {"Item 9", "Item 10"},
        {"abc", "1abc"},
        {"abc9", "ＡＢＣ１０"},
        {"IX", "X"},
        {"XIV", "XV"},
        {"第Ⅱ章", "第Ⅹ章"},
        {"②", "⑩"},
        {"十九", "二十"},
        {"九九九", "二〇二〇"},
        {"千", "三億五千万"},
        {"前編", "後編"},
        {"中巻", "下巻"},
        {"VENUS", "VIVID"},
        {"999", "1,000"},
        {"3", "Ⅳ"},
        {"9007199254740992", "9007199254740993"},
        {"一京", "九千京"},
        {"上巻", "中巻"},
        {"IXA", "VA"},
        {"ⅩⅠ", "Ⅻ"},
    };
    for (const auto& [a, b] : ascending) {
        EXPECT_LT(comparer.Compare(a, b), 0) << a << " " << b;
        EXPECT_GT(comparer.Compare(b, a), 0) << a << " " << b;
    }
    EXPECT_EQ(comparer.Compare("a 01", "A1"), 0);
    EXPECT_EQ(comparer.Compare("三億五千万", "350000000"), 0);
    EXPECT_EQ(comparer.Compare("百十", "110"), 0);
    EXPECT_EQ(comparer.Compare("十万", "100000"), 0);

    Texts names{"b10", "b-2", "a", "B02"};
    NaturalComparer(NaturalSortOrder::Descending, NaturalComparerOptions::Default, "-").Sort(names);
    // b-2 and B02 are equal once the dash, case and zero are passed over; they keep their order in
    // the list although the sort descends.
    EXPECT_EQ(names, (Texts{"b10", "b-2", "B02", "a"}));

    NaturalComparer changed(NaturalSortOrder::Descending, NaturalComparerOptions::NumberAll, "-");
    EXPECT_EQ(changed.SortOrder(), NaturalSortOrder::Descending);
    EXPECT_FALSE(changed.IgnoreSpace() || changed.IgnoreCase());
    EXPECT_NE(changed.Compare("a-1", "a 1"), 0) << "blanks count until they are ignored";
    changed.SetOptions(NaturalComparerOptions::Default);
    EXPECT_TRUE(changed.IgnoreSpace() && changed.IgnoreWide() && !changed.IgnoreKana());
    EXPECT_EQ(changed.Compare("a-1", "a 1"), 0) << "the given characters stay ignored";
    EXPECT_GT(changed.Compare("a", "b"), 0);
    changed.SetSortOrder(NaturalSortOrder::None);
    EXPECT_EQ(changed.SortOrder(), NaturalSortOrder::Ascending);
    EXPECT_EQ(changed.Compare("a", "b"), 0);
}

TEST(NaturalComparer, PassesOverIgnoredCharactersAndReadsDigitGroupsOfThree) {
    const NaturalComparer comparer, dashes(NaturalSortOrder::Ascending, NaturalComparerOptions::Default, "-");
    EXPECT_EQ(comparer.Compare("a b", "ab"), 0);
    EXPECT_GT(comparer.Compare("第Ⅲ章", "第Ⅱ章"), 0);
    EXPECT_EQ(dashes.Compare("a-1", "a 1"), 0);
    EXPECT_EQ(dashes.Compare("a-1", "a1"), 0);
    // A group after a comma that is not three digits long ends the number at that comma.
    EXPECT_EQ(comparer.Compare("1,234,56", "1234,56"), 0);
    // The four digits after the comma are no group, so the first number is 1, while the second is
    // 1999.
    EXPECT_LT(comparer.Compare("1,2345", "1,999"), 0);
    // Objects that hold no text count as the empty text.
    EXPECT_EQ(comparer.Compare(std::any(7), std::any(string())), 0);
    EXPECT_GT(comparer.Compare(std::any(string("a")), std::any(7)), 0);
    EXPECT_LT(comparer.Compare(std::any(string("Item 9")), std::any(string("Item 10"))), 0);
}

TEST(NaturalComparer, ReadsKanaAlikeOnlyWhenAsked) {
    EXPECT_EQ(u32(NaturalComparerOptions::Default), 983071u);
    EXPECT_EQ(u32(NaturalComparerOptions::IgnoreAll), 2031616u);
    const NaturalComparer plain, kana(NaturalSortOrder::Ascending,
                                      NaturalComparerOptions::Default | NaturalComparerOptions::IgnoreKana);
    // Hiragana as katakana; half-width katakana widened, a following voiced or semi-voiced mark joined to it.
    const std::pair<string, string> alike[] = {
        {"あいう", "アイウ"}, {"ﾊﾟﾝ", "パン"}, {"ｶﾞｯｺｳ", "ガッコウ"}, {"ｳﾞｨ", "ヴィ"}, {"ﾄﾞｰﾑ", "どーむ"},
    };
    for (const auto& [a, b] : alike) {
        EXPECT_EQ(kana.Compare(a, b), 0) << a << " " << b;
        // The default comparer has to see a difference, which shows that the kana option alone
        // makes the pair alike.
        EXPECT_NE(plain.Compare(a, b), 0) << a << " " << b;
    }
    EXPECT_EQ(kana.Compare("ﾀﾟ", "タﾟ"), 0)
        << "only ﾊ to ﾎ take the semi-voiced mark: both are タ and a lone mark";
}

} // namespace
} // namespace kelm
