#include "menus/friend/friend_tasks.h"
#include "net/server_errors.h"
#include "net/wire_format.h"
#include "protocol/protocol.h"
#include "support/dispatch.h"
#include "support/whole_json.h"
#include "ui/dialogs/info_bar.h"
#include "ui/kit_test.h"
#include "userdata/player_state.h"

namespace kelm::friends {
namespace {

using testing::Contains;

/// A player at level 1, whose friend limit is 20 (the sample player levels), with the server played by the
/// test.
class FriendTaskTest : public KitTest, public Object {
protected:
    FriendTaskTest() {
        Protocol::Init("");
        PlayerState::RegisterNotify();
        Build(
            R"(<Layout><Use file="Layouts/Kit/dialogs.xml"/><Canvas><OkCancelDialogUI/><OkDialogUI/><InfoBarUI/>
                 </Canvas></Layout>)");
        StepFrames();
        InfoBarUI::SetInstance(Scenes::FindComponents<InfoBarUI>(true).at(0));
        string payload;
        WireFormat::AppendItem(payload, 1002,
                               test::Whole(Protocol::Catalogue(), 1002, R"({"load_data":{"pd":{"l":1}}})"));
        WireFormat::AppendItem(payload, 1001, test::Whole(Protocol::Catalogue(), 1001, R"({"result":0})"));
        EXPECT_TRUE(test::Dispatch(payload, static_cast<FUNCTIONS>(1000)));
    }
    ~FriendTaskTest() override {
        PlayerState::Clear();
        Protocol::Init("");
    }

    static void Answer(i32 request, i32 result = 0) {
        string payload;
        WireFormat::AppendItem(payload, request + 1, fmt::format(R"({{"result":{}}})", result));
        EXPECT_TRUE(test::Dispatch(payload, static_cast<FUNCTIONS>(request)));
        StepSeconds(1);
    }
};

// Each action asks first. Only a request and an accept then stop at the friend limit, with nothing sent and
// the status kept; below it, and for the other actions always, the request goes and the status changes. A
// task played again starts again at its question, with the new count.
TEST_F(FriendTaskTest, OnlyRequestAndAcceptStopAtTheFriendLimitAfterTheQuestion) {
    using enum FRIEND_STATUS;
    RequestTask request;
    RequestCancelTask requestCancel;
    AcceptTask accept;
    RejectTask reject;
    DeleteTask remove;
    const struct {
        std::function<void(int, const Ptr<FriendData>&, Action<>)> play;
        FRIEND_STATUS status;
        int friendCount;
        i32 rpc;
        string question, limit;
        FRIEND_STATUS after;
    } cases[] = {
        {[&](int n, const auto& d, auto done) { request.Play(n, d, done); }, NONE, 20, 10030,
         "Send this producer a friend request?", "You cannot send any more requests.", NONE},
        {[&](int n, const auto& d, auto done) { request.Play(n, d, done); }, NONE, 19, 10030,
         "Send this producer a friend request?", "", REQUEST},
        {[&](int n, const auto& d, auto done) { accept.Play(n, d, done); }, PENDING, 20, 10040,
         "Accept this friend request?", "You cannot add any more friends.", PENDING},
        {[&](int n, const auto& d, auto done) { accept.Play(n, d, done); }, PENDING, 19, 10040,
         "Accept this friend request?", "", FRIEND},
        {[&](int, const auto& d, auto done) { requestCancel.Play(d, done); }, REQUEST, 20, 10032,
         "Withdraw your friend request?", "", NONE},
        {[&](int, const auto& d, auto done) { reject.Play(d, done); }, PENDING, 20, 10050,
         "Decline this friend request?", "", NONE},
        {[&](int, const auto& d, auto done) { remove.Play(d, done); }, FRIEND, 20, 10060,
         "Remove this producer from your friends?", "", NONE},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.question + " with " + std::to_string(each.friendCount));
        const Ptr<FriendData> other = New<FriendData>(
            FriendDataP{.user_summary_data = {.player_summary_data = {.user_id = 9, .name = "Di"}}});
        other->SetStatus(each.status);
        // The test's answers leave their ids behind, so only what this run adds counts.
        List<i32> sent = Protocol::SendList();
        each.play(each.friendCount, other, Note("done"));
        StepSeconds(0.5f);
        EXPECT_THAT(Texts(), Contains(each.question));
        TapText("OK");
        StepSeconds(0.5f);
        if (!each.limit.empty()) {
            EXPECT_THAT(Texts(), Contains(each.limit));
            EXPECT_EQ(Protocol::SendList(), sent) << "nothing is sent";
            TapText("OK");
            StepSeconds(0.5f);
        } else {
            sent.push_back(each.rpc);
            EXPECT_EQ(Protocol::SendList(), sent);
            Answer(each.rpc);
        }
        EXPECT_EQ(other->Status(), each.after);
        EXPECT_EQ(TakeHeard(), each.limit.empty() ? std::vector<string>{"done"} : std::vector<string>{});
    }
}

// A refused request names the other player in the friend message of its code, and changes nothing.
TEST_F(FriendTaskTest, ARefusedRequestNamesThePlayerAndKeepsTheStatus) {
    List<string> raised;
    ServerErrors::Raised += Weak(this, [&](const ServerError& error) {
        raised.push_back(
            fmt::format("{} {} {}", static_cast<int>(error.About), static_cast<int>(error.Code), error.Name));
    });
    const Ptr<FriendData> other = New<FriendData>(
        FriendDataP{.user_summary_data = {.player_summary_data = {.user_id = 9, .name = "Di"}}});
    RequestTask request;
    request.Play(0, other, Note("done"));
    StepSeconds(0.5f);
    TapText("OK");
    StepSeconds(0.5f);
    Answer(10030, 45); // ERROR_FRIEND_ALREADY_FRIEND
    EXPECT_THAT(raised,
                testing::ElementsAre(fmt::format("{} 45 Di", static_cast<int>(ServerError::Kind::Friend))));
    EXPECT_EQ(other->Status(), FRIEND_STATUS::NONE);
    EXPECT_THAT(TakeHeard(), testing::IsEmpty());
}

} // namespace
} // namespace kelm::friends
