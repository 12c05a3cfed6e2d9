#include "doors/lesson_live_end.h"

#include "core/codecs.h"
#include "core/packer.h"
#include "doors/produce_live_scene.h"
#include "live_rules/live_result_data.h"
#include "live_rules/live_score_data.h"
#include "net/wire_format.h"
#include "support/loopback_listener.h"
#include "support/request_bodies.h"
#include "userdata/tiny_game.h"

namespace kelm {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// A finished live of a course is reported with the total of its score record, in which a negative part takes
// off, while its figures count that part as 0; its continues come from the live's set-up.
TEST_F(TinyGameTest, AnEndedCourseLiveSendsItsScoreRecordsTotalAndItsContinues) {
    test::LoopbackListener server;
    string sent;
    CaptureParam(server, sent);
    Protocol::Init(server.Url());
    const auto setup = New<ProduceLiveSceneData>();
    setup->m_continueCount = 2;
    const LiveResultData live(setup, false, New<LiveScoreData>(-5, 10, 0, 0, 0, 0, -100, 99'999'999),
                              New<LiveScoreData>(), {50, 50, 50}, {50, 50, 50}, 0, 0, 0, 0, {});
    SendQuestLiveEnd(live, true, {});
    ASSERT_TRUE(test::PumpNetworkUntil([&] { return !sent.empty(); }, [] { Protocol::Update(0); }));
    EXPECT_THAT(sent, StartsWith(R"({"score":5,"is_clear":1,)"));
    EXPECT_THAT(sent, HasSubstr(R"(\"total_score\":10,\"vocal_score\":0,\"dance_score\":10,)"));
    EXPECT_THAT(sent, HasSubstr(R"(\"continue_count\":2,)"));
}

} // namespace
} // namespace kelm
