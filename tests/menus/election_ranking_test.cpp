/*
 * Loads the election ranking scene once per table row, through its door and with a hand-built
 * reply and ranking list, then checks the page, text, vote button and rank change. A single test
 * body runs the whole table, and each pass unloads its scene before the next one loads.
 */
#include "app/frame_test.h"
#include "app/scene_loader.h"
#include "doors/election_ranking_scene.h"
#include "master/events/ranking.h"
#include "platform/scene/component.h"
#include "protocol/messages/ranking.h"
#include "ui/buttons/button_event.h"
#include "userdata/events/ranking_data.h"

namespace kelm::election_ranking {
namespace {

using ElectionRankingSceneTest = OfflineFrameTest;
using enum EVENT_STATUS;

/// The election of the sample table, 3, in each phase, handed to the scene as the sub menu hands it over.
TEST_F(ElectionRankingSceneTest, EachPhaseShowsItsOwnPage) {
    // An empty text skips the text check. The isResult flag is compared only for RUNNING and
    // RESULT.
    struct Case {
        u32 rankingId;
        EVENT_STATUS status;
        bool isResult;
        const char* page;
        const char* text;
        /// Of the main page's vote button, which an invalid election leaves as it was.
        bool isVoteGreyed;
    };
    const Case cases[] = {
        {3, RUNNING, false, "mainBaseUI", "", false},
        {3, CALC, false, "calcBaseUI", "The votes are being counted until 2026/1/1 00:00.", true},
        {3, END, false, "mainBaseUI", "", true},
        {3, RESULT, true, "mainBaseUI", "", true},
        // No row for the server's election: the empty page alone, the main page with its buttons out of
        // reach.
        {4, RUNNING, false, "emptyBaseUI", "No election is running.", false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("status {} of election {}", static_cast<int>(each.status), each.rankingId));
        // The end time is in Unix seconds: 1767193200 is 2025-12-31 15:00 UTC, which is 2026/1/1
        // 00:00 at UTC+9, the time the CALC text must show.
        const RecvElectionGetInfoR reply{
            .ranking_id = each.rankingId, .event_status = each.status, .calc_end_time = 1767193200};
        PtrList<IElectionRankingData> list;
        // The row's type follows the phase: only the result row carries a rank change, and END
        // leaves the list empty.
        if (each.status == RESULT) {
            list.push_back(New<ElectionRankingResultData>(
                ElectionRankingResultDataP{.rank = 1, .rank_change = 2, .chara_id = 1, .votes = 40}));
        } else if (each.status == RUNNING || each.status == CALC) {
            list.push_back(
                New<ElectionRankingData>(ElectionRankingDataP{.rank = 1, .chara_id = 1, .votes = 40}));
        }
        ElectionRankingDoor::door.LoadAdditive(
            {New<ElectionRankingGetInfoData>(reply, each.status,
                                             RankingElectionTable::FindAtRankingId(each.rankingId), list),
             {}});
        const Ref<SceneObject> scene = AwaitScene("ElectionRankingScene");
        // Stops the whole test here, since the lookups below go through this scene.
        ASSERT_TRUE(scene);
        // Checks all three pages, so a second page left on fails as well as a missing one.
        for (const char* page : {"mainBaseUI", "calcBaseUI", "emptyBaseUI"})
            EXPECT_EQ(scene->FindDeep(page, true)->IsActiveSelf(), string(page) == each.page) << page;
        if (*each.text) {
            EXPECT_TRUE(Shows(each.text));
        }
        EXPECT_EQ(scene->FindDeep("voteButtonUI", true)->GetComponent<UIButtonEvent>()->IsGrayOut(),
                  each.isVoteGreyed);
        const Ref<SceneObject> change = scene->FindDeep("rankChangeBaseUI", true);
        // CALC is left out because its main page is hidden, END because it has no rows.
        if (each.status == RESULT || each.status == RUNNING) {
            EXPECT_EQ(change->IsActiveInHierarchy(), each.isResult);
        }
        // Without the unload, the next pass could find this pass's scene under the same name.
        SceneTypeExt::Unload(SceneType::ElectionRankingScene);
        StepFrames(3);
    }
}

} // namespace
} // namespace kelm::election_ranking
