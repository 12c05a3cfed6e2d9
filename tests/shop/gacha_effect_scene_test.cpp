#include "app/frame_test.h"
#include "content/sound/middleware_sound_manager.h"
#include "content/sound/se_player.h"
#include "core/json.h"
#include "core/kelm_utils.h"
#include "doors/gacha_effect_scene.h"
#include "master/items/gacha.h"
#include "master/items/item.h"
#include "platform/animation/animator.h"
#include "shop/gacha_effect/gacha_effect_scene.h"
#include "shop/gacha_effect/state_behaviours.h"
#include "support/sound_effects.h"
#include "ui/buttons/button_event.h"
#include "userdata/shop/gacha_data.h"

#include <gmock/gmock.h>

namespace kelm::gacha_effect {
namespace {

/// The presentation with all that it stages and no animation: a reward's reveal would wait for taps forever.
class GachaEffectSceneTest : public FrameTest {
protected:
    GachaEffectSceneTest() {
        KelmUtils::SetIsStartedFromTitle(true);
        // The parameters of the staging, and one state that waits.
        AddAsset("staging.xml", R"(<Controller>
  <Parameters values="rare is_great is_multi repeat_count is_floatee last_rare unit_id unit_se_delay" triggers="is_tap"/>
  <State name="gacha_ef_one_1" loop="true" length="1"/>
</Controller>)");
        AddAsset("Scenes/GachaEffectScene.xml", R"(<Layout namespace="gacha_effect">
  <Canvas name="GachaEffectScene" with="GachaEffectScene" receiver="animator"
          appearCardNorRSeDelay="0.25" appearCardSRSeDelay="0.5">
    <Widget name="animatorRoot">
      <Animator name="animator" controller="staging.xml" with="ResultReceiver">
        <Widget name="stageBgUI" with="StageBgUI"/>
        <Widget name="cardImageUI" with="UICardImage"><Picture name="picture"/></Widget>
        <Object name="itemIconUIRoot"/>
        <Widget name="itemIconUI" with="Collider UIButtonEvent UIItemIcon" UIItemIcon.baseUI="." iconUI="icon" countUI="count">
          <Sprite name="icon"/><Label name="count"/>
        </Widget>
        <Widget name="filmSetUI" with="FilmSetUI"/>
      </Animator>
    </Widget>
    <Widget name="skipButtonUI" with="Collider UIButtonEvent"/>
  </Canvas>
</Layout>)");
        caller = Build(R"(<Object name="GachaScene"/>)");
    }

