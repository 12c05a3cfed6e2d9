#include "app/frame_test.h"
#include "core/list_helpers.h"
#include "doors/episode_select_scene.h"
#include "master/player/player_level.h"
#include "master/quests/quest.h"
#include "platform/widgets/pointer.h"
#include "platform/widgets/sprite.h"
#include "produce/episode_select/story_list_ui.h"
#include "ui/buttons/button_event.h"
#include "ui/buttons/sort_buttons.h"
#include "ui/icons/reward_icon.h"
#include "ui/tutorial/tutorial_highlight_ui.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/managers/mng_quest_data.h"
#include "userdata/managers/mng_tutorial_flag.h"
#include "userdata/quests/quest_data.h"

namespace kelm {
namespace {

class EpisodeSelectSceneTest : public OfflineFrameTest {
protected:
    EpisodeSelectSceneTest() { MngTutorialFlag::SetTutorialFlag(true, TUTORIAL_FLAG::LESSON_PLAY); }

    /// The player's quests of the first chapter, every difficulty.
    static PtrList<QuestData> FirstChapter() {
        const PtrList<QuestData>& all = MngQuestData::List();
        const u32 chapterId = all.at(0)->ChapterId();
        return FindAll(all, [&](const Ptr<QuestData>& quest) { return quest->ChapterId() == chapterId; });
    }

    static Ref<SceneObject> Open(u32 chapterNumber, PtrList<QuestData> quests, u32 selectedQuestId = 0,
                                 PRODUCE_TYPE produceType = PRODUCE_TYPE::MAIN_STORY) {
        EpisodeSelectDoor::LoadAdditive({produceType,
                                         New<QuestSortData>(),
                                         {},
                                         chapterNumber,
                                         "Chapter",
                                         40,
                                         true,
                                         false,
                                         std::move(quests),
                                         selectedQuestId,
                                         [] {}},
                                        {});
        return AwaitScene("EpisodeSelectScene");
    }

    static void Close() {
        for (const SceneType scene : {SceneType::SupportSelectScene, SceneType::EpisodeSelectScene})
            if (Scenes::IsLoaded(string(EnumName(scene)))) SceneTypeExt::Unload(scene);
        ASSERT_TRUE(StepUntil([] { return !Scenes::IsLoaded("EpisodeSelectScene"); }));
    }

    static bool IsShown(const Ref<SceneObject>& scene, string_view name) {
        return scene->FindDeep(name, true)->IsActiveInHierarchy();
    }

    static PtrList<QuestData> OfDifficulty(const PtrList<QuestData>& quests, QUEST_DIFFICULT_TYPE type) {
        return FindAll(quests, [&](const Ptr<QuestData>& quest) { return quest->DifficultType() == type; });
    }

    /// Decides on `quest`, alone in the list, at that stamina and cost: the supporter list opens, or the
    /// lack-of-maximum dialog, which is answered.
    static void Decide(const Ptr<QuestData>& quest, u16 stamina, u32 cost, bool isOpened) {
        MngPlayerData::Data().stamina = stamina;
        MngPlayerData::Data().stamina_recovery_time = 0;
        QuestTable::FindAtQuestId(quest->QuestId())->m_useStamina = cost;
        const Ref<SceneObject> scene = Open(1, {quest});
        ASSERT_TRUE(scene);
        TapWhereReached(FirstRow(scene));
        StepSeconds(1);
        TapText("Take This Course");
        StepUntil([] { return Scenes::IsLoaded("SupportSelectScene") && !Scenes::IsLoading(); }, 3);
        EXPECT_EQ(Scenes::IsLoaded("SupportSelectScene"), isOpened);
        EXPECT_EQ(Shows("more stamina than you can hold"), !isOpened);
        if (!isOpened) Answer("OK");
        Close();
    }

    /// Sets the maximum stamina of the player's level. The maximum is kept per level, so a level without a
    /// row is passed through to make it read the row again.
    static void SetMaxStamina(const Ptr<PlayerLevelMst>& level, u32 max) {
        level->m_maxStamina = max;
        const u16 kept = MngPlayerData::Data().level;
        MngPlayerData::Data().level = 0;
        MngPlayerData::StaminaMax();
        MngPlayerData::Data().level = kept;
    }

