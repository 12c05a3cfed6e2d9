#include "core/codecs.h"
#include "core/packer.h"
#include "debug/error_log_manager.h"
#include "net/wire_format.h"
#include "protocol/protocol.h"
#include "support/loopback_listener.h"
#include "support/scene_test.h"

namespace kelm {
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
        int turnsAfter = 0;
        test::PumpNetworkUntil([&] { return server.Requests.size() >= count && ++turnsAfter > 50; },
                               [] { Protocol::Update(0); });
        List<string> firstLines;
        for (const ReceivedRequest& request : server.Requests)
            for (const auto& field : WireFormat::DecodeForm(Packer::UnpackText(request.Body))) {
                if (field.Name != "param") continue;
                const string json = Base64Encoder::Decode(field.Value);
                const size_t start = json.find(R"("emsg":")") + 8;
                firstLines.push_back(json.substr(start, json.find("\\n", start) - start));
            }
        return firstLines;
    }

    test::LoopbackListener server;
};

// A repeat of the last report is dropped however late it comes, and so is any text within half a second of
// the last report, which then does not become the last.
TEST_F(ErrorReports, DropRepeatsAndBursts) {
    StepSeconds(1);
    ErrorLogManager::OnReceiveLogMessage("first {0}");
    StepSeconds(1);
    ErrorLogManager::OnReceiveLogMessage("first {0}");
    ErrorLogManager::OnReceiveLogMessage("second");
    StepSeconds(0.2f);
    ErrorLogManager::OnReceiveLogMessage("third");
    StepSeconds(1);
    ErrorLogManager::OnReceiveLogMessage("second");
    ErrorLogManager::OnReceiveLogMessage("third");
    EXPECT_THAT(Reported(3), testing::ElementsAre("first {0}", "second", "third"));
}

} // namespace
} // namespace kelm
