#include "platform/render/screen.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "ui/kit_test.h"
#include "ui/layout/screen_size.h"

namespace kelm::home {
namespace {

// On a 4:3 screen the home's side buttons and wide buttons, built as its layout builds them, move out by a
// third from the middle, so that the columns fill the taller screen; each badge keeps its place over its
// button's corner. At 16:9 they stay where the layout puts them.
class HomeColumnsTest : public KitTest {};

TEST_F(HomeColumnsTest, SpreadOutOnATallerScreenWithTheirBadges) {
    const struct {
        int height;
        float side, wide;
    } cases[] = {{576, 80, 56}, {768, 107, 75}};
    for (const auto& c : cases) {
        Screen::SetSize(1024, c.height);
        ScreenSize::MeasureAgain();
        const Ref<SceneObject> canvas = Build(R"(<Layout namespace="home"><Use file="Scenes/HomeScene.xml"/>
            <Canvas>
              <SideButton button="presentButtonUI" notice="presentNoticeIconUI" text="Presents" icon="present" y="80"/>
              <WideButton name="campusButtonUI" text="Campus" icon="campus" pos="87 56"/>
            </Canvas></Layout>)");
        StepFrames();
        const Ref<SceneObject> button = canvas->FindDeep("presentButtonUI", true);
        EXPECT_EQ(button->GetParent()->GetLocalPositionY(), c.side) << c.height;
        EXPECT_EQ(button->GetLocalPositionY(), 0) << c.height;
        EXPECT_EQ(button->GetParent()->Find("presentNoticeIconUI")->GetLocalPositionY(), 30) << c.height;
        EXPECT_EQ(canvas->FindDeep("campusButtonUI", true)->GetLocalPositionY(), c.wide) << c.height;
        canvas->Destroy();
        StepFrames();
    }
    Screen::SetSize(1024, 576);
    ScreenSize::MeasureAgain();
}

} // namespace
} // namespace kelm::home
