#include "multiplay/coop_room_search/search_wait_ui.h"

#include "platform/scene/time.h"
#include "platform/widgets/sprite.h"
#include "support/widget_test.h"

namespace kelm {
namespace {

class SearchWaitAnimationTest : public WidgetTest {
protected:
    Ref<SearchWaitAnimationUI> ShowIcons() {
        Show(R"(<Widget name="animation" with="SearchWaitAnimationUI" list="icons/*">
                  <Object name="icons"><Repeat count="5"><Sprite name="icon$i"/></Repeat></Object>
                </Widget>)");
        return Get<SearchWaitAnimationUI>("animation");
    }
    float Height(int index) const { return Get<Sprite>(fmt::format("icon{}", index))->GetLocalPositionY(); }
    float Angle(int index) const { return Get<Sprite>(fmt::format("icon{}", index))->GetLocalEulerAngleY(); }
};

// Each icon hops in its turn, 0.2 s after the one before, up for a second and down for a second; the time
// scale does not slow it.
TEST_F(SearchWaitAnimationTest, HopsInTurnOnUnscaledTime) {
    const Ref<SearchWaitAnimationUI> animation = ShowIcons();
    Time::SetTimeScale(0);
    animation->PlayLoop();
    StepSeconds(0.5f);
    EXPECT_NEAR(Height(0), 10, 0.5f);
    EXPECT_NEAR(Height(1), 6, 0.5f);
    EXPECT_EQ(Height(3), 0) << "not begun before 0.6 s";
    StepSeconds(1.0f);
    EXPECT_NEAR(Height(0), 10, 0.5f) << "half way down";
    EXPECT_EQ(Angle(0), 0) << "turning only on the way up";
    StepSeconds(0.5f);
    EXPECT_NEAR(Height(0), 0, 0.5f) << "a pass takes 2 s, and begins again";
    Time::SetTimeScale(1);
}

// Two spins of a second each, then every icon at rest and the completion once.
TEST_F(SearchWaitAnimationTest, SucceedsAfterTwoSpinsAndRestsTheIcons) {
    const Ref<SearchWaitAnimationUI> animation = ShowIcons();
    animation->PlayLoop();
    StepSeconds(0.7f);
    int completions = 0;
    animation->PlaySuccess([&] { ++completions; });
    EXPECT_EQ(Height(0), 0) << "the hop is put back at once";
    StepSeconds(1.9f);
    EXPECT_EQ(completions, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(completions, 1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Angle(i), 0) << i;
    StepSeconds(3);
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace kelm
