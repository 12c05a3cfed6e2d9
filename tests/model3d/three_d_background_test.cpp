#include "idol_fixture.h"
#include "master/charas/chara.h"
#include "master/charas/chara_model.h"
#include "model3d/background/three_d_background_scene.h"
#include "platform/render/screen.h"
#include "userdata/managers/mng_chara_data.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {
namespace {

class MenuBackground : public IdolTest {
protected:
    using Background = ThreeDBackgroundScene;
    using enum ThreeDBackgroundType;

    MenuBackground() { Time::SetTimeScale(0); } // the glide keeps to real time

    static constexpr const char* SCENE =
        R"(<ThreeDBackgroundScene idolModelMngRoot="body" disableBaseObj="body"
            m_2DBg="stage" cameraHeightRate="0.5" tweenDuration="1" tweenEase="Linear">
        <cameraOffsetHome pos="1 0 -3" idolRotate="20"/><cameraOffsetShop pos="3 0 -3" rotate="10"/>
        <Object name="body"><Object name="cameraAxis"><Camera name="camera" z="-3"/></Object><Object name="stage"/></Object>
        <Object name="templates" active="false"><IdolModelManager name="idolModelMngOriginal"/></Object>
    </ThreeDBackgroundScene>)";
    const Ref<SceneObject> root = Build(SCENE);
    const Ref<SceneObject> camera = root->FindDeep("camera");

    /// The idol it shows, hidden or not; empty while there is none.
    Ref<IdolModel> ShownIdol() const { return root->GetComponentInChildren<IdolModel>(true); }
};

TEST_F(MenuBackground, WaitsForTheIdolThenGlidesBetweenFramings) {
    MngPlayerData::SetFavoriteCharaId(1);
    Calls placed, interrupted, begun, arrived;
    Background::SetTypeOr(HOME, true, placed);
    ASSERT_TRUE(placed.Await());
    const auto idol = ShownIdol();
    EXPECT_THAT(camera->Position(), IsNear(Vec3(1, idol->GetHeight() / 2, -3)));
    EXPECT_NEAR(idol->GetLocalEulerAngleY(), 20, 1e-3f);

    Background::SetType(SHOP, false, begun, interrupted);
    EXPECT_EQ(begun.count, 1);
    StepSeconds(0.5f);
    EXPECT_NEAR(camera->GetPositionX(), 2, 0.05f);
    Background::SetType(HOME, false, {}, arrived);
    StepSeconds(0.5f);
    EXPECT_NEAR(camera->GetPositionX(), 1.5f, 0.05f);
    EXPECT_TRUE(arrived.Await());
    EXPECT_EQ(interrupted.count, 0);

    EXPECT_FALSE(Build(SCENE)) << "a second one removes itself";
    Background::Disable();
    EXPECT_FALSE(camera->IsActiveInHierarchy());
    MngPlayerData::SetFavoriteCharaId(0);
}

// Without a forced move the caller hears back as the glide begins, with the camera still where it was; a
// forced move during the glide places the camera at once and then calls back, and the glide it cut short
// never arrives.
TEST_F(MenuBackground, AForcedMoveCutsAGlideShort) {
    Calls placed, begun, cut, forced;
    Background::SetTypeOr(HOME, true, placed);
    ASSERT_TRUE(placed.Await());
    Background::SetTypeOr(SHOP, false, begun);
    EXPECT_EQ(begun.count, 1);
    EXPECT_NEAR(camera->GetLocalPositionX(), 1, 1e-3f);

    Background::SetType(SHOP, false, {}, cut);
    StepSeconds(0.5f);
    Background::SetTypeOr(HOME, true, forced);
    ASSERT_TRUE(forced.Await());
    EXPECT_THAT(camera->LocalPosition(), IsNear(Vec3(1, 0, -3)));
    StepSeconds(1.5f);
    EXPECT_THAT(camera->LocalPosition(), IsNear(Vec3(1, 0, -3)));
    EXPECT_EQ(cut.count, 0);
}

