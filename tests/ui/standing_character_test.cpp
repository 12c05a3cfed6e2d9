/*
 * Checks the standing picture of a character, a body `Picture` with a face `Sprite` named
 * "expression" laid over it, and the animated rig figure. `Init` looks up the clothes, loads their
 * picture and calls back, and only after it has succeeded does `Show(true)` make the figure
 * visible. Loading needs stepped time, while the `SetClothes` that is given a ready texture takes
 * effect at once. The rig test uses `UIRig2DObject` alone and changes the global time scale, which
 * it sets back at the end.
 */
#include "content/bundles/rig_2d_loader.h"
#include "core/time_scale_utils.h"
#include "master/charas/chara_clothes.h"
#include "platform/assets/assets.h"
#include "platform/render/image.h"
#include "platform/render/texture.h"
#include "platform/scene/layout.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/sprite.h"
#include "ui/idols/rig_2d_object.h"
#include "ui/idols/standing_character.h"
#include "ui/kit_test.h"

namespace kelm {
namespace {

using testing::ElementsAre;

using StandingCharacterTest = KitTest;

TEST_F(StandingCharacterTest, ClothesThatDoNotExistLeaveHerHiddenAndStillCallBack) {
    Show("<StandingCharacter/>");
    const Ref<StandingCharacterUI> figure = Get<StandingCharacterUI>("standingCharacterUI");
    EXPECT_FALSE(figure->IsActiveSelf()) << "hidden from its creation";
    figure->Init(1, "smile", "ballgown", Note("missing"));
    figure->Show(true);
    // No time is stepped after `Init`, so missing clothes are reported without waiting for a load;
    // a caller that counts on the callback is not left hanging.
    EXPECT_THAT(TakeHeard(), ElementsAre("missing"));
    EXPECT_FALSE(figure->IsActiveSelf());
    // Clothes alone do not make a picture: only `Init` does.
    figure->SetClothes("uniform", Note("clothes"));
    // Gives the picture time to load, so that the figure staying hidden below cannot be put down
    // to a load still under way.
    StepSeconds(0.5f);
    figure->Show(true);
    EXPECT_THAT(TakeHeard(), ElementsAre("clothes"));
    EXPECT_FALSE(figure->IsActiveSelf());

    figure->Init(1, "smile", "uniform", Vec2{12, 34}, Note("loaded"));
    StepSeconds(0.5f);
    figure->Show(true);
    EXPECT_THAT(TakeHeard(), ElementsAre("loaded"));
    EXPECT_TRUE(figure->IsActiveSelf());
    const Ref<Sprite> face = figure->GetSceneObject()->FindDeep("expression", true)->GetComponent<Sprite>();
    // The character's id is padded to four digits and joined to the expression: 1 and "smile" give
    // "0001_smile", 23 and "angry" give "0023_angry".
    EXPECT_EQ(face->SpriteName(), "0001_smile");
    // The position handed to `Init` is where the face goes.
    EXPECT_EQ(Vec2(face->LocalPosition()), Vec2(12, 34));
    EXPECT_EQ(StandingCharacterUI::GetLoadPath(*figure->ClothesMst()),
              "Textures/Character/Adventure/0001_uniform.png");
    EXPECT_EQ(StandingCharacterUI::FaceSpriteName(23, "angry"), "0023_angry");
}

// The body takes its picture's size in pixels; the face is laid over only a picture without faces drawn in.
TEST_F(StandingCharacterTest, TheBodyTakesThePixelSizeOfItsPicture) {
    Show("<StandingCharacter/>");
    const Ref<StandingCharacterUI> figure = Get<StandingCharacterUI>("standingCharacterUI");
    const Ref<Picture> body = figure->GetComponent<Picture>();
    const Ref<Sprite> face = figure->GetSceneObject()->FindDeep("expression", true)->GetComponent<Sprite>();
    // A copy of the table's row, so that the changes below do not reach the table that other tests
    // read.
    CharaClothesMst clothes = *CharaClothesTable::Find(1, "uniform");
    clothes.m_facePosX = 5;
    clothes.m_facePosY = 60;
    figure->SetClothes(New<CharaClothesMst>(clothes), New<Texture>(Image(30, 80, {0, 255, 0})));
    EXPECT_EQ(body->Size(), Vec2(30, 80));
    EXPECT_EQ(Vec2(face->LocalPosition()), Vec2(5, 60));
    // Compared with the row's own answer rather than a fixed value, as the flag is still the one
    // from the table here.
    EXPECT_EQ(face->IsActiveSelf(), clothes.IsNotExistExpressions());

    clothes.m_expressionsExistFlag = 1;
    // The second picture is smaller and the body must shrink to it, from 30 by 80 to 12 by 16,
    // instead of keeping the first size.
    figure->SetClothes(New<CharaClothesMst>(clothes), New<Texture>(Image(12, 16, {0, 0, 255})));
    EXPECT_EQ(body->Size(), Vec2(12, 16));
    EXPECT_FALSE(face->IsActiveSelf()) << "its faces are drawn in";
}

// The alpha fades the whole picture, her face with her clothes, and stays between 0 and 1.
TEST_F(StandingCharacterTest, TheAlphaFadesTheWholePictureWithinZeroToOne) {
    Show("<StandingCharacter/>");
    const Ref<StandingCharacterUI> figure = Get<StandingCharacterUI>("standingCharacterUI");
    const Ref<Sprite> face = figure->GetSceneObject()->FindDeep("expression", true)->GetComponent<Sprite>();
    // Each alpha replaces the one before it: 1.5 after 0.5 gives 1, not 0.75.
    for (const auto& [alpha, shown] : {std::pair(0.5f, 0.5f), {1.5f, 1.f}, {-1.f, 0.f}}) {
        figure->SetAlpha(alpha);
        EXPECT_FLOAT_EQ(figure->GetComponent<Picture>()->Alpha(), shown) << alpha;
        // The face is never given an alpha itself; its final one has to come down from the body.
        EXPECT_FLOAT_EQ(face->FinalAlpha(), shown) << alpha;
    }
}

// The lesson figures keep dancing at their own pace while the game is slowed or sped up; stopped, they hold
// their pose rather than take a speed divided by zero.
TEST_F(StandingCharacterTest, ARigFigureMovesByRealTimeWhateverTheTimeScale) {
    AddAsset("sway.controller", R"(<State name="sway"><Track x="0: 0, 1: 100"/></State>)");
    AddAsset("figure.xml", R"(<Animator name="figure" controller="sway.controller"/>)");
    Show(R"(<UIRig2DObject name="rig"/>)");
    const Ref<UIRig2DObject> rig = Get<UIRig2DObject>("rig");
    // The layout names the controller, so both assets are added before it is loaded.
    rig->Setting(New<NewRig2DData>(NewRig2DData{Assets::Load<Layout>("figure.xml")}));
    // The track moves x from 0 to 100 in a second, so half a second of real time gives 50.
    // Following the engine's time it would come to 25 at scale 0.5 and to 100 at scale 2.
    const struct { float timeScale, x; } cases[] = {{0.5f, 50}, {2.f, 50}, {0.f, 0}};
    for (const auto& [timeScale, x] : cases) {
        SCOPED_TRACE(timeScale);
        TimeScaleUtils::SetValueWithoutCallback(timeScale);
        // Starts the motion over for each case; otherwise the stopped one would hold the pose left
        // by the case before it, not 0.
        rig->Play("sway", false);
        StepSeconds(0.5f);
        // The tolerance of 4 is 0.04 s of the motion, which leaves room for the step at which it
        // starts.
        EXPECT_NEAR(Get<Transform>("figure")->LocalPosition().x, x, 4);
    }
    TimeScaleUtils::SetValueWithoutCallback(1);
}

} // namespace
} // namespace kelm
