#include "app/frame_test.h"
#include "doors/gacha_scene.h"
#include "master/items/gacha.h"
#include "ui/buttons/button_event.h"

namespace kelm::gacha {
namespace {

/// The offline player's gacha, over the frame, with the one time-limited draw of `GACHA_TABLE`.
class GachaSceneTest : public OfflineFrameTest {
protected:
    static constexpr const char* GACHA_TABLE =
        "31,3,Limited Gacha,Once per visit.,PREMIUM,2,BILLING,250,1,0,0,0,0,0,[],0,1767193200,4102412399,1,"
        "premium,premium,premium,0,1767279600\n";

    GachaSceneTest() {
        GachaTable::LoadFromCsv(GACHA_TABLE);
        GachaDoor::SendAndLoad();
        scene = AwaitScene("GachaScene");
    }

    Ref<UIButtonEvent> DrawButton() const {
        return scene->FindDeep("expireGachaInfoUI", true)
            ->FindDeep("multiButtonUI", true)
            ->GetComponent<UIButtonEvent>();
    }

    Ref<SceneObject> scene;
};

// The time-limited draw goes with the visit's one draw; its panel, the last drawn, stays up with no group
// selected, and a press on it then draws nothing.
TEST_F(GachaSceneTest, TheTimeLimitedPanelLeftWithoutAGroupDrawsNothing) {
    ASSERT_TRUE(scene);
    ASSERT_TRUE(DrawButton()->IsActiveInHierarchy());
    DrawButton()->mReleased();
    StepSeconds(0.5f);
    TapText("Draw");
    // The presentation, tapped through, and the result.
    ASSERT_TRUE(StepUntil(
        [] {
            Tap({0, 0});
            return Shows("Draw Again") || Shows("Limited Gacha Results");
        },
        60));
    StepSeconds(0.5f);
    EXPECT_TRUE(DrawButton()->IsActiveInHierarchy()) << "the panel last drawn stays";
    DrawButton()->mReleased();
    StepSeconds(0.5f);
    EXPECT_FALSE(Shows("to draw from Limited Gacha"));
}

} // namespace
} // namespace kelm::gacha
