#include "platform/widgets/label.h"
#include "produce/course_result/result_dialogs.h"
#include "ui/kit_test.h"

#include <gtest/gtest.h>

namespace kelm::course_result {
namespace {

/// The two reward dialogs of the course result, over the sample texts.
class RewardNoticesTest : public KitTest {
protected:
    RewardNoticesTest() {
        m_canvas = Build(R"(<Layout><Use file="Layouts/CourseResult/notices.xml"/><Canvas>
            <RewardNotice name="firstRewardUI" kind="FirstRewardUI"/>
            <RewardNotice name="missionRewardUI" kind="MissionRewardUI"/></Canvas></Layout>)");
        StepFrames();
    }

    string TitleOf(string_view dialog) const {
        return m_canvas->FindDeep(dialog, true)
            ->FindDeep("titleLabelUI", true)
            ->GetComponent<Label>()
            ->Text();
    }

    Ref<SceneObject> m_canvas;
};

// Each kind shows its own title; the challenge rewards pass an empty list over without opening, and a shown
// list calls back only once it is closed.
TEST_F(RewardNoticesTest, EachKindHasItsTitleAndTheChallengesPassOverNothing) {
    const PtrList<RewardData> one = {New<RewardData>(RewardDataP{REWARD_TYPE::ITEM, 101, 3}, true)};
    const auto first = m_canvas->FindDeep("firstRewardUI", true)->GetComponent<FirstRewardUI>();
    const auto mission = m_canvas->FindDeep("missionRewardUI", true)->GetComponent<MissionRewardUI>();

    mission->Open({}, Note("nothing"));
    EXPECT_EQ(TakeHeard(), std::vector<string>{"nothing"});
    StepSeconds(0.5f);
    EXPECT_TRUE(Texts().empty()) << "no dialog for an empty list";

    const struct {
        const char* dialog;
        Action<Action<>> open;
        string title;
    } cases[] = {
        {"firstRewardUI", [&](Action<> done) { first->Open(one, done); }, "First Clear Rewards"},
        {"missionRewardUI", [&](Action<> done) { mission->Open(one, done); }, "Challenge Rewards"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.dialog);
        each.open(Note("closed"));
        StepSeconds(0.5f);
        EXPECT_EQ(TitleOf(each.dialog), each.title);
        EXPECT_TRUE(TakeHeard().empty());
        PressBack();
        EXPECT_EQ(TakeHeard(), std::vector<string>{"closed"});
    }
}

} // namespace
} // namespace kelm::course_result
