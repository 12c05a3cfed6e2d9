/*
 * Supplies idol models to tests without real model files. The constructor loads the master tables
 * and registers short markup for bodies, hair, faces, accessories, materials and motions under the
 * paths that the rows name, so the model manager loads them by its usual route. A test then calls
 * CreateForMenu or CreateForLive, which build parameters from the same tables and wait until the
 * manager reports that it is done.
 */
#include "idol_fixture.h"

#include "content/bundles/asset_bundle_accesor.h"
#include "master/charas/accessory_model.h"
#include "master/charas/chara.h"
#include "master/live/music.h"
#include "master/master_manager.h"
#include "model3d/stage/appeal_info.h"
#include "platform/render/mesh.h"
#include "support/mounted_bundles.h"

namespace kelm {
namespace {

/// "quad.shape#N": a quad in N submeshes, whose upper corners follow its second bone.
Ptr<Object> SkinnedQuad(string_view, string_view submeshCount, const std::type_info&) {
    // The changes below go to a copy, so other users of the plain quad are not affected.
    const Ptr<Mesh> mesh = Mesh::Quad()->Copy();
    // The count is a single digit: "quad.shape#3" gives '3' - '0' = 3. Submeshes the quad already
    // has are kept, and the added ones all take {0, 1, 2}.
    mesh->submeshes.resize(submeshCount[0] - '0', {0, 1, 2});
    // One bind pose for each of the two bones that the renderers below list, such as BodyPelvis
    // and BodyHead.
    mesh->bindPoses.resize(2);
    mesh->bindPoses[1][3].y = -0.25f;
    // One entry per corner, in the order of the positions. Upper corners take 0.25 from the first
    // bone and 0.75 from the second, lower ones follow the first alone; either way the weights sum
    // to 1.
    for (const Vec3& corner : mesh->positions)
        mesh->boneWeights.push_back(
            {{0, 1, 0, 0}, corner.y > 0 ? Vec4(0.25f, 0.75f, 0, 0) : Vec4(1, 0, 0, 0)});
    return mesh;
}

// The constant exists only so that the registration runs during static initialization, before a
// test asks for a ".shape".
[[maybe_unused]] const bool g_registered = Assets::RegisterContainer(".shape", typeid(void), SkinnedQuad);

constexpr const char* FACE = R"(<Object>
    <MeshRenderer name="FaceMesh" materials="Toon.mat" scale="0.2"/>
    <Object name="Clock"/><Object name="BlushLocator"/>
    <Repeat each="L, R" as="side">
        <Object name="FaceEyeRoot$side" rot="0 90 0"><Object name="FaceEye$side"/></Object>
    </Repeat>
</Object>)";

// The names vary the part after the double underscore: a bone that COSTUME has, one that it lacks,
// a name with two separators, and one under an inactive parent.
constexpr const char* ACCESSORY = R"(<Object>
    <MeshRenderer name="bow__BodyHead" pos="1 2 3"/><Object name="tail__NoSuchBone"/><Object name="a__b__BodyHead"/>
    <Object name="Off" active="false"><Object name="hat__BodyHead"/></Object>
</Object>)";

// Gives each motion a chain of Start, Loop and End that returns to Idle, entered when MotionId
// equals the number of its type. The loop of JOY is left only on Break, while that of DRESSUP has
// no condition on its way out, so both kinds of ending can be tested.
string BasicController() {
    string xml =
        R"(<Controller><Parameters values="MotionId Instant Break"/><State name="Idle" loop="true"/>)";
    for (const auto type : {IDOL_BASIC_MOTION_TYPE::DRESSUP, IDOL_BASIC_MOTION_TYPE::JOY})
        xml += fmt::format(R"(
            <State name="{0}Start" length="0.5">
                <Behaviour type="BasicAnimStartBehaviour" stateName="{0}"/><Transition to="{0}Loop"/></State>
            <State name="{0}Loop" length="0.5" loop="true">
                <Behaviour type="BasicAnimLoopBehaviour" stateName="{0}"/><Transition to="{0}End" {2}/></State>
            <State name="{0}End" length="0.5">
                <Behaviour type="BasicAnimEndBehaviour" stateName="{0}"/><Transition to="Idle"/></State>
            <Transition to="{0}Start" when="MotionId == {1}"/>)",
                           type, static_cast<int>(type),
                           type == IDOL_BASIC_MOTION_TYPE::JOY ? R"(when="Break")" : "");
    return xml + "</Controller>";
}

} // namespace

