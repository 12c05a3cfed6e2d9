#include "app/frame_test.h"
#include "app/scene_loader.h"
#include "cards/answering_server_test.h"
#include "core/kelm_tester.h"
#include "core/settings/saved_settings.h"
#include "doors/chapter_select_scene.h"
#include "doors/episode_select_scene.h"
#include "model3d/background/three_d_background_scene.h"
#include "platform/input/input.h"
#include "platform/widgets/label.h"
#include "platform/widgets/pointer.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "produce/course_menu/chapter_info_ui.h"
#include "support/held_settings.h"
#include "support/quest_records.h"
#include "support/whole_json.h"
#include "ui/buttons/button_event.h"
#include "ui/lists/simple_scroll.h"
#include "ui/tutorial/tutorial_highlight_ui.h"
#include "userdata/managers/mng_quest_data.h"
#include "userdata/managers/mng_tutorial_flag.h"
#include "userdata/quests/chapter_data.h"
#include "userdata/social/support_user_data.h"

#include <gmock/gmock.h>

#include <fstream>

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
        EXPECT_TRUE(scene->FindDeep("chapterTapIconUI", true)->IsActiveInHierarchy());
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

// Back from the episodes, the list slides in again at once, without the wait of the screen's first slide-in.
TEST_F(ChapterSelectSceneTest, BackFromTheEpisodesTheListSlidesInWithoutWaiting) {
    const Ref<SceneObject> scene = Open();
    ASSERT_TRUE(scene);
    const Ref<SceneObject> list = scene->FindDeep("chapterListUI", true);
    // In the canvas's units.
    const auto x = [&] { return scene->InverseTransformPoint(list->Position()).x; };
    const float atRest = x();
    TapWhereReached(list->GetComponentsInChildren<UIButtonEvent>().at(0));
    const Ref<SceneObject> episodes = AwaitScene("EpisodeSelectScene");
    ASSERT_TRUE(episodes);
    const float out = x();
    ASSERT_GT(std::abs(out - atRest), 100) << "slid out under the episodes";
    episodes->FindDeep("backButtonUI", true)->GetComponent<UIButtonEvent>()->mReleased();
    ASSERT_TRUE(StepUntil([&] { return scene->IsActiveSelf(); }, 3));
    StepSeconds(0.15f);
    EXPECT_LT(std::abs(x() - atRest), std::abs(out - atRest) * 0.9f);
}

// Hidden under the episodes, the tutorial's screen keeps its guide with it, to show again as it was left.
TEST_F(ChapterSelectSceneTest, TheTutorialsGuideStaysWithTheListUnderTheEpisodes) {
    MngTutorialFlag::SetTutorialFlag(false, TUTORIAL_FLAG::LESSON_PLAY);
    const Ref<SceneObject> scene = Open();
    ASSERT_TRUE(scene);
    StepSeconds(2);
    const Ref<SceneObject> list = scene->FindDeep("chapterListUI", true);
    TapWhereReached(list->FindDeep("-0000", true)->GetComponent<UIButtonEvent>());
    ASSERT_TRUE(AwaitScene("EpisodeSelectScene"));
    EXPECT_FALSE(scene->IsActiveSelf());
    EXPECT_EQ(list->GetComponentsInChildren<TutorialHighlightUI>(true).size(), 1u);
    EXPECT_TRUE(scene->FindDeep("chapterTapIconUI", true)->IsActiveSelf());
}

