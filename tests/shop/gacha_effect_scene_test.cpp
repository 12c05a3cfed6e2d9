#include "app/frame_test.h"
#include "core/kelm_utils.h"
#include "doors/gacha_effect_scene.h"
#include "shop/gacha_effect/gacha_effect_scene.h"
#include "shop/gacha_effect/state_behaviours.h"
#include "userdata/shop/gacha_data.h"

namespace kelm::gacha_effect {
namespace {

/// The presentation with all that it stages and no animation: a reward's reveal would wait for taps forever.
class GachaEffectSceneTest : public FrameTest {
protected:
    GachaEffectSceneTest() {
        KelmUtils::SetIsStartedFromTitle(true);
        AddAsset("Scenes/GachaEffectScene.xml", R"(<Layout namespace="gacha_effect">
  <Canvas name="GachaEffectScene" with="GachaEffectScene" receiver="animator"
          appearCardNorRSeDelay="0.25" appearCardSRSeDelay="0.5">
    <Widget name="animatorRoot">
      <Animator name="animator" with="ResultReceiver">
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

} // namespace
} // namespace kelm::gacha_effect
