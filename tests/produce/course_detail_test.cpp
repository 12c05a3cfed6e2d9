/*
 * Builds the course detail dialog and the dialogs beside it from their layouts, drives them with
 * taps and direct calls, and checks the texts, sprites and callbacks that come out. The fixture's
 * callbacks write what they hear into m_heard, and TakeHeard hands that over and starts afresh, so
 * a check covers what was heard since the one before. Tests set up a course by writing to its
 * master row or by making a QuestData with its own player record. Those writes come before the
 * Open or UpdateDisp that is to show them, as the display is filled there.
 */
#include "master/quests/lesson.h"
#include "master/quests/quest.h"
#include "master/quests/quest_reward.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/sprite.h"
#include "produce/episode_select/available_item_ui.h"
#include "produce/episode_select/course_detail_ui.h"
#include "produce/missions/challenge_mission_detail_ui.h"
#include "ui/dialogs/dialog.h"
#include "ui/icons/item_icon.h"
#include "ui/kit_test.h"
#include "ui/tutorial/tutorial_highlight_ui.h"

namespace kelm::episode_select {
namespace {

using enum QUEST_DIFFICULT_TYPE;

/// The dialog as the episode select scene places it, over an episode that has an easy and a hard quest of
/// different names, and no normal one.
class CourseDetailTest : public KitTest {
protected:
    CourseDetailTest() {
        // Gives the hard quest a name of its own, so that the title alone tells which of the two
        // quests is on show.
        QuestTable::FindAtQuestId(100101002)->m_name = "Opening Night";
        // The id ending in 0 is the easy quest and the one ending in 2 the hard; the one ending in
        // 1 is left out, which gives the tests a difficulty without a course.
        const PtrList<QuestData> quests = {New<QuestData>(QuestDataP{.quest_id = 100101000}),
                                           New<QuestData>(QuestDataP{.quest_id = 100101002})};
        m_episode = New<EpisodeData>(101, quests);
        m_canvas = Build(R"(<Layout namespace="episode_select"><Use file="Scenes/EpisodeSelectScene.xml"/>
            <Use file="Layouts/System/details.xml"/>
            <Canvas><CourseDetail/><ChallengeMissionDetailUI/><AvailableItems/><ItemDetail/>
              <Panel name="TutorialHighlightUI" with="Collider TutorialHighlightUI" active="false">
                <Sprite name="fadeUI" sprite="fade" alpha="0.5"/>
              </Panel></Canvas></Layout>)");
        StepFrames();
        // The panel is placed inactive and serves as the pattern for the guide: the tutorial test
        // finds the decide button under a "(Clone)" of it. It has to be set before a dialog is
        // opened in the tutorial.
        TutorialHighlightUI::SetInstance(
            m_canvas->FindDeep("TutorialHighlightUI", true)->GetComponent<TutorialHighlightUI>());
        m_ui = m_canvas->FindDeep("courseDetailUI", true)->GetComponent<CourseDetailUI>();
        // The tab hands over only its difficulty, heard by its enum name, such as "NORMAL". The
        // quest may not exist, so there is none to name.
        m_ui->mReleasedTabButtonUI = [this](QUEST_DIFFICULT_TYPE type) {
            m_heard.push_back(string(EnumName(type)));
        };
        // The quest's name is kept in the entry, so a test sees which course was decided on and
        // not just that the button was pressed.
        m_ui->mReleasedDecideButtonUI = [this](const Ptr<QuestData>& quest) {
            m_heard.push_back("decide " + quest->Name());
        };
        m_ui->mReleasedDetailButtonUI = [this](const Ptr<QuestData>&) { m_heard.push_back("missions"); };
        m_ui->mReleasedItemButtonUI = [this](const Ptr<QuestData>&) { m_heard.push_back("items"); };
    }

    // Compares whole texts, not parts of them: "Episode 1: Opening Day" on screen does not make
    // Shows("Opening Day") true. The title test relies on this to tell a numbered title from a
    // bare one.
    static bool Shows(string_view text) {
        const std::vector<string> texts = Texts();
        return std::ranges::find(texts, text) != texts.end();
    }

