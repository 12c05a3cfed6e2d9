#include "produce/course_result/growth.h"
#include "produce/course_result/producer_exp_ui.h"

#include "master/cards/card_level.h"
#include "produce/course_result/result_step.h"
#include "produce/course_result_page_test.h"
#include "support/scene_test.h"
#include "support/sound_effects.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/quests/quest_result_data.h"

#include <gmock/gmock.h>

namespace kelm::course_result {
namespace {

using testing::ElementsAre;

TEST(RiseTest, BalancesStayWithinTheirBounds) {
    EXPECT_EQ(Rise::EndingAt(50, 20, false).before, 30u);
    EXPECT_EQ(Rise::EndingAt(50, 80, false).before, 0u);
    EXPECT_EQ(Rise::EndingAt(999, 80, true).before, 999u);
    EXPECT_EQ(Rise::StartingAt(990, 80, 999).after, 999u);
    EXPECT_EQ(Rise::StartingAt(4'000'000'000, 400'000'000, UINT32_MAX).after, UINT32_MAX);
    EXPECT_EQ((Rise{0, 999'999'999}.At(1)), 999'999'999u);
}

/// A count shows the whole part of the way, never rounded up past it.
TEST(LerpUintTest, CutsTheValueBetweenOldAndNew) {
    EXPECT_EQ(ProducerExpUI::LerpUint(0, 10, 0.55), 5u);
    EXPECT_EQ(ProducerExpUI::LerpUint(100, 200, 0.999), 199u);
    EXPECT_EQ(ProducerExpUI::LerpUint(7, 7, 0.5), 7u);
    EXPECT_EQ(ProducerExpUI::LerpUint(0, 4'000'000'000, 1), 4'000'000'000u);
}

/// Cards as {experience, levels} gained, in deck order.
TEST(GaugeSoundCarrierTest, IsTheFirstCardWithBothTheMostExperienceAndTheMostLevels) {
    EXPECT_EQ(GaugeSoundCarrier({{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}), -1);
    EXPECT_EQ(GaugeSoundCarrier({{10, 0}, {40, 1}, {40, 1}, {5, 0}, {0, 0}}), 1);
    // The most experience went to a card that gained fewer levels than another.
    EXPECT_EQ(GaugeSoundCarrier({{900, 1}, {300, 2}, {0, 0}, {0, 0}, {0, 0}}), -1);
    EXPECT_EQ(GaugeSoundCarrier({{0, 0}, {0, 0}, {0, 0}, {0, 0}, {70, 0}}), 4);
}

/// The card page on its own, over the sample player's unit and a made-up course.
class CardResultTest : public CourseResultPageTest {
protected:
    CardResultTest() : CourseResultPageTest(R"(<CardPage name="cardResultUI"/>)") {}
};

// In the level phase the looping gauge sound goes with the card that gained both the most experience and the
// most levels, and with no card when those are two cards. The first two cards grow by whole levels from
// `from`; the others and every card's affection stay as they were, so that the affection phase sounds no
// gauge.
TEST_F(CardResultTest, TheGaugeSoundsOnlyForACardWithTheMostExperienceAndTheMostLevels) {
    test::SoundEffects sounds("RESULT", {"gauge"}, "GAUGE_ADD,RESULT,gauge,\n");
    const struct {
        const char* name;
        u32 from[2], levels[2];
        size_t gauges;
    } cases[] = {
        {"the most levels low down, the most experience higher up", {1, 10}, {2, 1}, 0},
        {"both on the second card", {1, 10}, {1, 2}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QuestResultData result(QUEST_RESULT_TYPE::MAIN_STORY);
        List<u32> gains;
        for (size_t i = 0; i < result.OldCardList().size(); ++i) {
            const Ptr<CardData>& old = result.OldCardList()[i];
            if (!old) continue;
            const Ptr<CardData> now = MngCardData::Find(old->UniqId());
            const u32 from = i < 2 ? c.from[i] : 1, to = from + (i < 2 ? c.levels[i] : 0);
            old->Data().level = static_cast<u16>(from);
            old->Data().exp = CardLevelTable::GetExp(*old, from);
            now->Data().level = static_cast<u16>(to);
            now->Data().exp = CardLevelTable::GetExp(*now, to);
            old->Data().dear = now->Data().dear;
            old->UpdateCardLevelMst();
            now->UpdateCardLevelMst();
            gains.push_back(now->Exp() - old->Exp());
        }
        ASSERT_GE(gains.size(), 2u);
        ASSERT_LT(gains[0], gains[1]) << "a level higher up takes more experience than two low down";
        const Ref<ResultWindow> page = m_canvas->FindDeep("cardResultUI", true)->GetComponent<ResultWindow>();
        page->SetDisp(result);
        sounds.Forget();
        page->Play(Note("played"));
        for (float seconds = 0; seconds < 30 && m_heard.empty(); seconds += TEST_FRAME_SECONDS) {
            StepFrames();
            sounds.Listen(seconds);
        }
        EXPECT_EQ(TakeHeard(), std::vector<string>{"played"});
        EXPECT_EQ(sounds.StartsOf("gauge").size(), c.gauges);
    }
}

} // namespace
} // namespace kelm::course_result
