#include "app/frame_test.h"
#include "doors/produce_live_ui_scene.h"
#include "live_kit/frame/live_ui_scene_base.h"
#include "model3d/background/three_d_background_scene.h"
#include "platform/scene/scene_object.h"
#include "ui/buttons/button_event.h"

namespace kelm::produce_live {
namespace {

using ProduceLiveUISceneTest = OfflineFrameTest;

// The screen keeps the data it was loaded with for as long as it stands: a live that may not be given up
// greys the pause dialog's retire out. As it goes it lets go of its data, tells the live scene once, and
// gives the menus their background back.
TEST_F(ProduceLiveUISceneTest, ItKeepsItsDataUntilItGoesAndThenTellsTheLiveSceneOnce) {
    Scenes::Load("ThreeDBackgroundScene", SceneLoadMode::Additive);
    const Ref<SceneObject> background = AwaitScene("ThreeDBackgroundScene");
    ASSERT_TRUE(background);
    int destroyed = 0;
    ProduceLiveUISceneData data(1, nullptr, nullptr, true, false);
    data.m_onDestroyed = [&destroyed] { ++destroyed; };
    ProduceLiveUIDoor::LoadAdditive(std::move(data));
    const Ref<SceneObject> scene = AwaitScene("ProduceLiveUIScene");
    ASSERT_TRUE(scene);
    EXPECT_FALSE(background->IsActiveSelf());
    ASSERT_TRUE(ProduceLiveUIDoor::SceneData());
    EXPECT_FALSE(ProduceLiveUIDoor::SceneData()->m_canRetire);

    LiveUISceneBase::Instance()->OpenPauseDialog();
    StepSeconds(0.5f);
    EXPECT_TRUE(Shows("The live is paused."));
    EXPECT_TRUE(scene->FindDeep("subButtonUI", true)->GetComponent<UIButtonEvent>()->IsGrayOut());

    SceneTypeExt::Unload(SceneType::ProduceLiveUIScene);
    StepFrames(3);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(LiveUISceneBase::Instance());
    EXPECT_FALSE(ProduceLiveUIDoor::SceneData());
    EXPECT_TRUE(background->IsActiveSelf());
    ThreeDBackgroundScene::Clear();
}

} // namespace
} // namespace kelm::produce_live
