/*
 * Checks the byte codecs (Base64, digests, AES, gzip) against known vectors and damaged input, and
 * the JSON layer against exact texts. The JSON tests declare small records with KELM_RECORD, write
 * them out and read them back under the different rules for absent values. Most refusals are
 * checked by the kind or message of the error, the rest only by its being thrown.
 */
#include "core/codecs.h"
#include "core/json.h"
#include "core/json_dump.h"
#include "platform/device/wall_clock.h"
#include "support/checks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace kelm {
namespace {

using test::ThrownKind;
using test::ThrownMessage;

string FromHex(const string& hex) {
    string bytes;
    // Two digits make one byte, so "603d" gives 0x60 and 0x3d. An odd last digit would become a
    // byte of its own.
    for (size_t i = 0; i < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

TEST(Codecs, Base64MatchesRfc4648) {
    // The lengths cover the padding cases: one byte ends in "==", two in "=", and three, which is
    // also the UTF-8 length of "あ", in none.
    const std::pair<string, string> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"あ", "44GC"}};
    for (const auto& [plain, coded] : vectors) {
        EXPECT_EQ(Base64Encoder::Encode(plain), coded);
        EXPECT_EQ(Base64Encoder::Decode(coded), plain);
    }
    // Decoding is strict: wrong or early padding, text after the padding, characters outside the
    // alphabet and whitespace, even one trailing line break, are all refused.
    for (const char* bad : {"Zg=", "Z===", "Zg=a", "Zg==Zg==", "Zm9*", "Zm9v----", "Zm9v YmFy", " Zm9vYmE",
                            "Zm9v\nYmFy", "Zm9vYmFy\n"})
        EXPECT_EQ(ThrownKind([&] { Base64Encoder::Decode(bad); }), ErrorKind::Format) << bad;
}

TEST(Codecs, DigestsMatchRfc4231And1321) {
    EXPECT_EQ(HmacSha256Hex("what do ya want for nothing?", "Jefe"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(HmacSha256Hex({}, {}), "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Codecs, AesMatchesNistAndRefusesDamage) {
    const string key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const string iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const Bytes plain = ToBytes(FromHex("6bc1bee22e409f96e93d7e117393172a"));
    Bytes cipher = RijndaelCryptor::Encode(plain, key, iv);
    // A plain text of exactly one block gains a whole block of padding, 16 + 16 bytes, so only the
    // first block is compared with the vector below.
    EXPECT_EQ(cipher.size(), 32u);
    EXPECT_TRUE(ToHex(cipher).starts_with("f58c4c04d6e5f1ba779eabfb5f7bfbd6"));
    EXPECT_EQ(RijndaelCryptor::Decode(cipher, key, iv), plain);
    EXPECT_EQ(RijndaelCryptor::Encode(plain, key, iv), cipher)
        << "the same input under one key gives the same bytes";

    // A key of the wrong length is the caller's error. One of the right length but the wrong value
    // shows only in what comes out, hence the different kind.
    EXPECT_EQ(ThrownKind([&] { RijndaelCryptor::Decode(cipher, "short", iv); }), ErrorKind::Argument);
    EXPECT_EQ(ThrownKind([&] { RijndaelCryptor::Decode(cipher, string(32, 'x'), iv); }),
              ErrorKind::InvalidData);
    // At 31 bytes the cipher text is no longer a whole number of blocks.
    cipher.pop_back();
    EXPECT_EQ(ThrownKind([&] { RijndaelCryptor::Decode(cipher, key, iv); }), ErrorKind::InvalidData);
    // Padding always adds a block's worth or less.
    for (const auto& [size, blocks] : {std::pair{0, 1}, {15, 1}, {16, 2}, {17, 2}})
        EXPECT_EQ(RijndaelCryptor::Encode(Bytes(size), key, iv).size(), 16u * blocks) << size;
}

TEST(Codecs, GzipReadsTheGzipProgramAndRefusesDamageAndBombs) {
    const Bytes member = Base64Encoder::DecodeBytes("H4sIAAAAAAACA8tIzcnJ11HITs3JBQAjWGwfCwAAAA==");
    EXPECT_EQ(GZipCompressor::Decompress(member), ToBytes("hello, kelm"));
    // Every shorter prefix must throw, from no bytes at all to a member lacking just its last
    // byte.
    for (size_t size = 0; size < member.size(); ++size)
        EXPECT_THROW(GZipCompressor::Decompress(Bytes(member.begin(), member.begin() + size)), Error) << size;
    Bytes damaged = member;
    // A gzip member ends in a four-byte checksum and a four-byte length. The sixth byte from the
    // end is in the checksum, so the data still unpacks and only the comparison can fail.
    damaged[damaged.size() - 6] ^= 1;
    EXPECT_THROW(GZipCompressor::Decompress(damaged), Error);
    // "ab" and "cd" packed one after the other by the gzip program: a stream of two members.
    const Bytes members =
        Base64Encoder::DecodeBytes("H4sIAAAAAAAAA0tMAgBtSIOeAgAAAB+LCAAAAAAAAANLTgEA2o/WRQIAAAA=");
    EXPECT_EQ(GZipCompressor::Decompress(members), ToBytes("abcd"));
    // This cuts off the length field of the second member; a whole first member does not make up
    // for it.
    EXPECT_THROW(GZipCompressor::Decompress(Bytes(members.begin(), members.end() - 4)), Error);

    // The header holds the local date and time of packing, as seconds from 1970, little-endian.
    const char* const zone = std::getenv("TZ");
    // The value is copied because setenv may invalidate the pointer getenv returned.
    const string kept = zone ? zone : "";
    // POSIX counts zone offsets westward, so "JST-9" is nine hours ahead of UTC.
    setenv("TZ", "JST-9", 1);
    tzset();
    WallClock::HeldAt = 0x5A000000;
    // Bytes 90 7e 00 5a read as 0x5A007E90, which is the held time plus 0x7E90, or 32,400 seconds:
    // the nine hours.
    EXPECT_EQ(ToHex(GZipCompressor::Compress({})), "1f8b0800907e005a00ff03000000000000000000");
    // The held clock and the zone belong to the whole process, so both are put back for later
    // tests. A TZ that was unset is removed, since an empty one would mean UTC.
    WallClock::HeldAt.reset();
    zone ? setenv("TZ", kept.c_str(), 1) : unsetenv("TZ");
    tzset();
    const Bytes zeros(100'000);
    EXPECT_EQ(GZipCompressor::Decompress(GZipCompressor::Compress(zeros)), zeros);
    // The second argument caps the unpacked size; here it is one byte too small.
    EXPECT_THROW(GZipCompressor::Decompress(GZipCompressor::Compress(zeros), 99'999), Error);
}

// The gap after CALM shows that JSON carries the enum's number, 3 for BRIGHT, and not its
// position.
KELM_ENUM(Mood, CALM, BRIGHT = 3);
// A third item in a field is its key on the wire; without one the field's name is used.
KELM_RECORD(Star, (u8, count, "c"), (Mood, mood));
KELM_RECORD(Idol, (u64, id, "i"), (string, name), (List<Star>, stars), (float, rate), (bool, isNew),
            (optional<i16>, offset));

TEST(Json, UsesWireKeysAndQuotesLongIntegers) {
    const string json =
        R"({"i":"18446744073709551615","name":"あ\"\n","stars":[{"c":2,"mood":3}],"rate":0.1,"isNew":true,"offset":-4})";
    EXPECT_EQ(JsonManager::ToJson(Idol{UINT64_MAX, "あ\"\n", {{2, Mood::BRIGHT}}, 0.1f, true, -4}), json);
    EXPECT_EQ(JsonManager::ToJson(JsonManager::FromJson<Idol>(json)), json);
    // An unknown key is skipped, null leaves the name empty, and a long integer is also accepted
    // without quotes. Fields that are absent keep their defaults.
    EXPECT_EQ(JsonManager::ToJson(JsonManager::FromJson<Idol>(R"({"other":[1],"name":null,"i":7})")),
              R"({"i":"7","name":"","stars":[],"rate":0,"isNew":false,"offset":null})");
    EXPECT_EQ(JsonManager::ToIndentJson(Star{}), "{\n  \"c\": 0,\n  \"mood\": 0\n}");
}

KELM_RECORD(Caption, (string, text, "t"), (u32, line, "n"));

KELM_RECORD(Credit, (u64, id, "i"), (Caption, caption, "c"));

// The dump is for reading: its keys are the fields' names, a 64-bit integer a plain number, and a quote and a
// line break in a text show as themselves.
TEST(Json, ADumpShowsItsTextsWithTheirEscapesResolved) {
    // The dump uses "text" where the wire has "t", and the single backslash stays single, so this
    // output cannot be parsed back.
    EXPECT_EQ(IJsonExt::ToJson(Caption{"say \"hi\"\nthen\\", 3}),
              "{\n  \"text\": \"say \"hi\"\nthen\\\",\n  \"line\": 3\n}");
    EXPECT_EQ(
        IJsonExt::ToJson(Credit{UINT64_MAX, {"a", 1}}),
        "{\n  \"id\": 18446744073709551615,\n  \"caption\": {\n    \"text\": \"a\",\n    \"line\": 1\n  }\n}");
}

KELM_RECORD(Stage, (Ptr<Star>, lead, "l"), (SharedValue<Star>, shared, "s"), (optional<Star>, spare, "o"),
            (List<Star>, all, "a"));
KELM_RECORD(Troupe, (Idol, lead, "l"), (List<Idol>, all, "a"));

// However a record is held, it is written as the record itself, under the keys or under the names. A shared
// one is never null; under the wire's rules it must be there, like a record.
TEST(Json, WritesANestedRecordAsItselfHoweverItIsHeld) {
    const Stage stage{New<Star>(Star{1, Mood::BRIGHT}), Star{2}, Star{3}, {Star{4}}};
    EXPECT_EQ(JsonManager::ToJson(stage),
              R"({"l":{"c":1,"mood":3},"s":{"c":2,"mood":0},"o":{"c":3,"mood":0},"a":[{"c":4,"mood":0}]})");
    EXPECT_EQ(JsonManager::ToJson(stage, JsonManager::Keys::Names),
              R"({"lead":{"count":1,"mood":3},"shared":{"count":2,"mood":0},"spare":{"count":3,"mood":0},)"
              R"("all":[{"count":4,"mood":0}]})");
    // An empty pointer and an empty optional give null, while the shared value gives a default
    // star.
    EXPECT_EQ(JsonManager::ToJson(Stage{}), R"({"l":null,"s":{"c":0,"mood":0},"o":null,"a":[]})");
    // The copy starts with the same shared star. Reading into it must leave the original's count
    // at 2.
    Stage read = stage;
    JsonManager::FromJson(R"({"s":{"c":5}})", &read, TypeOf<Stage>());
    EXPECT_EQ(read.shared->count, 5);
    EXPECT_EQ(stage.shared->count, 2);
    EXPECT_THROW(
        JsonManager::FromJson(R"({"l":null,"a":[]})", &read, TypeOf<Stage>(), JsonManager::Absent::Fails),
        Error);
    // The pointer and the optional may be missing even here, and so may the star's small numbers;
    // what failed above was the missing "s".
    EXPECT_NO_THROW(
        JsonManager::FromJson(R"({"s":{},"a":[]})", &read, TypeOf<Stage>(), JsonManager::Absent::Fails));
}

KELM_RECORD(Arrival, (Stage, stage), (List<Idol>, idols), (u64, host));

// The real-time link's rule: a message's own members keep their defaults, while its payload records (those
// with short keys) are read by the wire's rule and a 64-bit id must be there at any depth.
TEST(Json, AMessageKeepsItsOwnDefaultsButNotThoseOfItsPayloadRecords) {
    const auto read = [](const char* json) {
        Arrival arrival;
        JsonManager::FromJson(json, &arrival, TypeOf<Arrival>(), JsonManager::Absent::OwnDefaults);
        return arrival;
    };
    // Null is accepted for the message's own record and list, which then keep their defaults.
    EXPECT_EQ(JsonManager::ToJson(read(R"({"host":"1","stage":null,"idols":null})")),
              R"({"stage":{"l":null,"s":{"c":0,"mood":0},"o":null,"a":[]},"idols":[],"host":"1"})");
    EXPECT_EQ(read(R"({"host":"1","stage":{"s":{"c":5},"a":[]},"idols":[{"i":"2","stars":[]}]})").idols[0].id,
              2u);
    // In turn: no host, a null host, a stage without its shared star, an idol without its id, and
    // an idol without its list of stars.
    for (const char* refused :
         {"{}", R"({"host":null})", R"({"host":"1","stage":{"a":[]}})",
          R"({"host":"1","idols":[{"name":"x","stars":[]}]})", R"({"host":"1","idols":[{"i":"2"}]})"})
        EXPECT_THROW(read(refused), Error) << refused;
}

TEST(Json, NamesThePlaceOfAValueThatDoesNotFit) {
    const auto read = [](const string& json) {
        return ThrownMessage([&] { JsonManager::FromJson<Idol>(json); });
    };
    // The path counts from zero, and 256 is one more than a u8 holds.
    EXPECT_NE(read(R"({"stars":[{},{"c":256}]})").find("$.stars[1].c"), string::npos);
    for (const char* bad :
         {"", "[]", R"({"i":"-1"})", R"({"i":1.5})", R"({"name":3})", R"({"rate":1e60})", R"({"i":1)"})
        EXPECT_NE(read(bad), "") << bad;
    // The nesting limit holds even inside the value of an unknown key, which is otherwise skipped.
    EXPECT_NE(read(R"({"other":)" + string(100'000, '[')).find("deep"), string::npos);
}

} // namespace
} // namespace kelm
