#pragma once

#include "base/action.h"
#include "core/codecs.h"
#include "core/packer.h"
#include "net/wire_format.h"
#include "protocol/protocol.h"
#include "support/loopback_listener.h"

#include <gtest/gtest.h>

#include <span>

namespace kelm {

/// Makes `server` put the JSON parameter of each game request into `sent`, and answer nothing.
inline void CaptureParam(test::LoopbackListener& server, string& sent) {
    server.OnRequest = [&sent](const test::ReceivedRequest& request) {
        for (const auto& field : WireFormat::DecodeForm(Packer::UnpackText(request.Body)))
            if (field.Name == "param") sent = Base64Encoder::Decode(field.Value);
        return test::Reply{.Status = 500};
    };
}

/// Sends each case to a server that answers nothing, and compares the request's body with the case's text.
inline void ExpectBodies(std::span<const std::pair<Action<>, string>> cases) {
    test::LoopbackListener server;
    string sent;
    CaptureParam(server, sent);
    for (const auto& [send, json] : cases) {
        sent.clear();
        Protocol::Init(server.Url());
        send();
        ASSERT_TRUE(test::PumpNetworkUntil([&] { return !sent.empty(); }, [] { Protocol::Update(0); }))
            << json;
        EXPECT_EQ(sent, json);
    }
    Protocol::Init("");
}

} // namespace kelm
