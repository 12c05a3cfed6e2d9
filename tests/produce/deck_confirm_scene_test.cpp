#include <fstream>

#include "app/frame_test.h"
#include "core/kelm_utils.h"
#include "doors/deck_confirm_scene.h"
#include "master/quests/quest.h"
#include "master/texts/system_text.h"
#include "platform/widgets/label.h"
#include "platform/widgets/pointer.h"
#include "ui/buttons/button_event.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_tutorial_flag.h"
#include "userdata/quests/quest_data.h"
#include "userdata/social/support_user_data.h"

namespace kelm {
namespace {

class DeckConfirmSceneTest : public OfflineFrameTest {
protected:
    Ref<SceneObject> Open(DeckConfirmSceneData data) {
        DeckConfirmDoor::LoadAdditive(std::move(data), {});
        return AwaitScene("DeckConfirmScene");
    }

    void Close() {
        SceneTypeExt::Unload(SceneType::DeckConfirmScene);
        ASSERT_TRUE(StepUntil([] { return !Scenes::IsLoaded("DeckConfirmScene"); }));
    }

    static bool IsShown(const Ref<SceneObject>& scene, string_view name) {
        return scene->FindDeep(name, true)->IsActiveInHierarchy();
    }

    /// A supporter of user id `userId` lending card 101.
    static Ptr<SupportUserData> Supporter(u64 userId, bool isFriend) {
        SupportUserDataP data;
        data.player_summary_data->user_id = userId;
        data.support_card_data->card_uniqid = 900;
        data.support_card_data->card_id = 101;
        data.friend_flag = isFriend ? 1 : 0;
        return New<SupportUserData>(data);
    }
};

// Only a friend's centre skill counts: a stranger's is replaced by the warning, and without a supporter (user
// id 0) the panel says that there is none.
TEST_F(DeckConfirmSceneTest, ASupportersSkillShowsOnlyForAFriendAndNoneIsSaidSo) {
    const struct {
        const char* name;
        Ptr<SupportUserData> supporter;
        bool isSkillShown, isWarned, isThere;
    } cases[] = {
        {"a friend", Supporter(5, true), true, false, true},
        {"a stranger", Supporter(5, false), false, true, true},
        {"none", Supporter(0, false), false, true, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const Ref<SceneObject> scene = Open({.m_produceType = PRODUCE_TYPE::MAIN_STORY,
                                             .m_questData = nullptr,
                                             .m_supportUserData = each.supporter,
                                             .m_onBack = [] {}});
        ASSERT_TRUE(scene);
        EXPECT_EQ(scene->FindDeep("supportSkillName", true)->IsActiveSelf(), each.isSkillShown);
        EXPECT_EQ(scene->FindDeep("supportSkillWarningUI", true)->IsActiveSelf(), each.isWarned);
        EXPECT_EQ(IsShown(scene, "supportValidBaseUI"), each.isThere);
        EXPECT_EQ(IsShown(scene, "supportInvalidBaseUI"), !each.isThere);
        if (!each.isThere) {
            EXPECT_EQ(scene->FindDeep("supportInvalidBaseUI", true)->GetComponent<Label>()->Text(),
                      ToText(SYSTEM_TEXT_ID::DECK_CONFIRM_SUPPORT_NOT_EXIST));
        }
        Close();
    }
}

// The centre skill is the deck's centre card's; a deck whose centre is empty shows no skill at all.
TEST_F(DeckConfirmSceneTest, TheCentreSkillShowsOnlyWhileTheDeckHasACentre) {
    const Ref<SceneObject> scene = Open({});
    ASSERT_TRUE(scene);
    EXPECT_TRUE(scene->FindDeep("skillName", true)->IsActiveSelf());
    EXPECT_FALSE(scene->FindDeep("skillName", true)->GetComponent<Label>()->Text().empty());
    Close();
    List<u64>& mains = MngDeckData::MainDeckData()->Data().card_uniqid_list;
    const List<u64> kept = std::exchange(mains, {});
    const Ref<SceneObject> centreless = Open({});
    ASSERT_TRUE(centreless);
    EXPECT_FALSE(centreless->FindDeep("skillName", true)->IsActiveSelf());
    EXPECT_FALSE(centreless->FindDeep("skillDetail", true)->IsActiveSelf());
    Close();
    mains = kept;
}

// The rival's level and type are shown only for a quest that has a live.
TEST_F(DeckConfirmSceneTest, TheRivalIsShownOnlyForAQuestWithALive) {
    std::ifstream file(CheckoutPath("assets/master/quest.csv"));
    const string table{std::istreambuf_iterator<char>(file), {}};
    // A quest of lessons alone: no live turns, lives or stories around them.
    QuestTable::LoadFromCsv(table +
                            "\n100199000,1,A Quiet Day,NORMAL,VOCAL,1,101,EASY,1,[VOCAL],Lessons only.,8,"
                            "1111,1112,1113,18,4,[1/2/3/4],[1/3],[],[],[],[],0,1,3,[],[],0,5,5,1,11,0");
    const struct {
        u32 questId;
        bool isShown;
    } cases[] = {{100101000, true}, {100199000, false}};
    for (const auto& [questId, isShown] : cases) {
        SCOPED_TRACE(questId);
        QuestDataP record;
        record.quest_id = questId;
        const auto quest = New<QuestData>(record);
        const Ref<SceneObject> scene = Open({.m_produceType = PRODUCE_TYPE::MAIN_STORY,
                                             .m_questData = quest,
                                             .m_supportUserData = nullptr,
                                             .m_onBack = [] {}});
        ASSERT_TRUE(scene);
        EXPECT_EQ(IsShown(scene, "rivalInfoUI"), isShown);
        EXPECT_EQ(scene->FindDeep("titleLabelUI", true)->GetComponent<Label>()->Text(), quest->Name());
        Close();
    }
    QuestTable::LoadFromCsv(table);
}

// The quest of the second course's tutorial, while that tutorial has not ended, marks it ended before the
// lessons load.
TEST_F(DeckConfirmSceneTest, TheSubTutorialsQuestEndsItsFlagBeforeTheLessonsLoad) {
    KelmUtils::SetIsIgnoreLessonAdventure(true); // the story screens are not linked here
    MngTutorialFlag::SetTutorialFlag(false, TUTORIAL_FLAG::LESSON_SUB_PLAY);
    QuestDataP record;
    record.quest_id = 100102000; // the constant LESSON_SUB_TUTORIAL_QUEST_ID
    const Ref<SceneObject> scene = Open({.m_produceType = PRODUCE_TYPE::MAIN_STORY,
                                         .m_questData = New<QuestData>(record),
                                         .m_supportUserData = nullptr,
                                         .m_onBack = [] {}});
    ASSERT_TRUE(scene);
    scene->FindDeep("startButtonUI", true)->GetComponent<UIButtonEvent>()->mReleased();
    bool isEndedOnLoad = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            isEndedOnLoad = MngTutorialFlag::IsEnded(TUTORIAL_FLAG::LESSON_SUB_PLAY);
            return Scenes::IsLoading() || Scenes::IsLoaded("LessonScene");
        },
        30));
    EXPECT_TRUE(isEndedOnLoad);
    KelmUtils::SetIsIgnoreLessonAdventure(false);
}