    Ref<SceneObject> caller;
};

// A draw that brought nothing still plays its opening, and ends, once, when the first reveal is over.
TEST_F(GachaEffectSceneTest, ADrawThatBroughtNothingPlaysItsOpeningAndEndsAfterIt) {
    GachaEffectDoor::LoadAdditive(caller, nullptr, New<GachaResultData>(), Note("ended"));
    ASSERT_TRUE(StepUntil([] { return Scenes::IsLoaded("GachaEffectScene") && !Scenes::IsLoading(); }, 1));
    StepSeconds(0.5f);
    EXPECT_TRUE(m_heard.empty()) << "ended before its opening";
    const Ref<SceneObject> scene = Scenes::Find("GachaEffectScene");
    EXPECT_TRUE(scene->FindSceneObject("animatorRoot")->IsActiveSelf());
    const Ref<ResultReceiver> receiver = scene->GetComponentInChildren<ResultReceiver>();
    receiver->OnEnter();
    receiver->OnExit();
    receiver->OnExit();
    ASSERT_TRUE(StepUntil([this] { return !m_heard.empty(); }, 1)) << "still staging";
    StepSeconds(0.5f);
    EXPECT_EQ(TakeHeard(), (std::vector<string>{"ended"}));
    EXPECT_TRUE(caller->IsActiveSelf());
    EXPECT_FALSE(Scenes::IsLoaded("GachaEffectScene"));
}

TEST_F(GachaEffectSceneTest, ARewardAppearsWithTheSoundAndDelayOfItsRarity) {
    GachaEffectDoor::LoadAdditive(caller, nullptr, nullptr, {});
    ASSERT_TRUE(StepUntil([] { return !Scenes::FindComponents<GachaEffectScene>().empty(); }, 1));
    const Ref<GachaEffectScene> scene = Scenes::FindComponents<GachaEffectScene>().front();
    using enum RARITY;
    constexpr SeType SOUND_N = SeType::GACHA_N_CARD, SOUND_SR = SeType::GACHA_SR_CARD,
                     NO_SOUND = SeType::NONE;
    // The SSR sound comes from the reveal's own state, not from the scene.
    const struct {
        RARITY rarity;
        SeType sound;
        float delay;
    } cases[] = {
        {NONE, NO_SOUND, 0},  {N, SOUND_N, 0.25f}, {NP, NO_SOUND, 0},  {R, SOUND_N, 0.25f}, {RP, NO_SOUND, 0},
        {SR, SOUND_SR, 0.5f}, {SRP, NO_SOUND, 0},  {SSR, NO_SOUND, 0}, {SSRP, NO_SOUND, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{}", c.rarity));
        EXPECT_EQ(GachaEffectScene::GetCardAppearSeType(c.rarity), c.sound);
        EXPECT_EQ(scene->GetCardAppearSeDelay(c.rarity), c.delay);
    }
}

// The reveal rows are those of the draw's kind; the last reward of a ten-draw rising from R to SR is staged
// without its own rise, while the rises before it are not.
TEST_F(GachaEffectSceneTest, ATenDrawPicksAmongMultiRowsAndStagesItsLastRiseToSrWithoutARise) {
    // Items, whose icons need no download: nine R and one SR, which the result lists last.
    ItemTable::LoadFromCsv("1,Orb,,,,,,,,R\n2,Star,,,,,,,,SR\n");
    // Columns: type, is_multi, rare, rare_pattern, (is_special,) is_result, percent.
    GachaSpecialEffectRateTable::LoadFromCsv("PREMIUM,0,SR,2,0,1000\nPREMIUM,1,SR,1,0,1\n");
    GachaRiseupEffectRateTable::LoadFromCsv(
        "PREMIUM,1,R,1,0,1,1\nPREMIUM,1,SR,1,0,1,1\nPREMIUM,0,SR,1,0,0,1000\n");
    string json = R"({"item_list":[)";
    for (int i = 0; i < 10; ++i) json += fmt::format(R"({}{{"i":{},"a":1}})", i ? "," : "", i == 0 ? 2 : 1);
    GachaEffectDoor::LoadAdditive(
        caller, nullptr, New<GachaResultData>(JsonManager::FromJson<RecvGachaResultInfoR>(json + "]}")), {});
    ASSERT_TRUE(StepUntil([] { return Scenes::IsLoaded("GachaEffectScene") && !Scenes::IsLoading(); }, 1));
    const Ref<SceneObject> scene = Scenes::Find("GachaEffectScene");
    ASSERT_TRUE(StepUntil([&] { return scene->FindSceneObject("animatorRoot")->IsActiveSelf(); }, 30));
    const Ref<Animator> animator = scene->GetComponentInChildren<Animator>();
    const Ref<ResultReceiver> receiver = scene->GetComponentInChildren<ResultReceiver>();
    EXPECT_TRUE(animator->GetBool("is_multi"));
    EXPECT_EQ(animator->GetInteger("rare"), 1) << "the single draw's row is not among the candidates";
    EXPECT_FALSE(animator->GetBool("is_great"));
    EXPECT_TRUE(animator->GetBool("is_floatee")) << "the first R rises from N";
    EXPECT_EQ(animator->GetInteger("last_rare"), 0);
    for (int i = 0; i < 9; ++i) receiver->OnEnter();
    EXPECT_EQ(animator->GetInteger("repeat_count"), 9);
    EXPECT_FALSE(animator->GetBool("is_floatee")) << "the last, from R to SR, has no rise of its own";
    EXPECT_EQ(animator->GetInteger("last_rare"), 2);
}

/// The same with the staging's effects playing half-second tones (the cheer's row is keyed with its trailing
/// space), and a draw of two R items.
class GachaEffectSoundsTest : public GachaEffectSceneTest {
protected:
    GachaEffectSoundsTest()
        : sounds("GACHA", {"cheer", "choice", "normal", "rare"},
                 "GACHA_CHEER ,GACHA,cheer,\nGACHA_SHOT_TAP,GACHA,choice,\nGACHA_N_CARD,GACHA,normal,\n"
                 "GACHA_SR_CARD,GACHA,rare,\n") {
        ItemTable::LoadFromCsv("1,Orb,,,,,,,,R\n");
        GachaEffectDoor::LoadAdditive(caller, nullptr,
                                      New<GachaResultData>(JsonManager::FromJson<RecvGachaResultInfoR>(
                                          R"({"item_list":[{"i":1,"a":1},{"i":1,"a":1}]})")),
                                      Note("ended"));
        StepUntil([] { return Scenes::IsLoaded("GachaEffectScene") && !Scenes::IsLoading(); }, 1);
        scene = Scenes::Find("GachaEffectScene");
        StepUntil([&] { return scene && scene->FindSceneObject("animatorRoot")->IsActiveSelf(); }, 30);
        receiver = scene->GetComponentInChildren<ResultReceiver>();
        animator = scene->GetComponentInChildren<Animator>();
        skip = scene->FindSceneObject("skipButtonUI")->GetComponent<UIButtonEvent>();
    }

    /// Runs on, noting what starts.
    void Run(float seconds) {
        for (int frame = 0; frame < int(seconds / TEST_FRAME_SECONDS + 0.5f); ++frame) {
            StepFrames();
            sounds.Listen(0);
        }
    }
    List<string> Heard() {
        sounds.Listen(0);
        List<string> cues;
        for (const auto& [cue, at] : sounds.Cues()) cues.push_back(cue);
        sounds.Forget();
        return cues;
    }
    static bool Sounds(const string& cue) {
        for (const Ref<SoundSource>& source : MiddlewareSoundManager::Sources(SoundFileType::SE))
            if (source->CueName == cue && !SePlayer::IsUnusedSoundSource(source)) return true;
        return false;
    }

    test::SoundEffects sounds;
    Ref<SceneObject> scene;
    Ref<ResultReceiver> receiver;
    Ref<Animator> animator;
    Ref<UIButtonEvent> skip;
};

// The cheer loops until the first tap; the first tap of the presentation sounds the shutter's tap, the next
// does not.
TEST_F(GachaEffectSoundsTest, TheFirstTapStopsTheCheerAndSoundsTheShotTapOnce) {
    ASSERT_TRUE(receiver);
    EXPECT_THAT(Heard(), testing::ElementsAre("cheer"));
    Run(1);
    EXPECT_TRUE(Sounds("cheer")) << "a loop";
    receiver->OnTap();
    Run(0.5f);
    EXPECT_THAT(Heard(), testing::ElementsAre("choice"));
    EXPECT_FALSE(Sounds("cheer"));
    receiver->OnTap();
    Run(0.5f);
    EXPECT_THAT(Heard(), testing::IsEmpty()) << "the second tap";
}

// A tap while the skip button is held only stops the cheer; the button's completed tap then skips.
TEST_F(GachaEffectSoundsTest, ATapWhileSkipIsHeldOnlyStopsTheCheer) {
    ASSERT_TRUE(receiver);
    Heard();
    skip->mPressed(true);
    receiver->OnTap();
    Run(0.5f);
    EXPECT_FALSE(Sounds("cheer"));
    EXPECT_THAT(Heard(), testing::IsEmpty()) << "no shot tap";
    EXPECT_FALSE(animator->GetBool("is_tap"));
    EXPECT_TRUE(m_heard.empty());
    skip->mPressed(false);
    skip->mReleased();
    ASSERT_TRUE(StepUntil([this] { return !m_heard.empty(); }, 1));
    EXPECT_EQ(TakeHeard(), (std::vector<string>{"ended"}));
}

// A reward's appearance sound waits for its delay; a tap plays it at once, a skip drops it.
TEST_F(GachaEffectSoundsTest, APendingAppearanceSoundPlaysOnATapAndNotAfterASkip) {
    ASSERT_TRUE(receiver);
    receiver->OnTap();
    Heard();
    receiver->OnEnter();
    Run(0.1f);
    EXPECT_THAT(Heard(), testing::IsEmpty()) << "R waits 0.25 s";
    receiver->OnTap();
    EXPECT_THAT(Heard(), testing::ElementsAre("normal")) << "the tap plays it at once";
    Run(0.5f);
    EXPECT_THAT(Heard(), testing::IsEmpty()) << "and only once";

    receiver->OnEnter();
    Run(0.1f);
    skip->mReleased();
    Run(0.5f);
    EXPECT_THAT(Heard(), testing::IsEmpty()) << "skipped before it sounded";
    EXPECT_EQ(TakeHeard(), (std::vector<string>{"ended"}));
}

} // namespace
} // namespace kelm::gacha_effect
