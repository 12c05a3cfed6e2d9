#include "master/cards/card.h"
#include "menus/expedition/expedition_result_ui.h"
#include "platform/audio/sound_source.h"
#include "platform/widgets/label.h"
#include "support/sound_effects.h"
#include "ui/kit_test.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/quests/expedition_data.h"

namespace kelm::expedition {
namespace {

u32 AnyCardId() {
    return CardTable::ListWithoutTutorial().at(0)->CardId();
}
CardData CardWithDear(u32 dear) {
    return CardData(CardDataP{.card_uniqid = 1, .card_id = AnyCardId(), .level = 1, .dear = dear});
}
u32 DearMax() {
    return CardWithDear(0).DearMax();
}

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

    string Shown() const { return Get<Label>("currentLabelUI")->Text(); }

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

/// The scene's result view over a party of five owned cards, the first two a gain of 10 short of full.
class ExpeditionResultTest : public KitTest {
protected:
    ExpeditionResultTest() {
        m_root = Build(R"(<Layout namespace="expedition"><Use file="Scenes/ExpeditionScene.xml"/><Canvas>
  <Widget name="resultUI" with="ExpeditionResultUI" containerUI.grid="cards" containerUI.original="cards/resultCard">
    <Label name="dearLabelUI"/>
    <Grid name="cards" cell="180 230" maxPerLine="5" pivot="Center"><ResultCard/></Grid>
    <TextButton name="okButtonUI" text="OK" width="220" y="-170"/>
    <DearMax/>
  </Widget>
</Canvas></Layout>)");
        StepFrames();
        m_view = m_root->FindDeep("resultUI", true)->GetComponent<ExpeditionResultUI>();
    }
    ~ExpeditionResultTest() override { MngCardData::Clear(); }

    /// Cards 1 to 5 with these affections.
    static void Own(const std::array<u32, 5>& dears) {
        MngCardData::Clear();
        List<CardDataP> cards;
        for (u32 i = 0; i < 5; ++i)
            cards.push_back({.card_uniqid = i + 1, .card_id = AnyCardId(), .level = 1, .dear = dears[i]});
        MngCardData::OnRecvCardInsertR(cards);
    }
    static ExpeditionData Record(u32 gain, u8 verifyFlag = 0) {
        return ExpeditionData({.card_uniqid_list = {1, 2, 3, 4, 5}, .dear = gain, .verify_flag = verifyFlag});
    }
    string Shown(int cell) const {
        return m_root->FindDeep(fmt::format("{:04}", cell), true)
            ->FindDeep("currentLabelUI", true)
            ->GetComponent<Label>()
            ->Text();
    }
    bool IsDialogOpen() const { return m_root->FindDeep("dearMaxUI", true)->IsActiveInHierarchy(); }

    Ref<SceneObject> m_root;
    Ref<ExpeditionResultUI> m_view;
};

// OK in the middle of the count-up puts every gauge at its end and waits; the next OK opens the
// full-affection dialog of each card that became full, one after another, and only then goes on.
TEST_F(ExpeditionResultTest, OkCutsTheCountUpShortThenShowsEachCardThatBecameFull) {
    const u32 max = DearMax();
    Own({max - 10, max - 4, 0, 0, max});
    const ExpeditionData record = Record(10);
    m_view->UpdateDisp(record);
    m_view->Play(record, Note("next"));
    StepSeconds(0.3f);
    TapText("OK");
    EXPECT_EQ(Shown(1), fmt::to_string(max));
    EXPECT_EQ(Shown(3), "10");
    EXPECT_EQ(Shown(5), fmt::to_string(max));
    EXPECT_TRUE(TakeHeard().empty());
    EXPECT_FALSE(IsDialogOpen());

    TapText("OK");
    for (int dialog = 0; dialog < 2; ++dialog) {
        StepSeconds(0.5f);
        ASSERT_TRUE(IsDialogOpen()) << dialog;
        EXPECT_TRUE(TakeHeard().empty());
        TapObject("okButtonUI"); // the dialog's, over the view's
    }
    StepSeconds(0.5f);
    EXPECT_FALSE(IsDialogOpen()) << "a card that was full before has none";
    EXPECT_EQ(TakeHeard(), (std::vector<string>{"next"}));
}

// The gauge sound runs for the first of the cells with the largest gain alone, and cards that become full in
// the same moment make one full-affection sound.
TEST_F(ExpeditionResultTest, OneGaugeSoundForTheLargestGainAndOneFullSoundForCardsFullTogether) {
    test::SoundEffects sounds{
        "SE_GAME", {"gauge", "heart"}, "GAUGE_ADD,SE_GAME,gauge,\nDEAR_MAX,SE_GAME,heart,\n"};
    const u32 max = DearMax();
    Own({0, 0, max - 10, max - 10, max - 10});
    m_view->UpdateDisp(Record(10));
    m_view->Play(Record(10), Note("next"));
    for (int frame = 0; frame < 150; ++frame) {
        StepFrames();
        sounds.Listen(frame * TEST_FRAME_SECONDS);
    }
    EXPECT_EQ(sounds.StartsOf("gauge").size(), 1u);
    const List<float> hearts = sounds.StartsOf("heart");
    ASSERT_FALSE(hearts.empty());
    for (size_t i = 1; i < hearts.size(); ++i)
        EXPECT_GE(hearts[i] - hearts[i - 1], 0.1f - 0.001f) << "one at a time, however many cards are full";
    EXPECT_EQ(Shown(5), fmt::to_string(max));
}

// Without the affection effect the view goes on at once and leaves OK alone; a party that was full already
// counts nothing, and OK twice goes on with no dialog.
TEST_F(ExpeditionResultTest, AVerifiedRecordGoesOnAtOnceAndAFullPartyCountsNothing) {
    Own({0, 0, 0, 0, 0});
    m_view->UpdateDisp(Record(10, 1));
    m_view->Play(Record(10, 1), Note("next"));
    EXPECT_EQ(TakeHeard(), (std::vector<string>{"next"}));

    const u32 max = DearMax();
    Own({max, max, max, max, max});
    m_view->UpdateDisp(Record(10));
    m_view->Play(Record(10), Note("next"));
    StepSeconds(0.5f);
    TapText("OK");
    StepSeconds(0.5f);
    EXPECT_FALSE(IsDialogOpen());
    EXPECT_EQ(TakeHeard(), (std::vector<string>{"next"}));
}

} // namespace
} // namespace kelm::expedition
