/*
 * Plays a full slide in and out on two panels and samples their x position along the way. The same
 * steps serve both, since `way` gives the sign of every expected x. Each panel goes through
 * ReadySlideIn, PlaySlideIn, PlaySlideOut and CompleteSlideOut in that order, each step starting
 * from where the last one left it.
 */
#include "live/live_vs/slide_ui.h"

#include "support/widget_test.h"

namespace kelm::versus {
namespace {

using SlideTest = WidgetTest;

// The left panel comes in from the left and leaves to the left; the reversed right one does both from the
// right, by the same distances.
TEST_F(SlideTest, TheReversedPanelEntersAndLeavesFromTheOtherSide) {
    Show(R"(<Widget name="left" with="SlideUI"/><Widget name="right" with="SlideUI" isReverse="true"/>)");
    const SlideInTweenParam in{.m_moveDelay = 0.1f,
                               .m_moveDuration = 0.3f,
                               .m_moveEase = Ease::Linear,
                               .m_moveDistance = 1000,
                               .m_shakeDuration = 0.2f,
                               .m_shakeStrength = 10};
    const SlideOutTweenParam out{
        .m_moveDelay = 0, .m_moveDuration = 0.3f, .m_moveEase = Ease::Linear, .m_moveDistance = 600};
    for (const auto& [name, way] : {std::pair("left", -1.f), {"right", 1.f}}) {
        const Ref<SlideUI> panel = Get<SlideUI>(name);
        const Ref<SceneObject> object = panel->GetSceneObject();
        panel->SetParam(in, out);
        panel->ReadySlideIn();
        EXPECT_FLOAT_EQ(object->LocalPosition().x, way * 1000) << name << " waits off its own edge";

        int moved = 0, completed = 0;
        // Passing false skips the 0.1 s delay: 0.15 s into a linear 0.3 s move is 500 of 1000,
        // whereas with the delay only about 167 would be covered.
        panel->PlaySlideIn(
            false, [&moved] { ++moved; }, [&completed] { ++completed; });
        StepSeconds(0.15f);
        EXPECT_NEAR(object->LocalPosition().x, way * 500, 60) << name << " halfway in, without the delay";
        EXPECT_EQ(moved, 0);
        // By 0.65 s both the 0.3 s move and the 0.2 s shake are over, so each callback has run
        // once.
        StepSeconds(0.5f);
        EXPECT_EQ(moved, 1) << name;
        EXPECT_EQ(completed, 1) << name;
        EXPECT_NEAR(object->LocalPosition().x, 0, 0.01f) << name << " rests where it was placed";

        panel->PlaySlideOut([&completed] { ++completed; });
        StepSeconds(0.5f);
        EXPECT_EQ(completed, 2) << name;
        EXPECT_NEAR(object->LocalPosition().x, way * 600, 0.01f)
            << name << " leaves by the slide-out's distance";

        panel->CompleteSlideOut();
        EXPECT_FLOAT_EQ(object->LocalPosition().x, way * 1000) << name << " back at the slide-in's start";
    }
}

} // namespace
} // namespace kelm::versus