// In the tutorial the bars' buttons are grey and the chapters do not scroll; outside it all can be used.
TEST_F(ChapterSelectSceneTest, TheTutorialGreysTheBarsAndHoldsTheListStill) {
    for (const bool isTutorial : {true, false}) {
        SCOPED_TRACE(isTutorial);
        MngTutorialFlag::SetTutorialFlag(!isTutorial, TUTORIAL_FLAG::LESSON_PLAY);
        const Ref<SceneObject> scene = Open();
        ASSERT_TRUE(scene);
        List<Ref<UIButtonEvent>> buttons =
            scene->FindDeep("playerStatusUI", true)->GetComponentsInChildren<UIButtonEvent>(true);
        const List<Ref<UIButtonEvent>> footer =
            scene->FindDeep("footerUI", true)->GetComponentsInChildren<UIButtonEvent>(true);
        ASSERT_EQ(footer.size(), 7u);
        buttons.insert(buttons.end(), footer.begin(), footer.end());
        for (const Ref<UIButtonEvent>& button : buttons)
            EXPECT_EQ(button->GetComponent<Collider>()->IsEnabled(), !isTutorial)
                << button->OwnObject().Name();
        EXPECT_EQ(scene->FindDeep("chapterListUI", true)->GetComponentInChildren<ScrollView>()->IsEnabled(),
                  !isTutorial);
    }
}

// The back key leaves for the produce top, but not in the tutorial, where the screen has no way back.
TEST_F(ChapterSelectSceneTest, TheBackKeyLeavesForTheProduceTopOutsideTheTutorialOnly) {
    for (const bool isTutorial : {true, false}) {
        SCOPED_TRACE(isTutorial);
        MngTutorialFlag::SetTutorialFlag(!isTutorial, TUTORIAL_FLAG::LESSON_PLAY);
        ASSERT_TRUE(Open());
        StepSeconds(2);
        Input::PostKey(Key::Back);
        StepSeconds(2);
        EXPECT_EQ(Scenes::IsLoaded("ChapterSelectScene"), isTutorial);
        EXPECT_EQ(Scenes::IsLoaded("ProduceScene"), !isTutorial);
    }
}

// The episodes are given the tapped chapter as the list drew it, its quests last first, for the main story.
TEST_F(ChapterSelectSceneTest, ATappedChapterHandsItsEpisodesItsQuestsLastFirstAndItsProgress) {
    const Ref<SceneObject> scene = Open();
    ASSERT_TRUE(scene);
    TapWhereReached(scene->FindDeep("chapterListUI", true)->GetComponentsInChildren<UIButtonEvent>().at(0));
    ASSERT_TRUE(StepUntil([] { return EpisodeSelectDoor::door.HasData(); }, 3));
    const EpisodeSelectSceneData data = *EpisodeSelectDoor::door.Pending();
    const ChapterData chapter(2, FindAll(MngQuestData::List(), [](const Ptr<QuestData>& quest) {
                                  return quest->ChapterId() == 2;
                              }));
    ASSERT_GE(chapter.QuestList().size(), 2u);
    EXPECT_EQ(data.m_produceType, PRODUCE_TYPE::MAIN_STORY);
    EXPECT_EQ(data.m_chapterNumber, chapter.ChapterNumber());
    EXPECT_EQ(data.m_chapterName, "Road to Starlight");
    EXPECT_EQ(data.m_progress, chapter.Progress());
    EXPECT_TRUE(data.m_isDispProgress);
    EXPECT_EQ(data.m_isCompleted, chapter.IsComplete());
    EXPECT_EQ(data.m_selectedQuestId, 0u);
    List<u32> ids = Select(chapter.QuestList(), &QuestData::QuestId);
    std::ranges::reverse(ids);
    EXPECT_EQ(Select(data.m_questList, &QuestData::QuestId), ids);
    EXPECT_TRUE(AwaitScene("EpisodeSelectScene"));
}

