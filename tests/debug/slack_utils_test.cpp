/*
 * Compares what the message and capture helpers return, and the exact text that the records become
 * as JSON and as a multipart body. The tests stop at the built values and call for no sending, so
 * a change to a key, a part or their order shows up here as a text that differs.
 */
#include "core/json.h"
#include "debug/slack_utils.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

TEST(SlackUtils, FencesTheMessageOnceAndNamesACaptureByTheTwelveHourClock) {
    // The fence goes around the text as it comes: backticks inside are not escaped, and a trailing
    // newline stays before the closing fence.
    EXPECT_EQ(SlackUtils::CodeBlock("a ```b``` c"), "```a ```b``` c```");
    EXPECT_EQ(SlackUtils::CodeBlock("line\n"), "```line\n```");

    // tm_year counts from 1900, so 127 gives 2027, and tm_mon counts from 0, so the month left at
    // zero is written as 01.
    std::tm afternoon{};
    afternoon.tm_sec = 9;
    afternoon.tm_min = 5;
    afternoon.tm_hour = 13;
    afternoon.tm_mday = 2;
    afternoon.tm_year = 127;
    EXPECT_EQ(SlackUtils::CaptureFileName(afternoon), "2027_01_02_010509.png");
    afternoon.tm_hour = 1;
    // The hour carries no half-day mark: 13 and 1 both give 01, and 0 gives 12.
    EXPECT_EQ(SlackUtils::CaptureFileName(afternoon), "2027_01_02_010509.png");
    afternoon.tm_hour = 0;
    EXPECT_EQ(SlackUtils::CaptureFileName(afternoon), "2027_01_02_120509.png");

    const Slack::Upload upload = SlackUtils::CaptureUpload({1, 2, 3}, afternoon);
    EXPECT_EQ(upload.username, "kelm-log");
    EXPECT_EQ(upload.channels, "screenshots"); // from config/local.json
    EXPECT_EQ(upload.contentType, "image/png");
    EXPECT_EQ(upload.file, (Bytes{1, 2, 3}));
}

// The webhook reads its keys by name, in this order; "short" is a text.
TEST(SlackUtils, RecordsWriteTheWebhooksKeys) {
    EXPECT_EQ(JsonManager::ToJson(Slack::Field{.title = "t", .value = "v", .isShort = "1"}),
              R"({"title":"t","value":"v","short":"1"})");
    // Members left unset are still written, as empty strings or an empty array. The nested braces
    // make one attachment that holds one blank field.
    EXPECT_EQ(JsonManager::ToJson(Slack::Payload{.channel = "c", .attachments = {{.fields = {{}}}}}),
              R"({"channel":"c","username":"","text":"","icon_emoji":"","icon_url":"","attachments":[)"
              R"({"fallback":"","color":"","pretext":"","author_name":"","author_link":"","author_icon":"",)"
              R"("title":"","title_link":"","text":"","fields":[{"title":"","value":"","short":""}],)"
              R"("image_url":"","thumb_url":"","footer":"","footer_icon":"","ts":"","mrkdwn_in":[]}]})");
}

TEST(SlackUtils, AnUploadSendsItsPartsInOrder) {
    string contentType;
    // No initial_comment is set, yet its part is still sent with an empty body.
    const Bytes body = Slack::EncodeMultipart({.channels = "shots",
                                               .username = "kelm-log",
                                               .token = "tk",
                                               .fileName = "a.png",
                                               .contentType = "image/png",
                                               .file = {'P', 'N', 'G'}},
                                              &contentType);
    // The boundary named here must be the one in the body, where two dashes precede it and two
    // more follow the last.
    EXPECT_EQ(contentType, "multipart/form-data; boundary=kelm-boundary");
    EXPECT_EQ(string(body.begin(), body.end()),
              "--kelm-boundary\r\nContent-Disposition: form-data; name=\"channels\"\r\n\r\nshots\r\n"
              "--kelm-boundary\r\nContent-Disposition: form-data; name=\"username\"\r\n\r\nkelm-log\r\n"
              "--kelm-boundary\r\nContent-Disposition: form-data; name=\"token\"\r\n\r\ntk\r\n"
              "--kelm-boundary\r\nContent-Disposition: form-data; name=\"initial_comment\"\r\n\r\n\r\n"
              "--kelm-boundary\r\nContent-Disposition: form-data; name=\"file\"; filename=\"a.png\"\r\n"
              "Content-Type: image/png\r\n\r\nPNG\r\n--kelm-boundary--\r\n");
}

} // namespace
} // namespace kelm