    // An episode of a single quest. The dialog shows it only at that quest's own difficulty, so
    // the caller opens or updates it with the matching one.
    static Ptr<EpisodeData> Episode(u32 episodeId, u32 questId) {
        return New<EpisodeData>(episodeId,
                                PtrList<QuestData>{New<QuestData>(QuestDataP{.quest_id = questId})});
    }

    /// Whether a tap can reach it.
    static bool IsTappable(string_view name) {
        // A listed target may have no point to tap it at, as when something covers it; the name
        // alone is therefore not enough.
        return std::ranges::any_of(Inspection::Tappables(), [&](const Inspection::Tappable& target) {
            return target.object->Name() == name && target.point;
        });
    }

    // Follows a path such as "Easy/grayOutUI", where each part is searched for at any depth below
    // the one before. Inactive objects are found too, so hidden ones can be checked. Each part
    // before the last must exist, since the next search goes through it.
    Ref<SceneObject> Find(string_view path) const {
        Ref<SceneObject> node = m_canvas;
        for (const auto part : std::views::split(path, '/'))
            node = node->FindDeep(string_view(part.begin(), part.end()), true);
        return node;
    }
    // Takes the parents into account: an object that is itself active still counts as not shown
    // when something above it is off.
    bool IsShown(string_view path) const { return Find(path)->IsActiveInHierarchy(); }

    // Taps the first reachable object of that name and stops there. The target's point is in
    // screen coordinates while Tap takes design ones, hence the conversion. When nothing matches,
    // the failure is recorded and the test runs on.
    static void TapNamed(string_view name) {
        for (const Inspection::Tappable& target : Inspection::Tappables())
            if (target.object->Name() == name && target.point)
                return Tap(Canvas::ScreenToDesign(*target.point));
        ADD_FAILURE() << "Nothing tappable is named " << name;
    }

