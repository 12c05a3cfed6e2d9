/*
 * Exercises the engine's helper functions against a scene that is built, stepped and inspected
 * inside each test: frame waits, clones and searches, tree and pose helpers, rounding, colours,
 * paths, asset loading and request errors. Scene tests lay out objects from short XML strings, act
 * on them, and advance time by hand with StepFrames. Ordinary destruction and queued loads take
 * effect only after such a step, so the checks before and after a step differ on purpose. Small
 * probe components declared between the tests count hooks or mark objects. The ".box" container is
 * registered once for the process, before the tests run, and the plain TEST cases need no scene.
 */
#include "core/parse.h"
#include "core/scene/color_utils.h"
#include "core/scene/component_utils.h"
#include "core/scene/frame_wait_utils.h"
#include "core/scene/mathf_utils.h"
#include "core/scene/resources_utils.h"
#include "core/scene/scene_object_utils.h"
#include "core/www_extensions.h"
#include "support/scene_test.h"

#include <glm/gtc/quaternion.hpp>

#include <filesystem>
#include <fstream>

namespace kelm {
namespace {

using SceneHelpersTest = SceneTest;

// Each owner starts the same four waits at frame 0, and the log tells which of them survive. The
// plain condition and the seconds wait go on for the inactive owner and are dropped for the
// destroyed one, while the wait "on self" is dropped for both, so "self" never appears in the
// expected string.
TEST_F(SceneHelpersTest, WaitsOutliveAnInactiveOwnerButNotADestroyedOne) {
    const auto hidden = SceneObject::Create("hidden")->AddComponent<CachableBehaviour>();
    const auto doomed = SceneObject::Create("doomed")->AddComponent<CachableBehaviour>();
    string calls;
    const auto note = [&](string name) {
        // The name is held by value because the parameter of note is gone by the time a wait calls
        // back. The log is held by reference and must outlive the last StepFrames of the test.
        return [&calls, name] { calls += fmt::format("{}@{} ", name, Time::FrameCount()); };
    };
    const auto fromFrame3 = [] { return Time::FrameCount() >= 3; };
    for (const auto& owner : {hidden, doomed}) {
        // A condition that already holds calls back inside the call, so "now@0" is logged for both
        // owners before either is switched off or destroyed.
        owner->CallWaitForCondition([] { return true; }, note("now"));
        owner->CallWaitForCondition(fromFrame3, note("condition"));
        owner->CallWaitForConditionOnSelf(fromFrame3, note("self"));
        owner->CallWaitForSeconds(0.1f, note("seconds"));
    }
    // The inner wait starts from inside the outer one's callback. It must not be served in the
    // same pass, and it lands at frame 2.
    hidden->CallWaitForEndOfFrame([&] { hidden->CallWaitForEndOfFrame(note("next")); });
    hidden->SetActive(false);
    doomed->DestroySceneObject();
    StepFrames(10);
    EXPECT_EQ(calls, "now@0 now@0 next@2 condition@3 seconds@6 ");
}

// Here the components are destroyed but their object lives on, which is the opposite case to
// destroying the object: the waits belong to the object, so all three still call back.
TEST_F(SceneHelpersTest, AComponentsWaitsBelongToItsObjectAndKeepAskingAfterTheOwnerIsGone) {
    const auto object = SceneObject::Create("kept");
    const auto alone = object->AddComponent<CachableBehaviour>();
    int asked = 0, called = 0;
    const auto fromFrame4 = [&] {
        ++asked;
        return Time::FrameCount() >= 4;
    };
    // The free function form has to follow the same ownership rule as the member form used below
    // it.
    ComponentBehaviourExt::CallWaitForCondition(*alone, fromFrame4, [&] { ++called; });
    const auto member = object->AddComponent<CachableBehaviour>();
    member->CallWaitForSeconds(0.1f, [&] { ++called; });
    member->CallWaitForEndOfFrame([&] { ++called; });
    alone->DestroyComponent();
    member->DestroyComponent();
    // Six steps are just enough: the condition holds from frame 4, and a wait of 0.1 seconds ends
    // at frame 6, as in the test above.
    StepFrames(6);
    EXPECT_EQ(called, 3) << "the object lives on";

    bool isCompleted = false;
    object->AddComponent<CachableBehaviour>()->CallWaitForConditionOnSelf([] { return true; },
                                                                          [&] { isCompleted = true; });
    EXPECT_TRUE(isCompleted) << "a condition that holds already calls back inside the call";

    const auto doomed = SceneObject::Create("doomed")->AddComponent<CachableBehaviour>();
    asked = called = 0;
    // The predicate holds on its fifth call, and eight steps leave room for more. A count of
    // exactly 5 shows two things: a destroyed owner does not stop the asking, and the asking ends
    // once the condition holds. Only the callback is withheld.
    ComponentBehaviourExt::CallWaitForCondition(
        *doomed, [&] { return ++asked >= 5; }, [&] { ++called; });
    doomed->DestroySceneObject();
    StepFrames(8);
    EXPECT_EQ(asked, 5) << "asked every frame until it holds";
    EXPECT_EQ(called, 0);
}

TEST_F(SceneHelpersTest, AWaitForSecondsStandsStillWhileTimeDoes) {
    int called = 0;
    FrameWaitUtils::CallWaitForSeconds(0.1f, [&] { ++called; });
    // A time scale of 0 still lets frames pass, so ten steps go by without the wait getting any
    // shorter. Once the scale is back at 1 the same wait finishes and calls back once, which shows
    // that it was paused and not lost.
    Time::SetTimeScale(0);
    StepFrames(10);
    EXPECT_EQ(called, 0);
    Time::SetTimeScale(1);
    StepFrames(10);
    EXPECT_EQ(called, 1);
}

TEST_F(SceneHelpersTest, ClonesRoundsAndScales) {
    const auto root = Build("<Object scale='4 1 0.5'><Object name='Card' pos='0.5 1.5 -2.5'/></Object>");
    const auto card = root->FindSceneObject("Card");
    const auto twin = SceneObjectUtils::Clone(card);
    // A clone joins its source's parent and gets the "(Clone)" suffix.
    EXPECT_EQ(twin->GetRootPath(), "Object/Card(Clone)");
    // The copy becomes a root, not a sibling, and the suffix is absent even though the source is
    // itself named "Card(Clone)". The path of a root starts with a slash; the path of a nested
    // object does not.
    EXPECT_EQ(SceneObjectUtils::InstantiateWithoutClone(twin)->GetRootPath(), "/Card");
    Round(twin);
    EXPECT_EQ(twin->LocalPosition(), Vec3(0, 2, -2));
    // The wanted overall scale is divided by the parent's scale on each axis: 2/4, 2/1 and 2/0.5
    // give the local scale 0.5, 2, 4.
    SetLossyScale(twin, Vec3(2));
    EXPECT_EQ(twin->LocalScale(), Vec3(0.5f, 2, 4));
    root->SetActive(false);
    // Two roots exist by now, the layout's root and the copy named "Card". The list leaves out the
    // one just switched off, whereas the search through the whole scene still counts it and its
    // two children, four objects in all.
    EXPECT_EQ(SceneObjectUtils::GetRootList().size(), 1u);
    EXPECT_EQ(SceneObjectUtils::FindAllInScene().size(), 4u);
    // The source sits under an inactive parent, which does not hinder the copy: it is placed as a
    // root at the given position.
    const auto placed = SceneObjectUtils::InstantiateWithoutClone(card, Vec3(7, 8, 9));
    EXPECT_EQ(placed->GetRootPath(), "/Card");
    EXPECT_EQ(placed->Position(), Vec3(7, 8, 9));
}

/// An interface that no component implements.
struct Unimplemented {
    virtual ~Unimplemented() = default;
};

// Layouts below use this class as an element name, so it has to stay a registered component.
struct Marker : Component {};
KELM_COMPONENT(Marker)
struct DerivedMarker : Marker {};
KELM_COMPONENT(DerivedMarker)

TEST_F(SceneHelpersTest, SceneWideQueriesAndClones) {
    const auto root = Build(R"(<Object name='Table'><Object name='Card' pos='1 0 0' scale='2 2 2'/>
        <Object name='Off' active='false'/><Object name='Seen'/><Object name='Edited'/></Object>)");
    const auto card = root->FindSceneObject("Card");
    const auto twin = SceneObjectUtils::Clone(card);
    EXPECT_EQ(twin->GetRootPath(), "Table/Card(Clone)") << "a sibling";
    EXPECT_EQ(twin->LocalPosition(), Vec3(1, 0, 0));
    EXPECT_EQ(twin->LocalScale(), Vec3(2, 2, 2));
    // The object does exist in the tree, but Exists looks at active objects only.
    EXPECT_FALSE(SceneObjectUtils::Exists("Off")) << "only an inactive object bears the name";
    EXPECT_TRUE(SceneObjectUtils::FindObjectsOfInterface<Unimplemented>().empty());

    // Hide flags: exactly 8 or exactly 61 is left out, and values that merely hold those bits stay.
    root->FindSceneObject("Off")->SetHideFlags(61);
    // 9 is 8 + 1, so it holds the bit of 8 without being equal to it. In the same way 52 is 32 +
    // 16 + 4, bits that 61 also has. A test by mask in place of equality would wrongly drop both
    // objects.
    root->FindSceneObject("Seen")->SetHideFlags(9);
    root->FindSceneObject("Edited")->SetHideFlags(8);
    twin->SetHideFlags(52);
    string names;
    for (const auto& object : SceneObjectUtils::FindAllInScene()) names += object->Name() + " ";
    // "Off" is missing because of its flags and not because it is inactive, since this search
    // takes inactive objects too. The clone comes last because it was added as the last sibling.
    EXPECT_EQ(names, "Table Card Seen Card(Clone) ");

    // A class known at run time finds active components of it, and of classes derived from it.
    const auto behaviour = card->AddComponent<Marker>();
    const auto derived = root->FindSceneObject("Seen")->AddComponent<DerivedMarker>();
    // This marker sits on an inactive object and must stay out of both results for the class.
    root->FindSceneObject("Off")->AddComponent<Marker>();
    const ComponentType* type = ComponentType::Of(*behaviour);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(SceneObjectUtils::FindObjectsOfTypeWithLog(*type), (List<Ref<Component>>{behaviour, derived}));
    EXPECT_EQ(SceneObjectUtils::FindObjectOfTypeWithLog(*type), Ref<Component>(behaviour));
    // The search goes down the class tree and not up: asking for the derived class leaves the
    // plain marker out.
    EXPECT_EQ(SceneObjectUtils::FindObjectsOfTypeWithLog(*ComponentType::Of(*derived)),
              (List<Ref<Component>>{derived}));

    // The template of a component copies its object, but the copy is no scene object to give.
    EXPECT_FALSE(SceneObjectUtils::Instantiate(behaviour));
    EXPECT_EQ(SceneObjectUtils::Instantiate(card)->Name(), "Card(Clone)");

    // A destroyed component leaves its object's list, and a layout cannot name a class that does not exist,
    // so no slot is ever empty.
    root->FindSceneObject("Off")->GetComponent<Marker>()->DestroyComponentImmediate();
    EXPECT_TRUE(SceneObjectUtils::FindObjectsOfMissingScript().empty());
}

// A component's clone is the copy's first component of its class, not the copy's counterpart; a transform's
// is the copy's transform.
TEST_F(SceneHelpersTest, AComponentsCloneIsTheFirstOfItsClassOnTheCopy) {
    const auto root = Build("<Object name='Table'><Object name='Card'/></Object>");
    const auto card = root->FindSceneObject("Card");
    // The order of these two additions is the point of the test. The derived marker comes first
    // and is also a Marker, so a lookup of the first Marker on the copy finds it before the copy
    // of the second one.
    card->AddComponent<DerivedMarker>();
    const Ref<Marker> second = card->AddComponent<Marker>();
    const Ref<Marker> cloned = SceneObjectUtils::Clone(second);
    EXPECT_EQ(cloned->GetSceneObject()->GetRootPath(), "Table/Card(Clone)");
    EXPECT_TRUE(cloned.As<DerivedMarker>());
    const Ref<Transform> moved = SceneObjectUtils::Clone(card->GetTransform());
    EXPECT_EQ(moved, moved->GetSceneObject()->GetTransform());
    // The path is the same as that of the clone made before: the names of siblings are not made
    // unique.
    EXPECT_EQ(moved->GetSceneObject()->GetRootPath(), "Table/Card(Clone)");
    const Ref<Marker> named = SceneObjectUtils::InstantiateWithoutClone<Marker>(second);
    EXPECT_EQ(named->GetSceneObject()->GetRootPath(), "/Card");
    EXPECT_TRUE(named.As<DerivedMarker>()) << "the first of the class on the copy";
}

// Counts OnCreate over all instances. The total runs on for the whole process and nothing resets
// it, so the expected 1 and 2 hold only while no other test creates this class.
struct CreateProbe : Component {
    static inline int created = 0;
    void OnCreate() override { ++created; }
};
KELM_COMPONENT(CreateProbe)

TEST_F(SceneHelpersTest, ACloneIsCreatedBeforeItJoinsAnInactiveParent) {
    // The shelf is turned so that local and world pose differ: the box at local (1, 0, 0) stands
    // at (0, 1, 0) in the world. A clone that took over world values as its local ones would fail
    // the last two checks.
    const auto shelf =
        Build("<Object name='Shelf' rot='0 0 90'><CreateProbe name='Box' pos='1 0 0'/></Object>");
    EXPECT_EQ(CreateProbe::created, 1);
    shelf->SetActive(false);
    const auto box = shelf->FindSceneObject("Box");
    const auto twin = SceneObjectUtils::Clone(box);
    // If the copy were made directly under the inactive shelf, it would never have been active,
    // and the count would show whether its OnCreate had run. Its path and inactive state below
    // show that it still ends up on the shelf.
    EXPECT_EQ(CreateProbe::created, 2) << "the copy was active as a root first";
    EXPECT_EQ(twin->GetRootPath(), "Shelf/Box(Clone)");
    EXPECT_FALSE(twin->IsActiveInHierarchy());
    EXPECT_EQ(twin->LocalPosition(), Vec3(1, 0, 0));
    EXPECT_EQ(twin->LocalEulerAngles(), Vec3(0));
}

TEST_F(SceneHelpersTest, TagsDestroyingByNameAndCopiesOfTemplates) {
    const auto root = Build(R"(<Object name='Table'><Object name='Lit'/><Object name='Dim' active='false'/>
        <Object name='Card'/></Object>)");
    root->FindSceneObject("Lit")->SetTag("Light");
    root->FindSceneObject("Dim")->SetTag("Light");
    // "Dim" bears the same tag but is inactive, so the lookup by tag leaves it out.
    EXPECT_EQ(SceneObjectUtils::FindSceneObjectsWithTagWithLog("Light"),
              (List<Ref<SceneObject>>{root->FindSceneObject("Lit")}));
    EXPECT_EQ(SceneObjectUtils::FindSceneObjectWithTagWithLog("Light"), root->FindSceneObject("Lit"));
    EXPECT_TRUE(SceneObjectUtils::FindSceneObjectsWithTagWithLog("Unused").empty());
    string active;
    for (const auto& object : SceneObjectUtils::FindObjectsOfTypeWithLog<SceneObject>())
        active += object->Name() + " ";
    EXPECT_EQ(active, "Table Lit Card ") << "scene objects are a kind too, active ones only";
    EXPECT_EQ(SceneObjectUtils::FindObjectOfTypeWithLog<SceneObject>(), root);

    const auto lit = root->FindSceneObject("Lit");
    SceneObjectUtils::DestoryIfExist("Lit");
    // A reference turns false when its object is gone, so lit can be tested directly both before
    // and after the step.
    EXPECT_TRUE(lit) << "gone only at the end of the frame";
    StepFrames(1);
    EXPECT_FALSE(lit);
    const auto card = root->FindSceneObject("Card");
    // The immediate form accepts a path as well as a bare name and needs no step before the
    // reference turns false.
    SceneObjectUtils::DestroyImmediateIfExist("Table/Card");
    EXPECT_FALSE(card);

    const auto original = Build("<Marker name='Card'/>");
    const Quat turned = glm::angleAxis(glm::radians(90.0f), Vec3(0, 1, 0));
    const auto placed = SceneObjectUtils::Instantiate(original, Vec3(4, 5, 6), turned);
    EXPECT_EQ(placed->Name(), "Card(Clone)");
    EXPECT_EQ(placed->Position(), Vec3(4, 5, 6));
    // The dot product of two equal unit quaternions is 1, so this compares the whole rotation with
    // one tolerance instead of four components.
    EXPECT_NEAR(glm::dot(placed->Rotation(), turned), 1.0f, 1e-6f);
    const auto marker = SceneObjectUtils::InstantiateWithoutClone<Marker>(original);
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->GetSceneObject()->GetRootPath(), "/Card");
    EXPECT_NE(marker->GetSceneObject(), original) << "the copy's component";
    const auto moved = SceneObjectUtils::InstantiateWithoutClone<Marker>(original, Vec3(0, 1, 0));
    EXPECT_EQ(moved->GetSceneObject()->Position(), Vec3(0, 1, 0));
    // The copy carries a plain Marker only. Asking for a class that it lacks gives an empty
    // reference and not an error.
    EXPECT_FALSE(SceneObjectUtils::InstantiateWithoutClone<DerivedMarker>(original));

