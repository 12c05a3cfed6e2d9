/*
 * Holds both ends of a real-time link in one process: the client, WebSocketProtocol, and the
 * loopback server that it talks to. Open connects them; each frame that the server then gets is
 * answered through Push and PushPayload, which fill in, sign and pack the reply. The client is
 * updated only inside Pump, so a test has to wait with Pump, Hears or Receives before it looks at
 * what was heard, raised or sent.
 */
#pragma once

#include "core/codecs.h"
#include "core/packer.h"
#include "net/server_errors.h"
#include "net/wire_format.h"
#include "realtime/messages/system.h"
#include "support/loopback_listener.h"
#include "support/whole_json.h"

#include <gtest/gtest.h>

namespace kelm::test {

/// The real-time link opened to a loopback room server that answers every request n with n + 1 and `answer`,
/// and hears what the link raises and reports.
class RoomLink : public testing::Test, public Object {
protected:
    RoomLink() {
        using namespace WebSocketProtocol;
        // The id is 2^53 + 1, the first whole number that a double cannot hold, so an id that
        // passes through floating point comes out changed.
        SetSources({.UserId = [] { return u64(9007199254740993); },
                    .DownloadedMusicIds =
                        [] {
                            return List<u32>{1, 2};
                        }});
        mOnDisconnect = [this] { heard.push_back("lost"); };
        mOnClose = [this] { heard.push_back("closed"); };
        mOnError = [this] { heard.push_back("broken"); };
        ServerErrors::Raised +=
            Weak(this, [this](const ServerError& error) { errors.push_back(error.About); });
        server.OnFrame = [this](const Bytes& frame) {
            // The request's number starts at the fifth character, and stoi stops at the first
            // non-digit. `answer` is read anew for each frame, so a test can change it between
            // requests.
            if (!answer.empty()) Push({{std::stoi(Packer::UnpackText(frame).substr(4)) + 1, answer}});
        };
    }
    ~RoomLink() override { WebSocketProtocol::Clear(); }

    void Push(const List<WireFormat::Item>& items) {
        string payload;
        for (const auto& item : items)
            WireFormat::AppendItem(payload, item.Id,
                                   Whole(WebSocketProtocol::Catalogue(), item.Id, item.Json));
        PushPayload(payload);
    }
    // Sends the payload without the defaults that Push fills in, but still signed and packed.
    void PushPayload(string_view payload) {
        server.SendFrame(Packer::PackText(WireFormat::Sign(payload, Packer::GetHashKey())));
    }

    static bool Pump(const std::function<bool()>& isDone) {
        return PumpNetworkUntil(isDone, [] { WebSocketProtocol::Update(0); });
    }
    // `count` is the total since the fixture was made, not the number of new events.
    bool Hears(size_t count) {
        return Pump([&] { return heard.size() >= count; });
    }
    /// Waits until the server holds `count` frames.
    bool Receives(size_t count) {
        return Pump([&] { return server.Frames.size() >= count; });
    }

    void Open() {
        bool isAccepted = false;
        WebSocketProtocol::Connect(server.HostAndPort(), [&] { isAccepted = true; });
        EXPECT_TRUE(WebSocketProtocol::IsSending());
        ASSERT_TRUE(Pump([&] { return isAccepted; }));
        EXPECT_FALSE(WebSocketProtocol::IsSending());
    }

    /// A frame that the server has received, as "id json".
    string Sent(size_t index) const {
        const auto fields = WireFormat::DecodeForm(Packer::UnpackText(server.Frames.at(index)));
        return fields.size() < 2 ? "" : fields[0].Value + " " + Base64Encoder::Decode(fields[1].Value);
    }

    LoopbackListener server;
    string answer = R"({"result":0})"; ///< To every request; empty for none.
    List<string> heard;
    List<ServerError::Kind> errors;
};

} // namespace kelm::test