    Ref<SceneObject> m_canvas;
    Ptr<EpisodeData> m_episode;
    Ref<CourseDetailUI> m_ui;
};

TEST_F(CourseDetailTest, TheChosenDifficultyGivesTheTitleAndAMissingOneLeavesTheDialogAsItWas) {
    // The arguments are whether this is the tutorial, the difficulty to start at, the episode to
    // show and the list that the arrows page through.
    m_ui->Open(false, EASY, m_episode, {m_episode});
    // Gives the dialog time to finish opening before it is tapped. Tests that only read what it
    // shows can do with StepFrames.
    StepSeconds(1);
    EXPECT_TRUE(Shows("Episode 1: Opening Day"));

    m_ui->UpdateDisp(HARD);
    EXPECT_TRUE(Shows("Episode 1: Opening Night"));
    m_ui->UpdateDisp(EASY);
    EXPECT_TRUE(Shows("Episode 1: Opening Day"));

    // The normal tab is grey and still heard; the dialog keeps the easy quest, which is not to be taken.
    EXPECT_TRUE(IsShown("Normal/grayOutUI"));
    EXPECT_FALSE(IsShown("Easy/grayOutUI"));
    // A difficulty without a course has the key besides the grey cover, and none of the progress
    // icons checked below, as there is no quest to have progress in.
    EXPECT_TRUE(IsShown("Normal/keyIconUI"));
    EXPECT_FALSE(IsShown("Easy/keyIconUI"));
    for (const string_view icon : {"newIconUI", "clearIconUI", "completeIconUI"})
        EXPECT_FALSE(IsShown("Normal/" + string(icon))) << icon;
    // The tabs' captions and bases are the placed names of their selected and unselected looks.
    EXPECT_EQ(Find("Easy/textUI")->GetComponent<Sprite>()->SpriteName(), "buttontabtext_easy_on");
    EXPECT_EQ(Find("Normal/textUI")->GetComponent<Sprite>()->SpriteName(), "buttontabtext_normal_off");
    EXPECT_EQ(Find("Easy")->GetComponent<Sprite>()->SpriteName(), "button_tab_on");
    EXPECT_EQ(Find("Hard")->GetComponent<Sprite>()->SpriteName(), "button_tab_off");
    TapNamed("Normal");
    EXPECT_EQ(TakeHeard(), std::vector<string>{"NORMAL"});
    // The tap above only reported the tab; the test now chooses the difficulty itself, as the
    // scene would. No quest matches, so the title and the button's caption stay, but the three
    // taps that follow must raise nothing.
    m_ui->UpdateDisp(NORMAL);
    EXPECT_TRUE(Shows("Episode 1: Opening Day"));
    EXPECT_TRUE(Shows("Take This Course"));
    TapText("Take This Course");
    TapNamed("detailButtonUI");
    TapNamed("itemButtonUI");
    EXPECT_EQ(TakeHeard(), std::vector<string>{}) << "no course at this difficulty";

    // Going back to a difficulty that has a course makes the button work again, which shows that
    // the silence above came from the missing quest.
    m_ui->UpdateDisp(EASY);
    TapText("Take This Course");
    EXPECT_EQ(TakeHeard(), std::vector<string>{"decide Opening Day"});
}

// The buttons raise what the scene has set when they are pressed: a callback set or cleared after the opening
// is the one heard.
TEST_F(CourseDetailTest, TheButtonsRaiseTheCallbacksAsTheyStandWhenPressed) {
    m_ui->Open(false, EASY, m_episode, {m_episode});
    StepSeconds(1);
    // Had Open kept its own copies of the callbacks, the taps below would be heard as "decide
    // Opening Day" and "missions". Instead the replaced one is heard and the cleared one adds
    // nothing, leaving a single entry.
    m_ui->mReleasedDecideButtonUI = [this](const Ptr<QuestData>& quest) {
        m_heard.push_back("later " + quest->Name());
    };
    m_ui->mReleasedDetailButtonUI = {};
    TapText("Take This Course");
    TapNamed("detailButtonUI");
    EXPECT_EQ(TakeHeard(), std::vector<string>{"later Opening Day"});
}

// An episode without a number is titled by its name alone; a course with lessons names its guest, and one
// without lessons says there is none.
TEST_F(CourseDetailTest, TheTitleAndTheGuestFollowTheCourse) {
    m_ui->Open(false, EASY, m_episode, {m_episode});
    StepSeconds(1);
    EXPECT_TRUE(IsShown("guestCharaExistUI"));
    EXPECT_FALSE(IsShown("guestCharaNotExistUI"));
    EXPECT_EQ(Find("guestCharaIconUI/baseUI")->GetComponent<Sprite>()->SpriteName(), "base_idolface_018");
    EXPECT_EQ(Find("guestCharaNameUI")->GetComponent<Label>()->Text(), "Wakaba Morino");

    // This is the row that the episode's quest reads, so changing it while the dialog is open
    // shows at the next UpdateDisp, without a new QuestData.
    const Ptr<QuestMst> quest = QuestTable::FindAtQuestId(100101000);
    quest->m_episodeNumber = 0;
    quest->m_lessonCount = 0;
    m_ui->UpdateDisp(EASY);
    StepFrames();
    EXPECT_TRUE(Shows("Opening Day"));
    EXPECT_FALSE(Shows("Episode 0: Opening Day"));
    EXPECT_FALSE(IsShown("guestCharaExistUI"));
    EXPECT_TRUE(IsShown("guestCharaNotExistUI"));
}

TEST_F(CourseDetailTest, PagingGoesRoundTheListAndASingleEpisodeHasNoArrows) {
    const PtrList<EpisodeData> episodes = {Episode(101, 100101000), Episode(102, 100102000),
                                           Episode(103, 100103000)};
    // Opens on the last of three, so one step right has to wrap from index 2 to 0, and one step
    // left from there back to 2.
    m_ui->Open(false, EASY, episodes[2], episodes);
    StepSeconds(1);
    EXPECT_TRUE(Shows("Episode 3: The Spring Recital"));
    TapNamed("rightArrowUI");
    EXPECT_TRUE(Shows("Episode 1: Opening Day"));
    TapNamed("leftArrowUI");
    EXPECT_TRUE(Shows("Episode 3: The Spring Recital"));

    m_ui->Open(false, EASY, episodes[0], {episodes[0]});
    StepFrames();
    EXPECT_FALSE(IsShown("leftArrowUI"));
    EXPECT_FALSE(IsShown("rightArrowUI"));

    // Paging a list of no episodes shows none, and leaves the dialog as it was.
    m_ui->Open(false, EASY, episodes[1], {});
    StepSeconds(1);
    ASSERT_TRUE(Shows("Episode 2: Lunchtime Showdown"));
    // An empty list has no size to wrap by and no episode to land on. The UpdateDisp after it
    // checks that the failed step has not spoilt the dialog for later calls either.
    m_ui->Paging(1);
    m_ui->UpdateDisp(EASY);
    EXPECT_TRUE(Shows("Episode 2: Lunchtime Showdown")) << "the dialog keeps what it showed";
}

TEST_F(CourseDetailTest, EverySongOfTheCourseHasItsSlotAndTheRestLookEmpty) {
    // Each live has the small same-unit bonus; the first of both courses leaves the song to the player, and
    // shows the one that it offers first.
    const struct {
        // `slots` has an entry for each of the three places, while `numbers` and `names` hold only
        // the filled ones. The same index serves all of them because the filled places come first.
        u32 episodeId, questId;
        std::vector<bool> slots;
        std::vector<string> numbers, names;
    } cases[] = {
        {102,
         100102000,
         {true, true, false},
         {"text_musicnumber_1", "text_musicnumber_2"},
         {"Starlight Parade", "Heartbeat Rush"}},
        {101, 100101001, {true, false, false}, {"text_musicnumber_1"}, {"Starlight Parade"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.questId);
        m_ui->Open(false, EASY, Episode(each.episodeId, each.questId), {});
        // Open was given EASY for both cases, which need not be the quest's difficulty. Choosing
        // the one from its master row makes sure that this quest is shown.
        m_ui->UpdateDisp(QuestTable::FindAtQuestId(each.questId)->DifficultType());
        StepFrames();
        for (int i = 0; i < 3; ++i) {
            const string slot = "song" + std::to_string(i);
            EXPECT_EQ(IsShown(slot + "/validBaseUI"), each.slots[i]) << slot;
            EXPECT_EQ(IsShown(slot + "/invalidBaseUI"), !each.slots[i]) << slot;
            // An empty place has no number or name to compare with: in the second case index 1
            // would already be past the end of both lists.
            if (!each.slots[i]) continue;
            EXPECT_EQ(Find(slot + "/numberSpriteUI")->GetComponent<Sprite>()->SpriteName(), each.numbers[i]);
            EXPECT_EQ(Find(slot + "/musicNameUI")->GetComponent<Label>()->Text(), each.names[i]);
            EXPECT_TRUE(IsShown(slot + "/plus0")) << slot << " has the small same-unit bonus";
        }
        EXPECT_EQ(Find("song0/unitNameUI")->GetComponent<Label>()->Text(), "Kelm All Stars");
        EXPECT_TRUE(IsShown("song0/imageUI")) << "with its jacket";
        // Though the first live leaves the choice to the player, its slot names the song offered
        // first and not this general text.
        EXPECT_FALSE(Shows("Any song you like"));
    }
}

// The deck confirmation's slot shows the song's number, name and unit logo, with no jacket nor unit name.
TEST_F(CourseDetailTest, TheDeckConfirmationsSlotShowsTheSongWithoutJacketOrUnitName) {
    // A canvas apart from the fixture's, which has song slots with a jacket and unit name of their
    // own; the lookups below must go through this one.
    const Ref<SceneObject> canvas = Build(R"(<Layout><Use file="Layouts/Produce/quest_widgets.xml"/>
        <Canvas><ChallengeMusic name="slot" width="296" height="30"/></Canvas></Layout>)");
    const Ref<ChallengeMusicItemUI> slot =
        canvas->FindDeep("slot", true)->GetComponent<ChallengeMusicItemUI>();
    const PtrList<ChallengeMusicData> songs =
        New<QuestData>(QuestDataP{.quest_id = 100102000})->ChallengeMusicList();
    // Index 1 is the course's second song, so the number sprite ends in 2.
    slot->SetDisp(songs.at(1));
    EXPECT_EQ(canvas->FindDeep("musicNameUI", true)->GetComponent<Label>()->Text(), "Heartbeat Rush");
    EXPECT_EQ(canvas->FindDeep("numberSpriteUI", true)->GetComponent<Sprite>()->SpriteName(),
              "text_musicnumber_2");
    // The search includes inactive objects, so finding nothing means that this layout has no such
    // widget at all, and SetDisp has to fill the slot without it.
    EXPECT_FALSE(canvas->FindDeep("imageUI", true));
    EXPECT_FALSE(canvas->FindDeep("unitNameUI", true));
    slot->SetDisp(nullptr);
    EXPECT_TRUE(canvas->FindDeep("invalidBaseUI", true)->IsActiveSelf());
    EXPECT_FALSE(canvas->FindDeep("validBaseUI", true)->IsActiveSelf());
}

// A course of lessons only has no rival to show, and an empty song block.
TEST_F(CourseDetailTest, ACourseWithoutLivesHidesTheRivalAndShowsNoSongs) {
    // Leaves each list present but empty. The episode's quests were made before this, and still
    // follow it because they read the row.
    QuestTable::FindAtQuestId(100101000)->m_liveIdList.emplace();
    QuestTable::FindAtQuestId(100101000)->m_liveTurnList.emplace();
    m_ui->Open(false, EASY, m_episode, {});
    StepFrames();
    EXPECT_FALSE(Shows("Rival level"));
    EXPECT_FALSE(Shows("Rival type"));
    EXPECT_TRUE(IsShown("musicEmptyUI"));
    EXPECT_FALSE(IsShown("musicBaseUI"));
    EXPECT_EQ(Find("liveCountUI")->GetComponent<Label>()->Text(), "0");
}

// The row shows the first first-clear reward, marked got once the quest is cleared, and an empty slot for a
// course without one.
TEST_F(CourseDetailTest, TheFirstClearRowShowsTheFirstRewardMarkedOnceClearedOrAnEmptySlot) {
    // Every sample course has a first-clear reward, so another course keeps the only one.
    QuestFirstClearRewardTable::LoadFromCsv("100101000,CURRENCY,BILLING,50,0\n");
    m_ui->Open(false, EASY, Episode(100, 100100000), {});
    StepFrames();
    // The row itself stays on show for a course without a reward; only what is inside it changes
    // from the reward's icon to the empty sprite.
    EXPECT_TRUE(IsShown("firstRewardIconUI"));
    EXPECT_TRUE(IsShown("firstRewardIconUI/emptySpriteUI"));
    EXPECT_FALSE(IsShown("firstRewardIconUI/rewardIconUI"));

    const struct {
        u8 clearFlag;
        bool isGot;
    } cases[] = {{0, false}, {1, true}};
    for (const auto& c : cases) {
        // The clear flag belongs to the player's record given at construction, so each case needs
        // its own QuestData. With 0 the icon shows alone, with 1 it has the mark as well.
        const auto quest = New<QuestData>(QuestDataP{.quest_id = 100101000, .clear_flag = c.clearFlag});
        m_ui->Open(false, EASY, New<EpisodeData>(101, PtrList<QuestData>{quest}), {});
        StepFrames();
        // The flag is a u8, which a stream would print as a character; the cast makes a failure
        // message show 0 or 1.
        EXPECT_FALSE(IsShown("firstRewardIconUI/emptySpriteUI")) << int(c.clearFlag);
        EXPECT_TRUE(IsShown("firstRewardIconUI/rewardIconUI")) << int(c.clearFlag);
        EXPECT_EQ(IsShown("firstRewardIconUI/getMarkUI"), c.isGot) << int(c.clearFlag);
    }
}

TEST_F(CourseDetailTest, TheTabsShowSmallTrophies) {
    // The sprite's name is what is checked here, not whether it is shown, so the normal tab is
    // included although this episode has no normal quest.
    m_ui->Open(false, EASY, m_episode, {});
    StepFrames();
    for (const string tab : {"Easy", "Normal", "Hard"})
        EXPECT_EQ(Find(tab + "/trophy1")->GetComponent<Sprite>()->SpriteName(), "icon_trophy_s_02") << tab;
}

TEST_F(CourseDetailTest, TheTutorialLeavesOnlyTheDecideButtonAndNothingLooksDead) {
    m_ui->Open(true, EASY, m_episode, {m_episode});
    StepSeconds(1);
    // The tutorial blocks these without the grey look, so both are checked. The normal tab is left
    // out, as it is grey in this episode with or without the tutorial.
    for (const string_view name : {"closeButtonUI", "detailButtonUI", "itemButtonUI", "Easy", "Hard"}) {
        EXPECT_FALSE(IsTappable(name)) << name;
        EXPECT_FALSE(Find(name)->GetComponent<UIButtonEvent>()->IsGrayOut()) << name;
    }
    // The decide button is lifted over the dimming, and the hand points at it.
    EXPECT_EQ(Find("decideButtonUI")->GetParent()->Name(), "TutorialHighlightUI(Clone)");
    EXPECT_EQ(Find("decideButtonUI")->GetParent()->GetComponent<Panel>()->Depth(), 12);
    EXPECT_TRUE(IsShown("decideButtonTapIconUI"));
    // The back key must not offer a way out of the tutorial either; the decide button still works
    // after it.
    PressBack();
    EXPECT_TRUE(Find("courseDetailUI")->GetComponent<UIDialog>()->IsOpen());
    TapText("Take This Course");
    EXPECT_EQ(TakeHeard(), std::vector<string>{"decide Opening Day"});

    // Out of the tutorial, with the guide gone, all of them take taps again.
    Find("decideButtonUI")->GetParent()->GetComponent<TutorialHighlightUI>()->Stop();
    m_ui->Open(false, EASY, m_episode, {m_episode});
    StepSeconds(1);
    for (const string_view name : {"closeButtonUI", "detailButtonUI", "itemButtonUI", "Easy", "Hard"})
        EXPECT_TRUE(IsTappable(name)) << name;
    // Outside the tutorial the same key closes the dialog. The second that follows lets the
    // closing finish before IsOpen is read.
    PressBack();
    StepSeconds(1);
    EXPECT_FALSE(Find("courseDetailUI")->GetComponent<UIDialog>()->IsOpen());
}

TEST_F(CourseDetailTest, TheSummaryKeepsItsLinesAndStopsScrollingOnceClosed) {
    // The first line is too wide and the text has one line break. A label that wrapped would count
    // more than two lines, and one that dropped the break would count one.
    QuestTable::FindAtQuestId(100101000)->m_summary =
        "A summary far too wide for its frame, so that it has to scroll across to be read in full, and then "
        "some more.\nAnd a second line.";
    m_ui->Open(false, EASY, m_episode, {m_episode});
    const Ref<Label> text = Find("questSummaryUI")->GetComponent<Label>();
    EXPECT_EQ(text->LineCount(), 2);
    StepSeconds(3);
    // The text moves to the left as it scrolls, so a negative x shows that it has started.
    EXPECT_LT(text->LocalPosition().x, 0) << "it scrolls while open";

    TapNamed("closeButtonUI");
    StepSeconds(1);
    ASSERT_FALSE(Find("courseDetailUI")->GetComponent<UIDialog>()->IsOpen());
    // Waits as long again as it took to see the text move, so a scroll still running behind the
    // closed dialog would show up as an offset.
    StepSeconds(3);
    EXPECT_EQ(text->LocalPosition(), Vec3(0)) << "it has stopped, at its start";
}

TEST_F(CourseDetailTest, TheCompleteRewardIsMarkedGotOnlyWithAllThreeMissionsCleared) {
    // The first record leaves the third mission's flag at its default, so two of three are
    // cleared; the second sets all three.
    const std::pair<QuestDataP, bool> cases[] = {
        {{.quest_id = 100101000, .mission1_clear_flag = 1, .mission2_clear_flag = 1}, false},
        {{.quest_id = 100101000,
          .mission1_clear_flag = 1,
          .mission2_clear_flag = 1,
          .mission3_clear_flag = 1},
         true},
    };
    for (const auto& [record, isGot] : cases) {
        Find("missionDetailUI")->GetComponent<ChallengeMissionDetailUI>()->Open(New<QuestData>(record));
        StepSeconds(1);
        EXPECT_EQ(IsShown("completeRewardGetUI"), isGot) << int(record.mission3_clear_flag);
        const auto buttons = Find("completeRewardIconUI")->GetComponentsInChildren<UIButtonEvent>();
        EXPECT_EQ(
            std::ranges::any_of(buttons, [](const Ref<UIButtonEvent>& each) { return each->IsGrayOut(); }),
            isGot)
            << "a reward already got is greyed";
        // The cases differ only in the third mission, so its own mark follows the same expected
        // value, while the first mission, cleared in both, stays marked.
        EXPECT_EQ(IsShown("missionDetailUI/0003/rewardGetUI"), isGot) << int(record.mission3_clear_flag);
        EXPECT_TRUE(IsShown("missionDetailUI/0001/rewardGetUI"));
    }
}

// The items stand by id, and a held one pages through the items alone, without the empty slots.
TEST_F(CourseDetailTest, TheItemDialogOrdersItsItemsByIdAndPagesThroughThemAlone) {
    const Ptr<QuestMst> quest = QuestTable::FindAtQuestId(100101000);
    quest->m_itemTableId = 1;
    quest->m_rareItemTableId = 11;
    // Table 1 gives 601 and 101, and table 11 gives 102 and 0. Put together by id the items are
    // 101, 102 and 601, with the 0 standing for no item.
    QuestLessonItemTable::LoadFromCsv("1,601\n11,102\n1,101\n11,0\n");
    Find("availableItemUI")
        ->GetComponent<AvailableItemUI>()
        ->Open(New<QuestData>(QuestDataP{.quest_id = 100101000}));
    StepSeconds(1);
    // Passing false leaves out inactive icons, so the first cell is a real item and not an empty
    // slot.
    const auto cells = Find("availableItemListUI")->GetComponentsInChildren<UIItemIcon>(false);
    ASSERT_FALSE(cells.empty());
    // Calls the icon's handler directly in place of a timed press, which opens the item's detail
    // at 101.
    cells[0]->BaseUI()->mReleasedOrHold();
    StepSeconds(0.5f);
    for (const string name : {"Vocal Textbook", "Throat Drops", "Vocal Notes"}) {
        // Each tap here steps forward: from 101 to 102, then 601, then round to 101. An empty slot
        // among the pages would show up by the third tap.
        Tap(Vec2{334, 0});
        StepSeconds(0.2f);
        EXPECT_TRUE(Shows(name)) << name;
    }
}

TEST_F(CourseDetailTest, TheItemDialogSaysWhenTheCourseHasNoItems) {
    Find("availableItemUI")
        ->GetComponent<AvailableItemUI>()
        ->Open(New<QuestData>(QuestDataP{.quest_id = 100101000}));
    StepSeconds(1);
    EXPECT_FALSE(Shows("This course has no items."));

    const Ptr<QuestMst> quest = QuestTable::FindAtQuestId(100101000);
    // No items are listed under this id. Both tables have to be changed, since items from either
    // one would keep the label away.
    quest->m_itemTableId = quest->m_rareItemTableId = 999;
    Find("availableItemUI")
        ->GetComponent<AvailableItemUI>()
        ->Open(New<QuestData>(QuestDataP{.quest_id = 100101000}));
    StepSeconds(1);
    EXPECT_TRUE(Shows("This course has no items."));
    // The list still shows one row of empty slots under the label.
    const auto cells = Find("availableItemListUI")->GetComponentsInChildren<UIItemIcon>(true);
    // An empty slot hides its icon but not the cell around it. The icons are therefore gathered
    // with the inactive ones included, and the parent of each is what is counted.
    const auto shownCells = std::ranges::count_if(
        cells, [](const Ref<UIItemIcon>& icon) { return icon->GetParent()->IsActiveInHierarchy(); });
    EXPECT_EQ(shownCells, 5) << "one row of five slots";
    EXPECT_TRUE(
        std::ranges::none_of(cells, [](const Ref<UIItemIcon>& icon) { return icon->IsActiveInHierarchy(); }));
}

} // namespace
} // namespace kelm::episode_select
