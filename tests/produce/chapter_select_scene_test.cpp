#include "app/frame_test.h"
#include "core/settings/saved_settings.h"
#include "doors/chapter_select_scene.h"
#include "platform/widgets/pointer.h"
#include "produce/course_menu/chapter_info_ui.h"
#include "support/held_settings.h"
#include "ui/buttons/button_event.h"
#include "ui/tutorial/tutorial_highlight_ui.h"
#include "userdata/managers/mng_tutorial_flag.h"
#include "userdata/social/support_user_data.h"

#include <gmock/gmock.h>

namespace kelm {
namespace {

class ChapterSelectSceneTest : public OfflineFrameTest {
protected:
    /// The screen waits for the 3D background to take its place.
    ChapterSelectSceneTest() {
        Scenes::Load("ThreeDBackgroundScene", SceneLoadMode::Additive);
        StepUntil([] { return !Scenes::IsLoading(); });
    }
    /// The names of the sample's two chapters as the list shows them, first cell first.
    static List<string> ChapterNames() {
        List<string> names;
        for (const string& text : Texts())
            if (text == "The First Bell" || text == "Road to Starlight") names.push_back(text);
        return names;
    }

    static Ref<SceneObject> Open() {
        ChapterSelectDoor::door.Load({.m_supportUserList = New<PtrList<SupportUserData>>()});
        return AwaitScene("ChapterSelectScene");
    }

    ~ChapterSelectSceneTest() override {
        Held<MngGameSettingData>()->m_isIgnoreMenuSlide = false;
        MngTutorialFlag::SetTutorialFlag(true, TUTORIAL_FLAG::LESSON_PLAY);
        // The order is kept for the whole run.
        ChapterSelectDoor::ResetSortData();
    }
};

// In the player's first course the first chapter is pointed at once the screen is in, also when menus skip
// their slide and the slide-in is over before the list is built.
TEST_F(ChapterSelectSceneTest, TheTutorialPointsAtTheFirstChapterWithOrWithoutTheSlide) {
    for (const bool isIgnoreMenuSlide : {false, true}) {
        SCOPED_TRACE(isIgnoreMenuSlide);
        Held<MngGameSettingData>()->m_isIgnoreMenuSlide = isIgnoreMenuSlide;
        MngTutorialFlag::SetTutorialFlag(false, TUTORIAL_FLAG::LESSON_PLAY);
        const Ref<SceneObject> scene = Open();
        ASSERT_TRUE(scene);
        StepSeconds(2);
        // Only the tutorial's course, and no way back.
        EXPECT_THAT(ChapterNames(), testing::ElementsAre("The First Bell"));
        EXPECT_FALSE(scene->FindDeep("backButtonUI", true)->GetComponent<Collider>()->IsEnabled());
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

// In the tutorial the order button builds the cells anew; the new first chapter is pointed at again, or the
// player is left under the dimming with no chapter to tap.
TEST_F(ChapterSelectSceneTest, AfterTheOrderButtonTheTutorialsChapterCanStillBeTapped) {
    MngTutorialFlag::SetTutorialFlag(false, TUTORIAL_FLAG::LESSON_PLAY);
    const Ref<SceneObject> scene = Open();
    ASSERT_TRUE(scene);
    StepSeconds(2);
    TapWhereReached(scene->FindDeep("ascButtonUI", true)->GetComponent<UIButtonEvent>());
    StepFrames();
    // The first cell, which the guide lifts out of the list.
    const Ref<SceneObject> first = scene->FindDeep("chapterListUI", true)->FindDeep("-0000", true);
    ASSERT_TRUE(first);
    TapWhereReached(first->GetComponent<UIButtonEvent>());
    EXPECT_TRUE(AwaitScene("EpisodeSelectScene"));
}

// The newest chapter comes first; the order button turns the list round, and the order stays for the whole
// run until the door resets it.
TEST_F(ChapterSelectSceneTest, TheOrderButtonTurnsTheListRoundUntilTheDoorResetsIt) {
    const List<string> newestFirst{"Road to Starlight", "The First Bell"};
    const List<string> oldestFirst{"The First Bell", "Road to Starlight"};
    const Ref<SceneObject> scene = Open();
    ASSERT_TRUE(scene);
    EXPECT_EQ(ChapterNames(), newestFirst);
    EXPECT_TRUE(Shows("Descending"));
    TapWhereReached(scene->FindDeep("ascButtonUI", true)->GetComponent<UIButtonEvent>());
    StepFrames();
    EXPECT_EQ(ChapterNames(), oldestFirst);
    EXPECT_TRUE(Shows("Ascending"));
    ASSERT_TRUE(Open());
    EXPECT_EQ(ChapterNames(), oldestFirst);
    ChapterSelectDoor::ResetSortData();
    ASSERT_TRUE(Open());
    EXPECT_EQ(ChapterNames(), newestFirst);
    EXPECT_TRUE(Shows("Descending"));
}

// A tapped chapter opens its episodes over the screen, which hides meanwhile and shows again on the way back.
TEST_F(ChapterSelectSceneTest, ATappedChapterOpensItsEpisodesAndComesBackToTheList) {
    const Ref<SceneObject> scene = Open();
    ASSERT_TRUE(scene);
    // The first cell, the newest chapter.
    TapWhereReached(scene->FindDeep("chapterListUI", true)->GetComponentsInChildren<UIButtonEvent>().at(0));
    const Ref<SceneObject> episodes = AwaitScene("EpisodeSelectScene");
    ASSERT_TRUE(episodes);
    EXPECT_FALSE(scene->IsActiveSelf());
    EXPECT_TRUE(Shows("Road to Starlight"));
    EXPECT_FALSE(Shows("The First Bell"));
    episodes->FindDeep("backButtonUI", true)->GetComponent<UIButtonEvent>()->mReleased();
    ASSERT_TRUE(StepUntil([] { return !Scenes::IsLoaded("EpisodeSelectScene"); }, 3));
    StepSeconds(1);
    EXPECT_TRUE(scene->IsActiveSelf());
    EXPECT_EQ(ChapterNames(), (List<string>{"Road to Starlight", "The First Bell"}));
}

// A chapter shows its progress in percent until it is complete, and then the full-progress icon in its place.
TEST_F(ChapterSelectSceneTest, ACompleteChapterShowsTheFullProgressIconInPlaceOfItsPercent) {
    const Ref<SceneObject> canvas = Build(R"(<Layout><Use file="Layouts/Produce/course_menu.xml"/><Canvas>
      <ChapterInfo width="548" height="124" fontSize="28" gauge="false"/></Canvas></Layout>)");
    StepFrames();
    const Ref<ChapterInfoUI> info = canvas->GetComponentInChildren<ChapterInfoUI>();
    const Ref<SceneObject> maxIcon = canvas->FindDeep("maxProgressIconUI", true);
    info->SetDisp({1, "The First Bell", 25, false});
    StepFrames();
    EXPECT_TRUE(Shows("25%"));
    EXPECT_FALSE(maxIcon->IsActiveInHierarchy());
    info->SetDisp({1, "The First Bell", 100, true});
    StepFrames();
    EXPECT_FALSE(Shows("100%"));
    EXPECT_TRUE(maxIcon->IsActiveInHierarchy());
}

} // namespace
} // namespace kelm