// A chapter cell of the list shows the mark of the chapter's state alone, and its progress in percent until
// it is complete, when the full-progress icon takes its place.
TEST_F(ChapterSelectSceneTest, AChapterCellShowsItsStateAndItsPercentUntilTheChapterIsComplete) {
    const Ref<SceneObject> scene = Open();
    ASSERT_TRUE(scene);
    StepSeconds(1);
    const Ref<SceneObject> list = scene->FindDeep("chapterListUI", true);
    const Ref<SceneObject> cell = list->FindDeep("-0000", true);
    ASSERT_TRUE(cell);
    auto* const item =
        dynamic_cast<IUISimpleScrollItem<Ptr<ChapterData>>*>(cell->GetComponent<ScrollItemBehaviour>().Get());
    ASSERT_TRUE(item);
    List<int> cleared(9, 4), clear = cleared, complete = cleared;
    clear.push_back(3);
    complete.push_back(4);
    const struct {
        List<int> points;
        string icon, percent;
    } cases[] = {{{0}, "newIconUI", "0%"},
                 {cleared, "", "90%"},
                 {clear, "clearIconUI", "97%"},
                 {complete, "completeIconUI", ""}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.percent);
        item->SetDisp(New<ChapterData>(1, test::FirstChapterQuests(each.points)));
        StepFrames();
        for (const char* icon : {"newIconUI", "clearIconUI", "completeIconUI"})
            EXPECT_EQ(cell->FindDeep(icon, true)->IsActiveInHierarchy(), icon == each.icon) << icon;
        const Ref<SceneObject> progress = cell->FindDeep("progressLabelUI", true);
        EXPECT_EQ(progress->IsActiveInHierarchy(), !each.percent.empty());
        if (!each.percent.empty()) {
            EXPECT_EQ(progress->GetComponent<Label>()->Text(), each.percent);
        }
        EXPECT_EQ(cell->FindDeep("maxProgressIconUI", true)->IsActiveInHierarchy(), each.percent.empty());
    }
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

// From the produce top the 3D background glides to the course's framing; from the other ways in it is there
// at once.
TEST_F(ChapterSelectSceneTest, TheBackgroundJumpsIntoPlaceOnlyWhenTheWayInForcesIt) {
    for (const bool isForceMove : {false, true}) {
        SCOPED_TRACE(isForceMove);
        bool isPlaced = false;
        ThreeDBackgroundScene::SetTypeOr(ThreeDBackgroundType::HOME, true, [&] { isPlaced = true; });
        ASSERT_TRUE(StepUntil([&] { return isPlaced; }, 5));
        StepSeconds(1);
        ChapterSelectDoor::SendAndLoad(isForceMove);
        ASSERT_TRUE(
            StepUntil([] { return Scenes::IsLoaded("ChapterSelectScene") && !Scenes::IsLoading(); }, 5));
        EXPECT_EQ(ThreeDBackgroundScene::IsCameraGliding(), !isForceMove);
        StepSeconds(1);
        SceneTypeExt::Unload(SceneType::ChapterSelectScene);
        ASSERT_TRUE(StepUntil([] { return !Scenes::IsLoaded("ChapterSelectScene"); }));
    }
}

/// The same against a server that the test answers, for what the screen asks of it.
class ChapterSelectSupportersTest : public AnsweringServerTest {
protected:
    ChapterSelectSupportersTest() {
        Scenes::Load("ThreeDBackgroundScene", SceneLoadMode::Additive);
        StepUntil([] { return !Scenes::IsLoading(); });
    }
    ~ChapterSelectSupportersTest() override { EpisodeSelectDoor::door.Clear(); }
};