// In the lesson tutorial only start takes a tap, and the tap icon points at it; past it, every button does.
TEST_F(DeckConfirmSceneTest, TheTutorialLeavesOnlyStartOpen) {
    for (const bool isTutorial : {true, false}) {
        SCOPED_TRACE(isTutorial ? "tutorial" : "past it");
        MngTutorialFlag::SetTutorialFlag(!isTutorial, TUTORIAL_FLAG::LESSON_PLAY);
        const Ref<SceneObject> scene = Open({});
        ASSERT_TRUE(scene);
        StepSeconds(1);
        const auto takesTaps = [&](string_view name) {
            const Ref<SceneObject> object = scene->FindDeep(name, true);
            EXPECT_TRUE(object) << name;
            const Ref<Collider> collider = object ? object->GetComponentInChildren<Collider>(true) : nullptr;
            EXPECT_TRUE(collider) << name;
            return collider && collider->IsEnabled();
        };
        for (const string_view name :
             {"backButtonUI", "changeDispButtonUI", "callDeckButtonUI", "editDeckButtonUI"})
            EXPECT_EQ(takesTaps(name), !isTutorial) << name;
        // A panel's icons take taps where they show a card; in the tutorial none does.
        if (isTutorial) {
            for (const Ref<UIButtonEvent>& button :
                 scene->FindDeep("positions", true)->GetComponentsInChildren<UIButtonEvent>()) {
                EXPECT_FALSE(button->GetCollider()->IsEnabled()) << button->GetSceneObject()->Name();
            }
        }
        EXPECT_TRUE(takesTaps("startButtonUI"));
        EXPECT_EQ(scene->FindDeep("startButtonTapIconUI", true)->IsActiveSelf(), isTutorial);
        Close();
    }
}

} // namespace
} // namespace kelm
