/*
 * Opens the reward, event point and unlocked song dialogs of the course result and reads what
 * their labels show. The rows of each table take the same path: open with a callback that leaves a
 * note, step half a second, check the texts, press back, and expect the note. The notes are taken
 * out as they are read, so one left by an earlier row cannot satisfy a later check.
 */
#include "platform/widgets/label.h"
#include "produce/course_result/result_dialogs.h"
#include "ui/kit_test.h"

#include <gtest/gtest.h>

namespace kelm::course_result {
namespace {

/// The two reward dialogs of the course result, over the sample texts.
class RewardNoticesTest : public KitTest {
protected:
    RewardNoticesTest() {
        m_canvas = Build(R"(<Layout><Use file="Layouts/CourseResult/notices.xml"/><Canvas>
            <RewardNotice name="firstRewardUI" kind="FirstRewardUI"/>
            <RewardNotice name="missionRewardUI" kind="MissionRewardUI"/></Canvas></Layout>)");
        StepFrames();
    }

    // Both dialogs come from the same layout element and have a title label of the same name. The
    // search therefore starts at the dialog; from the canvas it could end at the title of the
    // other one.
    string TitleOf(string_view dialog) const {
        return m_canvas->FindDeep(dialog, true)
            ->FindDeep("titleLabelUI", true)
            ->GetComponent<Label>()
            ->Text();
    }

    Ref<SceneObject> m_canvas;
};

// Each kind shows its own title; the challenge rewards pass an empty list over without opening, and a shown
// list calls back only once it is closed.
TEST_F(RewardNoticesTest, EachKindHasItsTitleAndTheChallengesPassOverNothing) {
    const PtrList<RewardData> one = {New<RewardData>(RewardDataP{REWARD_TYPE::ITEM, 101, 3}, true)};
    const auto first = m_canvas->FindDeep("firstRewardUI", true)->GetComponent<FirstRewardUI>();
    const auto mission = m_canvas->FindDeep("missionRewardUI", true)->GetComponent<MissionRewardUI>();

    // The note is there before any frame is stepped, so passing over an empty list finishes within
    // `Open` itself.
    mission->Open({}, Note("nothing"));
    EXPECT_EQ(TakeHeard(), std::vector<string>{"nothing"});
    StepSeconds(0.5f);
    EXPECT_TRUE(Texts().empty()) << "no dialog for an empty list";

    const struct {
        const char* dialog;
        // The two dialogs are separate classes, so their `Open` calls are wrapped in one shape for
        // the loop to use.
        Action<Action<>> open;
        string title;
    } cases[] = {
        {"firstRewardUI", [&](Action<> done) { first->Open(one, done); }, "First Clear Rewards"},
        {"missionRewardUI", [&](Action<> done) { mission->Open(one, done); }, "Challenge Rewards"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.dialog);
        each.open(Note("closed"));
        StepSeconds(0.5f);
        EXPECT_EQ(TitleOf(each.dialog), each.title);
        EXPECT_TRUE(TakeHeard().empty());
        PressBack();
        EXPECT_EQ(TakeHeard(), std::vector<string>{"closed"});
    }
}

// The points before the course are the total less what it brought, in 64 bits, past what 32 bits hold.
TEST_F(KitTest, EventPointsShowTheTotalBeforeAndAfterTheCourse) {
    const Ref<SceneObject> canvas = Build(R"(<Layout><Use file="Layouts/CourseResult/notices.xml"/><Canvas>
        <EventPointNotice/></Canvas></Layout>)");
    StepFrames();
    const auto dialog = canvas->FindDeep("eventPointUI", true)->GetComponent<EventPointUI>();
    const auto text = [&](string_view name) {
        return canvas->FindDeep(name, true)->GetComponent<Label>()->Text();
    };
    const struct {
        // The total needs 64 bits: 5000000000 cut to 32 would be 705032704, and the points before
        // would read 705032004 where 4999999300 is wanted. The second row brings the difference
        // down to zero, and the third does so with the largest add a `u32` can hold.
        u64 after;
        u32 add;
        string before, info;
    } cases[] = {
        {5000000000, 700, "4999999300", "You earned 700 event points."},
        {700, 700, "0", "You earned 700 event points."},
        {4294967295, 4294967295, "0", "You earned 4294967295 event points."},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.after);
        // The dialog is given the total after the course and subtracts the add itself; a caller
        // must not pass the earlier total.
        dialog->Open(each.after, each.add, Note("closed"));
        StepSeconds(0.5f);
        EXPECT_EQ(text("beforePointUI"), each.before);
        EXPECT_EQ(text("afterPointUI"), std::to_string(each.after));
        EXPECT_EQ(text("infoLabelUI"), each.info);
        PressBack();
        EXPECT_EQ(TakeHeard(), std::vector<string>{"closed"});
    }
}

// A song that is the only one unlocked has no page number; one of several shows which it is.
TEST_F(KitTest, AnUnlockedSongShowsItsPageOnlyAmongSeveral) {
    const Ref<SceneObject> canvas = Build(R"(<Layout><Use file="Layouts/CourseResult/notices.xml"/>
        <Canvas with="CachableTextureLoader"><MusicNotice/></Canvas></Layout>)");
    StepFrames();
    const auto dialog = canvas->FindDeep("releaseMusicUI", true)->GetComponent<ReleaseMusicUI>();
    const Ref<SceneObject> page = canvas->FindDeep("pageNumber", true);
    const auto song = New<MusicData>(*MusicTable::First());
    const struct {
        // `index` counts from zero and the page from one, so index 2 of 3 reads 3/3.
        int index, count;
        bool isShown;
        string text;
    } cases[] = {{0, 1, false, ""}, {0, 3, true, "1/3"}, {2, 3, true, "3/3"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.count);
        dialog->Open(song, each.index, each.count, Note("closed"));
        StepSeconds(0.5f);
        EXPECT_EQ(page->IsActiveSelf(), each.isShown);
        // While the page is hidden its text is not checked, as it may hold anything without being
        // seen.
        if (each.isShown) {
            EXPECT_EQ(page->GetComponent<Label>()->Text(), each.text);
        }
        // Closed before the next row, which opens this same dialog again.
        PressBack();
        EXPECT_EQ(TakeHeard(), std::vector<string>{"closed"});
    }
}

} // namespace
} // namespace kelm::course_result
