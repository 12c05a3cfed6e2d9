#include "master/cards/card.h"
#include "menus/expedition/expedition_result_ui.h"
#include "platform/audio/sound_source.h"
#include "platform/widgets/label.h"
#include "support/sound_effects.h"
#include "ui/kit_test.h"

namespace kelm::expedition {
namespace {

/// One card's affection gauge, with a tone for the gauge sound.
class ResultCardDearTest : public KitTest {
protected:
    ResultCardDearTest() {
        Show(R"(
<Widget name="dear" with="expedition.ResultCardDearUI" maxAnimeUI="maxAnime" numberPopUI="number" numberDuration="1">
  <Sprite name="barUI" sprite="shape_glow" size="150 14"/>
  <Widget name="number" size="70 30" with="UIOnceScale"><Label name="currentLabelUI" size="70 26"/></Widget>
  <Label name="maxLabelUI"/>
  <Animator name="maxAnime" controller="Animations/CourseResult/flash.xml" with="AnimeEventHandler" root="." active="false"/>
</Widget>)");
        m_dear = Get<ResultCardDearUI>("dear");
        m_dear->SetDisp(CardWithDear(0), 10);
    }

    static CardData CardWithDear(u32 dear) {
        return CardData(CardDataP{.card_uniqid = 1, .card_id = AnyCardId(), .level = 1, .dear = dear});
    }
    static u32 DearMax() { return CardWithDear(0).DearMax(); }
    string Shown() const { return Get<Label>("currentLabelUI")->Text(); }

    static u32 AnyCardId() { return CardTable::ListWithoutTutorial().at(0)->CardId; }

    static bool IsGaugeSounding() {
        for (const Ref<SoundSource>& source : MiddlewareSoundManager::Sources(SoundFileType::SE))
            if (source->CueName == "gauge" && source->IsLoop &&
                (source->Status() == SoundStatus::Prep || source->Status() == SoundStatus::Playing))
                return true;
        return false;
    }

    test::SoundEffects m_sounds{"SE_GAME", {"gauge"}, "GAUGE_ADD,SE_GAME,gauge,\n"};
    Ref<ResultCardDearUI> m_dear;
};

// The looping gauge sound ends with the count-up however that ends: played out, or killed with the view's
// sequence when the player leaves in the middle, which runs no completion.
TEST_F(ResultCardDearTest, TheGaugeSoundStopsWhenTheCountUpEndsOrIsKilled) {
    for (const bool isKilled : {false, true}) {
        SCOPED_TRACE(isKilled ? "killed" : "played out");
        const TweenSequence view = Tweens::Sequence();
        view.Insert(0.2f, m_dear->GetSequence({}, true));
        view.SetUnscaled();
        StepSeconds(0.5f);
        ASSERT_TRUE(IsGaugeSounding()) << "the gauge sounds while it counts";
        if (isKilled)
            view.Kill();
        else
            StepSeconds(1);
        StepFrames();
        EXPECT_FALSE(view.IsActive());
        EXPECT_FALSE(IsGaugeSounding());
    }
}

// The shown value rounds halves to even; a gain past the maximum stops there, telling of the maximum on each
// step at it; a card that was full already does not count.
TEST_F(ResultCardDearTest, TheCountUpRoundsHalvesToEvenAndStopsAtTheMaximum) {
    for (const auto& [value, shown] : {std::pair(2.5f, "2"), {3.5f, "4"}, {3.49f, "3"}}) {
        m_dear->OnUpdateNumber(value, {});
        EXPECT_EQ(Shown(), shown) << value;
    }

    const u32 max = DearMax();
    ASSERT_GT(max, 10u);
    for (const u32 gain : {10u, 20u}) {
        SCOPED_TRACE(gain);
        m_dear->SetDisp(CardWithDear(max - 10), gain);
        EXPECT_EQ(Shown(), fmt::to_string(max - 10));
        int maxSteps = 0;
        const Tween count = m_dear->GetSequence([&] { ++maxSteps; }, false);
        ASSERT_TRUE(count);
        StepSeconds(1.5f);
        EXPECT_FALSE(count.IsActive());
        EXPECT_EQ(Shown(), fmt::to_string(max)) << "never past the maximum";
        EXPECT_GE(maxSteps, 1) << "a card that reaches its maximum exactly tells of it too";
    }

    m_dear->SetDisp(CardWithDear(max), 10);
    EXPECT_FALSE(m_dear->GetSequence({}, true)) << "a full card has no count-up";
}

} // namespace
} // namespace kelm::expedition
