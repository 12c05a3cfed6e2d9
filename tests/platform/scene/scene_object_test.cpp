/*
 * Pins down the conventions of the scene graph with small hand-computed poses: the sense and order
 * of rotations, what a change of parent keeps, and which lookups see inactive objects. World
 * positions are worked through the hierarchy by scale, then rotation, then offset. A last test,
 * which needs no scene, covers the random generator.
 */
#include "platform/scene/rotation.h"
#include "support/scene_test.h"

namespace kelm {
namespace {

using SceneObjectTest = SceneTest;

TEST_F(SceneObjectTest, AnglesAreLeftHandedAndTurnAboutZThenXThenY) {
    EXPECT_THAT(Rotations::FromEuler({0, 90, 0}) * Vec3(0, 0, 1), IsNear(Vec3(1, 0, 0)));
    EXPECT_THAT(Rotations::FromEuler({90, 0, 0}) * Vec3(0, 0, 1), IsNear(Vec3(0, -1, 0)));
    // Z takes x to y, X takes y to z, and Y takes z back to x.
    EXPECT_THAT(Rotations::FromEuler({90, 90, 90}) * Vec3(1, 0, 0), IsNear(Vec3(1, 0, 0)));
    EXPECT_THAT(Rotations::ToEuler(Rotations::FromEuler({-30, 200, -10})), IsNear(Vec3(330, 200, 350)));
    // At a pitch of 90 the turns about Y and Z coincide, so the whole turn is reported as Y.
    EXPECT_THAT(Rotations::ToEuler(Rotations::FromEuler({90, 40, 0})), IsNear(Vec3(90, 40, 0)));
    EXPECT_THAT(Rotations::FromTo({0, 2, 0}, {0, -1, 0}) * Vec3(0, 1, 0), IsNear(Vec3(0, -1, 0)));

    const auto object = SceneObject::Create("eye");
    object->LookAt(Vec3(-1, 1, 0));
    EXPECT_THAT(object->EulerAngles(), IsNear(Vec3(315, 270, 0)));
    object->LookAt(Vec3(0, 5, 0));
    EXPECT_THAT(object->ForwardAxis(), IsNear(Vec3(0, 1, 0)));
}

TEST_F(SceneObjectTest, WorldPoseFollowsAncestorsAndSurvivesReparenting) {
    const auto a = Build(
        "<Object pos='10 0' rot='90' scale='2'><Object name='b'><Object name='c' x='1'/></Object></Object>");
    const auto c = a->Find("b/c");
    // c's x of 1 is doubled to 2, turned by 90 degrees onto y, and moved by 10 along x.
    EXPECT_THAT(c->Position(), IsNear(Vec3(10, 2, 0)));
    a->AddLocalPositionY(1);
    EXPECT_THAT(c->Position(), IsNear(Vec3(10, 3, 0)));
    EXPECT_THAT(c->InverseTransformPoint({10, 5, 0}), IsNear(Vec3(1, 0, 0)));
    EXPECT_THAT(Vec3(c->WorldToLocal() * Vec4(10, 5, 0, 1)), IsNear(Vec3(1, 0, 0)));
    EXPECT_THROW(a->SetParent(c), Error);

    c->SetParent(nullptr);
    EXPECT_THAT(c->LocalPosition(), IsNear(Vec3(10, 3, 0)));
    EXPECT_THAT(c->LocalScale(), IsNear(Vec3(2)));
    EXPECT_THAT(c->LocalEulerAngles(), IsNear(Vec3(0, 0, 90)));
    a->SetLayer("UI");
    c->SafeSetParent(a);
    // Unlike SetParent above, which kept the world pose, SafeSetParent keeps the local values. It
    // also takes over the layer that a was given while c was detached.
    EXPECT_THAT(c->LocalPosition(), IsNear(Vec3(10, 3, 0)));
    EXPECT_EQ(c->GetLayer(), 5);
    c->SetSiblingIndex(0);
    EXPECT_EQ(a->GetChild(0), c);
}

TEST_F(SceneObjectTest, OnlyPathsFindInactiveObjects) {
    const auto a =
        Build("<Object name='a'><Object name='b' active='false'><Object name='c'/></Object></Object>");
    EXPECT_EQ(a->Find("b/c")->GetRootPath(), "a/b/c");
    EXPECT_FALSE(Scenes::Find("c") || Scenes::Find("a/b") || a->FindDeep("c"));
    EXPECT_TRUE(a->FindDeep("c", true));
    a->Find("b")->SetActive(true);
    // A path may begin below a root; a leading slash ties it to one.
    EXPECT_TRUE(Scenes::Find("b/c") && Scenes::Find("/a/b") && !Scenes::Find("/b"));
}

TEST(RandomTest, StaysInBoundsAndRepeatsBySeed) {
    RandomGenerator first(7), second(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int drawn = first.Range(-2, 2);
        EXPECT_EQ(drawn, second.Range(-2, 2));
        seen.insert(drawn);
    }
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1));
    // The upper bound is excluded, as the seen values show, yet an empty range gives its lower
    // bound.
    EXPECT_EQ(first.Range(3, 3), 3);
}

} // namespace
} // namespace kelm
