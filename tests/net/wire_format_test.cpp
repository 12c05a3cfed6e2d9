#include "net/wire_format.h"

#include "base/files.h"
#include "core/codecs.h"
#include "core/kelm_utils.h"
#include "core/packer.h"
#include "core/settings/settings.h"
#include "support/checks.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace kelm {
namespace {

using namespace WireFormat;

TEST(WireFormat, FormsEscapeWhatAPeerWouldMisread) {
    const string text = EncodeForm({{"a b", "+/=&%\n"}, {"plain", "x-_.~*()"}, {"name", "é"}});
    EXPECT_EQ(text, "a+b=%2b%2f%3d%26%25%0a&plain=x-_.~*()&name=%c3%a9");
    EXPECT_EQ(DecodeForm(text)[0].Name, "a b");
    EXPECT_EQ(DecodeForm(text)[0].Value, "+/=&%\n");
    for (const char* broken : {"a=%", "a=%4", "a=%zz"}) EXPECT_THROW(DecodeForm(broken), Error) << broken;
}

TEST(WireFormat, FindsTheSessionCookieOnlyAtTheStartOfAnItem) {
    EXPECT_EQ(FindSessionCookie("connect.sid=s%3Aabc.def; Path=/"), "connect.sid=s%3Aabc.def");
    EXPECT_EQ(FindSessionCookie("a=b;Connect.SID=x"), "Connect.SID=x");
    EXPECT_EQ(FindSessionCookie("a=b; connect.sid=x"), "");
    EXPECT_EQ(FindSessionCookie("connect"), "");
    EXPECT_EQ(SigningKey("connect.sid=s%3Aabc.def"), "kelm-sample-hashabc");
}

TEST(WireFormat, OnlyTheExactSignatureVerifies) {
    const string text = Sign("1;e30=", "key");
    EXPECT_EQ(Verify(text, "key"), "1;e30=");
    EXPECT_EQ(Verify(text + "$more", "key"), "1;e30=");
    EXPECT_FALSE(Verify(text, "other"));
    for (const string& forged : {"2" + text.substr(1), text + "0", string("1;e30=$"), string("1;e30=")})
        EXPECT_FALSE(Verify(forged, "key")) << forged;
    // The signature is of the payload's Base64 text ("MTtlMzA9"), never of the payload as it stands.
    EXPECT_EQ(Verify("1;e30=$" + KelmUtils::CreateHash("MTtlMzA9", "key"), "key"), "1;e30=");
    EXPECT_FALSE(Verify("1;e30=$" + KelmUtils::CreateHash("1;e30=", "key"), "key"));
}

TEST(Packer, MatchesTheOpensslProgram) {
    EXPECT_EQ(Packer::EncodeString("kelm"), "cHcCeCJSSc+Vu06Dr35A7w==");
    EXPECT_EQ(Packer::DecodeString("cHcCeCJSSc+Vu06Dr35A7w=="), "kelm");
    EXPECT_EQ(Packer::EncodeString(""), "y0tZMEQSDXFxnfScSD6kLQ==") << "one block for nothing";
    EXPECT_EQ(Packer::DecodeString("y0tZMEQSDXFxnfScSD6kLQ=="), "");
    // A body that another gzip packed reads all the same.
    const string packed =
        Base64Encoder::Decode("t8/9aMtZhZz9moJ7ns4t40rT7VYvIhv3Wf+FTIjs2XlMbfPwpCYqS4utk2ol5I27");
    EXPECT_EQ(Packer::UnpackText(ToBytes(packed)), R"({"result":0})");
    EXPECT_EQ(MD5Encoder::Encode("c", "ab"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(MD5Encoder::Encode("source", "salt"), "bcaabef40623081c4cdb3c49cebac5b1") << "the salt first";
    EXPECT_THROW(Packer::Unpack(Bytes(15)), Error);
    EXPECT_THROW(Packer::DecodeByRijndael(Bytes(15)), Error);
}

TEST(Settings, ABadFileIsNamedWithoutItsSecretsAndChangesNothing) {
    const test::TempFolder folder;
    WriteFileAtomically(folder / "bad.json", R"({"key":"too-short"})");
    const string message = test::ThrownMessage([&] { Settings::Load(folder / "bad.json"); });
    EXPECT_THAT(message, testing::HasSubstr("bad.json: \"key\" must be 32"));
    EXPECT_THAT(message, testing::Not(testing::HasSubstr("too-short")));
    EXPECT_EQ(BasicAuthorization(), "Basic a2VsbS11c2VyOmtlbG1Mb2NhbDE=");

    const struct {
        string hashKey; // as written in the file
        string error;
    } keys[] = {{"kelm-sample-has", "\"hashKey\" must be 16 characters long"},
                {"kelm-sample-hash!", "\"hashKey\" must be 16 characters long"},
                {R"(kelm-sample-has\t)", "\"hashKey\" must be printable ASCII"}};
    for (const auto& [hashKey, error] : keys) {
        WriteFileAtomically(folder / "hash.json", R"({"key":"kelm-local-sample-cipher-key-256",)"
                                                  R"("iv":"kelm-sample-iv16","hashKey":")" +
                                                      hashKey + "\"}");
        EXPECT_THAT(test::ThrownMessage([&] { Settings::Load(folder / "hash.json"); }),
                    testing::HasSubstr(error))
            << hashKey;
    }
    EXPECT_EQ(Packer::GetHashKey(), "kelm-sample-hash") << "a refused file changes nothing";
}

} // namespace
} // namespace kelm