// The renderer has three submeshes for its three materials, and its two bones are nodes further
// down. Heights add up along the tree: the feet stand at 0.9 - 0.9 = 0, the head at 0.9 + 0.3 +
// 0.2 = 1.4 and the arms at 0.9 + 0.4 = 1.3, level with the hand targets.
const string IdolTest::COSTUME = R"(<Object>
    <SkinnedMeshRenderer name="body_model" mesh="quad.shape#3" bones="BodyPelvis BodyHead"
                         materials="Toon.mat Default-A.mat Default-B.mat"/>
    <Object name="Clock"/><Object name="PhysicsLocator"/>
    <Object name="BodyRoot">
        <Object name="BodyPelvis" y="0.9">
            <Object name="BodyWaist"/>
            <PlaneSkirt name="SkirtPanel" length="0.3" inside.width="0.2" outside.width="0.2"/>
            <Object name="BodySpine2" y="0.3">
                <Object name="BodyHead" y="0.2" rot="-90">
                    <SpringCollider name="FaceCollider" tag="FaceCollider" x="-0.2"/>
                </Object>
            </Object>
            <Repeat each="L, R" as="side">
                <Object name="BodyFoot$side" y="-0.9"/>
                <Object name="BodyArm$side" y="0.4"><Object name="BodyForearm$side" x="0.3">
                    <Object name="BodyHand$side" x="0.3"/>
                </Object></Object>
            </Repeat>
        </Object>
        <Repeat each="L, R" as="side">
            <Object name="BodyIKHandTarget$side" pos="0 1.3 0.4"/><Object name="BodyIKElbow$side"/>
            <Object name="BodyIKHandWeight$side"/>
        </Repeat>
    </Object>
</Object>)";

// The tail is a single spring bone whose child hangs 0.3 below it, in the direction of its bone
// axis.
const string IdolTest::HAIR = R"(<Object>
    <SkinnedMeshRenderer name="hair_model" mesh="quad.shape#1" bones="HairHead Tail" materials="Hair.mat"/>
    <Object name="HairRoot"><SpringManager name="HairHead" springBones="Tail">
        <HairSpringBone name="Tail" z="-0.2" child="TailEnd" boneAxis="0 -1 0" faceCollisionEnabled="true">
            <Object name="TailEnd" y="-0.3"/>
        </HairSpringBone>
    </SpringManager></Object>
</Object>)";

