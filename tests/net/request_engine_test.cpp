#include "net/www_network_game_engine.h"

#include "base/error.h"
#include "core/packer.h"
#include "support/loopback_listener.h"

#include <gmock/gmock.h>

namespace kelm {
namespace {

using test::ReceivedRequest;
using test::Reply;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr i32 RPC = 7;

Reply Signed(string_view key) {
    string payload;
    WireFormat::AppendItem(payload, RPC + 1, "{}");
    return {.Body = Packer::PackText(WireFormat::Sign(payload, key))};
}

/// The engine under an owner that writes down what it hears.
class Engine : public testing::Test, public WWWNetworkGameEngine::Owner {
protected:
    string Url() const override { return server.Url(); }
    void OnRequested(i32 rpc) override { requested.push_back(rpc); }
    string ReplyKey() const override { return WireFormat::SigningKey("1"); }
    void OnSetCookie(string_view) override {}
    bool Dispatch(string_view, const WWWNetworkParameter&) override {
        dispatchedSequences.push_back(engine.CurrentSequenceNum());
        return onDispatch();
    }
    void OnConnectedSuccess(i32 rpc) override { heard.push_back(fmt::format("success {}", rpc)); }
    void OnError(i32 rpc) override { heard.push_back(fmt::format("error {}", rpc)); }
    void OnRetired(i32 rpc, const string& error) override {
        heard.push_back(fmt::format("retired {} '{}'", rpc, error));
    }

    bool PumpUntilHeard(size_t count) {
        return test::PumpNetworkUntil([&] { return heard.size() >= count; }, [&] { engine.Update(); });
    }

