#include "platform/widgets/widget.h"
#include "produce/course_result/result_step.h"
#include "produce/course_result_page_test.h"

#include <gtest/gtest.h>

namespace kelm::course_result {
namespace {

/// The challenge page on its own, over the sample player and a made-up course.
class ChallengeResultTest : public CourseResultPageTest {
protected:
    ChallengeResultTest() : CourseResultPageTest(R"(<MissionPage name="missionUI"/>)") {}

    /// Per row: whether its cleared mark shows, the mark's scale, and whether its reward is marked received.
    List<std::tuple<bool, float, bool>> Rows() const {
        List<std::tuple<bool, float, bool>> rows;
        for (const Ref<Transform>& row : m_canvas->FindDeep("rows", true)->GetAllChild()) {
            const Ref<SceneObject> mark = row->FindDeep("iconUI", true);
            rows.emplace_back(mark->IsActiveSelf(), mark->LocalScale().x,
                              row->FindDeep("rewardGetUI", true)->IsActiveSelf());
        }
        return rows;
    }
};

// The first and the third challenge are cleared in this course, the second was before: its mark and its
// received reward show at once, and the other two marks pop in turn (a pause of 0.3 s, a pop of 0.25 s, a
// pause of 0.3 s after the first row, then the second pop). A skip puts every mark at its end and calls
// nothing back.
TEST_F(ChallengeResultTest, NewlyClearedMarksPopInTurnAndASkipEndsThem) {
    const QuestResultData result(false, QUEST_RESULT_TYPE::MAIN_STORY, 0, 0,
                                 QuestResultDummyData{false, true, false, true, true, true});
    const Ref<ResultWindow> page = m_canvas->FindDeep("missionUI", true)->GetComponent<ResultWindow>();
    using Row = std::tuple<bool, float, bool>;
    const List<Row> popped = {{true, 1.f, false}, {true, 1.f, true}, {true, 1.f, false}};

    page->SetDisp(result);
    EXPECT_EQ(Rows(), (List<Row>{{true, 0.f, false}, {true, 1.f, true}, {true, 0.f, false}}));
    page->Play(Note("played"));
    StepSeconds(1.0f);
    EXPECT_TRUE(page->IsPlaying());
    EXPECT_TRUE(TakeHeard().empty());
    StepSeconds(0.2f);
    EXPECT_FALSE(page->IsPlaying());
    EXPECT_EQ(TakeHeard(), std::vector<string>{"played"});
    EXPECT_EQ(Rows(), popped);

    page->SetDisp(result);
    page->Play(Note("played"));
    StepSeconds(0.4f);
    page->Complete();
    EXPECT_FALSE(page->IsPlaying());
    EXPECT_EQ(Rows(), popped);
    StepSeconds(2);
    EXPECT_TRUE(TakeHeard().empty());
}

} // namespace
} // namespace kelm::course_result
