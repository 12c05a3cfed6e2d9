#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "produce/course_result/result_step.h"
#include "produce/course_result_page_test.h"
#include "support/sound_effects.h"
#include "userdata/managers/mng_card_data.h"

#include <gtest/gtest.h>

namespace kelm::course_result {
namespace {

/// The costume page on its own, over the sample player's unit and a made-up course.
class CostumeResultTest : public CourseResultPageTest {
protected:
    CostumeResultTest() : CourseResultPageTest(R"(<CostumePage name="costumeResultUI"/>)") {}

    /// Per shown column, per shown slot: the gain, and whether the gauge or the mastered mark shows.
    List<List<std::tuple<string, bool, bool>>> Slots() const {
        List<List<std::tuple<string, bool, bool>>> columns;
        const Ref<SceneObject> grid = m_canvas->FindDeep("columns", true);
        for (const Ref<Transform>& column : grid->GetAllChild()) {
            if (!column->IsActiveSelf()) continue;
            List<std::tuple<string, bool, bool>>& slots = columns.emplace_back();
            for (const Ref<Transform>& slot : column->FindDeep("slots", true)->GetAllChild()) {
                if (!slot->IsActiveSelf()) continue;
                slots.emplace_back(slot->FindDeep("addExpLabelUI", true)->GetComponent<Label>()->Text(),
                                   slot->FindDeep("expGaugeUI", true)->IsActiveSelf(),
                                   slot->FindDeep("masterIconUI", true)->IsActiveSelf());
            }
        }
        return columns;
    }
    Ref<ResultWindow> Page() const {
        return m_canvas->FindDeep("costumeResultUI", true)->GetComponent<ResultWindow>();
    }
    /// The body costume of the card at deck place `i`, as the player owns it after the course.
    static Ptr<CostumeData> BodyNow(const QuestResultData& result, int i) {
        return MngCardData::Find(result.OldCardList()[i]->UniqId())->CostumeList()[0];
    }
};

// The page makes a column for each card of the unit and a slot for each worn part; its total is the largest
// single gain. The gauges run until OK skips them to the end, where a costume mastered in the course shows
// its mark; a skipped page calls nothing back.
TEST_F(CostumeResultTest, ShowsTheLargestGainAndSkipsEveryGaugeToItsEnd) {
    const QuestResultData result(QUEST_RESULT_TYPE::MAIN_STORY);
    // Each card's body was worn from 0; the first is mastered in the course.
    const u32 gains[] = {500, 30, 50, 0, 10};
    for (int i = 0; i < 5; ++i)
        MngCardData::Find(result.OldCardList()[i]->UniqId())->CostumeList()[0]->Data().costume_exp = gains[i];
    const Ref<ResultWindow> page = m_canvas->FindDeep("costumeResultUI", true)->GetComponent<ResultWindow>();
    page->SetDisp(result);
    EXPECT_EQ(m_canvas->FindDeep("expLabelUI", true)->GetComponent<Label>()->Text(), "+500");
    using Slot = std::tuple<string, bool, bool>;
    const List<List<Slot>> before = {{{"+500", true, false}},
                                     {{"+30", true, false}},
                                     {{"+50", true, false}},
                                     {{"+0", true, false}},
                                     {{"+10", true, false}}};
    EXPECT_EQ(Slots(), before) << "a column per card, and only the worn body of each";

    page->Play(Note("played"));
    StepSeconds(0.5f);
    EXPECT_TRUE(page->IsPlaying());
    page->Complete();
    EXPECT_FALSE(page->IsPlaying());
    List<List<Slot>> after = before;
    after[0][0] = Slot("+500", false, true);
    EXPECT_EQ(Slots(), after);
    StepSeconds(3);
    EXPECT_TRUE(TakeHeard().empty());

    page->SetDisp(result);
    page->Play(Note("played"));
    StepSeconds(3);
    EXPECT_EQ(TakeHeard(), std::vector<string>{"played"});
    EXPECT_EQ(Slots(), after) << "a whole run ends where a skip does";
}

// Two costumes mastered at the same moment sound once.
TEST_F(CostumeResultTest, CostumesMasteredTogetherSoundOnce) {
    test::SoundEffects sounds("RESULT", {"max"}, "COSTUME_EXP_MAX,RESULT,max,\n");
    const QuestResultData result(QUEST_RESULT_TYPE::MAIN_STORY);
    // The first two cards' bodies, worn from 0, are mastered in the course; both take the whole gauge time.
    for (int i = 0; i < 2; ++i) {
        const Ptr<CostumeData> body = MngCardData::Find(result.OldCardList()[i]->UniqId())->CostumeList()[0];
        body->Data().costume_exp = body->CostumeExpMax();
    }
    const Ref<ResultWindow> page = m_canvas->FindDeep("costumeResultUI", true)->GetComponent<ResultWindow>();
    page->SetDisp(result);
    page->Play(Note("played"));
    for (float seconds = 0; seconds < 3; seconds += TEST_FRAME_SECONDS) {
        StepFrames();
        sounds.Listen(seconds);
    }
    EXPECT_EQ(TakeHeard(), std::vector<string>{"played"});
    EXPECT_EQ(sounds.StartsOf("max").size(), 1u);
    for (int i = 0; i < 2; ++i) {
        const auto [gain, isGaugeShown, isMarkShown] = Slots()[i][0];
        EXPECT_FALSE(isGaugeShown) << i;
        EXPECT_TRUE(isMarkShown) << i;
    }
}

// A costume mastered before the course shows its mark from the start and one that gained nothing keeps its
// gauge; neither moves, sounds or holds the page up.
TEST_F(CostumeResultTest, CostumesThatCannotMoveCallBackAtOnceAndStaySilent) {
    test::SoundEffects sounds("RESULT", {"max"}, "COSTUME_EXP_MAX,RESULT,max,\n");
    const QuestResultData result(QUEST_RESULT_TYPE::MAIN_STORY);
    for (int i = 0; i < 5; ++i) {
        const u32 exp = i == 0 ? BodyNow(result, i)->CostumeExpMax() : 30;
        BodyNow(result, i)->Data().costume_exp = exp;
        result.OldCostumeList()[i][0]->Data().costume_exp = exp;
    }
    const Ref<ResultWindow> page = Page();
    page->SetDisp(result);
    // Per column: the gain, whether the gauge shows, whether the mastered mark shows.
    const auto column = [](bool isMastered) {
        return List<std::tuple<string, bool, bool>>{{"+0", !isMastered, isMastered}};
    };
    const List<List<std::tuple<string, bool, bool>>> still = {column(true), column(false), column(false),
                                                              column(false), column(false)};
    EXPECT_EQ(Slots(), still);
    EXPECT_EQ(m_canvas->FindDeep("expLabelUI", true)->GetComponent<Label>()->Text(), "+0");

    page->Play(Note("played"));
    for (float seconds = 0; seconds < 0.5f; seconds += TEST_FRAME_SECONDS) {
        StepFrames();
        sounds.Listen(seconds);
    }
    EXPECT_EQ(TakeHeard(), std::vector<string>{"played"}) << "past the delay, with nothing to fill";
    page->Complete();
    StepFrames();
    sounds.Listen(0.5f);
    EXPECT_TRUE(sounds.StartsOf("max").empty());
    EXPECT_EQ(Slots(), still);
}

} // namespace
} // namespace kelm::course_result
