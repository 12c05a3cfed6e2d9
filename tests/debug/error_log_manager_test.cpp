#include "base/stack_trace.h"
#include "core/codecs.h"
#include "core/packer.h"
#include "debug/error_log_manager.h"
#include "net/wire_format.h"
#include "protocol/protocol.h"
#include "support/loopback_listener.h"
#include "support/scene_test.h"

#include <boost/json.hpp>

namespace kelm {

// Outside the anonymous namespace, so that the stack trace can name it.
namespace ErrorReportSource {
[[gnu::noinline]] void WriteBrokenRecord() {
    Log::Error("a broken record");
}
} // namespace ErrorReportSource

namespace {

using test::ReceivedRequest;

/// The first line of each error report that reached the server, in order.
class ErrorReports : public testing::Test {
protected:
    ErrorReports() {
        server.OnRequest = [](const ReceivedRequest& request) {
            string payload;
            WireFormat::AppendItem(payload, 31, R"({"result":0})");
            return test::Reply{.Body =
                                   Packer::PackText(WireFormat::Sign(payload, WireFormat::SigningKey("1")))};
        };
        Protocol::Init(server.Url());
    }
    ~ErrorReports() override { Protocol::Init(""); }

    /// Waits for `count` reports, and a while for any more.
    List<string> Reported(size_t count) {
        List<string> firstLines;
        for (const string& report : Reports(count)) firstLines.push_back(report.substr(0, report.find('\n')));
        return firstLines;
    }

    /// The whole text of each report, in order.
    List<string> Reports(size_t count) {
        int turnsAfter = 0;
        test::PumpNetworkUntil([&] { return server.Requests.size() >= count && ++turnsAfter > 50; },
                               [] { Protocol::Update(0); });
        List<string> reports;
        for (const ReceivedRequest& request : server.Requests)
            for (const auto& field : WireFormat::DecodeForm(Packer::UnpackText(request.Body))) {
                if (field.Name != "param") continue;
                const auto json = boost::json::parse(Base64Encoder::Decode(field.Value));
                reports.push_back(string(json.at("emsg").as_string()));
            }
        return reports;
    }

    test::LoopbackListener server;
};

// A repeat of the last report is dropped however late it comes, and so is any text within half a second of
// the last report, which then does not become the last.
TEST_F(ErrorReports, DropRepeatsAndBursts) {
    StepSeconds(1);
    ErrorLogManager::OnReceiveLogMessage("first {0}", "", LogLevel::Error);
    StepSeconds(1);
    ErrorLogManager::OnReceiveLogMessage("first {0}", "", LogLevel::Error);
    ErrorLogManager::OnReceiveLogMessage("second", "", LogLevel::Error);
    StepSeconds(0.2f);
    ErrorLogManager::OnReceiveLogMessage("third", "", LogLevel::Error);
    StepSeconds(1);
    ErrorLogManager::OnReceiveLogMessage("second", "", LogLevel::Error);
    ErrorLogManager::OnReceiveLogMessage("third", "", LogLevel::Error);
    EXPECT_THAT(Reported(3), testing::ElementsAre("first {0}", "second", "third"));
}

// The last report's time starts at 0, so the first half second after start-up reports nothing.
TEST_F(ErrorReports, NothingIsReportedInTheFirstHalfSecond) {
    StepSeconds(0.3f);
    ErrorLogManager::OnReceiveLogMessage("early", "", LogLevel::Error);
    StepSeconds(1);
    ErrorLogManager::OnReceiveLogMessage("later", "", LogLevel::Error);
    EXPECT_THAT(Reported(1), testing::ElementsAre("later"));
}

// The report is the message unchanged, the stack excerpt, an empty line, the device's lines, then the build
// text with an empty line after it.
TEST_F(ErrorReports, CarryTheStackExcerptUnderTheMessage) {
    StepSeconds(1);
    ErrorLogManager::OnReceiveLogMessage("broken {0} {}", "kelm::Pointer::Press()\nlive.cpp:12\n\n",
                                         LogLevel::Error);
    const List<string> reports = Reports(1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].starts_with("broken {0} {}\nlive.cpp:12\n\nOS：")) << reports[0];
    EXPECT_TRUE(reports[0].ends_with("\n接続先：ローカル V サーバ\n")) << reports[0];
    EXPECT_NE(reports[0].find("\nデバイスモデル："), string::npos);
    EXPECT_NE(reports[0].find("\nアプリバージョン：1.0.0\n\nユーザ ID："), string::npos) << reports[0];
}

// An error written to the log is reported with the stack where it was written, its own function first.
TEST_F(ErrorReports, AnErrorWrittenToTheLogCarriesTheStackOfItsWriter) {
    StepSeconds(1);
    const EventToken hook = Log::Logged() += [](LogLevel level, const string& message) {
        ErrorLogManager::OnReceiveLogMessage(message, Log::StackTrace(), level);
    };
    ErrorReportSource::WriteBrokenRecord();
    Log::Logged().Remove(hook);
    EXPECT_EQ(Log::StackTrace(), "") << "the stack is kept only while the handlers run";
    const List<string> reports = Reports(1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].starts_with("a broken record\nkelm::ErrorReportSource::WriteBrokenRecord()\n"))
        << reports[0];
}

TEST(ErrorLogManager, KeepsNineStackLinesThatAreNotDispatchOrDebugFrames) {
    const struct {
        string stack, excerpt;
    } cases[] = {
        {"", ""},
        {"a\nb", "a\nb"},
        {"kelm::Pointer::Dispatch\nkelm::LifeCycle::RunUpdates\nkelm::Event<int>::operator()\n"
         "kelm::DebugUtils::Assert\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10",
         "1\n2\n3\n4\n5\n6\n7\n8\n9"},
        {"1\n\n2\n\n3\n\n4\n\n5\n\n6", "1\n\n2\n\n3\n\n4\n\n5"}, // empty lines count
        {"a\n\n\n", "a"},                                        // trailing empties go
        {"a  \n kelm::Pointer::X\nKELM::DebugUtils::Y", "a  \n kelm::Pointer::X\nKELM::DebugUtils::Y"},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorLogManager::StackExcerpt(c.stack), c.excerpt) << c.stack;
}

TEST(ErrorLogManager, PostsErrorsToThePlatformsChannelOrThePcOne) {
    EXPECT_EQ(ErrorLogManager::ChannelOf(RuntimePlatform::Android), "client-error-android");
    EXPECT_EQ(ErrorLogManager::ChannelOf(RuntimePlatform::IPhonePlayer), "client-error-ios");
    EXPECT_EQ(ErrorLogManager::ChannelOf(RuntimePlatform::Desktop), "client-error-pc");
    EXPECT_EQ(ErrorLogManager::CHANNEL_LIST().size(), 2u);
}

} // namespace
} // namespace kelm
