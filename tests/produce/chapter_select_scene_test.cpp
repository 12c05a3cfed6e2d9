#include "app/frame_test.h"
#include "core/settings/saved_settings.h"
#include "doors/chapter_select_scene.h"
#include "support/held_settings.h"
#include "ui/buttons/button_event.h"
#include "ui/tutorial/tutorial_highlight_ui.h"
#include "userdata/managers/mng_tutorial_flag.h"
#include "userdata/social/support_user_data.h"

namespace kelm {
namespace {

class ChapterSelectSceneTest : public OfflineFrameTest {
protected:
    /// The screen waits for the 3D background to take its place.
    ChapterSelectSceneTest() {
        Scenes::Load("ThreeDBackgroundScene", SceneLoadMode::Additive);
        StepUntil([] { return !Scenes::IsLoading(); });
    }
    ~ChapterSelectSceneTest() override {
        Held<MngGameSettingData>()->m_isIgnoreMenuSlide = false;
        MngTutorialFlag::SetTutorialFlag(true, TUTORIAL_FLAG::LESSON_PLAY);
    }
};

// In the player's first course the first chapter is pointed at once the screen is in, also when menus skip
// their slide and the slide-in is over before the list is built.
TEST_F(ChapterSelectSceneTest, TheTutorialPointsAtTheFirstChapterWithOrWithoutTheSlide) {
    for (const bool isIgnoreMenuSlide : {false, true}) {
        SCOPED_TRACE(isIgnoreMenuSlide);
        Held<MngGameSettingData>()->m_isIgnoreMenuSlide = isIgnoreMenuSlide;
        MngTutorialFlag::SetTutorialFlag(false, TUTORIAL_FLAG::LESSON_PLAY);
        ChapterSelectDoor::door.Load({.m_supportUserList = New<PtrList<SupportUserData>>()});
        const Ref<SceneObject> scene = AwaitScene("ChapterSelectScene");
        ASSERT_TRUE(scene);
        StepSeconds(2);
        EXPECT_TRUE(Scenes::IsLoaded("ChapterSelectScene"));
        EXPECT_FALSE(Scenes::IsLoaded("TitleScene"));
        const auto list = scene->FindDeep("chapterListUI", true);
        ASSERT_TRUE(list);
        const auto highlights = list->GetComponentsInChildren<TutorialHighlightUI>();
        ASSERT_EQ(highlights.size(), 1u);
        EXPECT_TRUE(highlights[0]->GetSceneObject()->FindDeep("-0000", true));
        EXPECT_TRUE(scene->FindDeep("tapIconUI", true)->IsActiveInHierarchy());
    }
}

// The order button turns the order round, which stays for the whole run until the door resets it.
TEST_F(ChapterSelectSceneTest, TheOrderStaysUntilTheDoorResetsIt) {
    const auto open = [] {
        ChapterSelectDoor::door.Load({.m_supportUserList = New<PtrList<SupportUserData>>()});
        return AwaitScene("ChapterSelectScene");
    };
    ASSERT_TRUE(open());
    EXPECT_TRUE(Shows("Descending"));
    TapWhereReached(
        Scenes::Find("ChapterSelectScene")->FindDeep("ascButtonUI", true)->GetComponent<UIButtonEvent>());
    StepFrames();
    EXPECT_TRUE(Shows("Ascending"));
    ASSERT_TRUE(open());
    EXPECT_TRUE(Shows("Ascending"));
    ChapterSelectDoor::ResetSortData();
    ASSERT_TRUE(open());
    EXPECT_TRUE(Shows("Descending"));
}

} // namespace
} // namespace kelm
