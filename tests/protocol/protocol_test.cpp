#include "core/codecs.h"
#include "core/kelm_utils.h"
#include "core/packer.h"
#include "net/wire_format.h"
#include "platform/net/network.h"
#include "protocol/messages/player.h"
#include "protocol/messages/system.h"
#include "support/allocations.h"
#include "support/loopback_listener.h"

#include <gmock/gmock.h>

namespace kelm {
namespace {

using test::ReceivedRequest;
using test::Reply;
using testing::ElementsAre;

string FieldOf(const ReceivedRequest& request, string_view name) {
    for (const auto& field : WireFormat::DecodeForm(Packer::UnpackText(request.Body)))
        if (field.Name == name) return field.Value;
    return {};
}

/// The reply item that fits `request`, signed under `session`.
Reply Answer(const ReceivedRequest& request, string_view json = "{}", string_view session = "1") {
    string payload;
    WireFormat::AppendItem(payload, std::stoi(FieldOf(request, "rpc")) + 1, json);
    return {.Body = Packer::PackText(WireFormat::Sign(payload, WireFormat::SigningKey(session)))};
}

class Client : public testing::Test, public Object {
protected:
    Client() {
        server.OnRequest = [](const ReceivedRequest& request) { return Answer(request); };
        Protocol::Init(server.Url());
        Protocol::RetryAsked += Weak(this, [this](const Action<>& action) { retry = action; });
    }
    ~Client() override {
        Protocol::Cancel();
        Protocol::SetSources({});
        Protocol::SetTimeout(60);
    }

    static bool Pump(const std::function<bool()>& isDone) {
        return test::PumpNetworkUntil(isDone, [] { Protocol::Update(0); });
    }
    static bool Settle() {
        return Pump([] { return !Protocol::IsSending(); });
    }

    List<string> Sent(string_view field) const {
        List<string> values;
        for (const ReceivedRequest& request : server.Requests) values.push_back(FieldOf(request, field));
        return values;
    }