    test::LoopbackListener server;
    WWWNetworkGameEngine engine{*this};
    std::function<bool()> onDispatch = [] { return true; };
    List<string> heard;
    List<i32> requested;
    List<int> dispatchedSequences;
};

TEST_F(Engine, TheOwnerHearsEachFailureAndTheLastReasonPhrase) {
    struct Case {
        const char* name;
        Reply reply;
        bool isDispatched;
        List<string> heard;
        size_t posts;
    };
    const Case cases[] = {
        {"status 500", {500}, true, {"retired 7 'Internal Server Error'"}, 2},
        {"not packed", {200, ToBytes("hello")}, true, {"error 7", "error 7", "retired 7 'OK'"}, 2},
        {"no signature",
         {200, Packer::PackText("8;e30=")},
         true,
         {"error 7", "error 7", "retired 7 'OK'"},
         2},
        {"wrong signature", Signed("other"), true, {"error 7", "error 7", "retired 7 ''"}, 2},
        {"refused by dispatch", Signed(WireFormat::SigningKey("1")), false, {"error 7", "retired 7 ''"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.Cancel();
        heard.clear();
        server.Requests.clear();
        server.OnRequest = [&](const ReceivedRequest&) { return c.reply; };
        onDispatch = [&] { return c.isDispatched; };
        const int sequence = engine.IncrementSequenceNum();
        engine.Request({RPC, sequence, "1", {{"seq", std::to_string(sequence)}}});
        ASSERT_TRUE(PumpUntilHeard(c.heard.size()));
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(server.Requests.size(), c.posts);

        server.OnRequest = [](const ReceivedRequest&) { return Signed(WireFormat::SigningKey("1")); };
        onDispatch = [] { return true; };
        heard.clear();
        engine.RetrySend();
        ASSERT_TRUE(PumpUntilHeard(1));
        EXPECT_THAT(heard, ElementsAre("success 7"));
        // The packed bytes carry the time of packing, so the resend is compared as the form it carries.
        EXPECT_EQ(Packer::UnpackText(server.Requests.back().Body),
                  Packer::UnpackText(server.Requests.front().Body));
    }
}

TEST_F(Engine, AHandlerThatCancelsAndThrowsLeavesTheEngineIdle) {
    server.OnRequest = [](const ReceivedRequest&) { return Signed(WireFormat::SigningKey("1")); };
    bool isCancelled = false;
    onDispatch = [&]() -> bool {
        engine.Cancel();
        isCancelled = true;
        Throw(ErrorKind::InvalidOperation, "after the cancel");
    };
    engine.Request({RPC, 0, "1", {}});
    ASSERT_TRUE(test::PumpNetworkUntil([&] { return isCancelled; }, [&] { engine.Update(); }));

    onDispatch = [] { return true; };
    engine.Request({RPC + 2, 0, "1", {}});
    ASSERT_TRUE(PumpUntilHeard(1));
    EXPECT_THAT(heard, ElementsAre("success 9"));
    EXPECT_EQ(server.Requests.size(), 2u);
}

TEST_F(Engine, TheCurrentSequenceNumberIsThatOfTheRequestAnswered) {
    server.OnRequest = [](const ReceivedRequest&) { return Signed(WireFormat::SigningKey("1")); };
    engine.Request({RPC, 41, "1", {}});
    engine.Request({RPC, 42, "1", {}});
    EXPECT_EQ(engine.CurrentSequenceNum(), 0);
    ASSERT_TRUE(PumpUntilHeard(2));
    EXPECT_THAT(dispatchedSequences, ElementsAre(41, 42));
    EXPECT_EQ(engine.CurrentSequenceNum(), 42);
    engine.Cancel();
    EXPECT_EQ(engine.CurrentSequenceNum(), 0);
}

TEST_F(Engine, SequenceNumbersWrapAndAFullQueueRefuses) {
    List<int> numbers;
    for (int i = 0; i < WWWNetworkGameEngine::SEQUENCE_MAX + 1; ++i)
        numbers.push_back(engine.IncrementSequenceNum());
    EXPECT_EQ(numbers[0], 1);
    EXPECT_EQ(numbers[998], 999);
    EXPECT_EQ(numbers[999], 0);
    engine.Cancel();
    EXPECT_EQ(engine.IncrementSequenceNum(), 1);

    for (size_t i = 0; i < WWWNetworkGameEngine::MAX_QUEUED; ++i) engine.Request({RPC, 0, "1", {}});
    EXPECT_EQ(requested.size(), 1000u);
    EXPECT_THROW(engine.Request({RPC + 2, 0, "1", {}}), std::exception);
    EXPECT_EQ(requested.size(), 1000u);
    EXPECT_EQ(requested.back(), RPC);
    engine.Cancel();
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Engine, TheSessionTravelsAsACookieOnlyWhenThereIsOne) {
    server.OnRequest = [](const ReceivedRequest&) { return Signed(WireFormat::SigningKey("1")); };
    engine.Request({RPC, 1, "connect.sid=abc", {}});
    engine.Request({RPC, 2, " \t", {}});
    engine.Request({RPC, 3, "", {}});
    engine.SetSendQueueSessionID("connect.sid=new"); // Before the first post: all three are waiting.
    engine.Request({RPC, 4, "connect.sid=late", {}});
    ASSERT_TRUE(PumpUntilHeard(4));
    ASSERT_EQ(server.Requests.size(), 4u);
    const char* cookies[] = {"connect.sid=new", "connect.sid=new", "connect.sid=new", "connect.sid=late"};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(server.Requests[i].Header("Cookie"), cookies[i]);
        EXPECT_EQ(server.Requests[i].Header("Content-Type"), "application/json");
        EXPECT_THAT(server.Requests[i].Header("Authorization"), testing::StartsWith("Basic "));
    }

    WWWNetworkParameter blank{RPC, 5, "  ", {}};
    EXPECT_THAT(blank.m_header, ElementsAre(testing::Field(&HttpHeader::Name, "Authorization")));
    blank.SetHeader("Cookie", "a");
    blank.SetHeader("Cookie", "b");
    ASSERT_EQ(blank.m_header.size(), 2u);
    EXPECT_EQ(blank.m_header[1].Value, "b");
}

TEST_F(Engine, EveryCycleAfterAHandOverHasItsSilentResend) {
    int replies = 0;
    server.OnRequest = [&](const ReceivedRequest&) {
        return ++replies == 2 ? Signed(WireFormat::SigningKey("1")) : Reply{500};
    };
    onDispatch = [] { return false; }; // The silent resend is answered, and refused.
    engine.Request({RPC, 1, "1", {}});
    ASSERT_TRUE(PumpUntilHeard(2));
    EXPECT_THAT(heard, ElementsAre("error 7", "retired 7 ''"));
    heard.clear();
    engine.RetrySend();
    ASSERT_TRUE(PumpUntilHeard(1));
    EXPECT_THAT(heard, ElementsAre("retired 7 'Internal Server Error'"));
    EXPECT_EQ(server.Requests.size(), 4u);
}

TEST_F(Engine, TheStatesFollowTheCycle) {
    using S = WWWNetworkGameEngine::WWW_STATE;
    EXPECT_EQ(engine.GetState(), S::READY);
    EXPECT_EQ(WWWNetworkGameEngine::CONNECT_TIMEOUT.count(), 30.0f);
    server.OnRequest = [](const ReceivedRequest&) { return Reply{503}; };
    engine.Request({RPC, 1, "1", {}});
    engine.Update();
    EXPECT_EQ(engine.GetState(), S::CONNECT);
    ASSERT_TRUE(PumpUntilHeard(1));
    EXPECT_EQ(engine.GetState(), S::RETRY_WAIT);
    engine.Update(); // Waits for the owner.
    EXPECT_EQ(engine.GetState(), S::RETRY_WAIT);
    engine.CancelSend();
    EXPECT_EQ(engine.GetState(), S::READY);
    engine.RetrySend(); // Only while waiting.
    EXPECT_EQ(engine.GetState(), S::READY);
    EXPECT_EQ(server.Requests.size(), 2u);
}

} // namespace
} // namespace kelm
