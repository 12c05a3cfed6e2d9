#include "app/frame_test.h"
#include "master/charas/chara_clothes.h"
#include "platform/render/image.h"
#include "platform/render/texture.h"
#include "platform/widgets/picture.h"
#include "story/adventure/adventure_scene.h"
#include "story/adventure/panels/chara_profile_ui.h"
#include "story/adventure/script/adventure_command_event.h"
#include "story/adventure/stage/background_manager.h"
#include "ui/buttons/button_event.h"

namespace kelm::adventure {
namespace {

using Event = AdventureCommandEvent;

// The story scene of the sample content, with its handlers in the commands' events.
class AdventureSceneTest : public FrameTest {
protected:
    AdventureSceneTest() {
        Scenes::Load("AdventureScene", SceneLoadMode::Additive);
        StepUntil([] { return AdventureScene::Instance() && !Scenes::IsLoading(); });
        scene = AdventureScene::Instance();
        scene->SetActiveUIRoot(true);
    }
    ~AdventureSceneTest() override {
        Scenes::Unload("AdventureScene");
        StepFrames(3);
    }

    Ref<AdventureScene> scene;
};

TEST_F(AdventureSceneTest, AHoldEndsAWaitingEmotionLineWhileItsMarkPlaysOn) {
    int ended = 0;
    const Action<> count = [&] { ++ended; };
    Event::DoSetCharacter("a", 1, "uniform", "Mio", count);
    Event::DoShowCharacter("a", 0, 0, ShowType::NONE, 0, 1, count);
    StepFrames(2);
    ended = 0;
    Event::DoShowEmotion("a", "LOVE", {FlipType::NORMAL}, 0, 0, count);
    StepFrames(2);
    EXPECT_EQ(ended, 0) << "the mark is playing";
    scene->StartFastRead();
    EXPECT_EQ(ended, 1);
}

TEST_F(AdventureSceneTest, TheSceneHoldsTheEventsWhileItExists) {
    int ended = 0;
    Event::DoJumpLabel("none", [&] { ++ended; });
    EXPECT_EQ(ended, 1) << "a jump ends at once";
    Scenes::Unload("AdventureScene");
    StepFrames(3);
    Event::DoJumpLabel("none", [&] { ++ended; });
    EXPECT_EQ(ended, 1) << "without the scene nothing runs";
}

// With its pictures at hand, the story's interface makes way over the story's background in a quarter second,
// and the entrance takes 1.75 s more: a tap before the words are being written is dropped, one after
// completes them.
TEST_F(AdventureSceneTest, AProfileMakesWayAndTakesTapsOnceItsEntranceIsOver) {
    const Ref<CharaProfileUI> profile = scene->GetComponentInChildren<CharaProfileUI>(true);
    const Ref<SceneObject> canvas = profile->GetSceneObject();
    const Ref<UIButtonEvent> hit = canvas->FindDeep("hitUI", true)->GetComponent<UIButtonEvent>();
    const Ref<Widget> story = scene->GetSceneObject()->FindDeep("baseLayer", true)->GetComponent<Widget>();
    const Ref<Picture> backdrop = canvas->FindDeep("mainBackgroundUI", true)->GetComponent<Picture>();
    const Ref<SceneObject> root = canvas->FindDeep("root", true);
    const auto room = New<Texture>(Image(2, 2, {0, 0, 255}));
    const Ref<BackgroundManager> backgrounds = scene->GetComponentInChildren<BackgroundManager>(true);
    backgrounds->LoadedTexture("Textures/Adventure/room.png", room);
    backgrounds->SetBackground({}, "room");
    CharaProfileUI::LoadTexture(*CharaProfileTable::FindAtCharaProfileId(4),
                                [](const Ptr<Texture>&, const Ptr<Texture>&) {});
    StepFrames(5);

    int endCount = 0;
    scene->ShowCharaProfile(4, [&] { ++endCount; });
    EXPECT_TRUE(backdrop->IsActiveSelf());
    EXPECT_EQ(backdrop->GetTexture(), room);
    StepSeconds(1.9f);
    EXPECT_EQ(story->Alpha(), 0) << "the story's interface has made way";
    hit->mReleased();
    StepSeconds(0.2f);
    hit->mReleased();
    StepSeconds(0.5f);
    EXPECT_TRUE(root->IsActiveSelf()) << "the first tap was dropped, the second completed the words";
    hit->mReleased();
    StepSeconds(0.35f);
    EXPECT_FALSE(root->IsActiveSelf());
    EXPECT_EQ(endCount, 0) << "the interface is still coming back";
    StepSeconds(0.25f);
    EXPECT_EQ(endCount, 1);
    EXPECT_EQ(story->Alpha(), 1);
    EXPECT_FALSE(backdrop->IsActiveSelf());
    CharaProfileUI::Clear();
}

// Skipping, id 0 and an id without a row end the line at once, and show nothing.
TEST_F(AdventureSceneTest, AProfileIsPassedOverWhileSkippingAndWithoutARow) {
    const Ref<SceneObject> root =
        scene->GetComponentInChildren<CharaProfileUI>(true)->GetSceneObject()->FindDeep("root", true);
    int endCount = 0;
    const auto count = [&] { ++endCount; };
    scene->ShowCharaProfile(0, count);
    scene->ShowCharaProfile(999, count);
    EXPECT_EQ(endCount, 2);
    Event::DoSkipOrRun(true, [&] {
        scene->SetEnableAlwaysSkipState(true);
        scene->ShowCharaProfile(4, count);
    });
    EXPECT_EQ(endCount, 3);
    StepFrames(2);
    EXPECT_FALSE(root->IsActiveSelf());
}

} // namespace
} // namespace kelm::adventure