// The camera glides to the first framing it is given and out of NONE, as to any other: from the origin
// and the camera's authored depth, and from the origin after NONE.
TEST_F(MenuBackground, GlidesToTheFirstFramingAndOutOfNone) {
    const auto glide = [&](ThreeDBackgroundType type, float halfwayX, Vec3 end, float yaw) {
        SCOPED_TRACE(fmt::format("to {}", EnumName(type)));
        Calls begun, moved;
        Background::SetType(type, false, begun, moved);
        ASSERT_TRUE(begun.Await());
        StepSeconds(0.5f);
        EXPECT_NEAR(camera->GetLocalPositionX(), halfwayX, 0.05f);
        EXPECT_EQ(moved.count, 0) << "it is there before its glide is over";
        ASSERT_TRUE(moved.Await());
        EXPECT_THAT(camera->LocalPosition(), IsNear(end));
        EXPECT_NEAR(camera->GetLocalEulerAngleY(), yaw, 1e-3f);
    };
    glide(HOME, 0.5f, Vec3(1, 0, -3), 0);
    Calls placed;
    Background::SetTypeOr(NONE, true, placed);
    ASSERT_TRUE(placed.Await());
    EXPECT_THAT(camera->LocalPosition(), IsNear(Vec3(0)));
    EXPECT_NEAR(ShownIdol()->GetLocalEulerAngleY(), 0, 1e-3f);
    glide(SHOP, 1.5f, Vec3(3, 0, -3), 10);
}

TEST_F(MenuBackground, KeepsItsFramingOnANarrowWindow) {
    Screen::SetSize(768, 576);
    Calls placed;
    Background::SetTypeOr(SHOP, true, placed);
    ASSERT_TRUE(placed.Await());
    EXPECT_THAT(camera->LocalPosition(), IsNear(Vec3(3, 0, -3)));
}

TEST_F(MenuBackground, RebuildsTheIdolEvenWhileHidden) {
    Background::SetRootActive(false);
    ASSERT_TRUE(StepUntil([&] { return !root->IsActiveSelf(); }));
    const auto old = ShownIdol();
    Calls first, second;
    Background::Recreate();
    Background::SetType(HOME, false, {}, first);
    // The second change finds the rebuild under way and moves at once; the first moves when it is done.
    Background::SetType(SHOP, false, {}, second);
    EXPECT_EQ(second.count, 1);
    ASSERT_TRUE(first.Await());
    EXPECT_FALSE(old);
    EXPECT_TRUE(ShownIdol());
    EXPECT_FALSE(Background::IsNeedRecreate());
    EXPECT_EQ(camera->GetPositionX(), 3);

    Background::SetRootActive(true);
    StepFrames(2);
    EXPECT_TRUE(Background::IsPlayingIdleMotionOfIdolModel());
}

// A hidden background jumps to the framing at once and says so before any frame has passed.
TEST_F(MenuBackground, AHiddenBackgroundJumpsToItsFraming) {
    Calls placed;
    Background::SetTypeOr(SHOP, true, placed);
    ASSERT_TRUE(placed.Await());
    Background::SetRootActive(false);
    Calls begun, moved;
    Background::SetType(HOME, false, begun, moved);
    EXPECT_EQ(std::tuple(begun.count, moved.count), std::tuple(1, 1));
    EXPECT_THAT(camera->LocalPosition(), IsNear(Vec3(1, 0, -3)));
    EXPECT_NEAR(ShownIdol()->GetLocalEulerAngleY(), 20, 1e-3f);
}

// A rebuild takes the old manager away, lets a frame pass without one, and only then builds the new one; the
// camera moves once she stands.
TEST_F(MenuBackground, ARebuildRemovesTheOldManagerAFrameBeforeTheNewOne) {
    Calls placed;
    Background::SetTypeOr(SHOP, true, placed);
    ASSERT_TRUE(placed.Await());
    const Ref<SceneObject> body = root->FindDeep("body");
    const auto managers = [&] { return body->GetComponentsInChildren<IdolModelManager>(true); };
    ASSERT_EQ(managers().size(), 1u);
    const Ref<IdolModelManager> old = managers().front();

    Background::Recreate();
    Calls moved;
    Background::SetType(HOME, true, {}, moved);
    List<size_t> counts;
    while (!moved.count && counts.size() < 600) {
        counts.push_back(managers().size());
        EXPECT_LE(counts.back(), 1u) << "the old one is gone before the new one comes";
        StepFrames(1);
    }
    ASSERT_EQ(moved.count, 1);
    EXPECT_FALSE(old);
    EXPECT_THAT(counts, testing::Contains(0u));
    ASSERT_EQ(managers().size(), 1u);
    EXPECT_TRUE(ShownIdol());
    EXPECT_THAT(camera->LocalPosition(), IsNear(Vec3(1, 0, -3)));
    EXPECT_FALSE(Background::IsNeedRecreate());
}

