#include <gtest/gtest.h>

#include "core/codecs.h"
#include "core/packer.h"
#include "core/settings/settings.h"

namespace kelm {
namespace {

// Known answers under the sample key "kelm-local-sample-cipher-key-256" and vector "kelm-sample-iv16" of the
// settings that the tests run with: AES-256-CBC with PKCS#7 padding, and gzip inside it for a body.
TEST(Packer, EnciphersWithTheSettingsKeyAndVectorAsTheServerDoes) {
    ASSERT_EQ(Settings::Get().key, "kelm-local-sample-cipher-key-256");
    ASSERT_EQ(Settings::Get().iv, "kelm-sample-iv16");
    const std::pair<string, string> texts[] = {
        {"", "y0tZMEQSDXFxnfScSD6kLQ=="}, // one block for nothing
        {"CacheData_GAME_SETTING", "oaOz3Y34ZF6gvA0kgTLyxtmR//t263VyWCmhi4TBhOE="},
    };
    for (const auto& [text, encrypted] : texts) {
        EXPECT_EQ(Packer::EncodeString(text), encrypted) << text;
        EXPECT_EQ(Packer::DecodeString(encrypted), text) << text;
    }
    // A body packed by another gzip than ours reads all the same.
    const string packed =
        Base64Encoder::Decode("t8/9aMtZhZz9moJ7ns4t40rT7VYvIhv3Wf+FTIjs2XlMbfPwpCYqS4utk2ol5I27");
    EXPECT_EQ(Packer::UnpackText(ToBytes(packed)), R"({"result":0})");
    EXPECT_EQ(Packer::UnpackText(Packer::PackText("ライブ")), "ライブ");
    EXPECT_ANY_THROW(Packer::DecodeByRijndael(Bytes(15, 1)));
}

TEST(Packer, TheSupportPagesProofDigestsTheSaltFirst) {
    EXPECT_EQ(MD5Encoder::Encode("source", "salt"), "bcaabef40623081c4cdb3c49cebac5b1");
}

} // namespace
} // namespace kelm