// The supporters that the record brings go on to the episodes without a request, none when it brings none; a
// screen opened by its type alone, as the episodes' way back opens it, asks for them in its load and hands on
// the server's.
TEST_F(ChapterSelectSupportersTest, TheEpisodesGetTheRecordsSupportersOrThoseTheScreenFetched) {
    const auto brought = New<PtrList<SupportUserData>>(PtrList<SupportUserData>{New<SupportUserData>(
        SupportUserDataP{.player_summary_data = PlayerSummaryDataP{.user_id = 77, .name = "Mio"}})});
    const struct {
        const char* way;
        std::function<void()> open;
        bool isSent;
        List<u64> ids;
    } cases[] = {
        {"a record with supporters",
         [&] { ChapterSelectDoor::door.Load({.m_supportUserList = brought}); },
         false,
         {77}},
        {"its type alone", [] { ChapterSelectDoor::door.LoadByType(); }, true, {5, 8}},
        {"an empty record", [] { ChapterSelectDoor::door.Load({}); }, false, {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.way);
        Protocol::Init("");
        each.open();
        StepSeconds(0.5f);
        const bool isSent =
            std::ranges::count(Protocol::SendList(), i32(FUNCTIONS::PLAYER_GET_SUPPORT_LIST)) > 0;
        EXPECT_EQ(isSent, each.isSent);
        EXPECT_TRUE(Scenes::Find("ChapterSelectScene")) << "the screen asks in its own load";
        if (isSent) {
            string reply;
            WireFormat::AppendItem(reply, 2102,
                                   test::Whole(Protocol::Catalogue(), 2102,
                                               R"({"support_user_list":[{"p":{"u":"5"}},{"p":{"u":"8"}}]})"));
            WireFormat::AppendItem(reply, 2101, R"({"result":0})");
            test::Dispatch(reply, FUNCTIONS::PLAYER_GET_SUPPORT_LIST);
        }
        const Ref<SceneObject> scene = AwaitScene("ChapterSelectScene");
        ASSERT_TRUE(scene);
        scene->FindDeep("chapterListUI", true)->GetComponentsInChildren<UIButtonEvent>().at(0)->mReleased();
        ASSERT_TRUE(StepUntil([] { return EpisodeSelectDoor::door.HasData(); }, 3));
        EXPECT_EQ(
            Select(EpisodeSelectDoor::door.Pending()->m_supportUserList,
                   [](const Ptr<SupportUserData>& user) { return user->PlayerSummaryData()->UserId(); }),
            each.ids);
        EXPECT_TRUE(AwaitScene("EpisodeSelectScene"));
        for (const SceneType scene : {SceneType::EpisodeSelectScene, SceneType::ChapterSelectScene})
            SceneTypeExt::Unload(scene);
        ASSERT_TRUE(StepUntil([] { return !Scenes::IsLoaded("ChapterSelectScene"); }));
    }
}

/// The sample's chapters and eight more, of one quest each, which the player has reached after the sample's,
/// chapter 10 first: more chapters than the view holds, in an order that is not their ids'. Chapter N is
/// numbered 20 + N.
class ChapterSelectManyChaptersTest : public ChapterSelectSceneTest {
protected:
    ChapterSelectManyChaptersTest() {
        string chapters = m_chapters, quests = m_quests;
        RecvQuestOccurR occur;
        for (const u32 chapter : {10, 3, 4, 5, 6, 7, 8, 9}) {
            const u32 questId = 100900000 + chapter;
            chapters += fmt::format("\n{},{},Chapter {}", chapter, 20 + chapter, chapter);
            quests +=
                fmt::format("\n{},1,Day {},NORMAL,VOCAL,{},101,EASY,1,[VOCAL],A day.,8,1111,1112,1113,18,"
                            "4,[1/2/3/4],[1/3],[],[],[],[],0,1,3,[],[],0,5,5,1,11,0",
                            questId, chapter, chapter);
            occur.quest_list.push_back(QuestDataP{.quest_id = questId});
        }
        QuestChapterTable::LoadFromCsv(chapters);
        QuestTable::LoadFromCsv(quests);
        Protocol::recv_quest_occur_r(occur);
    }
    ~ChapterSelectManyChaptersTest() override {
        QuestChapterTable::LoadFromCsv(m_chapters);
        QuestTable::LoadFromCsv(m_quests);
    }

    static string Sample(const char* table) {
        std::ifstream file(CheckoutPath(fmt::format("assets/master/{}.csv", table)));
        return {std::istreambuf_iterator<char>(file), {}};
    }
    /// The shown cells, highest first, those just out of view too: each one's name and the digits of its
    /// number.
    static List<std::pair<string, string>> Cells(const Ref<SceneObject>& list) {
        List<Ref<ScrollItemBehaviour>> cells;
        for (const Ref<ScrollItemBehaviour>& cell : list->GetComponentsInChildren<ScrollItemBehaviour>())
            if (cell->OwnObject().IsActiveInHierarchy() && cell->GetComponent<Widget>()->Alpha() > 0)
                cells.push_back(cell);
        std::ranges::sort(cells, std::greater{}, [](const Ref<ScrollItemBehaviour>& cell) {
            return cell->OwnObject().Position().y;
        });
        return Select(cells, [](const Ref<ScrollItemBehaviour>& cell) {
            string digits;
            for (const Ref<Sprite>& digit :
                 cell->OwnObject().FindDeep("numberLabelUI", true)->GetComponentsInChildren<Sprite>())
                digits += digit->SpriteName().back();
            return std::pair(cell->OwnObject().FindDeep("nameLabelUI", true)->GetComponent<Label>()->Text(),
                             digits);
        });
    }
    static List<string> TopNames(const Ref<SceneObject>& list, int count) {
        List<string> names = Select(Cells(list), [](const auto& cell) { return cell.first; });
        names.resize(std::min<int>(count, names.size()));
        return names;
    }

    const string m_chapters = Sample("quest_chapter"), m_quests = Sample("quest");
};

// The newest chapter by the order in which the player reached them comes first, each with its number. The
// order button shows the other end of that order from the start of the list, wherever the player had
// scrolled it.
TEST_F(ChapterSelectManyChaptersTest, TheOrderButtonShowsTheOtherEndFromTheStartOfTheList) {
    const Ref<SceneObject> scene = Open();
    ASSERT_TRUE(scene);
    StepSeconds(1);
    const Ref<SceneObject> list = scene->FindDeep("chapterListUI", true);
    const Ref<ScrollView> scroll = list->GetComponentInChildren<ScrollView>();
    ASSERT_FALSE(Cells(list).empty());
    EXPECT_EQ(Cells(list)[0], (std::pair<string, string>{"Chapter 9", "29"}));
    EXPECT_EQ(TopNames(list, 3), (List<string>{"Chapter 9", "Chapter 8", "Chapter 7"}));
    ASSERT_TRUE(scroll->IsEnabled());
    scroll->MoveRelative(Vec2(0, 400));
    StepFrames();
    ASSERT_GT(scroll->DragAmount().y, 0.1f);
    ASSERT_NE(TopNames(list, 1), List<string>{"Chapter 9"});
    TapWhereReached(scene->FindDeep("ascButtonUI", true)->GetComponent<UIButtonEvent>());
    StepFrames();
    EXPECT_NEAR(scroll->DragAmount().y, 0, 0.01f);
    EXPECT_EQ(TopNames(list, 3), (List<string>{"The First Bell", "Road to Starlight", "Chapter 10"}));
}

// A run of the game's own tester moves on to the episodes once the list is in: the produce run with any
// chapter of the list, the tutorial run with the first.
TEST_F(ChapterSelectSceneTest, TheTestersRunsMoveOnToTheEpisodes) {
    const struct {
        TEST_FLAG flag;
        List<string> chapters;
    } cases[] = {
        {TEST_FLAG::PRODUCE, {"Road to Starlight", "The First Bell"}},
        {TEST_FLAG::TUTORIAL, {"Road to Starlight"}},
        {TEST_FLAG::NONE, {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(EnumName(each.flag));
        KelmTester::SetFlags(each.flag);
        const Ref<SceneObject> scene = Open();
        ASSERT_TRUE(scene);
        const bool isMoved = StepUntil([] { return EpisodeSelectDoor::door.HasData(); }, 3);
        KelmTester::SetFlags(TEST_FLAG::NONE);
        EXPECT_EQ(isMoved, !each.chapters.empty());
        if (isMoved) {
            EXPECT_THAT(each.chapters, testing::Contains(EpisodeSelectDoor::door.Pending()->m_chapterName));
        }
        EpisodeSelectDoor::door.Clear();
        for (const SceneType type : {SceneType::EpisodeSelectScene, SceneType::ChapterSelectScene})
            SceneTypeExt::Unload(type);
        ASSERT_TRUE(StepUntil([] { return !Scenes::IsLoaded("ChapterSelectScene"); }));
        StepFrames();
    }
}

} // namespace
} // namespace kelm
