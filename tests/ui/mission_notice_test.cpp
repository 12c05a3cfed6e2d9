#include "master/quests/mission.h"
#include "ui/popups/new_item_popups.h"

#include "kit_test.h"

#include <gmock/gmock.h>

namespace kelm {
namespace {

class MissionNoticeTest : public KitTest {
protected:
    MissionNoticeTest() {
        // The layout rests the banner away from its parent's origin, so a slide measured from the origin
        // shows.
        m_canvas = Build(R"(<Layout><Use file="Layouts/System/announcements.xml"/><Canvas>
                <MissionNotice><Set target="baseUI" pos="30 -20"/></MissionNotice></Canvas></Layout>)");
        StepFrames();
        m_base = m_canvas->FindDeep("baseUI", true);
    }

    Vec2 BasePos() const { return {m_base->GetLocalPositionX(), m_base->GetLocalPositionY()}; }

    Ref<SceneObject> m_canvas, m_base;
};

TEST_F(MissionNoticeTest, TheBannerSlidesInToWhereTheLayoutRestsItAndOutFromThere) {
    EXPECT_FALSE(m_base->IsActiveSelf());
    MissionNoticeUI::Open(MissionTable::First(), Note("done"));
    StepFrames();
    EXPECT_TRUE(m_base->IsActiveSelf());
    EXPECT_GT(BasePos().x, 30);
    EXPECT_EQ(BasePos().y, -20);

    StepSeconds(1);
    EXPECT_EQ(BasePos(), Vec2(30, -20));
    StepSeconds(1.9f);
    EXPECT_EQ(BasePos().x, 30);
    EXPECT_GT(BasePos().y, -20);
    StepSeconds(0.5f);
    EXPECT_FALSE(m_base->IsActiveSelf());
    EXPECT_EQ(TakeHeard(), (std::vector<string>{"done"}));

    // The next notice starts from the rest position again, not from where the last one left.
    MissionNoticeUI::Open(MissionTable::First(), Note("again"));
    StepSeconds(1);
    EXPECT_EQ(BasePos(), Vec2(30, -20));
}

TEST_F(MissionNoticeTest, ATapDuringTheSlideEndsTheBannerOnce) {
    MissionNoticeUI::Open(MissionTable::First(), Note("done"));
    StepFrames(2);
    for (const Inspection::Tappable& target : Inspection::Tappables())
        if (target.object == m_base && target.point) Tap(Canvas::ScreenToDesign(*target.point));
    EXPECT_FALSE(m_base->IsActiveSelf());
    StepSeconds(4);
    EXPECT_EQ(TakeHeard(), (std::vector<string>{"done"}));

    MissionNoticeUI::Open(nullptr, Note("no row"));
    EXPECT_EQ(TakeHeard(), (std::vector<string>{"no row"}));
    EXPECT_FALSE(m_base->IsActiveSelf());
}

} // namespace
} // namespace kelm