    test::LoopbackListener server;
    Action<> retry;
    int completed = 0;
    const Action<> count = [this] { ++completed; };
};

// The hash and the reply were made with the openssl and gzip programs, under the keys of config/local.json.
TEST_F(Client, TalksToAnIndependentPeer) {
    const Bytes reply = Base64Encoder::DecodeBytes(
        "Y6z3DhM5noFv/umv2Lmi5vIMoZyjIdPEMTlKCJYvAD06MnGC5glBR42FvFrCyHIYPOx1HEwgbNlP3MLt"
        "s/O8yH9bL2airWlvuZY/BChhHwWNk/R7idFMyJPkD+jZ62K9nIty4APL92FxxupfSS9fFb7pufgWNFq+"
        "UIic/tf4+51EYiKHrdnNt8iwZUTF6GglC/sbnKOeHqXWZM8Be44trA==");
    server.OnRequest = [&](const ReceivedRequest&) {
        return Reply{200, reply, {{"set-cookie", "connect.sid=s%3Aabc.mac; Path=/; HttpOnly"}}};
    };
    Protocol::SetSources({.ResourceVersion = [] { return string("1.2 b"); }});

    const auto stamina = Protocol::Collect(Protocol::recv_player_update_stamina_r_once);
    string seen;
    Protocol::send_login(
        {.uuid = "?\?>~", .device_type = 2, .terminal_id = "t"}, [&](const RecvLoginR& login) {
            seen = fmt::format("{} {} {}", login.contact_code, stamina->stamina, Protocol::IsSending());
        });
    ASSERT_TRUE(Settle());

    EXPECT_EQ(seen, "ABC123 50 true");
    const ReceivedRequest& request = server.Requests[0];
    EXPECT_EQ(Packer::UnpackText(request.Body),
              "act=1&rpc=110&req=0&seq=1&param="
              "eyJhdXRoIjp7InUiOiI%2fPz5%2bIiwiZCI6MiwiaWR0IjoiIiwiYXJpIjoiIiwiZnJpIjoiIiwidGkiOiJ0In19"
              "&rver=1.2+b&hash=e90970bd8fb624f0ee7e6a4a4d67c826b5dbbda974a23885053b2efc1a01a051");
    EXPECT_EQ(request.Method, "POST");
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
    EXPECT_EQ(request.Header("Cookie"), "1");
    EXPECT_EQ(request.Header("Authorization"), "Basic a2VsbS11c2VyOmtlbG1Mb2NhbDE=");
    EXPECT_EQ(Protocol::SessionId(), "connect.sid=s%3Aabc.mac");
    EXPECT_EQ(Protocol::WebSocketSessionId(), "abc");
}

TEST_F(Client, ANewCookieReachesQueuedRequestsAndSignsLaterOnes) {
    server.OnRequest = [](const ReceivedRequest& request) {
        Reply reply = Answer(request, "{}", "new");
        reply.Headers = {{"Set-Cookie", "connect.sid=new"}};
        return reply;
    };
    Protocol::send_session_create(count);
    Protocol::send_backup_check([&] { Protocol::send_player_exist(count); });
    ASSERT_TRUE(Settle());

    EXPECT_EQ(completed, 2);
    EXPECT_THAT(Sent("seq"), ElementsAre("1", "2", "3"));
    EXPECT_EQ(server.Requests[1].Header("Cookie"), "connect.sid=new");
    EXPECT_EQ(Sent("hash")[2], KelmUtils::CreateHash("e30=", "kelm-sample-hashnew"));
}

TEST_F(Client, AnErrorResultGoesToTheErrorCallbackOrElseToTheDialog) {
    server.OnRequest = [](const ReceivedRequest& request) { return Answer(request, R"({"result":32})"); };
    List<string> heard;
    ServerErrors::Raised += Weak(
        this, [&](const ServerError& error) { heard.push_back(fmt::format("dialog {}", i32(error.Code))); });
    Protocol::send_player_create("", count, [&](RESULT_CODE code) { heard.emplace_back(EnumName(code)); });
    Protocol::send_backup_check(count);
    ASSERT_TRUE(Settle());
    EXPECT_THAT(heard, ElementsAre("ERROR_PLAYER_NAME_EMPTY", "dialog 32"));
    EXPECT_EQ(completed, 0);
}

TEST_F(Client, AFailedRequestIsResentOnceAndThenThePlayerIsAsked) {
    using Fault = std::function<Reply(const ReceivedRequest&)>;
    const auto delivered = [](Reply::Delivery how) -> Fault {
        return [how](const ReceivedRequest& request) { return Reply{200, Answer(request).Body, {}, how}; };
    };
    const std::tuple<const char*, Fault, size_t> faults[] = {
        {"status 500", [](const ReceivedRequest&) { return Reply{500}; }, 2},
        {"wrong signature", [](const ReceivedRequest& request) { return Answer(request, "{}", "other"); }, 2},
        {"not packed",
         [](const ReceivedRequest&) {
             return Reply{200, ToBytes("hello")};
         },
         2},
        {"malformed item", [](const ReceivedRequest& request) { return Answer(request, "{"); }, 2},
        {"dropped connection", delivered(Reply::Delivery::Truncated), 2},
        {"time-out", delivered(Reply::Delivery::Stalled), 2},
        {"empty item", [](const ReceivedRequest& request) { return Answer(request, ""); }, 1},
    };
    for (const auto& [name, fault, posts] : faults) {
        SCOPED_TRACE(name);
        Protocol::Init(server.Url());
        Protocol::SetTimeout(string_view(name) == "time-out" ? 0.4f : 60);
        server.Requests.clear();
        server.OnRequest = fault;
        completed = 0;
        Protocol::send_backup_check(count);
        Protocol::send_player_exist(count);
        ASSERT_TRUE(Pump([&] { return bool(retry); }));
        EXPECT_EQ(server.Requests.size(), posts);
        EXPECT_TRUE(Protocol::IsSending());

        Protocol::SetTimeout(60);
        server.OnRequest = [](const ReceivedRequest& request) { return Answer(request); };
        retry.Take()();
        ASSERT_TRUE(Settle());
        EXPECT_EQ(completed, 2);
        EXPECT_EQ(server.Requests[posts].Body, server.Requests[0].Body);
    }
}

TEST_F(Client, AFailingErrorReportIsDroppedAfterOneResend) {
    server.OnRequest = [](const ReceivedRequest&) { return Reply{503}; };
    Protocol::send_dev_client_error_async("oops");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.Requests.size(), 2u);
    EXPECT_FALSE(retry);
}

TEST_F(Client, TheLateReplyToACancelledRequestAnswersNobody) {
    server.OnRequest = [&](const ReceivedRequest& request) {
        const bool isFirst = server.Requests.size() <= 1;
        Reply reply = Answer(request, isFirst ? R"({"is_exist":1})" : R"({"is_exist":2})");
        if (isFirst) reply.How = Reply::Delivery::Held;
        return reply;
    };
    Protocol::send_player_exist(count);
    ASSERT_TRUE(Pump([&] { return !server.Requests.empty(); }));
    Protocol::Cancel();
    EXPECT_FALSE(Protocol::IsSending());

    int answer = 0;
    Protocol::send_player_exist([&](const RecvPlayerExistR& reply) { answer = reply.is_exist; });
    server.ReleaseHeld();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(answer, 2);
    EXPECT_EQ(completed, 0);
    EXPECT_THAT(Sent("seq"), ElementsAre("1", "1"));
}

TEST_F(Client, TheSequenceActionOfARequestRunsAfterItsCallback) {
    List<string> heard;
    Protocol::AddSequenceAction(2, [&] { heard.emplace_back("second removed"); });
    Protocol::AddSequenceAction(1, [&] { heard.emplace_back("first removed"); });
    Protocol::send_backup_check([&] { heard.emplace_back("first"); });
    Protocol::send_player_exist([&] { heard.emplace_back("second"); });
    ASSERT_TRUE(Settle());
    EXPECT_THAT(heard, ElementsAre("first", "first removed", "second", "second removed"));
}

TEST_F(Client, ACallbackMayCancelAndSendAgain) {
    Protocol::send_backup_check([&] {
        Protocol::Cancel();
        Protocol::send_backup_check(count);
    });
    ASSERT_TRUE(Settle());
    EXPECT_EQ(completed, 1);
}

TEST_F(Client, PingsWhenDueWithoutBlocking) {
    bool isLoggedIn = false, isHeld = true;
    Protocol::SetSources({.IsLoggedIn = [&] { return isLoggedIn; }, .IsPingHeld = [&] { return isHeld; }});
    Protocol::Pinged += Weak(this, [this](const RecvPingR&) { ++completed; });
    const auto waiting = [] { return Protocol::recv_ping_r_once.Count(); };

    Protocol::Update(100);
    isLoggedIn = true;
    isHeld = false;
    Protocol::Update(59);
    EXPECT_EQ(waiting(), 0);
    isHeld = true;
    Protocol::Update(2);
    EXPECT_EQ(waiting(), 0);
    isHeld = false;
    Protocol::Update(0);
    Protocol::Update(100);
    EXPECT_EQ(waiting(), 1);
    EXPECT_FALSE(Protocol::IsSending());
    EXPECT_TRUE(Pump([&] { return completed > 0; }));
}

TEST_F(Client, AnIdlePumpAllocatesNothing) {
    Protocol::SetSources({.IsLoggedIn = [] { return true; }});
    Protocol::send_backup_check(count);
    ASSERT_TRUE(Settle());
    const size_t before = test::AllocationCount();
    for (int frame = 0; frame < 100; ++frame) {
        Network::Poll();
        Protocol::Update(0.016f);
    }
    EXPECT_EQ(test::AllocationCount(), before);
}

} // namespace
} // namespace kelm
