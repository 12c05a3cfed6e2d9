#include "debug/slack_utils.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

TEST(SlackUtils, FencesTheMessageOnceAndNamesACaptureByTheTwelveHourClock) {
    EXPECT_EQ(SlackUtils::CodeBlock("a ```b``` c"), "```a ```b``` c```");
    EXPECT_EQ(SlackUtils::CodeBlock("line\n"), "```line\n```");

    std::tm afternoon{};
    afternoon.tm_sec = 9;
    afternoon.tm_min = 5;
    afternoon.tm_hour = 13;
    afternoon.tm_mday = 2;
    afternoon.tm_year = 127;
    EXPECT_EQ(SlackUtils::CaptureFileName(afternoon), "2027_01_02_010509.png");
    afternoon.tm_hour = 1;
    EXPECT_EQ(SlackUtils::CaptureFileName(afternoon), "2027_01_02_010509.png");
    afternoon.tm_hour = 0;
    EXPECT_EQ(SlackUtils::CaptureFileName(afternoon), "2027_01_02_120509.png");

    const Slack::Upload upload = SlackUtils::CaptureUpload({1, 2, 3}, afternoon);
    EXPECT_EQ(upload.username, "kelm-log");
    EXPECT_EQ(upload.channels, "screenshots"); // from config/local.json
    EXPECT_EQ(upload.contentType, "image/png");
    EXPECT_EQ(upload.file, (Bytes{1, 2, 3}));
}

} // namespace
} // namespace kelm
