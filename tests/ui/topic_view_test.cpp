#include "master/player/topic.h"
#include "net/wire_format.h"
#include "protocol/messages/album.h"
#include "protocol/protocol.h"
#include "support/dispatch.h"
#include "support/request_bodies.h"
#include "ui/kit_test.h"
#include "ui/popups/topic_view.h"
#include "userdata/managers/mng_topic_data.h"
#include "userdata/player_state.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The viewer as the topics album holds it, over topic 1 (new) and topic 6 (seen), both Mio's, with the
/// server played by the test.
class TopicViewTest : public KitTest {
protected:
    TopicViewTest() {
        Protocol::Init("");
        PlayerState::RegisterNotify();
        Protocol::recv_album_topic_insert_r(RecvAlbumTopicInsertR{
            .topic_list = {{.topic_id = 1, .new_flag = 1}, {.topic_id = 6, .new_flag = 0}}});
        Show("<TopicView/>");
        m_viewTask.emplace(Get<TopicViewUI>("topicViewUI"));
    }
    ~TopicViewTest() override {
        PlayerState::Clear();
        Protocol::Init("");
    }

    static void AnswerTopicView() {
        string payload;
        WireFormat::AppendItem(payload, 15211, R"({"result":0})");
        EXPECT_TRUE(test::Dispatch(payload, static_cast<FUNCTIONS>(15210)));
        StepFrames(3);
    }

    static bool IsNew(u32 topicId) { return FindAtId(MngTopicData::List(), topicId)->IsNew(); }

    optional<ViewTask> m_viewTask;
};

TEST_F(TopicViewTest, OnlyTheNewTopicsThatWereShownAreSentAndThenRead) {
    const PtrList<TopicMst> list = {TopicTable::FindAtTopicId(1), TopicTable::FindAtTopicId(6)};
    m_viewTask->Play(list[1], list, Note("first"));
    StepSeconds(0.5f);
    PressBack();
    EXPECT_THAT(TakeHeard(), ElementsAre("first")) << "a seen topic alone sends nothing";
    EXPECT_TRUE(IsNew(1));

    m_viewTask->Play(list[1], list, Note("second"));
    StepSeconds(0.5f);
    Tap({-404, 0}); // round the start to topic 1
    StepSeconds(0.2f);
    EXPECT_THAT(Texts(), testing::Contains(TopicTable::FindAtTopicId(1)->TopicName()));
    PressBack();
    EXPECT_THAT(m_heard, IsEmpty()) << "waits for the server";
    EXPECT_TRUE(IsNew(1));
    AnswerTopicView();
    EXPECT_THAT(TakeHeard(), ElementsAre("second"));
    EXPECT_FALSE(IsNew(1));
}

TEST_F(TopicViewTest, PagingWrapsRoundTheStartAndEachShownNewTopicIsSentOnce) {
    // Topic 2 is Nagisa's, new as well.
    Protocol::recv_album_topic_insert_r(
        RecvAlbumTopicInsertR{.topic_list = {{.topic_id = 2, .new_flag = 1}}});
    test::LoopbackListener server;
    string sent;
    CaptureParam(server, sent);
    Protocol::Init(server.Url());
    const PtrList<TopicMst> list = {TopicTable::FindAtTopicId(1), TopicTable::FindAtTopicId(6),
                                    TopicTable::FindAtTopicId(2)};
    m_viewTask->Play(list[0], list, Note("viewed"));
    StepSeconds(0.5f);
    Tap({-404, 0}); // from the first to the last
    StepSeconds(0.2f);
    EXPECT_THAT(Texts(), testing::Contains("Practice by the Sea"));
    Tap({404, 0}); // back to the first, shown twice
    StepSeconds(0.2f);
    Tap({404, 0});
    StepSeconds(0.2f);
    EXPECT_THAT(Texts(), testing::Contains("After School Crepes"));
    PressBack();
    ASSERT_TRUE(test::PumpNetworkUntil([&] { return !sent.empty(); }, [] { Protocol::Update(0); }));
    EXPECT_EQ(sent, R"({"topic_id_list":[1,2]})") << "topic 1 was shown twice, topic 6 was seen before";
    // The server refuses it: the error dialog has the player, and the topics stay new.
    StepFrames(3);
    EXPECT_THAT(m_heard, IsEmpty());
    EXPECT_TRUE(IsNew(1) && IsNew(2));
}

} // namespace
} // namespace kelm
