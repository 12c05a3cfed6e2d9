#include "master/cards/card.h"
#include "menus/expedition/expedition_result_ui.h"
#include "platform/audio/sound_source.h"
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
        m_dear->SetDisp(CardData(CardDataP{.card_uniqid = 1, .card_id = AnyCardId(), .level = 1}), 10);
    }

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

} // namespace
} // namespace kelm::expedition
