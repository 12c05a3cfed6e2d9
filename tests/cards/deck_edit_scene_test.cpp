#include "app/frame_test.h"
#include "app/scene_base.h"
#include "doors/deck_edit_scene.h"
#include "master/texts/system_text.h"

namespace kelm::deck_edit {
namespace {

/// The unit screen of the offline player, opened over a plain caller.
class DeckEditSceneTest : public OfflineFrameTest {
protected:
    DeckEditSceneTest() {
        Show(R"(<InfoBarUI/><Widget name="caller"/>)");
        caller = Get<Transform>("caller")->GetSceneObject();
        DeckEditDoor::LoadAdditive(caller, ThreeDBackgroundType::IDOL, [this] { ++backs; });
        scene = AwaitScene("DeckEditScene");
    }

    Ref<SceneObject> caller, scene;
    int backs = 0;
};

// Leaving starts the slide-out and goes on at once: the way back does not wait for the slide to end, and a
// unit left as it was shows no message.
TEST_F(DeckEditSceneTest, LeavingGoesOnWhileTheScreenSlidesOut) {
    ASSERT_TRUE(scene);
    EXPECT_FALSE(caller->IsActiveSelf());
    ASSERT_TRUE(scene->GetComponentInChildren<SceneBase>()->OnReleasedBackButtonUI());
    StepSeconds(0.1f);
    EXPECT_EQ(backs, 1);
    EXPECT_TRUE(caller->IsActiveSelf());
    EXPECT_FALSE(Shows(ToText(SYSTEM_TEXT_ID::DECK_EDIT_DECK_EDIT_COMPLETE_MESSAGE)));
}

} // namespace
} // namespace kelm::deck_edit
