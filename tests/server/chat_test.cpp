// The bug reporter's posts, against the server's stand-in for the team chat.

#include "base/files.h"
#include "core/json.h"
#include "net/slack/slack.h"
#include "server/http_server.h"
#include "server/test_client.h"
#include "support/loopback_listener.h"

namespace kelm::server {
namespace {

// `Wait` polls the server while the client's request is under way, so a test sends, waits, and
// only then reads what the chat received.
class ChatTest : public ServerTest {
protected:
    // The flag comes by reference because a callback raises it during the loop; a copy would stay
    // false. The assertion ends only this helper, so after a timeout the test goes on to its next
    // line.
    void Wait(const bool& isDone) {
        ASSERT_TRUE(test::PumpNetworkUntil([&] { return isDone; }, [&] { http.Poll(); }));
    }
    string Url(string_view path) const { return fmt::format("http://127.0.0.1:{}{}", http.Port(), path); }

    // Port 0 lets the system pick a free port, which `Url` reads back.
    HttpServer http{0, [this](const HttpRequest& request) { return game.Serve(request); }};
};

TEST_F(ChatTest, AScreenshotArrivesWhole) {
    // Every byte value, and what a careless reader would take for the end of a part.
    Bytes png = ToBytes("\x89PNG\r\n\x1a\n--kelm-boundary\r\n\r\n--kelm-boundary--");
    // Each round adds all 256 values in another order (round 1 begins 1, 0, 3, 2), 512,000 bytes
    // in all.
    for (int round = 0; round < 2000; ++round)
        for (int value = 0; value < 256; ++value) png.push_back(static_cast<u8>(value ^ round));
    const Slack::Upload upload{.channels = "screenshots",
                               .username = "kelm-log",
                               .token = "a-token",
                               .fileName = "2027_01_01_090000.png",
                               .contentType = "image/png",
                               .file = png};
    bool isDone = false;
    Slack::SendUpload(Url("/api/files.upload"), upload, [&] { isDone = true; });
    Wait(isDone);

    // Stops the test here if nothing came, since the next line takes the first element.
    ASSERT_EQ(game.Chat().Files().size(), 1u);
    const ChatInbox::File& received = game.Chat().Files()[0];
    EXPECT_EQ(received.fileName, "2027_01_01_090000.png");
    EXPECT_EQ(received.channels, "screenshots");
    EXPECT_EQ(received.contentType, "image/png");
    EXPECT_TRUE(received.bytes == png);
    EXPECT_TRUE(ReadFile(folder / "data/chat/2027_01_01_090000.png") == png);
}

TEST_F(ChatTest, AMessageArrivesInTheWebhooksFormatAndAFailureIsReported) {
    Slack::Payload payload{
        .channel = "errors",
        .attachments = {{.pretext = "エラー", .text = "```a & b = c```", .mrkdwn_in = {"text"}}}};
    bool isDone = false;
    string failure;
    // Both callbacks raise the flag, so a failure ends the wait too, and the text in `failure`
    // tells the two apart.
    Slack::IncomingWebhooks::SendMessage(
        Url("/services/T0/B0/key"), payload, [&] { isDone = true; },
        [&](const string& why) { failure = why, isDone = true; });
    Wait(isDone);
    EXPECT_EQ(failure, "");
    ASSERT_EQ(game.Chat().Messages().size(), 1u);
    const string& json = game.Chat().Messages()[0].payload;
    // These 30 characters also show that a username is written though the payload sets none.
    EXPECT_EQ(json.substr(0, 30), R"({"channel":"errors","username")");
    EXPECT_NE(json.find(R"("text":"```a & b = c```")"), string::npos);
    EXPECT_NE(json.find(R"("mrkdwn_in":["text"])"), string::npos);

    // Still true from the first send; left so, `Wait` would return before the second reply.
    isDone = false;
    Slack::IncomingWebhooks::SendMessage(
        Url("/nowhere.html"), payload, [&] { isDone = true; },
        [&](const string& why) { failure = why, isDone = true; });
    Wait(isDone);
    EXPECT_EQ(failure, "404 Not Found");
}

} // namespace
} // namespace kelm::server
