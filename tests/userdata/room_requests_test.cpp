#include "core/packer.h"
#include "net/result_code.h"
#include "net/server_errors.h"
#include "net/wire_format.h"
#include "realtime/web_socket_protocol.h"
#include "support/loopback_listener.h"
#include "userdata/rooms/room_requests.h"

#include <gmock/gmock.h>

namespace kelm {
namespace {

using testing::ElementsAre;

// A room server that answers every request with one result code.
class RoomRequests : public testing::Test, public Object {
protected:
    RoomRequests() {
        ServerErrors::Raised += Weak(this, [this](const ServerError&) { heard.push_back("error dialog"); });
        server.OnFrame = [this](const Bytes& frame) {
            const i32 rpc = std::stoi(Packer::UnpackText(frame).substr(4));
            string payload;
            WireFormat::AppendItem(payload, rpc + 1, fmt::format(R"({{"result":{}}})", result));
            server.SendFrame(Packer::PackText(WireFormat::Sign(payload, Packer::GetHashKey())));
        };
        bool isOpen = false;
        result = 0;
        WebSocketProtocol::Connect(server.HostAndPort(), [&] { isOpen = true; });
        EXPECT_TRUE(Pump([&] { return isOpen; }));
    }
    ~RoomRequests() override { WebSocketProtocol::Clear(); }

    static bool Pump(const std::function<bool()>& isDone) {
        return test::PumpNetworkUntil(isDone, [] { WebSocketProtocol::Update(0); });
    }

    test::LoopbackListener server;
    int result = 0;
    List<string> heard;
};

// A refused ready flag tells the room before its dialog opens, so that the room can put itself back; an
// accepted one completes alone.
TEST_F(RoomRequests, ARefusedReadyFlagReachesTheRoomBeforeItsDialog) {
    for (const int code : {0, static_cast<int>(RESULT_CODE::ERROR_ROOM_ALREADY_LIVE_START)}) {
        result = code;
        WebSocketProtocol::SendCoopRoomReady(
            true, [this] { heard.push_back("ready"); }, [this] { heard.push_back("refused"); });
        ASSERT_TRUE(Pump([&] { return !heard.empty() && !WebSocketProtocol::IsSending(); }));
        if (code == 0) {
            EXPECT_THAT(heard, ElementsAre("ready"));
        } else {
            EXPECT_THAT(heard, ElementsAre("refused", "error dialog"));
        }
        heard.clear();
    }
}

// Whatever the room answers to a member's load, she waits for the others: no dialog opens over the loading
// screen.
TEST_F(RoomRequests, AnyAnswerToTheLoadStartsTheWaitForTheOthers) {
    for (const int code : {0, static_cast<int>(RESULT_CODE::ERROR_GENERIC)}) {
        result = code;
        WebSocketProtocol::SendCoopLiveStart([this] { heard.push_back("waiting"); });
        ASSERT_TRUE(Pump([&] { return !heard.empty() && !WebSocketProtocol::IsSending(); }));
        EXPECT_THAT(heard, ElementsAre("waiting"));
        heard.clear();
    }
}

} // namespace
} // namespace kelm
