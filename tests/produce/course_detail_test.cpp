#include "master/quests/quest.h"
#include "produce/episode_select/course_detail_ui.h"
#include "ui/kit_test.h"

namespace kelm::episode_select {
namespace {

using enum QUEST_DIFFICULT_TYPE;

/// The dialog as the episode select scene places it, over an episode that has an easy and a hard quest of
/// different names, and no normal one.
class CourseDetailTest : public KitTest {
protected:
    CourseDetailTest() {
        QuestTable::FindAtQuestId(100101002)->Name = "Opening Night";
        const PtrList<QuestData> quests = {New<QuestData>(QuestDataP{.quest_id = 100101000}),
                                           New<QuestData>(QuestDataP{.quest_id = 100101002})};
        m_episode = New<EpisodeData>(101, quests);
        m_canvas = Build(R"(<Layout namespace="episode_select"><Use file="Scenes/EpisodeSelectScene.xml"/>
            <Canvas><CourseDetail/></Canvas></Layout>)");
        StepFrames();
        m_ui = m_canvas->FindDeep("courseDetailUI", true)->GetComponent<CourseDetailUI>();
        m_ui->mReleasedTabButtonUI = [this](QUEST_DIFFICULT_TYPE type) {
            m_heard.push_back(string(EnumName(type)));
        };
        m_ui->mReleasedDecideButtonUI = [this](const Ptr<QuestData>& quest) {
            m_heard.push_back("decide " + quest->Name());
        };
    }

    static bool Shows(string_view text) {
        const std::vector<string> texts = Texts();
        return std::ranges::find(texts, text) != texts.end();
    }

    static void TapNamed(string_view name) {
        for (const Inspection::Tappable& target : Inspection::Tappables())
            if (target.object->Name() == name && target.point)
                return Tap(Canvas::ScreenToDesign(*target.point));
        ADD_FAILURE() << "Nothing tappable is named " << name;
    }

    Ref<SceneObject> m_canvas;
    Ptr<EpisodeData> m_episode;
    Ref<CourseDetailUI> m_ui;
};

TEST_F(CourseDetailTest, TheChosenDifficultyGivesTheTitleAndAMissingOneLeavesTheDialogAsItWas) {
    m_ui->Open(false, EASY, m_episode, {m_episode});
    StepSeconds(1);
    EXPECT_TRUE(Shows("Episode 1: Opening Day"));

    m_ui->UpdateDisp(HARD);
    EXPECT_TRUE(Shows("Episode 1: Opening Night"));
    m_ui->UpdateDisp(EASY);
    EXPECT_TRUE(Shows("Episode 1: Opening Day"));

    // The normal tab is grey and still heard; the dialog keeps the easy quest, which is not to be taken.
    const Ref<SceneObject> normal = m_canvas->FindDeep("tabNormal", true);
    EXPECT_TRUE(normal->GetComponent<UIButtonEvent>()->IsGrayOut());
    EXPECT_FALSE(m_canvas->FindDeep("tabEasy", true)->GetComponent<UIButtonEvent>()->IsGrayOut());
    TapNamed("tabNormal");
    EXPECT_EQ(TakeHeard(), std::vector<string>{"NORMAL"});
    m_ui->UpdateDisp(NORMAL);
    EXPECT_TRUE(Shows("Episode 1: Opening Day"));
    EXPECT_TRUE(Shows("Take This Course"));
    TapText("Take This Course");
    EXPECT_EQ(TakeHeard(), std::vector<string>{}) << "no course at this difficulty";

    m_ui->UpdateDisp(EASY);
    TapText("Take This Course");
    EXPECT_EQ(TakeHeard(), std::vector<string>{"decide Opening Day"});
}

} // namespace
} // namespace kelm::episode_select