    /// The button of the list's first row.
    static Ref<UIButtonEvent> FirstRow(const Ref<SceneObject>& scene) {
        return scene->FindDeep("storyListUI", true)->GetComponentInChildren<UIButtonEvent>();
    }
};

// A chapter numbered 0 (an event's list) shows the base for a missing number in place of the number's.
TEST_F(EpisodeSelectSceneTest, ChapterNumberZeroShowsTheBaseWithoutANumber) {
    for (const u32 number : {0u, 3u}) {
        SCOPED_TRACE(number);
        const Ref<SceneObject> scene = Open(number, FirstChapter());
        ASSERT_TRUE(scene);
        EXPECT_EQ(IsShown(scene, "noNumberBaseUI"), number == 0);
        EXPECT_EQ(IsShown(scene, "numberBaseUI"), number != 0);
        Close();
    }
}

// An event's list shows every row in the event's panel, under the event's page title.
TEST_F(EpisodeSelectSceneTest, AnEventShowsItsPanelInEveryRowAndItsPageTitle) {
    const struct {
        PRODUCE_TYPE type;
        const char* panel;
        const char* title;
    } cases[] = {{PRODUCE_TYPE::MAIN_STORY, "produceInfoUI", "pagetitle_story"},
                 {PRODUCE_TYPE::EVENT, "eventInfoUI", "pagetitle_event"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const Ref<SceneObject> scene = Open(0, FirstChapter(), 0, c.type);
        ASSERT_TRUE(scene);
        const auto rows =
            scene->FindDeep("storyListUI", true)->GetComponentsInChildren<episode_select::StoryItemUI>();
        ASSERT_FALSE(rows.empty());
        for (const Ref<episode_select::StoryItemUI>& row : rows) {
            EXPECT_TRUE(row->GetSceneObject()->FindDeep(c.panel, true)->IsActiveSelf());
            EXPECT_EQ(row->GetSceneObject()->FindDeep("produceInfoUI", true)->IsActiveSelf(),
                      c.type == PRODUCE_TYPE::MAIN_STORY);
        }
        EXPECT_EQ(scene->FindDeep("pageTitleUI", true)->GetComponent<Sprite>()->SpriteName(), c.title);
        Close();
    }
}

// The focus opens the quest's tab and brings it into view under two rows: in a list of four rows, three of
// which fit, the first quest of the list moves it a row, and the last (index 3, no steps) leaves it. No
// quest, or one that the player lacks, changes nothing.
TEST_F(EpisodeSelectSceneTest, TheFocusOpensTheQuestsTabAndScrollsItIntoView) {
    const PtrList<QuestData> chapter = FirstChapter();
    const PtrList<QuestData> easy = OfDifficulty(chapter, QUEST_DIFFICULT_TYPE::EASY);
    ASSERT_EQ(easy.Count(), 4);
    const Ptr<QuestData> hard = OfDifficulty(chapter, QUEST_DIFFICULT_TYPE::HARD).at(0);
    const auto listY = [](const Ref<SceneObject>& scene) {
        return scene->FindDeep("storyListUI", true)->FindDeep("scrollView", true)->LocalPosition().y;
    };
    const auto selectedTab = [](const Ref<SceneObject>& scene) {
        for (const char* tab : {"Easy", "Normal", "Hard"})
            if (scene->FindDeep("tabs", true)
                    ->FindDeep(tab, true)
                    ->FindDeep("textUI", true)
                    ->GetComponent<Sprite>()
                    ->SpriteName()
                    .ends_with("_on"))
                return string(tab);
        return string();
    };
    const Ref<SceneObject> unfocused = Open(1, chapter);
    ASSERT_TRUE(unfocused);
    const float top = listY(unfocused);
    EXPECT_EQ(selectedTab(unfocused), "Easy");
    Close();

    const struct {
        const char* name;
        u32 questId;
        bool isMoved;
        const char* tab;
    } cases[] = {
        {"the first", easy.at(0)->QuestId(), true, "Easy"},
        {"the last", easy.at(3)->QuestId(), false, "Easy"},
        {"a hard one", hard->QuestId(), false, "Hard"},
        {"none", 0, false, "Easy"},
        {"one the player lacks", 199999999, false, "Easy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Ref<SceneObject> scene = Open(1, chapter, c.questId);
        ASSERT_TRUE(scene);
        EXPECT_EQ(listY(scene) != top, c.isMoved) << listY(scene) << " against " << top;
        EXPECT_EQ(selectedTab(scene), c.tab);
        Close();
    }
}

// Only a cost above the larger of the current and the maximum stamina stops the player here: stamina that is
// short for now is restored later.
TEST_F(EpisodeSelectSceneTest, OnlyACostAboveTheMaximumStaminaKeepsThePlayerHere) {
    const Ptr<QuestData> quest = FindAll(FirstChapter(), [](const Ptr<QuestData>& each) {
                                     return each->DifficultType() == QUEST_DIFFICULT_TYPE::EASY;
                                 }).at(0);
    const u32 max = MngPlayerData::StaminaMax();
    ASSERT_GT(max, 10u);
    const struct {
        u16 stamina;
        u32 cost;
        bool isOpened;
    } cases[] = {{0, max - 10, true}, {10, max + 5, false}, {0, max, true}, {0, max + 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("stamina {}, cost {}", c.stamina, c.cost));
        Decide(quest, c.stamina, c.cost, c.isOpened);
    }
}

// The stamina is checked against the larger of the current and the maximum stamina, the maximum being the
// player level's.
TEST_F(EpisodeSelectSceneTest, TheStaminaCheckTakesTheLargerOfTheCurrentAndTheMaximum) {
    const Ptr<QuestData> quest = OfDifficulty(FirstChapter(), QUEST_DIFFICULT_TYPE::EASY).at(0);
    const Ptr<PlayerLevelMst> level = PlayerLevelTable::FindAtLevel(MngPlayerData::Level());
    ASSERT_TRUE(level);
    const u32 kept = level->MaxStamina();
    const struct {
        u16 stamina;
        u32 max;
        u32 cost;
        bool isOpened;
    } cases[] = {{0, 30, 20, true}, {10, 15, 20, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("stamina {}, maximum {}, cost {}", c.stamina, c.max, c.cost));
        SetMaxStamina(level, c.max);
        ASSERT_EQ(MngPlayerData::StaminaMax(), c.max);
        Decide(quest, c.stamina, c.cost, c.isOpened);
    }
    SetMaxStamina(level, kept);
}

// The supporter list is opened over this screen, which is hidden until that list's back brings it back as
// it was left.
TEST_F(EpisodeSelectSceneTest, TheSupporterListsBackBringsThisScreenBack) {
    const Ptr<QuestData> quest = OfDifficulty(FirstChapter(), QUEST_DIFFICULT_TYPE::NORMAL).at(0);
    MngPlayerData::Data().stamina = 0;
    MngPlayerData::Data().stamina_recovery_time = 0;
    QuestTable::FindAtQuestId(quest->QuestId())->m_useStamina = 1;
    const Ref<SceneObject> scene = Open(1, {quest}, quest->QuestId());
    ASSERT_TRUE(scene);
    StepSeconds(2);
    TapWhereReached(FirstRow(scene));
    StepSeconds(1);
    TapText("Take This Course");
    ASSERT_TRUE(StepUntil([] { return Scenes::IsLoaded("SupportSelectScene") && !Scenes::IsLoading(); }, 3));
    StepSeconds(1);
    EXPECT_FALSE(scene->IsActiveInHierarchy());
    const Ref<SceneObject> support = AwaitScene("SupportSelectScene");
    ASSERT_TRUE(support);
    support->FindDeep("backButtonUI", true)->GetComponent<UIButtonEvent>()->mReleased();
    ASSERT_TRUE(StepUntil([] { return !Scenes::IsLoaded("SupportSelectScene"); }, 3));
    EXPECT_TRUE(scene->IsActiveInHierarchy());
    const auto list = scene->FindDeep("storyListUI", true)->GetComponent<episode_select::StoryListUI>();
    EXPECT_EQ(list->Items(), OfDifficulty(list->Items(), QUEST_DIFFICULT_TYPE::NORMAL));
    EXPECT_FALSE(list->Items().empty());
    Close();
}

// Back runs the opener's way back, or without one goes to the chapter select.
TEST_F(EpisodeSelectSceneTest, BackRunsTheOpenersWayBackOrGoesToTheChapterSelect) {
    for (const bool hasOnBack : {true, false}) {
        SCOPED_TRACE(hasOnBack);
        bool isBack = false;
        Action<> onBack;
        if (hasOnBack) onBack = [&isBack] { isBack = true; };
        EpisodeSelectDoor::LoadAdditive({PRODUCE_TYPE::MAIN_STORY,
                                         New<QuestSortData>(),
                                         {},
                                         1,
                                         "Chapter",
                                         40,
                                         true,
                                         false,
                                         FirstChapter(),
                                         0,
                                         onBack},
                                        {});
        const Ref<SceneObject> scene = AwaitScene("EpisodeSelectScene");
        ASSERT_TRUE(scene);
        StepSeconds(2);
        scene->FindDeep("backButtonUI", true)->GetComponent<UIButtonEvent>()->mReleased();
        StepSeconds(2);
        EXPECT_EQ(isBack, hasOnBack);
        EXPECT_EQ(Scenes::IsLoaded("ChapterSelectScene"), !hasOnBack);
        if (Scenes::IsLoaded("ChapterSelectScene")) SceneTypeExt::Unload(SceneType::ChapterSelectScene);
        Close();
    }
}

// A row's first-clear reward is greyed and stamped once the quest is cleared, and never takes a touch.
TEST_F(EpisodeSelectSceneTest, TheRewardIsGreyedAndStampedWhenClearedAndTakesNoTouch) {
    const Ptr<QuestData> rewarded = FirstOrDefault(MngQuestData::List(), [](const Ptr<QuestData>& quest) {
        return quest->DifficultType() == QUEST_DIFFICULT_TYPE::EASY && !quest->FirstClearRewardList().empty();
    });
    ASSERT_TRUE(rewarded);
    for (const bool isClear : {false, true}) {
        SCOPED_TRACE(isClear);
        QuestDataP data = rewarded->Data();
        data.clear_flag = isClear ? 1 : 0;
        const Ref<SceneObject> scene = Open(1, {New<QuestData>(data)});
        ASSERT_TRUE(scene);
        const Ref<SceneNode> info = scene->FindDeep("storyListUI", true)->FindDeep("produceInfoUI", true);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->FindDeep("rewardGetUI", true)->IsActiveInHierarchy(), isClear);
        for (const Ref<Collider>& collider :
             info->GetComponentInChildren<UIRewardIcon>(true)->GetComponentsInChildren<Collider>(true))
            EXPECT_FALSE(collider->IsEnabled()) << collider->GetSceneObject()->Name();
        Close();
    }
}

// During the first course the list does not scroll, the tabs and the back button take no touch, and the
// first row is lifted over the dimming.
TEST_F(EpisodeSelectSceneTest, TheTutorialHoldsTheListTheTabsAndTheBackButtonAndLiftsTheFirstRow) {
    for (const bool isTutorial : {false, true}) {
        SCOPED_TRACE(isTutorial);
        MngTutorialFlag::SetTutorialFlag(!isTutorial, TUTORIAL_FLAG::LESSON_PLAY);
        const Ref<SceneObject> scene = Open(1, FirstChapter());
        ASSERT_TRUE(scene);
        const auto list = scene->FindDeep("storyListUI", true)->GetComponent<episode_select::StoryListUI>();
        EXPECT_EQ(list->IsEnable(), !isTutorial);
        for (const char* tab : {"Easy", "Normal", "Hard"})
            EXPECT_EQ(scene->FindDeep("tabs", true)
                          ->FindDeep(tab, true)
                          ->GetComponentInChildren<UIButtonEvent>()
                          ->GetCollider()
                          ->IsEnabled(),
                      !isTutorial)
                << tab;
        const auto takesTaps = [](const Ref<SceneObject>& where) {
            return where->GetComponent<Collider>()->IsEnabled();
        };
        EXPECT_EQ(takesTaps(scene->FindDeep("backButtonUI", true)), !isTutorial);
        EXPECT_EQ(takesTaps(scene->FindDeep("footerUI", true)->FindDeep("home", true)), !isTutorial);
        for (const auto& button :
             scene->FindDeep("playerStatusUI", true)->GetComponentsInChildren<UIButtonEvent>())
            EXPECT_EQ(button->IsGrayOut(), isTutorial) << button->GetSceneObject()->Name();
        StepSeconds(2);
        EXPECT_EQ(IsShown(scene, "episodeTapIconUI"), isTutorial);
        EXPECT_EQ(
            scene->FindDeep("storyListUI", true)->GetComponentsInChildren<TutorialHighlightUI>().empty(),
            !isTutorial);
        Close();
    }
    MngTutorialFlag::SetTutorialFlag(true, TUTORIAL_FLAG::LESSON_PLAY);
}

// The list starts with the highest quest id, as the default order is descending; one press of the order
// button lists the lowest first, and the flip is the opener's, which shares the order.
TEST_F(EpisodeSelectSceneTest, TheOrderButtonFlipsTheWholeListAndTheOpenersOrder) {
    const PtrList<QuestData> easy = OfDifficulty(FirstChapter(), QUEST_DIFFICULT_TYPE::EASY);
    List<u32> ascending = Select(easy, [](const Ptr<QuestData>& quest) { return quest->QuestId(); });
    std::ranges::sort(ascending);
    List<u32> descending = ascending;
    std::ranges::reverse(descending);
    const auto sort = New<QuestSortData>();
    ASSERT_TRUE(sort->IsDesc());
    EpisodeSelectDoor::LoadAdditive(
        {PRODUCE_TYPE::MAIN_STORY, sort, {}, 1, "Chapter", 40, true, false, FirstChapter(), 0, [] {}}, {});
    const Ref<SceneObject> scene = AwaitScene("EpisodeSelectScene");
    ASSERT_TRUE(scene);
    const auto list = scene->FindDeep("storyListUI", true)->GetComponent<episode_select::StoryListUI>();
    const auto listed = [&] {
        return Select(list->Items(), [](const Ptr<QuestData>& quest) { return quest->QuestId(); });
    };
    EXPECT_EQ(listed(), descending);
    StepSeconds(2);
    TapWhereReached(scene->GetComponentInChildren<AscButtonUI>()->GetComponentInChildren<UIButtonEvent>());
    StepSeconds(1);
    EXPECT_EQ(listed(), ascending);
    EXPECT_FALSE(sort->IsDesc());
    Close();
}

// Started by itself, with no record from an opener, the screen lists nothing and says so.
TEST_F(EpisodeSelectSceneTest, WithoutDataTheScreenShowsTheEmptyLabel) {
    SceneTypeExt::LoadAdditive(SceneType::EpisodeSelectScene);
    const Ref<SceneObject> scene = AwaitScene("EpisodeSelectScene");
    ASSERT_TRUE(scene);
    EXPECT_TRUE(
        scene->FindDeep("storyListUI", true)->GetComponent<episode_select::StoryListUI>()->Items().empty());
    // The list's own label, not the item dialog's.
    const Ref<Transform> listSlide = scene->FindDeep("storyListUI", true)->GetParent();
    EXPECT_TRUE(listSlide->FindDeep("emptyLabelUI", true)->IsActiveInHierarchy());
    EXPECT_EQ(scene->FindDeep("pageTitleUI", true)->GetComponent<Sprite>()->SpriteName(), "pagetitle_story");
    Close();
}

} // namespace
} // namespace kelm