// Without an idol to frame, a type change answers at once and the camera stays where it is.
TEST_F(MenuBackground, WithoutAnIdolATypeChangeMovesNothing) {
    Calls placed;
    Background::SetTypeOr(HOME, true, placed);
    ASSERT_TRUE(placed.Await());
    ShownIdol()->DestroySceneObject();
    StepFrames(2);
    Calls begun, moved;
    Background::SetType(SHOP, false, begun, moved);
    EXPECT_EQ(std::tuple(begun.count, moved.count), std::tuple(1, 1));
    StepSeconds(0.5f);
    EXPECT_THAT(camera->LocalPosition(), IsNear(Vec3(1, 0, -3)));
}

// A favourite idol of whom the player holds no record is built from a blank record of her own, not from the
// record of another idol that the player holds; and the camera rises with the favourite's body scale.
TEST_F(MenuBackground, BuildsTheFavouriteEvenWithoutHerOwnRecord) {
    MngCharaData::OnRecvCharaInsertR({CharaDataP{.chara_id = 2}});
    MngPlayerData::SetFavoriteCharaId(3);
    Calls placed;
    Background::Recreate();
    Background::SetTypeOr(HOME, true, placed);
    ASSERT_TRUE(placed.Await());
    EXPECT_EQ(ShownIdol()->CreateParam()->CharaId, 3u);
    EXPECT_NEAR(root->FindDeep("cameraAxis")->GetLocalPositionY(),
                CharaModelStgTable::FindAtCharaId(3)->BodyScale() * 0.5f, 1e-5f);
    MngCharaData::Clear();
    MngPlayerData::SetFavoriteCharaId(0);
}

// A favourite of no known character has no settings row, so the camera stays at the height the scene gives
// it; it is not framed by another character's row.
TEST_F(MenuBackground, LeavesTheCameraForAFavouriteWithoutSettings) {
    ASSERT_FALSE(CharaModelStgTable::FindAtCharaId(99));
    MngPlayerData::SetFavoriteCharaId(99);
    Calls placed;
    Background::Recreate();
    const float height = root->FindDeep("cameraAxis")->GetLocalPositionY();
    Background::SetTypeOr(HOME, true, placed);
    ASSERT_TRUE(placed.Await());
    EXPECT_EQ(root->FindDeep("cameraAxis")->GetLocalPositionY(), height);
    EXPECT_NE(height, CharaModelStgTable::FindAtCharaId(CharaTable::First()->CharaId())->BodyScale() * 0.5f);
    MngPlayerData::SetFavoriteCharaId(0);
}

// A screen that hides the background before its first idol is built hides it once she is.
TEST_F(MenuBackground, SwitchesTheRootOnlyOnceTheFirstIdolIsBuilt) {
    Background::SetRootActive(false);
    EXPECT_TRUE(root->IsActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return !root->IsActiveSelf(); }));
    EXPECT_TRUE(ShownIdol());
}

// Screens call it whether or not there is one: without it, the waits still end and nothing moves.
TEST_F(IdolTest, WithoutABackgroundTheWaitsStillEnd) {
    Calls stage, visible, motion, begun, moved;
    ThreeDBackgroundScene::SetStageActive(false, stage);
    ThreeDBackgroundScene::SetIdolModelVisible(true, visible);
    ThreeDBackgroundScene::PlayIdolModelResultMotion(true, motion);
    ThreeDBackgroundScene::SetType(ThreeDBackgroundType::SHOP, false, begun, moved);
    StepFrames(2);
    EXPECT_EQ(std::tuple(stage.count, visible.count, motion.count), std::tuple(1, 1, 1));
    EXPECT_EQ(std::tuple(begun.count, moved.count), std::tuple(0, 0));
}

} // namespace
} // namespace kelm