    AddAsset("Templates/Card.xml", "<Marker name='Card'/>");
    // The same call also takes an asset path. The object built from the template follows the same
    // rules as a copy: it is a root, without the suffix.
    EXPECT_EQ(SceneObjectUtils::InstantiateWithoutClone("Templates/Card.xml")->GetRootPath(), "/Card");
    const auto built = SceneObjectUtils::InstantiateWithoutClone<Marker>("Templates/Card.xml", Vec3(7, 0, 0));
    ASSERT_TRUE(built);
    EXPECT_EQ(built->GetSceneObject()->Name(), "Card");
    EXPECT_EQ(built->GetSceneObject()->Position(), Vec3(7, 0, 0));
}

// The parent is moved, turned and scaled so that sums of local values differ from true world
// values, and one branch is inactive so that each helper has to show how it treats such objects.
TEST_F(SceneHelpersTest, TransformTreeHelpers) {
    const auto root = Build(R"(<Object name='A' pos='0 2 0' rot='0 0 90' scale='3 3 3'>
        <Object name='B' pos='1 0 0'><Object name='B1'/><Object name='B2'/></Object>
        <Object name='Off' active='false'><Object name='Under'/></Object></Object>)");
    const auto b = root->Find("B");
    const auto names = [](const auto& nodes) {
        string joined;
        for (const auto& node : nodes) joined += node->Name() + " ";
        return joined;
    };
    EXPECT_EQ(names(root->GetAllChild()), "B Off ");
    EXPECT_EQ(names(root->GetAllChild(false)), "B ");
    // Activity is judged through the whole chain of parents: "Under" is on by itself but counts as
    // inactive, because "Off" is off.
    EXPECT_EQ(names(root->Find("Off")->GetAllChild(false)), "") << "the child's own flag is on";
    int asked = 0;
    // The comma operator counts the call first and then gives the verdict. Two calls for two
    // direct children show that the predicate is not asked of the root or of grandchildren.
    EXPECT_EQ(names(GetAllChild(root, [&](const Ref<Transform>& t) { return ++asked, t->Name() != "B"; })),
              "Off ");
    EXPECT_EQ(asked, 2);
    // The deep walk is depth first: a node comes before its children, and its whole branch before
    // its next sibling. With false, an inactive node takes its branch with it.
    EXPECT_EQ(names(GetAllChild_Deep(root)), "B B1 B2 Off Under ");
    EXPECT_EQ(names(GetAllChild_Deep(root, false)), "B B1 B2 ");
    EXPECT_EQ(Find(root, "Off", true)->Name(), "Off");
    EXPECT_FALSE(Find(root, "Off", false));
    EXPECT_FALSE(Find(root, "Off/Under", false));
    // The search upwards starts at the node itself, so a node can be its own answer. An unknown
    // name or a null start gives an empty reference.
    EXPECT_EQ(FindParent(b, "B"), b);
    EXPECT_EQ(FindParent(b->Find("B1"), "A"), root->GetTransform());
    EXPECT_FALSE(FindParent(b, "Nobody") || FindParent(nullptr, "A"));
    EXPECT_EQ(root->GetRootPath(), "/A");
    EXPECT_EQ(b->Find("B2")->GetRootPath(), "A/B/B2");
    // Only the local positions are added up: (0, 2, 0) + (1, 0, 0) = (1, 2, 0). With the parent's
    // turn and scale the child would stand at (0, 5, 0).
    EXPECT_EQ(GetGlobalPosition(b), Vec3(1, 2, 0)) << "rotation and scale of the parent do not enter";
    EXPECT_EQ(GetGlobalPosition(nullptr), Vec3(0));

    // The result is a view and not a stored list, so it follows the later move: after B goes under
    // Z the same chain reads "B Z ". Code that needs the old parents must copy them before moving
    // anything.
    const auto chain = GetAllParent(b->Find("B1"));
    EXPECT_EQ(names(chain), "B A ");
    EXPECT_EQ(names(GetAllParent(root)), "");
    const auto other = Build("<Object name='Z'/>");
    b->SetParent(other);
    EXPECT_EQ(names(chain), "B Z ") << "each walk reads the tree afresh";

    SetLocalPositionXIfNotNull(nullptr, 1);
    SetLocalPositionXIfNotNull(b, 4);
    EXPECT_EQ(b->LocalPosition().x, 4);
    DestroyAllChild(nullptr);
    // Only the children of B go, not B itself, and they are counted out after the next step.
    DestroyAllChild(other->Find("B"));
    StepFrames(1);
    EXPECT_EQ(other->Find("B")->ChildCount(), 0);
}

TEST_F(SceneHelpersTest, RoundingGoesToTheEvenNeighbour) {
    const auto node = Build("<Object pos='0.5 1.5 -2.5' scale='0.99 1.01 2.6'/>");
    Round(node);
    EXPECT_EQ(node->LocalPosition(), Vec3(0, 2, -2));
    EXPECT_EQ(node->LocalScale(), Vec3(1, 1, 3));
    // The float just below one half added to 0.5f lies midway between two floats and rounds to 1.
    // From 8388608 on, floats are a whole unit apart, so 8388609 + 0.5 rounds to 8388610. These
    // results are fixed on purpose: std::nearbyint in its default mode would give 0 and 8388609
    // here, so it cannot replace the helper.
    node->SetLocalPosition({2.4f, -1.5f, 0.49999997f});
    node->SetLocalScale({8388609.f, -0.5f, 2.6f});
    RoundLocalPosition(node);
    RoundLocalScale(node);
    EXPECT_EQ(node->LocalPosition(), Vec3(2, -2, 1)) << "0.49999997f + 0.5f is 1 in float";
    EXPECT_EQ(node->LocalScale(), Vec3(8388610.f, 0, 3)) << "8388609.f + 0.5f is 8388610 in float";
    node->SetLocalPosition({-0.49999997f, 3.5f, -3.5f});
    RoundLocalPosition(node);
    EXPECT_EQ(node->LocalPosition(), Vec3(-1, 4, -4)) << "odd halves go outwards to the even neighbour";
    node->SetLocalEulerAngles({10.5f, 20.4f, 0});
    RoundLocalEulerAngles(node);
    EXPECT_NEAR(node->LocalEulerAngles().x, 10, 1e-3f);
    EXPECT_NEAR(node->LocalEulerAngles().y, 20, 1e-3f);
}

TEST_F(SceneHelpersTest, ComponentHelpersFindAddAndRemove) {
    const auto root = Build("<Object scale='2 3 1'><Object name='Child' scale='5 1 1'/></Object>");
    const auto child = root->Find("Child");
    EXPECT_FALSE(GetComponentInChildrenWithoutSelf<CachableBehaviour>(root));
    // The first call adds the missing component to the named child and the second finds that same
    // one, so the call can be repeated. A missing child is not created: here the answer is empty,
    // while FindChildComponent below throws for the same name.
    const auto added = SafeGetComponentAtName<CachableBehaviour>(root, "Child");
    EXPECT_EQ(SafeGetComponentAtName<CachableBehaviour>(root, "Child"), added);
    EXPECT_FALSE(SafeGetComponentAtName<CachableBehaviour>(root, "Nobody"));
    EXPECT_EQ(GetComponentInChildrenWithoutSelf<CachableBehaviour>(root), added);
    EXPECT_EQ(GetComponentInterfaceInChildren<CachableBehaviour>(root), added);
    EXPECT_EQ(GetComponentsInChildrenWithLog<CachableBehaviour>(root).size(), 1u);
    EXPECT_FALSE(GetComponentWithLog<CachableBehaviour>(root)) << "the node itself has none";
    EXPECT_TRUE(GetComponentInterfaces<CachableBehaviour>(root).empty());
    EXPECT_EQ(FindChildComponent<CachableBehaviour>(root, "Child"), added);
    EXPECT_THROW(FindChildComponent<CachableBehaviour>(root, "Nobody"), Error);
    // The scales multiply down the tree: 2 * 5 = 10 on x and 3 * 1 = 3 on y.
    EXPECT_EQ(GetGlobalScaleX(child), 10);
    EXPECT_EQ(GetGlobalScaleY(child), 3);
    EXPECT_EQ(GetAllChild_Deep(root).size(), 1u);

    root->AddComponent<CachableBehaviour>();
    root->AddComponent<CachableBehaviour>();
    // Of the two components only one is removed, and only at the end of the frame.
    // RemoveComponentsImmediate takes all that are left at once, with no step in between.
    RemoveComponent<CachableBehaviour>(root);
    EXPECT_EQ(root->GetComponents<CachableBehaviour>().size(), 2u) << "removal waits for the frame's end";
    StepFrames(1);
    EXPECT_EQ(root->GetComponents<CachableBehaviour>().size(), 1u);
    RemoveComponentsImmediate<CachableBehaviour>(root);
    EXPECT_TRUE(root->GetComponents<CachableBehaviour>().empty());

    DestroyObject(added);
    StepFrames(1);
    EXPECT_TRUE(HasBeenDestroyed(added));
    // Destroying a component leaves the object that carried it alive.
    EXPECT_FALSE(HasBeenDestroyed(child));
    DestroyIfNotNull(nullptr);
    EXPECT_NO_THROW(DestroyObject(Ref<Component>())) << "an empty reference destroys nothing";
}

/// Counts the activity hooks of its object.
class ActivityProbe : public Component {
public:
    int enabled = 0, disabled = 0;

protected:
    void OnEnable() override { ++enabled; }
    void OnDisable() override { ++disabled; }
};
KELM_COMPONENT(ActivityProbe)

class QuietProbe : public ActivityProbe {};
KELM_COMPONENT(QuietProbe)

TEST_F(SceneHelpersTest, ActivityIsSafeOnAGoneComponentAndAToggleRunsBothHooks) {
    const auto root = Build("<Object name='A'/>");
    const auto probe = root->AddComponent<ActivityProbe>();
    ToggleActive(probe, true);
    // The first enable comes from adding the probe to an active object. The toggle then switches
    // the object off and on again, even though it was already in the wanted state, which adds one
    // call of each hook.
    EXPECT_EQ(std::pair(probe->disabled, probe->enabled), std::pair(1, 2));
    EXPECT_TRUE(root->IsActiveSelf());
    // From here on probe refers to a component that went with its object. SetActive and
    // ToggleActive must do nothing for it, just as for a reference that was empty from the start.
    root->Destroy();
    StepFrames(1);
    EXPECT_NO_THROW(SetActive(probe, false));
    EXPECT_NO_THROW(ToggleActive(probe, true));
    EXPECT_NO_THROW(SetActive(Ref<Component>(), true));
}

TEST_F(SceneHelpersTest, SafeSetParentKeepsTheLocalPoseAndGivesTheLayerToSelfAlone) {
    const auto parent = Build("<Object name='P' pos='5 5 5' scale='2 2 2'/>");
    parent->SetLayer(5);
    const auto self = Build("<Object name='S' pos='1 2 3'><Object name='C'/></Object>");
    self->SafeSetParent(parent);
    // The local position is kept, so the object moves in the world, to (7, 9, 11). Keeping the
    // world pose instead would have made the local position (-2, -1.5, -1).
    EXPECT_EQ(self->LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(self->GetLayer(), 5);
    EXPECT_EQ(self->Find("C")->GetLayer(), 0);
    // The layers are made to differ first. If the refused move below had copied the layer before
    // finding that the new parent is a descendant, parent would now be on layer 2.
    self->SetLayer(2);
    EXPECT_THROW(parent->SafeSetParent(self), Error);
    EXPECT_EQ(parent->GetLayer(), 5) << "a refused move changes nothing";

    const auto root = Build("<Object name='R' scale='0.5 1 3'><Object name='X' scale='2 2 2'/></Object>");
    EXPECT_EQ(root->Find("X")->GetGlobalScale(), Vec3(1, 2, 6));
    root->Find("X")->SetActive(false);
    Build("<Object name='G'/>", root->Find("X"));
    root->SetLayerRecursively(7);
    EXPECT_EQ(root->Find("X/G")->GetLayer(), 7) << "inactive descendants too";
    EXPECT_TRUE(IsNullOrInactive(root->FindSceneObject("X/G"))) << "its own flag is on, its parent's off";
}

TEST_F(SceneHelpersTest, PoseFamiliesChangeOneAxisAndTurnInTheirOwnSpace) {
    const auto node = Build("<Object pos='1 2 3'/>");
    node->SetPositionX(5);
    EXPECT_EQ(node->Position(), Vec3(5, 2, 3));
    node->SetPosition(Vec2(5, 6));
    EXPECT_EQ(node->Position(), Vec3(5, 6, 3));
    // The amounts are added and not multiplied: 1 + 2 = 3 on x and y, while z keeps its 1.
    node->AddLocalScale(2, 2);
    EXPECT_EQ(node->LocalScale(), Vec3(3, 3, 1));

    node->AddEulerAngleY(90);
    node->AddEulerAngleY(90);
    EXPECT_THAT(node->ForwardAxis(), IsNear(Vec3(0, 0, -1))) << "half a turn about the world's y";
    const auto world = Build("<Object rot='90 0 0'/>");
    const auto local = Build("<Object rot='90 0 0'/>");
    // Both nodes first look along (0, -1, 0). A turn about the world's y leaves that direction as
    // it is, while a turn about the node's own y swings it to (1, 0, 0). This is the whole
    // difference between the two families.
    world->AddEulerAngleY(90);
    local->AddLocalEulerAngleY(90);
    EXPECT_THAT(world->ForwardAxis(), IsNear(Vec3(0, -1, 0)));
    EXPECT_THAT(local->ForwardAxis(), IsNear(Vec3(1, 0, 0)));
    local->SetLocalEulerAngle({0, 0, 0});
    EXPECT_THAT(local->ForwardAxis(), IsNear(Vec3(0, 0, 1)));
}

TEST_F(SceneHelpersTest, SearchesGiveArraysOfObjects) {
    const auto root = Build("<Object name='A'><Object name='B'><Object name='C'/></Object>"
                            "<Object name='Off' active='false'/></Object>");
    const auto c = root->FindSceneObject("B/C");
    const auto names = [](const List<Ref<SceneObject>>& objects) {
        string joined;
        for (const auto& object : objects) joined += object->Name() + " ";
        return joined;
    };
    EXPECT_EQ(names(GetAllParent(c)), "B A ");
    EXPECT_TRUE(SearchDeep(root, [](const Ref<SceneObject>&) { return false; }).empty());
    EXPECT_FALSE(HasMissingScript(root));

    const auto probe = root->Find("Off")->AddComponent<ActivityProbe>();
    // The default skips components on inactive objects; the flag in the next call includes them.
    EXPECT_FALSE(GetComponentInChildrenWithLog<ActivityProbe>(root));
    EXPECT_EQ(GetComponentInChildrenWithLog<ActivityProbe>(root, true), probe);

    const ComponentType& type = *ComponentType::Named("ActivityProbe").front();
    // This probe stays on C, so with onC added further down C carries two, which is why the search
    // without self expects two components.
    const Ref<Component> added = SafeGetComponent(c, type);
    EXPECT_EQ(ComponentType::Of(*added), &type);
    EXPECT_EQ(SafeGetComponent(c, type), added);
    const auto derived = Build("<Object name='D'/>");
    const auto quiet = derived->AddComponent<QuietProbe>();
    EXPECT_EQ(SafeGetComponent(derived, type), quiet) << "a derived kind is of the kind";
    EXPECT_EQ(derived->GetComponents<ActivityProbe>().size(), 1u) << "and nothing is added";

    string visited;
    // Notes the name and then accepts the object. Both searches write into the same string, so it
    // ends as "ABC" followed by "ABCOff".
    const auto collect = [&](const Ref<SceneObject>& object) { return visited += object->Name(), true; };
    EXPECT_EQ(names(SearchDeep(root, collect)), "A B C ");
    EXPECT_EQ(names(SceneObjectExtensions::SearchDeep(root, collect, true)), "A B C Off ");
    EXPECT_EQ(visited, "ABCABCOff") << "asked of each object in visiting order";
    EXPECT_EQ(names(root->GetChildren()), "B C ") << "a child before its own child, self left out";
    EXPECT_TRUE(c->GetChildren().empty());
    const auto twin = Build("<Object name='A'><Object name='A'/></Object>");
    EXPECT_EQ(twin->FindDeep("A")->GetRootPath(), "/A") << "self is looked at first";
    EXPECT_EQ(c->GetRootPath(), "A/B/C");
    const auto onRoot = root->AddComponent<ActivityProbe>();
    const auto onC = c->AddComponent<ActivityProbe>();
    const List<Ref<ActivityProbe>> onlyC = GetComponentsInChildrenWithoutSelf<ActivityProbe>(root);
    EXPECT_TRUE(onlyC.size() == 2 && onlyC.back() == onC && std::ranges::find(onlyC, onRoot) == onlyC.end())
        << "the two on C, not the one on self nor the one on the inactive child";
    // A null object and a missing child are both passed over without an error, and nothing else in
    // the tree changes state.
    EXPECT_NO_THROW(SafeSetActive(nullptr, "B", false));
    EXPECT_NO_THROW(SafeSetActive(root, "missing", false));
    EXPECT_TRUE(c->IsActiveInHierarchy());
    c->SetLocalPosition({1, 2, 3});
    c->SetLocalEulerAngles({10, 20, 30});
    c->SetLocalScale({4, 5, 6});
    c->ResetLocalPosition();
    c->ResetLocalEulerAngles();
    c->ResetLocalScale();
    EXPECT_EQ(c->LocalPosition(), Vec3(0));
    EXPECT_NEAR(glm::length(c->LocalEulerAngles()), 0, 1e-4f);
    EXPECT_EQ(c->LocalScale(), Vec3(1));
    onRoot->DestroyComponent();
    onC->DestroyComponent();

    // Only objects in the given list that bear the name are destroyed. The list keeps its length:
    // the entries of destroyed objects stay in place as references that test false.
    const List<Ref<SceneObject>> twins{Build("<Object name='T'/>"), Build("<Object name='T'/>"), c};
    DestoryIfExist(twins, "T");
    StepFrames(1);
    EXPECT_EQ(twins.size(), 3u);
    EXPECT_FALSE(twins[0] || twins[1]);
    EXPECT_TRUE(twins[2]);
}

TEST(MathfUtilsTest, GivesKnownValues) {
    using namespace MathfUtils;
    // A factor of 2 lies beyond the end. Lerp runs on, 0 + 10 * 2 = 20, while Coserp, Hermite and
    // Sinerp stay within 0 to 10. SmoothStep takes the two ends first and gives a fraction, not a
    // value between them. Clerp goes the short way round: from 350 up to 10 is 20 degrees, so half
    // way is 360, which is not folded back to 0. BezierCurve weighs its four points 1/8, 3/8, 3/8,
    // 1/8 at one half: 3 + 2 = 5.
    const std::pair<float, float> cases[] = {{Lerp(0, 10, 2), 20},
                                             {Coserp(0, 10, 2), 10},
                                             {Hermite(0, 10, 2), 0},
                                             {Sinerp(0, 10, 2), 0},
                                             {Berp(0, 1, 2), 1},
                                             {SmoothStep(0, 10, 5), 0.5f},
                                             {Bounce(0), 0.0031851f},
                                             {Clerp(350, 10, 0.5f), 360},
                                             {Clerp(10, 350, 0.5f), 0},
                                             {Wrap(-7, 0, 5), 3},
                                             {Wrap(1, 2, 5), 4},
                                             {B_SplineCurve(0, 1, 0, 0.5f), 0.5f},
                                             {BezierCurve(0, 8, 0, 16, 0.5f), 5}};
    for (const auto& [actual, expected] : cases) EXPECT_NEAR(actual, expected, 1e-5f);
    // Berp overshoots its end on the way, here to about 1.08, before it settles at 1.
    EXPECT_NEAR(Berp(0, 1, 0.6f), 1.08f, 0.01f);
    // The plain form treats the two points as an endless line, so the answer may lie beyond them.
    // The strict form stops at the end of the segment.
    EXPECT_EQ(NearestPoint({0, 0, 0}, {10, 0, 0}, {15, 3, 0}), Vec3(15, 0, 0));
    EXPECT_EQ(NearestPointStrict({0, 0, 0}, {10, 0, 0}, {15, 3, 0}), Vec3(10, 0, 0));
    // A range whose ends are equal holds no value to wrap into, so it is refused with an error.
    EXPECT_THROW(Wrap(1, 2, 2), Error);
    // Each row is value, low, high, expected, and high itself is outside the range, so 5 in 0..5
    // gives 0. In the last row the difference 2147483649 wraps to -2147483647, whose remainder by
    // 5, made positive, is 3, and -2 + 3 = 1. Computed in 64 bits the remainder would be 4 and the
    // result 2, so widening the arithmetic changes what callers get.
    const std::array<std::array<int, 4>, 5> wraps = {{
        {-1, 0, 5, 4},
        {5, 0, 5, 0},
        {12, 0, 5, 2},
        {INT32_MIN, 1, 5, 4}, // the difference wraps in 32 bits
        {INT32_MAX, -2, 3, 1},
    }};
    for (const auto& [value, low, high, expected] : wraps)
        EXPECT_EQ(Wrap(value, low, high), expected) << value << " in " << low << ".." << high;
    const Rect rect{10, 20, 30, 40};
    EXPECT_EQ(Shift(rect, 5, -5), (Rect{15, 15, 30, 40}));
    EXPECT_EQ(rect, (Rect{10, 20, 30, 40}));
}

TEST(ColorUtilsTest, PacksAndUnpacks) {
    const Color orange(1, 0.50196081f, 0);
    // The top byte 0x12 is ignored, and alpha comes out as 1. The next two calls differ in where
    // alpha sits: in the lowest byte for RGBA, in the highest for ARGB. The byte 0x80 is 128 /
    // 255, about 0.50196.
    EXPECT_EQ(ColorUtils::ToRGB(0x12FF8000), orange);
    EXPECT_EQ(ColorUtils::ToRGBA(0xFF8000FF), orange);
    EXPECT_EQ(ColorUtils::ToARGB(0x80FF0000), Color(1, 0, 0, 0.50196081f));
    // 0.5 * 255 is 127.5, which goes to the even neighbour 128, or 0x80.
    EXPECT_EQ(EncodeColor({1, 0.5f, 0}), "FF8000");
    EXPECT_EQ(ColorUtils::ToColor("RED"), Color(1, 0, 0));
    // An unknown name gives white and not an error. Known names are matched without regard to
    // case.
    EXPECT_EQ(ColorUtils::ToColor("orange"), Color::White());
    EXPECT_EQ(ColorExtensions::ToInt({1, 0.5f, 0, 1}), -8388353) << "0xFF8000FF, half rounded to even";
    // Only the low 24 bits are written, so -1 gives six digits and 0x12345678 loses its top byte.
    EXPECT_EQ(ColorUtils::DecimalToHex(-1), "FFFFFF");
    EXPECT_EQ(ColorUtils::DecimalToHex(0x12345678), "345678");
    EXPECT_EQ(ColorUtils::ToColor("clear"), Color(0, 0, 0, 0));
    EXPECT_EQ(ColorUtils::ToColor("Yellow"), Color(1, 235 / 255.f, 4 / 255.f));
}

TEST(DirectoryUtilsTest, CreatesAFolderWithItsParentsOnce) {
    const string path = ::testing::TempDir() + "directory_utils_test/missing/made";
    // A folder left by an earlier run would make the first call return nothing, because the helper
    // gives a path only when it has created the folder itself.
    std::filesystem::remove_all(::testing::TempDir() + "directory_utils_test");
    const optional<string> made = DirectoryUtils::SafeCreateDirectory(path);
    ASSERT_TRUE(made);
    EXPECT_TRUE(std::filesystem::is_directory(*made));
    EXPECT_EQ(DirectoryUtils::SafeCreateDirectory(path), std::nullopt);
    // The temporary stream is closed at the end of this statement, so the file is on disk when the
    // next line looks for it. The helper appends ".meta" to the whole name, extension included.
    std::ofstream(*made + "/icon.png.meta") << "guid";
    EXPECT_TRUE(PathUtils::IsExistMetaFile(*made + "/icon.png"));
    EXPECT_FALSE(PathUtils::IsExistMetaFile(*made + "/icon.jpg"));
}

TEST(PathUtilsTest, CutsPaths) {
    string table;
    for (const string_view mark : PathUtils::InvalidVariableStrings()) table += mark;
    // The raw literal ends only at a closing parenthesis followed by a quote. The parenthesis
    // inside the table is followed by a hyphen and so does not cut it short; keep that in mind
    // when changing the order.
    EXPECT_EQ(table, R"( !"#$%&'()-=^~\|[{@`]}:*;+/?.>,<)");
    // The extension is removed wherever it occurs and not only at the end, so the folder "a.png"
    // becomes "a" as well.
    EXPECT_EQ(PathUtils::RelativeToResourcesPath("Assets/Resources/a.png/b.png"), "a/b");
    EXPECT_EQ(PathUtils::RelativeToResourcesPath("Assets/Textures/Icon.png"), "");
    EXPECT_EQ(PathUtils::RelativeToResourcesPath("Assets/Resources/UI/Icon.png"), "UI/Icon");
    EXPECT_EQ(PathUtils::RelativeToResourcesPath("Assets/Resources/Data/Table"), "Data/Table");
    EXPECT_EQ(PathUtils::RelativeToAssetsPath("/home/p/Assets/Resources/x.txt"), "Resources/x.txt");
    EXPECT_EQ(PathUtils::RelativeToAssetsPath("x/y.txt"), "");
    // A dot in a folder name does not start an extension, and a trailing dot with nothing behind
    // it is left in place.
    EXPECT_EQ(PathUtils::GetPathWithoutExtension("dir.old/file"), "dir.old/file");
    EXPECT_EQ(PathUtils::GetPathWithoutExtension("file."), "file.");
    EXPECT_EQ(PathUtils::RemoveInvalidVariableStrings("my-var._name (1)"), "myvar_name1");
    // Letters outside ASCII are kept: only the characters of the table are cut out.
    EXPECT_EQ(PathUtils::RemoveInvalidVariableStrings("caf\u00e9_9"), "caf\u00e9_9");
    string punctuation;
    // Covers the printable ASCII characters: 95 in all, less 62 letters and digits and the
    // underscore, leaves the 32 in the table above. The underscore added at the end must be the
    // only one to survive.
    for (char c = 0x20; c < 0x7F; ++c)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') punctuation += c;
    EXPECT_EQ(PathUtils::RemoveInvalidVariableStrings(punctuation + "_"), "_");
}

/// A part of a ".box" file, which holds only the part "here".
struct Piece : Asset {
    static Ptr<Piece> Decode(const AssetFile&) { return New<Piece>(); }
};
// The variable exists only so that the registration runs during static initialisation, before main
// starts the tests. Removing it as unused would leave ".box" files without a reader for their
// parts.
[[maybe_unused]] const bool g_boxes = Assets::RegisterContainer(
    ".box", typeid(TextAsset), [](string_view, string_view part, const std::type_info&) {
        // A null result is how the reader says that the file lacks the part, which the loader
        // passes on as an empty result.
        return part == "here" ? Ptr<Object>(New<Piece>()) : nullptr;
    });

TEST_F(SceneHelpersTest, ALoadThatFindsNothingGivesNothing) {
    AddAsset("Data/pack.box", "box");
    // The text after '#' names a part within the file. Without it, as in the TextAsset load below,
    // the file is loaded as a whole.
    EXPECT_TRUE(ResourcesUtils::LoadWithLog<Piece>("Data/pack.box#here"));
    EXPECT_FALSE(ResourcesUtils::LoadWithLog<Piece>("Data/pack.box#missing")) << "a part the file lacks";
    EXPECT_FALSE(ResourcesUtils::LoadWithLog<Piece>("Data/none.box#here"));
    EXPECT_EQ(ResourcesUtils::LoadWithLog<TextAsset>("Data/pack.box")->text, "box");
    AddAsset("Data/word.txt", "word");
    EXPECT_FALSE(ResourcesUtils::LoadWithLog<Layout>("Data/word.txt")) << "a file of another kind";
}

TEST_F(SceneHelpersTest, QueuedLoadsCompleteOnceDoneTheLatestFirst) {
    AddAsset("Config/A.txt", "a");
    AddAsset("Config/B.txt", "b");
    string calls;
    const auto note = [&](string_view name) {
        return [&calls, name](const Ptr<TextAsset>& asset) {
            calls += fmt::format("{}={} ", name, asset ? asset->text : "-");
        };
    };
    // Completions are delivered by UpdateAsyncLoadRequest and not by the step itself. An update in
    // the same frame finds nothing done; after one step it serves the finished loads from the
    // latest back to the first, hence "b" before "a".
    ResourcesUtils::LoadAsyncWithLog<TextAsset>("Config/A.txt", note("a"));
    ResourcesUtils::LoadAsyncWithLog<TextAsset>("Config/B.txt", [&](const Ptr<TextAsset>& asset) {
        note("b")(asset);
        // Queues a load while the update is still going through the queue. It must not disturb the
        // completion of "a", and it is served by a later update, which is why one load is still
        // pending afterwards.
        ResourcesUtils::LoadAsyncWithLog<TextAsset>("Config/None.txt", note("none"));
    });
    ResourcesUtils::UpdateAsyncLoadRequest();
    EXPECT_EQ(calls, "");
    StepFrames(1);
    ResourcesUtils::UpdateAsyncLoadRequest();
    EXPECT_EQ(calls, "b=b a=a ");
    EXPECT_EQ(ResourcesUtils::PendingLoadCount(), 1);
    StepFrames(1);
    ResourcesUtils::UpdateAsyncLoadRequest();
    // A load that fails still calls its completion, with a null asset, so a caller is not left
    // waiting.
    EXPECT_EQ(calls, "b=b a=a none=- ");
    EXPECT_EQ(ResourcesUtils::PendingLoadCount(), 0);
    ResourcesUtils::LoadAsyncWithLog<TextAsset>("Config/A.txt", {});
    EXPECT_EQ(ResourcesUtils::PendingLoadCount(), 1) << "a load without a completion is queued too";
    StepFrames(1);
    ResourcesUtils::UpdateAsyncLoadRequest();
    EXPECT_EQ(ResourcesUtils::PendingLoadCount(), 0);
}

TEST_F(SceneHelpersTest, LoadsFromOneBundleAlone) {
    struct Number : Asset {
        static Ptr<Number> Decode(const AssetFile& file) {
            auto number = New<Number>();
            number->value = Parse<int>(file.Text());
            return number;
        }
        int value = 0;
    };
    const auto bundle = MakeMemorySource({{"n/one", "1"}, {"n/word", "one"}, {"n/two", "2"}});
    AddAsset("n/three", "3");
    EXPECT_EQ(AssetBundleExtensions::LoadAsset<Number>(*bundle, "n/two")->value, 2);
    // The entry exists but its text is no number. The load gives null, and LoadAllAssets below
    // passes over the same entry, leaving "12".
    EXPECT_EQ(AssetBundleExtensions::LoadAsset<Number>(*bundle, "n/word"), nullptr);
    // This one exists among the general assets only: a load from a bundle does not fall back to
    // them.
    EXPECT_EQ(AssetBundleExtensions::LoadAsset<Number>(*bundle, "n/three"), nullptr);
    string values;
    for (const auto& number : AssetBundleExtensions::LoadAllAssets<Number>(*bundle))
        values += std::to_string(number->value);
    EXPECT_EQ(values, "12");

    using namespace AssetBundleRequestExtensions;
    EXPECT_TRUE(IsNullOrUndone(nullptr));
    const auto text = AssetBundleExtensions::LoadAssetAsync<TextAsset>(*bundle, "n/word");
    const auto number = AssetBundleExtensions::LoadAssetAsync<Number>(*bundle, "n/one");
    EXPECT_TRUE(IsNullOrUndone(text));
    // Asking before the load is done gives null and does not wait for it. After the step null has
    // a second meaning: the loaded asset is of another kind, as with the Number request.
    EXPECT_EQ(GetTextAsset(*text), nullptr);
    StepFrames(1);
    EXPECT_FALSE(IsNullOrUndone(text));
    EXPECT_EQ(GetTextAsset(*text)->text, "one");
    EXPECT_EQ(GetTextAsset(*number), nullptr);
}

TEST(WWWExtensionsTest, TellsAFailedOrAbsentRequestFromAGoodOne) {
    // An untyped null gives a template no request type to deduce, so this call is checked apart
    // from the typed null pointer below. An absent request counts as failed in both cases.
    EXPECT_TRUE(WWWExtensions::IsError(nullptr));
    // The helper needs no more of a request than an Error() that gives its text, so a small local
    // type can stand in for one.
    struct Failed {
        string error;
        const string& Error() const { return error; }
    };
    const Failed good{""}, spaces{"   "}, notFound{"404 Not Found"};
    EXPECT_TRUE(WWWExtensions::IsNotError(&good));
    EXPECT_TRUE(WWWExtensions::IsError(static_cast<const Failed*>(nullptr)));
    EXPECT_FALSE(WWWExtensions::IsError(&spaces)) << "white space alone is no error";
    // An ideographic space, a no-break space, and a mix of a plain space, a byte order mark and a
    // line separator. A check based on std::isspace over single bytes would take their UTF-8 bytes
    // for text and report an error.
    for (const char* blank : {"\u3000", "\u00A0", " \uFEFF\u2028"}) {
        const Failed wide{blank};
        EXPECT_FALSE(WWWExtensions::IsError(&wide)) << "nor is white space outside ASCII";
    }
    EXPECT_TRUE(WWWExtensions::IsError(&notFound));
}

} // namespace
} // namespace kelm
