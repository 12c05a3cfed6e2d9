#include "master/charas/chara_clothes.h"
#include "platform/widgets/sprite.h"
#include "ui/idols/standing_character.h"
#include "ui/kit_test.h"

namespace kelm {
namespace {

using testing::ElementsAre;

using StandingCharacterTest = KitTest;

TEST_F(StandingCharacterTest, ClothesThatDoNotExistLeaveHerHiddenAndStillCallBack) {
    Show("<StandingCharacter/>");
    const Ref<StandingCharacterUI> figure = Get<StandingCharacterUI>("standingCharacterUI");
    figure->Init(1, "smile", "ballgown", Note("missing"));
    figure->Show(true);
    EXPECT_THAT(TakeHeard(), ElementsAre("missing"));
    EXPECT_FALSE(figure->IsActiveSelf());

    figure->Init(1, "smile", "uniform", Vec2{12, 34}, Note("loaded"));
    StepSeconds(0.5f);
    figure->Show(true);
    EXPECT_THAT(TakeHeard(), ElementsAre("loaded"));
    EXPECT_TRUE(figure->IsActiveSelf());
    const Ref<Sprite> face = figure->GetSceneObject()->FindDeep("expression", true)->GetComponent<Sprite>();
    EXPECT_EQ(face->SpriteName(), "0001_smile");
    EXPECT_EQ(Vec2(face->LocalPosition()), Vec2(12, 34));
    EXPECT_EQ(StandingCharacterUI::GetLoadPath(*figure->ClothesMst()),
              "Textures/Character/Adventure/0001_uniform.png");
    EXPECT_EQ(StandingCharacterUI::FaceSpriteName(23, "angry"), "0023_angry");
}

} // namespace
} // namespace kelm