IdolTest::IdolTest() {
    // The parts are mounted below, not listed in bundles.
    test::StartBundlesOnMountedContent();
    // The loops below walk the rows of these tables, so loading has to come first.
    MasterManager::LoadFolder(CheckoutPath("assets/master"));
    // The key is the path to load by; the name inside lets a test tell which material ended up on
    // a renderer.
    const auto material = [this](const string& key, string_view name) {
        AddAsset(key, fmt::format(R"(<material shader="Shaders/Toon.glsl" name="{}"/>)", name));
    };
    for (const string name : {"Toon", "Hair", "Default-A", "Default-B"}) material(name + ".mat", name);
    for (const auto& row : SkinMaterialTable::List()) material(row->AssetPath(), "Skin");
    for (const auto& row : CharaCostumeModelTable::List()) {
        row->m_cosMaterialIndex = 1;
        AddAsset(row->ModelAssetPath(), COSTUME);
        // Each model gets a material path of its own, so model 5 would load Costume5.mat and find
        // a material named Costume5. The row must be changed before the next line reads the path
        // back from it.
        row->m_materialAssetPath = fmt::format("Costume{}.mat", row->ModelId());
        material(row->MaterialAssetPath(), fmt::format("Costume{}", row->ModelId()));
    }
    // Generic because the three accessory tables have rows of different types that share these
    // members.
    const auto accessories = [&](const auto& rows) {
        for (const auto& row : rows) {
            AddAsset(row->ModelAssetPath(), ACCESSORY);
            row->m_materialAssetPath = fmt::format("Accessory{}.mat", row->ModelId());
            material(row->MaterialAssetPath(), fmt::format("Accessory{}", row->ModelId()));
        }
    };
    accessories(HeadAccessoryModelTable::List());
    accessories(BackAccessoryModelTable::List());
    accessories(FaceAccessoryModelTable::List());
    for (const auto& row : CharaHairModelTable::List()) AddAsset(row->AssetPath(), HAIR);
    for (const auto& row : CharaFaceModelTable::List()) AddAsset(row->AssetPath(), FACE);
    // Only the first holding model gets an asset, so a test that needs one has to use that row, as
    // CreateForLive does.
    AddAsset(HoldingModelTable::First()->AssetPath(),
             R"(<Object><MeshRenderer name="mic__BodyHandR"/></Object>)");
    AddAsset(string(IdolModelManager::SHADOW_TEMPLATE_PATH),
             R"(<MeshRenderer name="Shadow" with="FootShadow"/>)");

    // The keys set y equal to the time, 0 at 0 and 100 at 100, so the height of the Clock node
    // tells how far a motion has played.
    constexpr string_view CLOCK = R"(<Track target="Clock" y="0: 0, 100: 100"/>)";
    for (const auto& row : CharaMotionTable::List()) {
        // At rest the pelvis has x 0 and y 0.9; the track keeps the height and moves x to 1, which
        // shows that the body motion was applied.
        const string body =
            fmt::format(R"(<State name="Main">{}<Track target="BodyPelvis" pos="1 0.9 0"/></State>)", CLOCK);
        // Home motions need the states and parameters of a controller, the others just one state.
        // The face rows below are split in the same way.
        AddAsset(row->BodyPath(), row->IsHome() ? BasicController() : body);
        AddAsset(row->FacePath(),
                 row->IsHome() ? BasicController() : fmt::format(R"(<State name="Main">{}</State>)", CLOCK));
    }
}

// The tables are shared beyond this fixture and their rows were edited above, so they must not
// reach the next test.
IdolTest::~IdolTest() {
    MasterManager::Clear();
}

// Positions count from 1: position 1 takes the first character and stands at z = 1, position 2 the
// second at z = 2. Zero would wrap around in the unsigned index, and a position beyond the number
// of characters has no row either.
Ptr<IdolModelCreateParameter> IdolTest::Parameter(u32 position, IdolModelMode mode) {
    const auto parameter =
        New<IdolModelCreateParameter>(position, mode, CharaTable::List()[position - 1], Vec3(0, 0, position),
                                      0, 0, 0, 0, MusicTable::First()->MusicId());
    parameter->BodyScale = IdolModel::m_defaultHeight;
    parameter->HeadScale = 1;
    return parameter;
}

// A failed ASSERT leaves only this function, so the calling test runs on unless it checks for the
// failure itself.
void IdolTest::CreateForMenu(const Ptr<IdolModelCreateParameter>& parameter) {
    Calls done;
    manager->CreateForCostumeEditScene({parameter}, done);
    ASSERT_TRUE(done.Await());
}

// The count may not exceed the rows of the character table, as each position takes its own
// character.
void IdolTest::CreateForLive(int count) {
    IdolParameterList parameters;
    for (int position = 1; position <= count; ++position) {
        parameters.push_back(Parameter(position, IdolModelMode::Live));
        parameters.back()->HoldingModelId = HoldingModelTable::First()->ModelId();
    }
    Calls done;
    // A vocal, a dance, a style and a special appeal: every appeal motion.
    const List<AppealInfo> appeals{AppealInfo(111, 1), AppealInfo(211, 1), AppealInfo(311, 1),
                                   AppealInfo(511, 1)};
    // The load list must be made first: CreateForLiveScene receives only the callback and relies
    // on what the manager was given here.
    manager->CreateLoadListForLive(parameters, appeals, MusicTable::First());
    manager->CreateForLiveScene(done);
    ASSERT_TRUE(done.Await());
}

} // namespace kelm
