#include "content/bundles/rig_2d_loader.h"
#include "platform/animation/animator.h"
#include "platform/assets/assets.h"
#include "platform/scene/layout.h"
#include "platform/scene/random.h"
#include "platform/scene/time.h"
#include "support/widget_test.h"
#include "ui/idols/rig_2d_object.h"

namespace kelm {
namespace {

constexpr string_view FIGURE = R"(<Object><Animator name="body" controller="figure.controller"/></Object>)";

/// A figure of two motions of 2 s each, shown by a `UIRig2DObject`.
class Rig2DObjectTest : public WidgetTest {
protected:
    Rig2DObjectTest() {
        m_assets = MakeMemorySource({{"figure.controller", R"(<Controller>
            <State name="idle" loop="true" length="2"/><State name="success" loop="true" length="2"/>
          </Controller>)"}});
        Assets::Mount(m_assets);
        Show(R"(<UIRig2DObject name="rig"/>)");
        m_rig = Get<UIRig2DObject>("rig");
        const Bytes xml(FIGURE.begin(), FIGURE.end());
        m_rig->Setting(New<NewRig2DData>(NewRig2DData{Layout::Decode({"figure.xml", xml})}));
        m_animator = m_rig->GetComponentInChildren<Animator>();
    }
    ~Rig2DObjectTest() override {
        Time::SetTimeScale(1);
        Assets::Unmount(m_assets);
    }

    bool IsPlaying(string_view state) const { return m_animator->CurrentState().Is(AnimatorId(state).hash); }

    Ptr<AssetSource> m_assets;
    Ref<UIRig2DObject> m_rig;
    Ref<Animator> m_animator;
};

// Whatever the game's speed, a figure plays a second of its motion in a second of real time.
TEST_F(Rig2DObjectTest, MovesInRealTimeAtEveryTimeScale) {
    for (const float timeScale : {1.f, 2.f, 6.f, 0.5f}) {
        Time::SetTimeScale(timeScale);
        m_rig->Play("idle", true, 0);
        StepFrames();
        const float start = m_animator->CurrentState().normalizedTime;
        StepSeconds(1);
        EXPECT_NEAR(m_animator->CurrentState().normalizedTime - start, 0.5f, 0.02f) << timeScale;
    }
}

// The first member's result comes while the others wait to take up their lessons: her result must not be
// replaced by the lesson that she was asked to take up a moment before.
TEST_F(Rig2DObjectTest, ADelayedStartIsDroppedWhenALaterPlayHasOvertakenIt) {
    for (const float timeScale : {1.f, 6.f}) {
        Time::SetTimeScale(timeScale);
        m_rig->Play("idle", true, 0);
        m_rig->Play("success", true, 0.5f);
        StepSeconds(0.6f);
        EXPECT_TRUE(IsPlaying("success")) << timeScale << ": the delayed start came in time";

        m_rig->Play("idle", true, 0.5f);
        m_rig->Play("success", true, 0);
        StepSeconds(0.6f);
        EXPECT_TRUE(IsPlaying("success")) << timeScale;
    }
}

// At time scale 2 a start delayed by up to 0.5 s waits up to 1 s of engine time: as long in real time.
TEST_F(Rig2DObjectTest, ADelayedStartWaitsItsDrawInRealTime) {
    Time::SetTimeScale(2);
    m_rig->Play("idle", true, 0);
    StepFrames();
    Random::Seed(11);
    const float wait = RandomGenerator(11).Range(0.f, 0.5f); // of real time
    m_rig->Play("success", true, 0.5f);
    StepSeconds(wait - 0.05f);
    EXPECT_TRUE(IsPlaying("idle")) << "not before its wait of " << wait << " s";
    StepSeconds(0.1f);
    EXPECT_TRUE(IsPlaying("success"));
}

} // namespace
} // namespace kelm
