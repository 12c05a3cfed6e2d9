#include "master/player/player_level.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "produce/course_result/produce_result_ui.h"
#include "produce/course_result/producer_exp_ui.h"
#include "produce/course_result_page_test.h"
#include "support/sound_effects.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/managers/mng_player_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kelm::course_result {
namespace {

/// The produce result page on its own, given the rewards of a made-up course.
class ProduceResultListsTest : public CourseResultPageTest {
protected:
    ProduceResultListsTest() : CourseResultPageTest(R"(<ProducePage name="produceResultUI"/>)") {}

    template <class T>
    Ref<T> Get(string_view name) const {
        return m_canvas->FindDeep(name, true)->GetComponent<T>();
    }
    bool IsActive(string_view name) const { return m_canvas->FindDeep(name, true)->IsActiveSelf(); }
};

// Each list has at least eight slots and keeps every reward past them; it can be dragged where it has no slot
// only when it holds as many rewards as the view has cells, and an empty one has nothing to bring in.
TEST_F(ProduceResultListsTest, FillsEachListToEightSlotsAndLetsOnlyAFullOneBeDragged) {
    const struct {
        int cards, items;
        int cardSlots, itemSlots;
        bool isCardDraggable, isItemDraggable;
    } cases[] = {
        {3, 0, 8, 8, false, false},
        {0, 12, 8, 12, false, true},
        {8, 8, 8, 8, false, false},
        {10, 10, 10, 10, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} cards, {} items", c.cards, c.items));
        const QuestResultData result(false, QUEST_RESULT_TYPE::MAIN_STORY, c.cards, c.items,
                                     QuestResultDummyData{});
        bool isBuilt = false;
        Get<ProduceResultUI>("produceResultUI")->ClearAndCreate(result, [&] { isBuilt = true; });
        EXPECT_TRUE(isBuilt);
        const Ref<RewardCardListUI> cards = Get<RewardCardListUI>("rewardCardListUI");
        const Ref<RewardItemListUI> items = Get<RewardItemListUI>("rewardItemListUI");
        EXPECT_EQ(cards->Items().Count(), c.cardSlots);
        EXPECT_EQ(items->Items().Count(), c.itemSlots);
        EXPECT_EQ(cards->GetSequence().has_value(), c.cards > 0);
        EXPECT_EQ(items->GetSequence().has_value(), c.items > 0);
        EXPECT_EQ(IsActive("rewardCardOutlineUI"), c.isCardDraggable);
        EXPECT_EQ(IsActive("rewardItemOutlineUI"), c.isItemDraggable);
    }
}

// OK straight after the page starts puts every reward in its slot at once and leaves the empty slots empty;
// the page then counts as finished and never calls back.
TEST_F(ProduceResultListsTest, CompletingThePageShowsEveryRewardAndCallsNothingBack) {
    const QuestResultData result(false, QUEST_RESULT_TYPE::MAIN_STORY, 0, 3, QuestResultDummyData{});
    const Ref<ProduceResultUI> page = Get<ProduceResultUI>("produceResultUI");
    page->ClearAndCreate(result, {});
    page->SetDisp(result);
    page->Stop();
    page->Play(Note("played"));
    StepFrames();
    ASSERT_TRUE(page->IsPlaying());
    page->Complete();
    EXPECT_FALSE(page->IsPlaying());
    List<std::pair<int, bool>> icons; // slot, whether its own icon shows
    for (const Ref<RewardItemUI>& cell : Get<RewardItemListUI>("rewardItemListUI")->ItemList())
        icons.emplace_back(cell->Index(), cell->FindDeep("itemIconUI", true)->IsActiveSelf());
    std::ranges::sort(icons);
    EXPECT_THAT(icons, testing::ElementsAre(std::pair(0, true), std::pair(1, true), std::pair(2, true),
                                            std::pair(3, false), std::pair(4, false), std::pair(5, false),
                                            std::pair(6, false), std::pair(7, false)));
    StepSeconds(5);
    EXPECT_TRUE(TakeHeard().empty());
}

// While a slot lights up, the copy of its icon in the flash stands in for it, and a tap on it opens the
// reward as the icon itself would.
TEST_F(ProduceResultListsTest, ASlotLightingUpTakesATapOnItsFlashingIcon) {
    const QuestResultData result(false, QUEST_RESULT_TYPE::MAIN_STORY, 1, 1, QuestResultDummyData{});
    const Ref<ProduceResultUI> page = Get<ProduceResultUI>("produceResultUI");
    page->ClearAndCreate(result, {});
    page->SetDisp(result);
    page->Stop();
    List<string> tapped;
    Get<RewardItemListUI>("rewardItemListUI")->mReleasedOrHold = [&](const Ptr<RewardItemData>& item) {
        if (item) tapped.push_back("item");
    };
    Get<RewardCardListUI>("rewardCardListUI")->mReleasedOrHold = [&](const Ptr<RewardCardData>& card) {
        if (card) tapped.push_back("card");
    };
    page->Play({});
    for (const char* name : {"cardIconAnim", "itemIconAnim"}) {
        SCOPED_TRACE(name);
        const Ref<SceneObject> icon = m_canvas->FindDeep(name, true);
        for (int frame = 0; frame < 600 && !icon->IsActiveInHierarchy(); ++frame) StepFrames();
        ASSERT_TRUE(icon->IsActiveInHierarchy());
        TapObject(name);
    }
    EXPECT_THAT(tapped, testing::ElementsAre("card", "item"));
}

// The sample result takes the producer from level 1 with 50 exp to level 5 with 450, below level 5's own
// threshold (thresholds 0, 100, 240, 420, 640, 900). Each level's part of the gauge lasts its share of 0.7 s;
// the last part, which would run backwards, lasts nothing, so the panel still ends. Each level gained pops
// the label to the next level with its sound.
TEST_F(ProduceResultListsTest, TheGaugeRunsThroughEveryLevelGainedAndEnds) {
    test::SoundEffects sounds("RESULT", {"up", "gauge"}, "LEVEL_UP,RESULT,up,\nGAUGE_ADD,RESULT,gauge,\n");
    const Ref<ProducerExpUI> producer = Get<ProducerExpUI>("producerBaseUI");
    producer->SetDisp(QuestResultData(QUEST_RESULT_TYPE::MAIN_STORY));
    const auto level = [&] {
        string shown;
        for (const Ref<Sprite>& digit :
             producer->GetComponentInChildren<UISpriteNumber>()->GetComponentsInChildren<Sprite>())
            shown += digit->SpriteName();
        return shown;
    };
    EXPECT_EQ(level(), "number_lv_1");

    TweenSequence sequence = producer->CreateLevelSequence();
    EXPECT_NEAR(sequence.Duration(), 0.7f * (50.f / 100 + 1 + 1 + 30.f / 220), 1e-4f);
    List<string> levels;
    for (float seconds = 0; seconds < 3; seconds += TEST_FRAME_SECONDS) {
        StepFrames();
        sounds.Listen(seconds);
        if (levels.empty() || levels.back() != level()) levels.push_back(level());
    }
    EXPECT_FALSE(sequence.IsPlaying());
    EXPECT_THAT(levels, testing::ElementsAre("number_lv_1", "number_lv_2", "number_lv_3", "number_lv_4",
                                             "number_lv_5"));
    EXPECT_EQ(sounds.StartsOf("up").size(), 4u);
    EXPECT_EQ(sounds.StartsOf("gauge").size(), 1u);
}

// The looping gauge sound ends with the panel that started it, even when the panel goes mid-run.
TEST_F(ProduceResultListsTest, TheGaugeSoundStopsWhenThePanelGoesMidRun) {
    test::SoundEffects sounds("RESULT", {"gauge"}, "GAUGE_ADD,RESULT,gauge,\n");
    const Ref<ProducerExpUI> producer = Get<ProducerExpUI>("producerBaseUI");
    producer->SetDisp(QuestResultData(QUEST_RESULT_TYPE::MAIN_STORY));
    const auto isLooping = [] {
        return std::ranges::any_of(
            MiddlewareSoundManager::Sources(SoundFileType::SE), [](const auto& source) {
                return source->CueName == "gauge" && source->Status() != SoundStatus::Stop;
            });
    };
    TweenSequence sequence = producer->CreateLevelSequence();
    StepSeconds(0.5f);
    ASSERT_TRUE(isLooping());
    producer->GetSceneObject()->DestroyImmediate();
    StepFrames();
    EXPECT_FALSE(isLooping());
}

// The sample result adds 1000 vocal, 2000 dance and 3000 style stars. A kind already at its limit of 99999
// shows its count as it is, with the max mark; the others count up from what the player had before.
TEST_F(ProduceResultListsTest, AStarKindAtItsLimitShowsItsMaxMarkAndTheOthersTheirAddition) {
    MngPlayerData::StarData()->Set(StarDataP{99999, 5000, 3000});
    const Ref<ProducerExpUI> producer = Get<ProducerExpUI>("producerBaseUI");
    producer->SetDisp(QuestResultData(QUEST_RESULT_TYPE::MAIN_STORY));
    const auto text = [&](string_view name) { return Get<Label>(name)->Text(); };
    const auto shown = [&](string_view name) { return m_canvas->FindDeep(name, true)->IsActiveSelf(); };
    EXPECT_EQ(text("vocalStarUI"), "99999");
    EXPECT_TRUE(shown("addVocalMax"));
    EXPECT_FALSE(shown("addVocalValue"));
    EXPECT_EQ(text("danceStarUI"), "3000");
    EXPECT_EQ(text("addDanceValue"), "+2000");
    EXPECT_FALSE(shown("addDanceMax"));
    EXPECT_EQ(text("styleStarUI"), "0");
    EXPECT_EQ(text("addStyleValue"), "+3000");
}

// The coins count up to their cap of 99999999 and no further; a purse already full shows its max mark.
TEST_F(ProduceResultListsTest, CoinsStopAtTheirCap) {
    const Ref<ProducerExpUI> producer = Get<ProducerExpUI>("producerBaseUI");
    const struct {
        u32 before, added;
        string after;
        bool isFull;
    } cases[] = {
        {99999994, 20, "99999999", false}, {99999999, 20, "99999999", true}, {100, 20, "120", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        MngCurrencyData::UpdateData(CURRENCY_TYPE::FREE, c.before);
        producer->SetDisp(QuestResultData(QUEST_RESULT_TYPE::MAIN_STORY));
        producer->SetCurrencyUI(c.added);
        EXPECT_EQ(Get<Label>("freeCurrencyUI")->Text(), std::to_string(c.before));
        EXPECT_EQ(m_canvas->FindDeep("addCoinMax", true)->IsActiveSelf(), c.isFull);
        EXPECT_EQ(m_canvas->FindDeep("addCoinValue", true)->IsActiveSelf(), !c.isFull);
        EXPECT_EQ(Get<Label>("addCoinValue")->Text(), "+20");
        producer->OnUpdateCoin(1);
        EXPECT_EQ(Get<Label>("freeCurrencyUI")->Text(), c.after);
    }
}

// When the course ends at the table's last level the gauge stays empty and nothing is left to the next level,
// all the way through: the final level decides, not the one being shown.
TEST_F(ProduceResultListsTest, AtTheLastLevelTheGaugeStaysEmptyThroughout) {
    // Level, experience, max stamina, max friends: level 5 is the last.
    PlayerLevelTable::LoadFromCsv("1,0,50,20\n2,100,51,21\n3,240,52,21\n4,420,53,22\n5,640,54,22\n");
    PlayerLevelTable::Clear(); // the highest row is kept until then, and again for the tests after this one
    const struct Forget {
        ~Forget() { PlayerLevelTable::Clear(); }
    } forget;
    ASSERT_EQ(PlayerLevelTable::MaxLevel(), 5u);
    const Ref<ProducerExpUI> producer = Get<ProducerExpUI>("producerBaseUI");
    producer->SetDisp(QuestResultData(QUEST_RESULT_TYPE::MAIN_STORY));
    const Ref<Sprite> gauge = Get<Sprite>("expBarUI");
    const Ref<Label> remaining = Get<Label>("expLabelUI");
    EXPECT_EQ(remaining->Text(), "0");
    TweenSequence sequence = producer->CreateLevelSequence();
    for (int frame = 0; frame < 150 && sequence.IsPlaying(); ++frame) {
        StepFrames();
        ASSERT_EQ(gauge->FillAmount(), 0) << frame;
        ASSERT_EQ(remaining->Text(), "0") << frame;
    }
    EXPECT_FALSE(sequence.IsPlaying());
}

} // namespace
} // namespace kelm::course_result
