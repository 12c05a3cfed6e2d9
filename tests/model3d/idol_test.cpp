#include "content/content_lists.h"
#include "core/json.h"
#include "core/names/animator_names.h"
#include "core/packer.h"
#include "core/sequence.h"
#include "idol_fixture.h"
#include "master/cards/costume.h"
#include "master/charas/accessory_model.h"
#include "master/charas/chara.h"
#include "master/live/appeal_effect.h"
#include "master/live/music.h"
#include "master/master_manager.h"
#include "model3d/animation/animator_player.h"
#include "model3d/graphics/lights.h"
#include "model3d/idol/gizmos.h"
#include "model3d/idol/idol_details.h"
#include "model3d/idol/idol_model_ext.h"
#include "model3d/idol/mesh_merge.h"
#include "model3d/idol/part_loaders.h"
#include "model3d/physics/plane_skirt.h"
#include "model3d/stage/appeal_info.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/scene/random.h"
#include "platform/scene/rotation.h"
#include "support/allocations.h"
#include "support/mounted_bundles.h"
#include "userdata/cards/card_interfaces.h"
#include "userdata/cards/costume_data.h"

namespace kelm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Bone = IdolBone::Type;
using Motion = IDOL_BASIC_MOTION_TYPE;

List<string> MaterialNames(const Ref<SceneNode>& node) {
    List<string> names;
    for (const auto& material : node->GetComponent<Renderer>()->SharedMaterials())
        names.push_back(material->Name());
    return names;
}

string Replaced(string text, string_view from, string_view to) {
    for (size_t at; (at = text.find(from)) != string::npos;) text.replace(at, from.size(), to);
    return text;
}

TEST_F(IdolTest, TheMergedMeshDeformsLikeItsPieces) {
    const auto body = Build(COSTUME);
    Build(HAIR, body->FindDeep("BodyHead"));
    const auto pieces = body->GetComponentsInChildren<SkinnedMeshRenderer>();
    pieces[0]->SharedMesh()->colors.assign(4, Color::White());
    pieces[0]->SharedMesh()->uv2.resize(4);
    List<SkinnedMeshData> sources(pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i) sources[i].Setup(pieces[i]);
    const auto merged = MergeSkinnedMeshes(*body, sources, "Merged");

    body->FindDeep("BodySpine2")->SetLocalEulerAngles(20, 30, 40);
    body->FindDeep("Tail")->SetLocalEulerAngles(-50, 0, 10);
    List<Vec3> expected = pieces[0]->PosedPositions();
    std::ranges::copy(pieces[1]->PosedPositions(), std::back_inserter(expected));
    EXPECT_EQ(merged->PosedPositions(), expected);

    const Mesh& mesh = *merged->SharedMesh();
    EXPECT_THAT(mesh.submeshes[3], ElementsAre(4, 5, 6, 4, 6, 7));
    EXPECT_EQ(mesh.colors[7], Color::Clear());
    EXPECT_TRUE(mesh.uv2.empty());
    EXPECT_THAT(sources[1].boneNameList(), ElementsAre("HairHead", "Tail"));

    // A source with more materials than submeshes keeps them all, and the mesh has one submesh for each.
    pieces[1]->SetSharedMaterials({pieces[1]->SharedMaterials()[0], pieces[0]->SharedMaterials()[0]});
    const auto more = MergeSkinnedMeshes(*body, sources, "More");
    EXPECT_EQ(more->SharedMaterials().size(), 5u);
    ASSERT_EQ(more->SharedMesh()->submeshes.size(), 5u);
    EXPECT_TRUE(more->SharedMesh()->submeshes[4].empty());

    // An empty bone slot is left out of the names, and the merge refuses the mesh.
    pieces[1]->SetBones({pieces[1]->Bones()[0], nullptr});
    sources[1] = {};
    sources[1].Setup(pieces[1]);
    EXPECT_THAT(sources[1].boneNameList(), ElementsAre("HairHead"));
    EXPECT_THROW(MergeSkinnedMeshes(*body, sources, "Merged"), Error);
}

// Behind a source of 100 vertices and 3 bones, the next source's triangles count from vertex 100 and its
// weights from bone 3.
TEST_F(IdolTest, TheMergeRaisesEachSourcesIndicesByThePrecedingVerticesAndBones) {
    const auto body = Build(COSTUME);
    Build(HAIR, body->FindDeep("BodyHead"));
    const auto pieces = body->GetComponentsInChildren<SkinnedMeshRenderer>();
    ASSERT_EQ(pieces.size(), 2u);
    const auto bonesOf = [&](std::initializer_list<const char*> names) {
        List<Ref<Transform>> bones;
        for (const char* name : names) bones.push_back(body->FindDeep(name)->GetTransform());
        return bones;
    };
    const auto meshOf = [](u32 vertices, u16 bones, size_t submeshes) {
        const auto mesh = New<Mesh>();
        mesh->positions.assign(vertices, Vec3(0));
        mesh->boneWeights.assign(vertices, BoneWeight{.bones = {0, 1, u16(bones - 1), 0}});
        mesh->bindPoses.assign(bones, Mat4(1));
        mesh->submeshes.assign(submeshes, List<u32>{0, 1, vertices - 1});
        return mesh;
    };
    pieces[0]->SetSharedMesh(meshOf(100, 3, pieces[0]->SharedMaterials().size()));
    pieces[0]->SetBones(bonesOf({"BodySpine2", "BodyHead", "HairHead"}));
    pieces[1]->SetSharedMesh(meshOf(50, 2, pieces[1]->SharedMaterials().size()));
    pieces[1]->SetBones(bonesOf({"HairHead", "Tail"}));
    List<SkinnedMeshData> sources(2);
    for (size_t i = 0; i < 2; ++i) sources[i].Setup(pieces[i]);

    const Mesh& mesh = *MergeSkinnedMeshes(*body, sources, "Merged")->SharedMesh();
    const size_t first = pieces[0]->SharedMaterials().size();
    ASSERT_EQ(mesh.positions.size(), 150u);
    EXPECT_THAT(mesh.submeshes[first - 1], ElementsAre(0, 1, 99));
    EXPECT_THAT(mesh.submeshes[first], ElementsAre(100, 101, 149));
    EXPECT_THAT(mesh.boneWeights[99].bones, ElementsAre(0, 1, 2, 0));
    EXPECT_THAT(mesh.boneWeights[100].bones, ElementsAre(3, 4, 4, 3));
    EXPECT_THAT(mesh.boneWeights[149].bones, ElementsAre(3, 4, 4, 3));
    EXPECT_EQ(mesh.bindPoses.size(), 5u);
    EXPECT_EQ(mesh.colors.size(), 150u) << "zero colours for sources without any";
}

// The menus point at a part of her outfit by its bone: the back piece at the upper back.
TEST_F(IdolTest, MenusFindEachPartOfTheOutfitAtItsBone) {
    CreateForMenu(Parameter(1));
    const auto idol = Idol();
    const std::pair<COSTUME_TYPE, Bone> cases[] = {{COSTUME_TYPE::BODY, Bone::BreastC},
                                                   {COSTUME_TYPE::HEAD, Bone::Head},
                                                   {COSTUME_TYPE::FACE, Bone::Face},
                                                   {COSTUME_TYPE::BACK, Bone::Spine2},
                                                   {COSTUME_TYPE::NONE, Bone::Root}};
    for (const auto& [part, bone] : cases)
        EXPECT_EQ(IdolModelExt::GetBone(*idol, part), idol->GetBone(bone)) << EnumName(part);
}

TEST_F(IdolTest, WithoutAPlaceholderAtTheCostumeIndexEveryPlaceholderIsSkin) {
    CharaCostumeModelTable::First()->m_cosMaterialIndex = 5;
    CreateForMenu(Parameter(1));
    EXPECT_THAT(MaterialNames(Idol()), ElementsAre("Toon", "Skin", "Skin", "Hair"));
}

TEST_F(IdolTest, IsAssembledUprightInHerOwnProportionsAndMaterials) {
    const auto parameter = Parameter(1);
    parameter->BodyScale = 1.76f;
    CreateForMenu(parameter);
    const auto idol = Idol();
    const string costume = fmt::format("Costume{}", CharaCostumeModelTable::First()->ModelId());
    EXPECT_THAT(MaterialNames(idol), ElementsAre("Toon", "Skin", costume, "Hair"));
    EXPECT_EQ(idol->GetComponentsInChildren<SkinnedMeshRenderer>(true).size(), 1u);
    for (const Bone part : {Bone::Face, Bone::HairRoot}) {
        EXPECT_THAT(idol->GetBone(part)->Position(), IsNear(Vec3(0, 1.54f, 1)));
        EXPECT_THAT(idol->GetBone(part)->UpAxis(), IsNear(Vec3(0, 1, 0)));
        EXPECT_THAT(idol->GetBone(part)->LossyScale(), IsNear(Vec3(1)));
    }
    EXPECT_EQ(idol->GetBone("Tail")->GetComponent<SpringBone>()->colliders.size(), 1u);
    for (const auto& row : CharaModelStgTable::List())
        row->m_defaultAccessoryBones = {"BodySpine2", "BodyHead"};
    EXPECT_EQ(idol->GetDefaultAccBone("Head"), idol->GetBone(Bone::Head));
    EXPECT_FALSE(idol->GetDefaultAccBone("nowhere"));

    const Vec3 pelvis = idol->GetBone(Bone::Pelvis)->Position();
    StepFrames(30);
    EXPECT_THAT(idol->GetBone(Bone::Pelvis)->Position(), IsNear(pelvis))
        << "an unanimated pelvis does not creep";
}

TEST_F(IdolTest, HerHeightAndBodyScaleFollowEachOther) {
    CreateForMenu(Parameter(1));
    const auto idol = Idol();
    idol->SetBodyScale({1, 1.2f, 1});
    EXPECT_FLOAT_EQ(idol->GetHeight(), 1.92f);
    EXPECT_FLOAT_EQ(idol->GetHeightScale(), 1.2f);
    idol->ConvertHeightToScale(1.76f);
    EXPECT_FLOAT_EQ(idol->GetHeight(), 1.76f);
    idol->ApplyScale();
    EXPECT_THAT(idol->Bones().Root()->LocalScale(), IsNear(Vec3(1.1f)));
    EXPECT_THAT(idol->GetBone(Bone::Head)->LocalScale(), IsNear(Vec3(1 / 1.1f))) << "her head keeps its size";
    EXPECT_THAT(idol->GetBone(Bone::Head)->LossyScale(), IsNear(Vec3(1)));
}

// Her breast springs sit on her second spine bone and her breast bone in the middle.
TEST_F(IdolTest, HerBreastBonesTakeHerBreastScaleAgainstHerBody) {
    string costume = Replaced(COSTUME, R"(<Object name="BodySpine2" y="0.3">)",
                              R"(<SpringManager name="BodySpine2" y="0.3" springBones="BreastL">
                    <SpringBone name="BreastL" child="BreastTip"><Object name="BreastTip" z="0.1"/></SpringBone>
                    <Object name="BodyBreastC"/>)");
    costume = Replaced(costume, "</Object>\n            </Object>\n            <Repeat",
                       "</Object>\n            </SpringManager>\n            <Repeat");
    for (const auto& row : CharaCostumeModelTable::List()) AddAsset(row->ModelAssetPath(), costume);
    const auto parameter = Parameter(1);
    parameter->BodyScale = 1.6f;
    parameter->BreastScale = Vec3(0.8f);
    CreateForMenu(parameter);
    const auto idol = Idol();
    EXPECT_THAT(idol->GetBone("BreastL")->LocalScale(), IsNear(Vec3(0.8f)));
    EXPECT_THAT(idol->GetBone(Bone::BreastC)->LocalScale(), IsNear(Vec3(0.9f, 1, 1))) << "halfway to 0.8";
    idol->ApplyBreastScale({1.2f, 1, 1.3f});
    EXPECT_THAT(idol->GetBone(Bone::BreastC)->LocalScale(), IsNear(Vec3(1.2f, 1, 1.3f)));
}

// Under her hair's attach bone: one bare bone, and one that holds another.
class IdolHairHolderTest : public IdolTest {
protected:
    IdolHairHolderTest() {
        const string hair = Replaced(HAIR, "</SpringManager></Object>",
                                     R"(</SpringManager><Object name="HairAttachRoot"><Object name="Bare"/>
                <Object name="Holder"><Object name="Ribbon"/></Object></Object></Object>)");
        for (const auto& row : CharaHairModelTable::List()) AddAsset(row->AssetPath(), hair);
    }
    List<string> Attached() const {
        List<string> names;
        for (const auto& bone : Idol()->GetBone(Bone::HairAttachRoot)->GetAllChild())
            names.emplace_back(bone->Name());
        return names;
    }
};

TEST_F(IdolHairHolderTest, ALiveDropsTheBareOnes) {
    CreateForLive(1);
    StepFrames();
    EXPECT_THAT(Attached(), ElementsAre("Holder"));
}

TEST_F(IdolHairHolderTest, AHomeSceneKeepsThemAll) {
    CreateForMenu(Parameter(1, IdolModelMode::Home));
    StepFrames();
    EXPECT_THAT(Attached(), ElementsAre("Bare", "Holder"));
}

TEST_F(IdolTest, AnIdolWithoutAHeightStandsAtTheDefaultOne) {
    const auto parameter = Parameter(1);
    parameter->BodyScale = 0;
    CreateForMenu(parameter);
    EXPECT_FLOAT_EQ(Idol()->GetHeight(), 1.6f);
    EXPECT_THAT(Idol()->GetBone(Bone::Face)->Position(), IsNear(Vec3(0, 1.4f, 1)));
}

TEST_F(IdolTest, IsDrawnInHerLightWithAnOutline) {
    CreateForMenu(Parameter(1));
    Idol()->SetLightColor({1, 0, 0});
    Build(R"(<Camera pos="0 1.2 -2" orthographic="true" backgroundColor="#0000ff"/>)");
    const Image image = Graphics::CaptureScreen();
    EXPECT_GT(image.At(100, 60).r, 180);
    EXPECT_LT(image.At(100, 60).g, 30);
    EXPECT_EQ(Graphics::DrawCalls(), 10);
}

TEST_F(IdolTest, HerLightTintsHerMeshBlushAndAccessoriesButNotTheFaceDrawing) {
    CreateForMenu(Parameter(1));
    Calls worn;
    manager->GetCreator()->Change(COSTUME_TYPE::HEAD, HeadAccessoryModelTable::First()->ModelId(), worn);
    ASSERT_TRUE(worn.Await());
    const auto idol = Idol();
    const Ref<Renderer> face = idol->GetBone("FaceMesh")->GetComponent<Renderer>();
    const Ptr<Material> blush = face->GetMaterial();
    face->SetSharedMaterials({blush, blush->Copy()});
    idol->CollectMaterials();
    const Ptr<Material> drawing = face->SharedMaterials()[1];
    const Color own = drawing->GetColor("_PersonalLight");

    idol->SetLightColor({1, 0, 0});
    const Color red(1, 0, 0, 1);
    for (const auto& material : idol->GetComponent<Renderer>()->Materials())
        EXPECT_EQ(material->GetColor("_PersonalLight"), red) << material->Name();
    EXPECT_EQ(blush->GetColor("_PersonalLight"), red) << "the blush material";
    EXPECT_EQ(
        idol->FindDeep("bow__BodyHead")->GetComponent<Renderer>()->GetMaterial()->GetColor("_PersonalLight"),
        red);
    EXPECT_EQ(drawing->GetColor("_PersonalLight"), own) << "the face drawing keeps its own light";
}

TEST(IdolBoneTest, BonesGoByTheRigsNames) {
    const std::pair<Bone, string_view> cases[] = {{Bone::MeshBone, "body_model"},
                                                  {Bone::Face, "Face"},
                                                  {Bone::Spine1, "BodySpine1"},
                                                  {Bone::PhysicsLocator, "PhysicsLocator"}};
    for (const auto& [bone, name] : cases) EXPECT_EQ(IdolBone::GetName(bone), name) << EnumName(bone);

    // Every type in order, as the rigs name them.
    const std::array<string_view, 34> names{
        "BodyRoot",          "BodyPelvis",        "BodySpine1",     "BodySpine2",        "BodyWaist",
        "BodyHead",          "HairRoot",          "HairHead",       "HairAttachRoot",    "Face",
        "FaceEyeRootL",      "FaceEyeL",          "FaceEyeRootR",   "FaceEyeR",          "BodyBreastC",
        "BodyArmL",          "BodyForearmL",      "BodyHandL",      "BodyArmR",          "BodyForearmR",
        "BodyHandR",         "SkirtRoot",         "BodyFootL",      "BodyFootR",         "BodyIKElbowL",
        "BodyIKHandTargetL", "BodyIKHandWeightL", "BodyIKElbowR",   "BodyIKHandTargetR", "BodyIKHandWeightR",
        "body_model",        "EffectRoot",        "PhysicsLocator", "FaceCollider"};
    EXPECT_EQ(static_cast<size_t>(Bone::SizeOf), names.size());
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(IdolBone::GetName(static_cast<Bone>(i)), names[i]) << i;
}

// Once taken off, the held object is the idol's no longer: her appeals neither hide nor show it.
// A character light gives the scale its locator stands for to every material of its idol, and does nothing
// before it has one; a locator with a target and no callback does nothing either.
TEST_F(IdolTest, ACharacterLightTintsItsIdolByItsLocator) {
    CreateForMenu(Parameter(1));
    const auto idol = Idol();
    const Color before = idol->GetComponent<Renderer>()->Materials().at(0)->GetColor("_PersonalLight");
    const auto light = SceneObject::Create("CharacterLight")->AddComponent<CharacterLight>();
    const auto locator = SceneObject::Create("Rgb")->AddComponent<LightRgbScalingLocator>();
    locator->SetLocalPosition(-0.005f, 0.01f, 0.02f);
    locator->SetTargetTrasform(locator->GetTransform());
    light->SetLightRgbScalingLocator(locator);
    const auto bare = SceneObject::Create("Marker")->AddComponent<Locator>();
    bare->SetTargetTrasform(bare->GetTransform());
    StepFrames();
    EXPECT_EQ(idol->GetComponent<Renderer>()->Materials().at(0)->GetColor("_PersonalLight"), before);

    light->SetIdolModel(idol);
    StepFrames();
    for (const auto& material : idol->GetComponent<Renderer>()->Materials()) {
        const Color color = material->GetColor("_PersonalLight");
        EXPECT_THAT((std::array{color.r, color.g, color.b, color.a}),
                    testing::Pointwise(testing::FloatNear(1e-4f), std::array{0.5f, 1.0f, 2.0f, 1.0f}))
            << material->Name();
    }
}

TEST_F(IdolTest, AHeldObjectTakenOffIsLeftAloneByAppeals) {
    CreateForLive(1);
    const Ref<Renderer> mic = Idol()->GetBone("mic__BodyHandR")->GetComponent<Renderer>();
    manager->GetCreator()->FindDeep("HoldingObjectLoader")->GetComponent<HoldingObjectLoader>()->Detach();
    mic->SetEnabled(true);
    Idol()->PlayAppealAnimation(CharaMotionTable::FindAtMotionType(MOTION_TYPE::APPEAL));
    EXPECT_TRUE(mic->IsEnabled());
    mic->SetEnabled(false);
    Idol()->ReturnMainAnimation(0);
    EXPECT_FALSE(mic->IsEnabled());
}

// Id 0 removes nothing from the held-object loader: the load it starts only calls back, and she keeps it.
TEST_F(IdolTest, NoHeldObjectRequestedKeepsTheOneSheHolds) {
    CreateForLive(1);
    const auto loader =
        manager->GetCreator()->FindDeep("HoldingObjectLoader")->GetComponent<HoldingObjectLoader>();
    Calls started, ended;
    loader->Request(0, ended);
    EXPECT_TRUE(loader->IsRequest());
    loader->StartLoad(started);
    StepFrames();
    EXPECT_EQ(std::tuple(started.count, ended.count, loader->IsLoading()), std::tuple(1, 1, false));
    EXPECT_TRUE(Idol()->GetBone("mic__BodyHandR"));
}

// The appeal hides her microphone, her own result pair leaves it as it is and the return to the live shows
// it.
TEST_F(IdolTest, HerMicrophoneIsHiddenForTheAppealUntilSheIsBackInTheLive) {
    CreateForLive(1);
    const Ref<Renderer> mic = Idol()->GetBone("mic__BodyHandR")->GetComponent<Renderer>();
    Idol()->PlayAppealAnimation(CharaMotionTable::FindAtMotionType(MOTION_TYPE::APPEAL));
    EXPECT_FALSE(mic->IsEnabled());
    Idol()->PlayAppealResultCenterAnimation();
    EXPECT_FALSE(mic->IsEnabled());
    Idol()->ReturnMainAnimation(0);
    EXPECT_TRUE(mic->IsEnabled());
}

// A name found nowhere is not remembered as missing: a node added later under that name is found.
TEST_F(IdolTest, ABoneLookUpThatMissesIsNotCached) {
    CreateForMenu(Parameter(1));
    EXPECT_FALSE(Idol()->Bones().GetBone("Nowhere"));
    SceneObject::Create("Nowhere", Idol()->GetBone(Bone::Head));
    EXPECT_TRUE(Idol()->Bones().GetBone("Nowhere"));
}

// A node below a switched-off one is found only by a search that includes inactive objects, and is then
// remembered.
TEST_F(IdolTest, ABoneBelowAnInactiveNodeIsFoundOnlyWhenAskedFor) {
    CreateForMenu(Parameter(1));
    const auto hidden = SceneObject::Create("Hidden", Idol()->GetBone(Bone::Head));
    SceneObject::Create("OnlyHidden", hidden);
    hidden->SetActive(false);
    EXPECT_FALSE(Idol()->Bones().GetBone("OnlyHidden"));
    EXPECT_TRUE(Idol()->Bones().GetBone("OnlyHidden", true));
    EXPECT_TRUE(Idol()->Bones().GetBone("OnlyHidden")) << "remembered once found";
}

TEST_F(IdolTest, AMissingBoneIsNamed) {
    const std::pair<string, string> cases[] = {{"BodyHead", "BodyHead"}, {"BodyWaist", "BodyWaist"}};
    for (const auto& [renamed, missing] : cases) {
        AddAsset(CharaCostumeModelTable::First()->ModelAssetPath(), Replaced(COSTUME, renamed, "Other"));
        manager->CreateForCostumeEditScene({Parameter(1)}, [] { ADD_FAILURE(); });
        StepFrames(30);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no bone '" + missing + "'")));
        EXPECT_TRUE(Scenes::FindComponents<IdolModel>().empty());
    }
}

// A rig that lacks a bone of one arm is built all the same; that hand has no IK and the other still has.
TEST_F(IdolTest, ARigWithoutTheLeftWeightMarkerIsBuiltWithOnlyTheRightHandIK) {
    AddAsset(CharaCostumeModelTable::First()->ModelAssetPath(),
             Replaced(COSTUME, "BodyIKHandWeightL", "Other"));
    CreateForMenu(Parameter(1));
    ASSERT_TRUE(Idol());
    EXPECT_THAT(TakeErrors(), IsEmpty());
    const auto idol = Idol();
    const auto solvers = idol->GetComponents<LimbIK>();
    ASSERT_EQ(solvers.size(), 2u);
    EXPECT_EQ(solvers[0]->goal, AvatarIKGoal::LeftHand);
    EXPECT_EQ(solvers[1]->goal, AvatarIKGoal::RightHand);
    const Vec3 leftHand = idol->GetBone("BodyHandL")->Position();
    idol->GetBone("BodyIKHandWeightR")->SetLocalPositionX(-0.01f);
    StepFrames();
    EXPECT_THAT(idol->GetBone("BodyHandR")->Position(),
                IsNear(idol->GetBone("BodyIKHandTargetR")->Position()));
    EXPECT_THAT(idol->GetBone("BodyHandL")->Position(), IsNear(leftHand));
    EXPECT_FLOAT_EQ(solvers[0]->positionWeight, 0);
}

// Carried-out changes are counted and the tenth releases what the loaders loaded, her first costume among
// it; a detach is no change. An earlier release would have emptied the list before the bundle was known.
TEST_F(IdolTest, TheTenthChangeReleasesTheLoadedPartsAndADetachDoesNotCount) {
    CreateForMenu(Parameter(1));
    const auto creator = manager->GetCreator();
    const auto& bows = HeadAccessoryModelTable::List();
    ASSERT_GE(bows.size(), 2u);
    const auto change = [&](size_t i) {
        Calls done;
        creator->ChangeHeadAccessory(bows[i % 2]->ModelId(), done);
        EXPECT_TRUE(done.Await()) << i;
    };
    for (size_t i = 0; i < 9; ++i) change(i);
    Calls detached;
    creator->DetachHeadAccessory(detached);
    ASSERT_TRUE(detached.Await());

    const string costume = CharaCostumeModelTable::First()->ModelAssetPath();
    const List<AssetBundleSettingLineData> rows{{"costume.cask", costume, costume, "first", "none", 1}};
    ASSERT_TRUE(AssetBundleAccesor::CreateSettingData(
        Packer::PackText(JsonManager::ToJson(JsonAssetBundleSettingLineData{rows}))));
    ASSERT_TRUE(AssetBundleAccesor::GetAssetBundleData("costume.cask"));
    change(9);
    EXPECT_FALSE(AssetBundleAccesor::GetAssetBundleData("costume.cask")->IsDone())
        << "after the tenth change";
    AssetBundleAccesor::Clear();
}

// Id 0 is nothing to wear, although the rows of id 0 fall back to the first model.
TEST_F(IdolTest, AnIdolWithNoAccessoryOrHeldObjectIsBuiltWithoutThem) {
    const auto parameter = Parameter(1);
    ASSERT_EQ((std::array{parameter->HeadAccId, parameter->FaceAccId, parameter->BackAccId,
                          parameter->HoldingModelId}),
              (std::array<u32, 4>{}));
    CreateForMenu(parameter);
    ASSERT_TRUE(Idol());
    EXPECT_FALSE(Idol()->FindDeep("bow__BodyHead"));
    EXPECT_FALSE(Idol()->FindDeep("mic__BodyHandR"));
}

TEST_F(IdolTest, AModelBuiltOnceIgnoresAChangeOfClothes) {
    Calls built, changed;
    const auto creator = IdolModelCreator::Create(IdolModelCreator::Mode::OnceBuild, Parameter(1), {}, built);
    ASSERT_TRUE(built.Await());
    const auto model = creator->GetIdolModel();
    creator->ChangeCostume(CharaCostumeModelTable::List()[1]->ModelId(), changed);
    StepFrames(30);
    EXPECT_EQ(creator->GetIdolModel(), model);
    EXPECT_TRUE(model);
    EXPECT_EQ(changed.count, 0);
}

// The set-up comes first and the two completions after it; a change of costume sets the new model up again
// before the caller hears of it, and the first build's completions do not run again.
TEST_F(IdolTest, TheSetUpRunsBeforeTheCompletionsAndAgainForANewCostume) {
    List<string> order;
    const auto note = [&order](string what) { return [&order, what] { order.push_back(what); }; };
    const auto creator = IdolModelCreator::Create(
        IdolModelCreator::Mode::Rebuild, Parameter(1),
        [&order](const Ref<IdolModel>& model) { order.push_back(model ? "setup" : "setup without model"); },
        note("completed"), [&order](const Ref<IdolModel>&) { order.push_back("built"); });
    ASSERT_TRUE(StepUntil([&] { return order.size() >= 3; }));
    EXPECT_THAT(order, ElementsAre("setup", "built", "completed"));

    order.clear();
    creator->ChangeCostume(CharaCostumeModelTable::List()[1]->ModelId(), note("ended"));
    ASSERT_TRUE(StepUntil([&] { return order.size() >= 2; }));
    StepFrames(5);
    EXPECT_THAT(order, ElementsAre("setup", "ended"));
}

TEST(IdolModelCreateParameterTest, FindsHerPartsAndMotionsInTheTables) {
    MasterManager::LoadFolder(CheckoutPath("assets/master"));
    const Ptr<CharaMst> mio = CharaTable::FindAtCharaId(1);
    // No costume row 0: the first row's; no face accessory.
    IdolModelCreateParameter idol(1, IdolModelMode::Live, mio, Vec3(0), 0, 201, 0, 401, 2);
    EXPECT_EQ(idol.GetBodyModelPath(), "Idol/Costume/costume_101.xml");
    EXPECT_EQ(idol.GetBodyMaterialPath(), "Idol/Costume/costume_101.mat");
    EXPECT_EQ(idol.GetCostumeMaterialIndex(), 0u);
    EXPECT_EQ(idol.GetSkinMaterialPath(), "Idol/Skin/skin_base.mat");
    // Her skin is the row of her settings' skin (chara 8 WHITE, 10 BLACK) and the costume's skirt shadow.
    for (const auto& [charaId, skin] :
         {std::pair{8u, "Idol/Skin/skin_white.mat"}, {10u, "Idol/Skin/skin_black.mat"}}) {
        const IdolModelCreateParameter other(1, IdolModelMode::Live, CharaTable::FindAtCharaId(charaId),
                                             Vec3(0), 102, 0, 0, 0, 2);
        EXPECT_EQ(other.GetSkinMaterialPath(), skin) << charaId;
    }
    EXPECT_EQ(idol.GetHairModelPath(), "Idol/Hair/hair_001.xml");
    EXPECT_EQ(idol.GetFaceModelPath(), "Idol/Face/face_001.xml");
    EXPECT_EQ(idol.GetHeadAccessoryModelPath(), "Idol/Accessory/accessory_201.xml");
    EXPECT_EQ(idol.GetHeadAccessoryMaterialPath(), "Idol/Accessory/accessory.mat");
    EXPECT_EQ(idol.GetBackAccessoryModelPath(), "Idol/Accessory/accessory_401.xml");
    EXPECT_TRUE(idol.HeadAccIsValid());
    EXPECT_FALSE(idol.FaceAccIsValid());
    EXPECT_TRUE(idol.BackAccIsValid());
    EXPECT_FALSE(idol.HoldingModelIsValid());
    EXPECT_THAT(idol.GetModelAssetsPath(),
                ElementsAre("Idol/Costume/costume_101.xml", "Idol/Skin/skin_base.mat",
                            "Idol/Hair/hair_001.xml", "Idol/Face/face_001.xml",
                            "Idol/Accessory/accessory_201.xml", "Idol/Accessory/accessory_401.xml"));
    idol.ChangeFaceAcc(301);
    idol.SetHoldingModel(1);
    EXPECT_EQ(idol.GetFaceAccessoryModelPath(), "Idol/Accessory/accessory_301.xml");
    EXPECT_EQ(idol.GetHoldingModelPath(), "Idol/Holding/microphone.xml");
    EXPECT_EQ(idol.GetModelAssetsPath().Count(), 8);

    // "Blue Horizon" dances motions 201 to 205 by slot; a supporter dances the centre's.
    struct Slot {
        u32 positionId;
        bool disableSupporter;
        u32 motionId; ///< 0 for none
    };
    for (const Slot c : {Slot{1, false, 201}, Slot{2, false, 202}, Slot{6, false, 201}, Slot{6, true, 0}}) {
        IdolModelCreateParameter slot(c.positionId, IdolModelMode::Live, mio, Vec3(0), 0, 0, 0, 0, 2);
        if (c.disableSupporter) slot.DisableSupporterOrEnemy();
        const Ptr<CharaMotionMst> motion = slot.GetMusicMotionMst();
        EXPECT_EQ(motion ? motion->MotionId() : 0, c.motionId) << c.positionId << " " << c.disableSupporter;
        EXPECT_EQ(slot.IsSupporterOrEnemy(), c.positionId == 6 && !c.disableSupporter);
    }
    // The row after the position's when it is a pose beside the one who appealed, else the second row's pose.
    // The sample's first and sixth rows are the T-pose and a home motion.
    for (const auto& [position, motionId] :
         {std::pair{-1, 2u}, {0, 2u}, {1, 3u}, {3, 5u}, {4, 2u}, {9, 2u}}) {
        const Ptr<CharaMotionMst> pose = IdolModelCreateParameter::GetAppealResultMotionMst(position);
        EXPECT_EQ(pose ? pose->MotionId() : 0, motionId) << position;
    }
}

// The body comes from the first row when the character has none; the skin only from her own row, the earlier
// of two, and the base tone without one.
TEST(IdolModelCreateParameterTest, TheSkinTakesTheCharactersOwnRowAlone) {
    MasterManager::LoadFolder(CheckoutPath("assets/master"));
    CharaModelStgTable::LoadFromCsv("2,1,1,WHITE,NORMAL,1.5,1,[1/1/1],[1/1/1],0,0,10,20,[]\n"
                                    "3,1,1,BLACK,NORMAL,1,1,[1/1/1],[1/1/1],0,0,10,20,[]\n"
                                    "3,1,1,WHITE,NORMAL,1,1,[1/1/1],[1/1/1],0,0,10,20,[]\n");
    const IdolModelCreateParameter idol(1, IdolModelMode::Live, CharaTable::FindAtCharaId(1), Vec3(0), 0, 0,
                                        0, 0, 2);
    EXPECT_EQ(idol.GetCharaModelStgMst()->CharaId(), 2u);
    EXPECT_EQ(idol.BodyScale, 1.5f);
    EXPECT_EQ(idol.GetSkinMaterialPath(), "Idol/Skin/skin_base.mat") << "no row of her own";
    const CharaCostumeModelMst& costume = *CharaCostumeModelTable::First();
    EXPECT_EQ(IdolModelCreateParameter::SkinMaterialPath(1, costume), "Idol/Skin/skin_base.mat");
    EXPECT_EQ(IdolModelCreateParameter::SkinMaterialPath(2, costume), "Idol/Skin/skin_white.mat");
    EXPECT_EQ(IdolModelCreateParameter::SkinMaterialPath(3, costume), "Idol/Skin/skin_black.mat");
    MasterManager::Clear();
}

// Another chara keeps her outfit and her name; a copied outfit leaves the held object.
TEST(IdolModelCreateParameterTest, ChangesKeepWhatTheyDoNotName) {
    MasterManager::LoadFolder(CheckoutPath("assets/master"));
    IdolModelCreateParameter idol(2, IdolModelMode::Home, CharaTable::FindAtCharaId(1), Vec3(0), 101, 201,
                                  301, 401, 2);
    const string name = idol.SceneObjectName;
    idol.ChangeCharacter(CharaTable::FindAtCharaId(3));
    EXPECT_EQ(std::tuple(idol.CharaId, idol.FaceId, idol.HairId, idol.BodyScale),
              std::tuple(3u, 3u, 3u, 1.5f));
    EXPECT_EQ(idol.SceneObjectName, name);
    EXPECT_EQ(std::tuple(idol.CostumeId, idol.HeadAccId, idol.FaceAccId, idol.BackAccId),
              std::tuple(101u, 201u, 301u, 401u));

    IdolModelCreateParameter source(1, IdolModelMode::Home, CharaTable::FindAtCharaId(1), Vec3(0), 102, 0, 0,
                                    0, 2);
    source.SetHoldingModel(5);
    idol.SetHoldingModel(1);
    idol.CopyCostumeAndAcc(source);
    EXPECT_EQ(std::tuple(idol.CostumeId, idol.HeadAccId, idol.FaceAccId, idol.BackAccId),
              std::tuple(102u, 0u, 0u, 0u));
    EXPECT_EQ(idol.HoldingModelId, 1u);
    MasterManager::Clear();
}

// The second row after the T-pose is no pose, so its idol takes the first pose; with no pose in the second
// row either, that idol has none. "Blue Horizon" has no row for its fifth slot.
TEST(IdolModelCreateParameterTest, ResultPosesKeepTheirPlacesAndALiveListsAMissingMotionOnce) {
    MasterManager::LoadFolder(CheckoutPath("assets/master"));
    CharaMotionTable::LoadFromCsv("1,TPOSE,t.body,t.face,\n"
                                  "2,APPEAL_RESULT_OTHER,p2.body,p2.face,\n"
                                  "10,HOME,h.body,h.face,\n"
                                  "4,APPEAL_RESULT_OTHER,p4.body,p4.face,\n"
                                  "5,APPEAL_RESULT_OTHER,p5.body,p5.face,\n"
                                  "201,MUSIC,d1.body,d1.face,\n"
                                  "202,MUSIC,d2.body,d2.face,\n"
                                  "203,MUSIC,d3.body,d3.face,\n"
                                  "204,MUSIC,d4.body,d4.face,\n");
    const auto ids = [](const CharaMotionList& rows) {
        List<u32> motionIds;
        for (const Ptr<CharaMotionMst>& row : rows) motionIds.push_back(row ? row->MotionId() : 0);
        return motionIds;
    };
    EXPECT_THAT(ids(IdolModelCreateParameter::GetAppealResultMotionMst()), ElementsAre(2, 2, 4, 5));
    EXPECT_THAT(ids(IdolModelCreateParameter::GetLiveMotionMst(2, {})),
                ElementsAre(201, 202, 203, 204, 0, 2, 4, 5));
    CharaMotionTable::LoadFromCsv(
        "1,TPOSE,t.body,t.face,\n10,HOME,h.body,h.face,\n11,HOME,h.body,h.face,\n"
        "4,APPEAL_RESULT_OTHER,p4.body,p4.face,\n5,APPEAL_RESULT_OTHER,p5.body,p5.face,\n");
    EXPECT_THAT(ids(IdolModelCreateParameter::GetAppealResultMotionMst()), ElementsAre(0, 0, 4, 5));
    // The T-pose is the table's first row.
    CharaMotionTable::LoadFromCsv("10,HOME,h.body,h.face,\n1,TPOSE,t.body,t.face,\n");
    EXPECT_EQ(IdolModelCreateParameter::GetTPoseMotionMst()->MotionId(), 10u);
    MasterManager::Clear();
}

TEST_F(IdolTest, LoadListsNameEachMotionOnce) {
    const auto ids = [&] {
        List<u32> motionIds;
        for (const auto& row : manager->GetAnimationMstList()) motionIds.push_back(row->MotionId());
        return motionIds;
    };
    const Ptr<CharaMst> mio = CharaTable::FindAtCharaId(1);
    const Ptr<MusicMst> blueHorizon = MusicTable::FindAtMusicId(2);
    const auto slot = [&](u32 positionId) {
        return New<IdolModelCreateParameter>(positionId, IdolModelMode::Live, mio, Vec3(0), 0, 0, 0, 0, 2);
    };
    const auto appeals = [](std::initializer_list<u32> appealIds) {
        List<AppealInfo> infos;
        for (const u32 id : appealIds) infos.emplace_back(id, 1u);
        return infos;
    };
    // Slots 1 and 6 dance the same motion; the live's appeals follow the dances and result poses, a motion
    // that two of them share once (appeals 111 and 421 are both a vocal appeal).
    manager->CreateLoadListForLive({slot(1), slot(2), slot(6)}, appeals({111, 421, 211}), blueHorizon);
    EXPECT_THAT(ids(), ElementsAre(201, 202, 203, 204, 205, 20, 2, 3, 4, 5, 31, 32));
    // The viewers look the motions of the appeals up as the live does: the motion viewer after every motion
    // that is neither a dance nor an appeal, the appeal viewer after the T-pose and before her own result and
    // the four of the places round her.
    manager->CreateLoadListForMotionViewer({slot(1)}, appeals({211, 999}),
                                           {CharaMotionTable::FindAtMotionId(20)});
    EXPECT_THAT(ids(), ElementsAre(1, 10, 901, 902, 32, 20));
    manager->CreateLoadListForAppealViewer({slot(1)}, appeals({111}));
    EXPECT_THAT(ids(), ElementsAre(1, 31, 20, 2, 3, 4, 5));
    // An appeal that repeats a dance is listed again, as its appeal.
    AppealEffectTable::LoadFromCsv("111,1,0,0,NONE,31,11,201\n");
    manager->CreateLoadListForLive({slot(1)}, appeals({111, 999}), blueHorizon);
    EXPECT_THAT(ids(), ElementsAre(201, 202, 203, 204, 205, 20, 2, 3, 4, 5, 201));
    // A VR scene loads the one motion it plays, whatever the song.
    manager->CreateLoadListForVrScene({slot(1)}, CharaMotionTable::FindAtMotionId(202), blueHorizon);
    EXPECT_THAT(ids(), ElementsAre(202));
    manager->CreateLoadListForVrLiveScene(
        {slot(1), slot(2)}, {CharaMotionTable::FindAtMotionId(201), CharaMotionTable::FindAtMotionId(202)},
        blueHorizon);
    EXPECT_THAT(ids(), ElementsAre(201, 202));
}

TEST(CostumeTypeExt, HangsEachPartOnItsBone) {
    using Type = IdolBone::Type;
    const std::pair<COSTUME_TYPE, Type> cases[] = {
        {COSTUME_TYPE::BODY, Type::BreastC}, {COSTUME_TYPE::HEAD, Type::Head},
        {COSTUME_TYPE::FACE, Type::Face},    {COSTUME_TYPE::BACK, Type::Spine1},
        {COSTUME_TYPE::NONE, Type::Root},    {COSTUME_TYPE(9), Type::Root}};
    for (const auto& [part, bone] : cases)
        EXPECT_EQ(CostumeTypeExt::ToIdolBoneType(part), bone) << EnumName(part);
}

TEST_F(IdolTest, ChangesClothesAndKeepsHerAccessory) {
    CreateForMenu(Parameter(1));
    const auto creator = manager->GetCreator();
    const auto& bows = HeadAccessoryModelTable::List();
    Calls replaced, worn, changed, removed;
    creator->Change(COSTUME_TYPE::HEAD, bows[0]->ModelId(), replaced);
    creator->Change(COSTUME_TYPE::HEAD, bows[1]->ModelId(), worn);
    ASSERT_TRUE(worn.Await());
    EXPECT_EQ(replaced.count, 0);
    const auto bow = Idol()->FindDeep("bow__BodyHead");
    EXPECT_THAT(MaterialNames(bow), ElementsAre(fmt::format("Accessory{}", bows[1]->ModelId())));
    EXPECT_EQ(Idol()->FindDeep("tail__NoSuchBone")->GetPositionY(), -100);
    EXPECT_NE(Idol()->FindDeep("a__b__BodyHead")->GetParent(), Idol()->GetBone(Bone::Head));
    EXPECT_EQ(Idol()->FindDeep("hat__BodyHead", true)->GetParent()->Name(), "Off")
        << "switched off, so no piece";

    const auto before = Idol();
    const u32 costume = CharaCostumeModelTable::List()[1]->ModelId();
    creator->ChangeCostume(costume, changed);
    ASSERT_TRUE(changed.Await());
    EXPECT_FALSE(before);
    EXPECT_THAT(MaterialNames(Idol()), Contains(fmt::format("Costume{}", costume)));
    ASSERT_TRUE(bow);
    EXPECT_EQ(bow->GetParent(), Idol()->GetBone(Bone::Head));
    EXPECT_EQ(bow->LocalPosition(), Vec3(0));

    creator->Detach(COSTUME_TYPE::HEAD, removed);
    ASSERT_TRUE(removed.Await());
    EXPECT_FALSE(bow);
}

TEST_F(IdolTest, AnAccessoryLoadedWhileHerCostumeIsChangedGoesOnTheNewModel) {
    CreateForMenu(Parameter(1));
    const auto creator = manager->GetCreator();
    Calls dressed, worn;
    creator->ChangeCostume(CharaCostumeModelTable::List()[1]->ModelId(), dressed);
    creator->ChangeHeadAccessory(HeadAccessoryModelTable::First()->ModelId(), worn);
    ASSERT_TRUE(dressed.Await());
    ASSERT_TRUE(worn.Await());
    StepFrames(10);
    const auto bow = Idol()->FindDeep("bow__BodyHead");
    ASSERT_TRUE(bow) << "lost with the model it was loaded for";
    EXPECT_EQ(bow->GetParent(), Idol()->GetBone(Bone::Head));
}

TEST_F(IdolTest, MenusDressHerByCostumeTypeAndFindHerBySlot) {
    CreateForMenu(Parameter(1));
    const auto creator = manager->GetCreator();
    creator->ChangeHeadAccessory(HeadAccessoryModelTable::First()->ModelId(), {});
    StepFrames(10);
    ASSERT_TRUE(Idol()->FindDeep("bow__BodyHead"));
    Calls removed, ignored;
    IdolModelCreatorExt::ChangeCostumeAtCostumeData(*creator, COSTUME_TYPE::HEAD, nullptr, removed);
    IdolModelCreatorExt::ChangeCostumeAtCostumeData(*creator, COSTUME_TYPE::NONE, nullptr, ignored);
    ASSERT_TRUE(removed.Await());
    EXPECT_FALSE(Idol()->FindDeep("bow__BodyHead"));
    StepFrames(10);
    EXPECT_EQ(ignored.count, 0);
    // Without a body costume she keeps hers, and a screen that waits for the change goes on.
    const Ref<IdolModel> dressed = Idol();
    Calls kept;
    IdolModelCreatorExt::ChangeCostumeAtCostumeData(*creator, COSTUME_TYPE::BODY, nullptr, kept);
    ASSERT_TRUE(kept.Await());
    EXPECT_EQ(Idol(), dressed);

    // A back and a face record each reach their own loader.
    const auto back = CreateCostumeData(*CostumeTable::BackList().at(0));
    const auto face = CreateCostumeData(*CostumeTable::FaceList().at(0));
    ASSERT_NE(back->ModelId(), face->ModelId());
    Calls backed, faced;
    IdolModelCreatorExt::ChangeCostumeAtCostumeData(*creator, COSTUME_TYPE::BACK, back, backed);
    ASSERT_TRUE(backed.Await());
    IdolModelCreatorExt::ChangeCostumeAtCostumeData(*creator, COSTUME_TYPE::FACE, face, faced);
    ASSERT_TRUE(faced.Await());
    const auto currentId = [&](const char* loader) {
        return creator->FindDeep(loader)->GetComponent<AccessoryLoader>()->GetCurrentId();
    };
    EXPECT_EQ(currentId("BackAccLoader"), back->ModelId());
    EXPECT_EQ(currentId("FaceAccLoader"), face->ModelId());
    Calls bare;
    IdolModelCreatorExt::ChangeCostumeAtCostumeData(*creator, COSTUME_TYPE::FACE, nullptr, bare);
    ASSERT_TRUE(bare.Await()) << "no face record takes her glasses off, then reports";
    EXPECT_EQ(currentId("FaceAccLoader"), 0u);

    List<Ref<IdolModel>> idols;
    for (int i = 0; i < 6; ++i) idols.push_back(SceneObject::Create("Idol")->AddComponent<IdolModel>());
    const List<Ref<IdolModel>> five(idols.begin(), idols.begin() + 5);
    EXPECT_FALSE(IdolModelExt::FindAtPositionType(five, POSITION_TYPE::NONE));
    EXPECT_EQ(IdolModelExt::FindAtPositionType(five, POSITION_TYPE::CENTER), idols[0]);
    EXPECT_EQ(IdolModelExt::FindAtPositionType(five, POSITION_TYPE::RIGHT_SIDE), idols[4]);
    EXPECT_EQ(IdolModelExt::FindAtPositionType(idols, POSITION_TYPE::NONE), idols[5]);
    EXPECT_FALSE(IdolModelExt::FindAtPositionType(idols, POSITION_TYPE(-1)));
}

// A screen left while her new glasses load never hears back.
TEST_F(IdolTest, AFaceChangeWhoseCreatorGoesNeverCallsBack) {
    CreateForMenu(Parameter(1));
    const auto creator = manager->GetCreator();
    Calls never;
    IdolModelCreatorExt::ChangeCostumeAtCostumeData(
        *creator, COSTUME_TYPE::FACE, CreateCostumeData(*CostumeTable::FaceList().at(0)), never);
    creator->GetSceneObject()->DestroyImmediate();
    StepFrames(30);
    EXPECT_FALSE(creator);
    EXPECT_EQ(never.count, 0);
}

// A menu idol is one idol at the centre, dressed for the costume screen. With the display flags asked for, an
// accessory that her holder hides stays off; without them she wears it. A manager that goes before she is
// built never calls back.
TEST_F(IdolTest, AMenuIdolLeavesOffOnlyWithTheFlagsTheBackAccessoryItsHolderHides) {
    struct HiddenBack : IHaveCostumeData {
        Ptr<CostumeData> back = CreateCostumeData(*CostumeTable::BackList().at(0));
        u32 CharaId() const override { return 1; }
        Ptr<kelm::CharaMst> CharaMst() const override { return CharaTable::List()[0]; }
        u32 GetCostumeId(COSTUME_TYPE type) const override {
            return type == COSTUME_TYPE::BACK ? back->Id() : 0;
        }
        bool IsVisibleCostume(COSTUME_TYPE type) const override { return type != COSTUME_TYPE::BACK; }
        Ptr<CostumeData> GetCostumeData(COSTUME_TYPE type) const override {
            return type == COSTUME_TYPE::BACK ? back : nullptr;
        }
    } holder;
    ASSERT_NE(holder.back->ModelId(), 0u);
    for (const bool isEnableDispFlag : {false, true}) {
        SCOPED_TRACE(isEnableDispFlag ? "with the flags" : "without");
        const auto menu = SceneObject::Create("Menu")->AddComponent<IdolModelManager>();
        Calls ready;
        IdolModelManagerExt::CreateForMenuScene(*menu, holder, isEnableDispFlag, ready);
        ASSERT_TRUE(ready.Await());
        const auto built = menu->GetIdolModels().value().at(0)->CreateParam();
        EXPECT_EQ(built->BackAccId, isEnableDispFlag ? 0 : holder.back->ModelId());
        EXPECT_EQ(
            std::tuple(built->PositionId, built->Mode, built->CharaId, built->CostumeId, built->HeadAccId),
            std::tuple(1u, IdolModelMode::CostumeEdit, 1u, 0u, 0u));
        EXPECT_EQ(built->Position3d, Vec3(0));
        menu->GetSceneObject()->DestroyImmediate();
    }
    const auto gone = SceneObject::Create("Gone")->AddComponent<IdolModelManager>();
    Calls never;
    IdolModelManagerExt::CreateForMenuScene(*gone, holder, true, never);
    gone->GetSceneObject()->DestroyImmediate();
    StepFrames(30);
    EXPECT_EQ(never.count, 0);
}

TEST_F(IdolTest, ACardsDisplayFlagTouchesOnlyAnAccessoryThePlayerHasARecordOf) {
    CreateForMenu(Parameter(1));
    const auto creator = manager->GetCreator();
    creator->ChangeHeadAccessory(HeadAccessoryModelTable::First()->ModelId(), {});
    StepFrames(10);
    const auto bow = Idol()->FindDeep("bow__BodyHead");
    ASSERT_TRUE(bow);
    const auto isShown = [&] {
        const auto renderers = bow->GetComponentsInChildren<Renderer>(true);
        return !renderers.empty() && Any(renderers, [](const Ref<Renderer>& r) { return r->IsEnabled(); });
    };
    // The head's flag is off, but no costume of the player's, or one of id 0, stands behind the worn bow.
    struct CardWithoutHeadRecord : IHaveCostumeData {
        Ptr<CostumeData> head;
        u32 CharaId() const override { return 1; }
        Ptr<kelm::CharaMst> CharaMst() const override { return nullptr; }
        u32 GetCostumeId(COSTUME_TYPE type) const override {
            return type == COSTUME_TYPE::HEAD ? HeadAccessoryModelTable::First()->ModelId() : 0;
        }
        bool IsVisibleCostume(COSTUME_TYPE) const override { return false; }
        Ptr<CostumeData> GetCostumeData(COSTUME_TYPE type) const override {
            return type == COSTUME_TYPE::HEAD ? head : nullptr;
        }
    };
    for (const auto& head : {Ptr<CostumeData>(), New<CostumeData>(CostumeDataP{})}) {
        CardWithoutHeadRecord card;
        card.head = head;
        IdolModelCreatorExt::SetVisiblityOfAccessory(*creator, COSTUME_TYPE::HEAD, card);
        EXPECT_TRUE(isShown()) << (head ? "id 0" : "no record");
    }
    IdolModelCreatorExt::SetVisiblityOfAccessory(*creator, COSTUME_TYPE::HEAD, false);
    EXPECT_FALSE(isShown());
    IdolModelCreatorExt::SetVisiblityOfAccessory(*creator, COSTUME_TYPE::HEAD, true);
    IdolModelCreatorExt::SetVisiblityOfAccessory(*creator, COSTUME_TYPE::BODY, false);
    EXPECT_TRUE(isShown()) << "her body is no accessory";
    EXPECT_TRUE(Idol()->GetComponent<Renderer>()->IsEnabled());
}

// Her own ribbon at the head and the bones that her settings for the bow list give way while the bow shows,
// and come back while it is hidden and once it is taken off. A name that is no bone of hers is passed over.
TEST_F(IdolTest, AWornAccessoryShrinksTheBonesItCoversWhileItShows) {
    const string costume = Replaced(COSTUME, R"(<Object name="BodyWaist"/>)",
                                    R"(<Object name="BodyWaist"><Object name="RibbonBodyHead"/>
                </Object>)");
    for (const auto& row : CharaCostumeModelTable::List()) AddAsset(row->ModelAssetPath(), costume);
    for (const auto& row : CharaModelStgTable::List()) row->m_defaultAccessoryBones = {"RibbonBodyHead"};
    const auto settings = IndividualAccessoryStgTable::FindAllAtCharaId(9);
    ASSERT_FALSE(settings.empty());
    settings.front()->m_hideBones = {"BodyWaist", "NoSuchBone"};
    const auto parameter = Parameter(1);
    parameter->ChangeCharacter(CharaTable::FindAtCharaId(9));
    CreateForMenu(parameter);
    const auto creator = manager->GetCreator();
    Calls worn, removed;
    creator->ChangeHeadAccessory(settings.front()->ModelId(), worn);
    ASSERT_TRUE(worn.Await());
    StepFrames(10);
    const auto bow = Idol()->FindDeep("bow__BodyHead");
    ASSERT_TRUE(bow);
    const auto scales = [&] {
        return List<float>{Idol()->GetBone("RibbonBodyHead", true)->LocalScale().x,
                           Idol()->GetBone("BodyWaist", true)->LocalScale().x};
    };
    EXPECT_EQ(scales(), (List<float>{0.001f, 0.001f}));
    IdolModelCreatorExt::SetVisiblityOfAccessory(*creator, COSTUME_TYPE::HEAD, false);
    EXPECT_FALSE(bow->GetComponent<Renderer>()->IsEnabled());
    EXPECT_EQ(scales(), (List<float>{1, 1}));
    IdolModelCreatorExt::SetVisiblityOfAccessory(*creator, COSTUME_TYPE::HEAD, true);
    EXPECT_TRUE(bow->GetComponent<Renderer>()->IsEnabled());
    EXPECT_EQ(scales(), (List<float>{0.001f, 0.001f}));
    creator->Detach(COSTUME_TYPE::HEAD, removed);
    ASSERT_TRUE(removed.Await());
    EXPECT_EQ(scales(), (List<float>{1, 1}));
}

// A bow without settings for her is worn all the same, and no bone gives way for it, not even one that the
// settings of another idol list.
TEST_F(IdolTest, AnAccessoryWithoutSettingsForHerHidesNoBone) {
    const auto settings = IndividualAccessoryStgTable::FindAllAtCharaId(9);
    ASSERT_FALSE(settings.empty());
    const u32 bowId = settings.front()->ModelId();
    for (const auto& row : IndividualAccessoryStgTable::List()) {
        if (row->ModelId() != bowId) continue;
        row->m_charaId = 99;
        row->m_hideBones = {"BodyWaist"};
    }
    const auto parameter = Parameter(1);
    parameter->ChangeCharacter(CharaTable::FindAtCharaId(9));
    CreateForMenu(parameter);
    Calls worn;
    manager->GetCreator()->ChangeHeadAccessory(bowId, worn);
    ASSERT_TRUE(worn.Await());
    StepFrames(10);
    const auto bow = Idol()->FindDeep("bow__BodyHead");
    ASSERT_TRUE(bow);
    EXPECT_EQ(bow->GetParent(), Idol()->GetBone(Bone::Head));
    EXPECT_EQ(Idol()->GetBone("BodyWaist", true)->LocalScale().x, 1);
}

// A bow that cannot be downloaded leaves its loader loading for good: the error dialog takes over, and a
// later change of bow is not begun.
TEST_F(IdolTest, AnAccessoryThatFailsToDownloadStopsItsLoader) {
    CreateForMenu(Parameter(1));
    const auto creator = manager->GetCreator();
    const auto& bows = HeadAccessoryModelTable::List();
    bows[0]->m_modelAssetPath = "Idol/Accessory/nowhere.xml";
    Calls lost, later;
    creator->ChangeHeadAccessory(bows[0]->ModelId(), lost);
    StepFrames(10);
    const auto loader = creator->FindDeep("HeadAccLoader")->GetComponent<AccessoryLoader>();
    EXPECT_TRUE(loader->IsLoading());
    creator->ChangeHeadAccessory(bows[1]->ModelId(), later);
    StepFrames(10);
    EXPECT_EQ(lost.count + later.count, 0);
    EXPECT_FALSE(Idol()->FindDeep("bow__BodyHead"));
}

// Bones that are gone from a renderer's list leave no gap in the names.
TEST(SkinnedMeshData, TakesTheNamesOfTheBonesThatAreThere) {
    const auto smr = SceneObject::Create("Body")->AddComponent<SkinnedMeshRenderer>();
    List<Ref<Transform>> bones;
    for (const string name : {"BodyRoot", "BodyPelvis", "", "BodySpine2", "BodyHead"})
        bones.push_back(name.empty() ? Ref<Transform>() : SceneObject::Create(name)->GetTransform());
    smr->SetBones(bones);
    SkinnedMeshData data;
    data.Setup(smr);
    EXPECT_THAT(data.boneNameList(), ElementsAre("BodyRoot", "BodyPelvis", "BodySpine2", "BodyHead"));
    EXPECT_EQ(data.smr(), smr);
}

/// A card that wears a body, a head and a back costume.
struct DressedCard : IHaveCostumeData {
    Ptr<CostumeData> body = CreateCostumeData(*CostumeTable::BodyList().at(1));
    Ptr<CostumeData> head = CreateCostumeData(*CostumeTable::HeadList().at(0));
    Ptr<CostumeData> back = CreateCostumeData(*CostumeTable::BackList().at(0));
    u32 CharaId() const override { return 1; }
    Ptr<kelm::CharaMst> CharaMst() const override { return CharaTable::List()[0]; }
    u32 GetCostumeId(COSTUME_TYPE type) const override {
        const auto costume = GetCostumeData(type);
        return costume ? costume->Id() : 0;
    }
    bool IsVisibleCostume(COSTUME_TYPE) const override { return true; }
    Ptr<CostumeData> GetCostumeData(COSTUME_TYPE type) const override {
        return type == COSTUME_TYPE::BODY   ? body
               : type == COSTUME_TYPE::HEAD ? head
               : type == COSTUME_TYPE::BACK ? back
                                            : nullptr;
    }
};

// A card dresses her body first; only once it is on are her accessories asked for, all at once, as the card
// has them then, and the one completion comes after the last of them.
TEST_F(IdolTest, ACardPutsOnHerBodyBeforeItsAccessories) {
    const auto card = New<DressedCard>();
    CreateForMenu(Parameter(1));
    const auto creator = manager->GetCreator();
    const auto loader = [&](string_view name) {
        return creator->FindDeep(name)->GetComponent<ModelLoaderBase>();
    };
    Calls dressed;
    IdolModelCreatorExt::ChangeCostumeAtCardData(*creator, card, dressed);
    card->head = CreateCostumeData(*CostumeTable::HeadList().at(1)); // changed while her body loads
    EXPECT_TRUE(loader("CostumeLoader")->IsRequest());
    EXPECT_FALSE(loader("HeadAccLoader")->IsRequest()) << "asked for before her body is on";
    EXPECT_FALSE(loader("BackAccLoader")->IsRequest());
    ASSERT_TRUE(dressed.Await());
    StepFrames(10);
    EXPECT_EQ(dressed.count, 1);
    EXPECT_THAT(MaterialNames(Idol()), Contains(fmt::format("Costume{}", card->body->ModelId())));
    const std::pair<string_view, u32> worn[] = {{"HeadAccLoader", card->head->ModelId()},
                                                {"FaceAccLoader", 0},
                                                {"BackAccLoader", card->back->ModelId()}};
    for (const auto& [name, id] : worn) {
        EXPECT_EQ(loader(name)->GetCurrentId(), id) << name;
        EXPECT_FALSE(loader(name)->IsRequest() || loader(name)->IsLoading()) << name;
    }
}

// A screen left while a card dresses her never hears back, and her accessories are not asked for.
TEST_F(IdolTest, ACardsDressingWhoseCreatorGoesBeforeHerBodyIsOnNeverCallsBack) {
    CreateForMenu(Parameter(1));
    const auto creator = manager->GetCreator();
    const auto card = New<DressedCard>();
    Calls never;
    IdolModelCreatorExt::ChangeCostumeAtCardData(*creator, card, never);
    creator->GetSceneObject()->DestroyImmediate();
    StepFrames(30);
    EXPECT_FALSE(creator);
    EXPECT_EQ(never.count, 0);
    EXPECT_TRUE(Scenes::FindComponents<AccessoryModel>().empty());
}

// A rig shows a cube at each bone with a parent and a line up to it; a mesh shows its triangles a little
// smaller and pushed out along their normals, or only the one picked, the last when the pick is past the end.
TEST(Gizmos, DrawTheBonesAndTheTrianglesBelowThem) {
    const auto root = SceneObject::Create("Rig");
    const auto pelvis = SceneObject::Create("Pelvis", root);
    pelvis->SetLocalPosition({0, 1, 0});
    const auto bones = root->AddComponent<BoneGizmos>();
    GizmoDrawing rig;
    bones->DrawGizmosSelected(rig);
    ASSERT_EQ(rig.wireCubes.size(), 1u);
    EXPECT_EQ(rig.wireCubes[0].centre, Vec3(0, 1, 0));
    EXPECT_EQ(rig.wireCubes[0].edge, 0.01f);
    ASSERT_EQ(rig.lines.size(), 1u);
    EXPECT_EQ(rig.lines[0].to, Vec3(0));
    EXPECT_EQ(rig.lines[0].color, Color(0, 1, 0));

    const auto body = SceneObject::Create("Body");
    body->SetLocalPosition({0, 0, 2});
    body->AddComponent<SkinnedMeshRenderer>()->SetSharedMesh(Mesh::Quad());
    const auto mesh = body->AddComponent<SkinnedMeshGizmos>();
    GizmoDrawing all;
    mesh->DrawGizmos(all);
    EXPECT_EQ(all.lines.size(), 12u) << "three edges and three normals for each of two triangles";
    mesh->m_indexSelect = true;
    mesh->m_index = 5;
    GizmoDrawing picked;
    mesh->DrawGizmos(picked);
    ASSERT_EQ(picked.lines.size(), 6u);
    // The second triangle, (-0.5, -0.5), (0.5, 0.5), (0.5, -0.5), facing -z: its first corner at 0.8 of
    // the way from the centre, and that corner's normal 0.01 long.
    EXPECT_THAT(picked.lines[0].from, IsNear(Vec3(-0.3667f, -0.4333f, 2 - 0.001f)));
    EXPECT_THAT(picked.lines[1].to, IsNear(Vec3(-0.3667f, -0.4333f, 2 - 0.011f)));
}

// An accessory that is one piece, its root named after her bone, hangs on the bone and comes off it again.
TEST_F(IdolTest, AnAccessoryThatIsOnePieceComesOffAgain) {
    for (const auto& row : HeadAccessoryModelTable::List())
        AddAsset(row->ModelAssetPath(), R"(<MeshRenderer name="cap__BodyHead"/>)");
    CreateForMenu(Parameter(1));
    const auto creator = manager->GetCreator();
    Calls worn, removed;
    creator->ChangeHeadAccessory(HeadAccessoryModelTable::First()->ModelId(), worn);
    ASSERT_TRUE(worn.Await());
    StepFrames(10);
    const auto cap = Idol()->FindDeep("cap__BodyHead");
    ASSERT_TRUE(cap);
    EXPECT_EQ(cap->GetParent(), Idol()->GetBone(Bone::Head));
    creator->Detach(COSTUME_TYPE::HEAD, removed);
    ASSERT_TRUE(removed.Await());
    EXPECT_FALSE(cap);
}

TEST_F(IdolTest, ARequestForWhatSheWearsOrForNoBodyKeepsHerClothes) {
    CreateForMenu(Parameter(1));
    const auto creator = manager->GetCreator();
    Calls same, other, none;
    creator->ChangeCostume(0, same);
    EXPECT_EQ(same.count, 1) << "at once: costume 0 is the one she was built with";
    creator->ChangeCostume(CharaCostumeModelTable::List()[1]->ModelId(), other);
    ASSERT_TRUE(other.Await());
    const auto clothes = MaterialNames(Idol());
    creator->ChangeCostume(0, none);
    ASSERT_TRUE(none.Await());
    StepFrames(10);
    EXPECT_EQ(MaterialNames(Idol()), clothes) << "no body is taken off";
}

// Asked straight for no body while she wears one, the costume loader only calls back: nothing is loaded and
// her body stays.
TEST_F(IdolTest, TheCostumeLoaderAskedForNoBodyWhileSheWearsOneOnlyCallsBack) {
    CreateForMenu(Parameter(1));
    const auto creator = manager->GetCreator();
    Calls dressed, none;
    creator->ChangeCostume(CharaCostumeModelTable::List()[1]->ModelId(), dressed);
    ASSERT_TRUE(dressed.Await());
    const auto costume = creator->FindDeep("CostumeLoader")->GetComponent<Costume>();
    const Ref<SceneObject> body = costume->GetModel();
    ASSERT_TRUE(body);
    const auto clothes = MaterialNames(Idol());
    costume->Request(0, none);
    ASSERT_TRUE(none.Await());
    StepFrames(10);
    EXPECT_EQ(none.count, 1);
    EXPECT_FALSE(costume->IsLoading());
    EXPECT_TRUE(body);
    EXPECT_EQ(costume->GetModel(), body);
    EXPECT_EQ(MaterialNames(Idol()), clothes);
}

TEST_F(IdolTest, CostumeZeroIsTheBodyOfRowZeroWhereTheTableHasOne) {
    const auto& rows = CharaCostumeModelTable::List();
    ASSERT_GE(rows.size(), 2u);
    const string rowZero = fmt::format("Costume{}", rows[1]->ModelId());
    rows[1]->m_modelId = 0;
    CreateForMenu(Parameter(1));
    ASSERT_TRUE(Idol());
    EXPECT_THAT(MaterialNames(Idol()), ElementsAre("Toon", "Skin", rowZero, "Hair"));
}

// The body as loaded waits switched off beside its loader, and a new costume takes its place; a costume id
// without a row of its own is the table's first.
TEST_F(IdolTest, TheLoadedBodyWaitsSwitchedOffInTheCreatorUntilANewOneReplacesIt) {
    const auto& rows = CharaCostumeModelTable::List();
    ASSERT_GE(rows.size(), 2u);
    CreateForMenu(Parameter(1));
    const auto creator = manager->GetCreator();
    const auto costume = creator->FindDeep("CostumeLoader")->GetComponent<Costume>();
    const Ref<SceneObject> first = costume->GetModel();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetParent(), costume->GetParent());
    EXPECT_FALSE(first->IsActiveSelf());

    Calls dressed, unknown;
    creator->ChangeCostume(rows[1]->ModelId(), dressed);
    ASSERT_TRUE(dressed.Await());
    StepFrames();
    EXPECT_FALSE(first) << "the previous body is destroyed";
    const Ref<SceneObject> second = costume->GetModel();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->GetParent(), costume->GetParent());
    EXPECT_FALSE(second->IsActiveSelf());

    creator->ChangeCostume(987654, unknown);
    ASSERT_TRUE(unknown.Await());
    EXPECT_THAT(MaterialNames(Idol()), Contains(fmt::format("Costume{}", rows[0]->ModelId())));
    EXPECT_EQ(costume->GetCharaCostumeModelMst(), rows[0]);
}

// Loaded, then hung on the idol given: by the time the caller hears back, she wears it.
TEST_F(IdolTest, AnAccessoryLoadedThenAttachedIsOnHerWhenTheCallerHearsBack) {
    CreateForMenu(Parameter(1));
    const auto loader = manager->GetCreator()->FindDeep("HeadAccLoader")->GetComponent<AccessoryLoader>();
    Calls ended;
    bool worn = false;
    loader->Request(HeadAccessoryModelTable::First()->ModelId(), ended);
    loader->SrartLoadThenAttach(Idol(), [&] {
        const auto bow = Idol()->FindDeep("bow__BodyHead");
        worn = bow && bow->GetParent() == Idol()->GetBone(Bone::Head) && ended.count == 0;
    });
    ASSERT_TRUE(ended.Await());
    EXPECT_TRUE(worn) << "on her head before the request's own callback";
}

// An accessory that arrives after its loader has gone, with the idol's creator, is dropped: nothing is
// reported, made or called back.
TEST_F(IdolTest, AnAccessoryArrivingAfterItsLoaderIsGoneIsDropped) {
    CreateForMenu(Parameter(1));
    const auto creator = manager->GetCreator();
    const auto loader = creator->FindDeep("HeadAccLoader")->GetComponent<AccessoryLoader>();
    List<string> reported;
    loader->SetOnLoaded([&](const string& key) { reported.push_back(key); });
    Calls ended, completed;
    loader->Request(HeadAccessoryModelTable::List()[1]->ModelId(), ended);
    loader->StartLoad(completed);
    ASSERT_TRUE(reported.empty()) << "still on its way";
    creator->GetSceneObject()->DestroyImmediate();
    StepFrames(30);
    EXPECT_FALSE(loader);
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(std::tuple(ended.count, completed.count), std::tuple(0, 0));
    EXPECT_TRUE(Scenes::FindComponents<AccessoryModel>().empty());
}

TEST_F(IdolTest, AnAccessoryArrivingAfterANewBodyIsWornByTheNewModel) {
    CreateForMenu(Parameter(1));
    const auto creator = manager->GetCreator();
    Calls dressed, crowned;
    creator->ChangeCostume(CharaCostumeModelTable::List()[1]->ModelId(), dressed);
    creator->ChangeHeadAccessory(HeadAccessoryModelTable::First()->ModelId(), crowned);
    ASSERT_TRUE(dressed.Await());
    ASSERT_TRUE(crowned.Await());
    const auto bow = Idol()->FindDeep("bow__BodyHead");
    ASSERT_TRUE(bow);
    EXPECT_EQ(bow->GetParent(), Idol()->GetBone(Bone::Head));
}

// A request made while another id loads takes over that load's callback: it hears back when the running load
// ends, and again when its own does.
TEST_F(IdolTest, ARequestDuringALoadHearsBackWhenThatLoadEndsAndAgainWhenItsOwnDoes) {
    CreateForMenu(Parameter(1));
    const auto& costumes = CharaCostumeModelTable::List();
    Calls replaced;
    manager->GetCreator()->ChangeCostume(costumes[1]->ModelId(), replaced);
    StepFrames();
    List<List<string>> seen;
    manager->GetCreator()->ChangeCostume(costumes[2]->ModelId(),
                                         [&] { seen.push_back(MaterialNames(Idol())); });
    StepFrames(30);
    EXPECT_THAT(seen, ElementsAre(Contains(fmt::format("Costume{}", costumes[1]->ModelId())),
                                  Contains(fmt::format("Costume{}", costumes[2]->ModelId()))));
    EXPECT_EQ(replaced.count, 0);
}

// An accessory loader asked for id 0 takes her accessory off and calls back; requests made in one frame come
// to one load, of the last id, and only its callback runs.
TEST_F(IdolTest, AnAccessoryLoaderLoadsOnlyTheLastRequestAndTakesOffForIdZero) {
    CreateForMenu(Parameter(1));
    const auto& rows = HeadAccessoryModelTable::List();
    ASSERT_GE(rows.size(), 3u);
    const auto loader = manager->GetCreator()->FindDeep("HeadAccLoader")->GetComponent<AccessoryLoader>();
    Calls first, second, last;
    loader->Request(rows[0]->ModelId(), first);
    loader->Request(rows[1]->ModelId(), second);
    loader->Request(rows[2]->ModelId(), last);
    StepFrames(30);
    EXPECT_EQ(std::tuple(first.count, second.count, last.count), std::tuple(0, 0, 1));
    EXPECT_EQ(loader->GetCurrentId(), rows[2]->ModelId());
    const auto worn = [&] { return Idol()->GetComponentsInChildren<AccessoryModel>(true); };
    ASSERT_EQ(worn().size(), 1u);
    const auto bow = Idol()->FindDeep("bow__BodyHead");
    ASSERT_TRUE(bow);
    EXPECT_THAT(MaterialNames(bow), ElementsAre(fmt::format("Accessory{}", rows[2]->ModelId())));

    Calls removed;
    loader->Request(0, removed);
    loader->StartLoad({});
    ASSERT_TRUE(removed.Await());
    StepFrames(2);
    EXPECT_EQ(removed.count, 1);
    EXPECT_TRUE(worn().empty());
    EXPECT_FALSE(Idol()->FindDeep("bow__BodyHead"));
    EXPECT_FALSE(loader->GetComponentInChildren<AccessoryModel>(true));
}

// A held object without a row of its own is the table's first.
TEST_F(IdolTest, AHeldObjectWithoutARowIsTheFirstOfTheTable) {
    CreateForLive(1);
    const auto loader =
        manager->GetCreator()->FindDeep("HoldingObjectLoader")->GetComponent<HoldingObjectLoader>();
    loader->DestroyModel();
    Calls ended;
    loader->Request(987654, ended);
    loader->StartLoad({});
    ASSERT_TRUE(ended.Await());
    const auto held = loader->GetComponentInChildren<HoldingObjectModel>(true);
    ASSERT_TRUE(held);
    EXPECT_TRUE(held->FindDeep("mic__BodyHandR")) << "the first row's object";
}

// The request is read off both animators at once, before a controller's start state takes it back.
TEST_F(IdolTest, ResultMotionsAndDeveloperKeysAskBothAnimatorsForTheirMotion) {
    CreateForMenu(Parameter(1));
    const auto idol = Idol();
    const auto requested = [&] {
        List<std::pair<int, bool>> seen;
        for (const auto type : {IdolModel::AnimationType::Body, IdolModel::AnimationType::Face}) {
            const auto animator = idol->GetAnimatorPlayer(type).GetAnimator();
            seen.emplace_back(animator->GetInteger("MotionId"), animator->GetBool("Instant"));
            animator->SetInteger("MotionId", -1);
            animator->SetBool("Instant", false);
        }
        return seen;
    };
    using Seen = List<std::pair<int, bool>>;
    idol->PlayLiveResultMotion(true);
    EXPECT_EQ(requested(), (Seen{{9, false}, {9, false}}));
    idol->PlayLiveResultMotion(false);
    EXPECT_EQ(requested(), (Seen{{10, false}, {10, false}}));

    struct Case {
        Key key;
        optional<HeldKey> shift;
        int motionId;
        bool instant;
    };
    for (const Case c : {Case{Key::S, HeldKey::LeftShift, 9, false},
                         {Key::C, HeldKey::LeftShift, 3, true},
                         {Key::A, HeldKey::LeftShift, 8, true},
                         {Key::C, HeldKey::RightShift, 3, false},
                         {Key::X, HeldKey::LeftShift, 2, false},
                         {Key::C, std::nullopt, -1, false}}) {
        if (c.shift) Input::PostKeyHeld(*c.shift, true);
        Input::PostKey(c.key);
        StepFrames();
        idol->AnimationTest();
        EXPECT_EQ(requested(), (Seen{{c.motionId, c.instant}, {c.motionId, c.instant}})) << EnumName(c.key);
        if (c.shift) Input::PostKeyHeld(*c.shift, false);
        StepFrames();
    }
}

TEST_F(IdolTest, BasicMotionsLoopUntilBrokenAndCallBackOnce) {
    CreateForMenu(Parameter(1));
    EXPECT_TRUE(Idol()->IsPlayingIdleMotion());
    Calls dropped, looped, ended;
    Idol()->PlayDressUpMotion(dropped);
    StepSeconds(0.2f);
    Idol()->PlayBasicMotion(Motion::JOY, false, looped, ended);
    StepSeconds(3);
    EXPECT_THAT((std::array{dropped.count, looped.count, ended.count}), ElementsAre(0, 1, 0));
    Idol()->BreakLoopingMotion();
    StepSeconds(0.7f);
    EXPECT_EQ(ended.count, 1);
    EXPECT_TRUE(Idol()->IsPlayingIdleMotion());

    // Asked for again during its end state, the motion reports its end as that end state is left, and once.
    Calls dressed;
    Idol()->PlayDressUpMotion({});
    StepSeconds(1.2f);
    Idol()->PlayDressUpMotion(dressed);
    StepSeconds(0.4f);
    EXPECT_EQ(dressed.count, 1);
    StepSeconds(3);
    EXPECT_EQ(dressed.count, 1);
}

TEST_F(IdolTest, MarkersDriveHerHandsBlushAndSprings) {
    CreateForMenu(Parameter(1));
    const auto idol = Idol();
    idol->GetBone(Bone::IKHandWeightL)->SetLocalPositionX(-0.01f);
    idol->GetBone("BlushLocator")->SetLocalPositionX(-0.005f);
    StepFrames();
    EXPECT_THAT(idol->GetBone(Bone::HandL)->Position(),
                IsNear(idol->GetBone(Bone::IKHandTargetL)->Position()));
    EXPECT_THAT(idol->GetBone(Bone::HandR)->Position(), IsNear(Vec3(0.6f, 1.3f, 1)));
    EXPECT_FLOAT_EQ(idol->GetBone("FaceMesh")->GetComponent<Renderer>()->GetMaterial()->GetFloat("_Blush"),
                    0.5f);

    idol->SetLocalPositionX(0.2f);
    idol->GetBone(Bone::PhysicsLocator)->SetLocalPositionX(-0.015f);
    StepFrames();
    EXPECT_LT(idol->GetBone("TailEnd")->GetPositionX(), 0.1f);
    StepFrames();
    EXPECT_NEAR(idol->GetBone("TailEnd")->GetPositionX(), 0.2f, 1e-3f);
}

TEST_F(IdolTest, TheHandWeightMarkerSetsBothWeightsAndSwitchesTheSolverOnAboveZero) {
    CreateForMenu(Parameter(1));
    const auto idol = Idol();
    const Ref<LimbIK> left = idol->GetComponents<LimbIK>().front();
    struct Case {
        float x, weight;
        bool enabled;
    };
    for (const Case c : {Case{-0.005f, 0.5f, true}, {0, 0, false}, {0.01f, -1, false}, {-0.02f, 2, true}}) {
        idol->GetBone(Bone::IKHandWeightL)->SetLocalPositionX(c.x);
        StepFrames();
        EXPECT_FLOAT_EQ(left->positionWeight, c.weight) << c.x;
        EXPECT_FLOAT_EQ(left->rotationWeight, c.weight) << c.x;
        EXPECT_EQ(left->IsEnabled(), c.enabled) << c.x;
    }
}

TEST_F(IdolTest, HerBlushFollowsItsMarkerByHerBlushType) {
    CreateForMenu(Parameter(1));
    const auto idol = Idol();
    const Ref<BlushAnimator> blush = idol->GetBone(Bone::Face)->GetComponent<BlushAnimator>();
    const Ptr<Material> face = idol->GetBone("FaceMesh")->GetComponent<Renderer>()->GetMaterial();
    EXPECT_EQ(blush->GetMaterial(), face) << "the face's own copy";
    const struct {
        float marker;
        FACE_BLUSH_TYPE type;
        float blush;
    } cases[] = {{-0.005f, FACE_BLUSH_TYPE::NORMAL, 0.5f},
                 {0.005f, FACE_BLUSH_TYPE::NORMAL, 0},
                 {0.005f, FACE_BLUSH_TYPE::SHY, 0.5f}};
    for (const auto& [marker, type, expected] : cases) {
        blush->SetFaceBlushType(type);
        idol->GetBone("BlushLocator")->SetLocalPositionX(marker);
        StepFrames();
        EXPECT_FLOAT_EQ(face->GetFloat("_Blush"), expected) << marker << " " << EnumName(type);
    }
}

// The stiff panels of her costume swing back by themselves: a reset of her springs leaves them.
TEST_F(IdolTest, ResettingHerSpringsLeavesHerSkirtPanels) {
    CreateForMenu(Parameter(1));
    const auto panel = Idol()->GetComponentInChildren<PlaneSkirt>();
    ASSERT_TRUE(panel);
    const Quat rest = panel->LocalRotation();
    const auto knee = SceneObject::Create("Knee")->GetTransform();
    knee->SetPosition(panel->TransformPoint({-0.15f, -0.02f, 0}));
    panel->m_knees = {knee};
    StepFrames();
    ASSERT_NE(panel->LocalRotation(), rest) << "pushed";
    const Quat pushed = panel->LocalRotation();
    Idol()->ResetSpringManager();
    EXPECT_EQ(panel->LocalRotation(), pushed);
}

TEST_F(IdolTest, HerEyesFollowATargetWithinTheirLimits) {
    CreateForMenu(Parameter(1));
    const auto target = SceneObject::Create("Target")->GetTransform();
    const auto gaze = Idol()->GazeController();
    gaze->SetTarget(target);
    gaze->SetLerpRate(1);
    gaze->SetGaze(true);
    const auto lookTowards = [&](const Vec3& direction) {
        target->SetPosition(Idol()->GetBone(Bone::EyeL)->Position() + direction);
        StepFrames();
        return -Idol()->GetBone(Bone::EyeL)->RightAxis();
    };
    const auto at = [](float degrees) {
        return Vec2(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
    };
    EXPECT_THAT(lookTowards({at(10).x, 0, at(10).y}), IsNear(Vec3(at(5).x, 0, at(5).y)));
    EXPECT_THAT(lookTowards({-1, 0, 1}), IsNear(Vec3(-at(8).x, 0, at(8).y)));
    EXPECT_THAT(lookTowards({0, -1, 1}), IsNear(Vec3(0, -at(2).x, at(2).y)));
}

// Each eye aims at the target shifted sideways by its own root's offset from the head, in the head's frame.
// Without all four eye bones the controller leaves the eyes alone.
TEST_F(IdolTest, EachEyeAimsPastTheTargetByItsRootsOffset) {
    for (const bool complete : {true, false}) {
        const auto rig = Build(fmt::format(R"(<Object>
            <Object name="BodyRoot"><Object name="BodyPelvis"/></Object>
            <Object name="Face" rot="0 30 0">
                <Object name="FaceEyeRootL" x="-0.03" rot="0 90 0"><Object name="FaceEyeL"/></Object>
                <Object name="FaceEyeRoot{}" x="0.03" rot="0 90 0"><Object name="FaceEyeR"/></Object>
            </Object>
        </Object>)",
                                           complete ? "R" : "Elsewhere"));
        GazeController gaze{IdolBone(*rig)};
        const auto target = SceneObject::Create("Target")->GetTransform();
        gaze.SetTarget(target);
        gaze.SetLerpRate(1);
        gaze.SetGaze(true);
        const auto face = rig->Find("Face");
        for (const auto& [name, offset] : {std::pair("FaceEyeL", -0.03f), {"FaceEyeR", 0.03f}}) {
            const auto eye = rig->FindDeep(name)->GetTransform();
            target->SetPosition(eye->Position() + face->ForwardAxis());
            StepSeconds(0.2f);
            // Half of the turn towards (offset, 0, 1).
            const float yaw = complete ? glm::degrees(std::atan(offset)) / 2 : 0;
            EXPECT_THAT(-eye->RightAxis(), IsNear(face->TransformDirection({std::sin(glm::radians(yaw)), 0,
                                                                            std::cos(glm::radians(yaw))})))
                << name << " " << complete;
            EXPECT_EQ(!!eye->GetComponent<Gazer>(), complete) << name;
        }
        rig->DestroySceneObject();
        target->DestroySceneObject();
    }
}

TEST_F(IdolTest, HerMotionsGoOnWhileGameTimeStandsOnlyWhenSetToUnscaledTime) {
    CreateForMenu(Parameter(1));
    const auto idol = Idol();
    const auto advanced = [&](IdolModel::AnimationType type) {
        const float before = idol->GetMainAnimationNomralizedTime(type, 0);
        StepFrames(10);
        return idol->GetMainAnimationNomralizedTime(type, 0) - before;
    };
    Time::SetTimeScale(0);
    for (const auto type : {IdolModel::AnimationType::Body, IdolModel::AnimationType::Face}) {
        idol->SetEnableUnscaledTime(false);
        EXPECT_FLOAT_EQ(advanced(type), 0);
        idol->SetEnableUnscaledTime(true);
        EXPECT_GT(advanced(type), 0);
    }
    Time::SetTimeScale(1);
}

TEST_F(IdolTest, HerGazeBlendsInOverATenthOfASecondOfGameTime) {
    CreateForMenu(Parameter(1));
    const auto eye = Idol()->GetBone(Bone::EyeL);
    const Vec3 rest = -eye->RightAxis();
    const auto target = SceneObject::Create("Target")->GetTransform();
    target->SetPosition(eye->Position() + Vec3(-1, 0, 1));
    const auto gaze = Idol()->GazeController();
    gaze->SetTarget(target);
    gaze->SetLerpRate(0);
    gaze->SetGaze(true);
    const Vec3 turned(-std::sin(glm::radians(8.0f)), 0, std::cos(glm::radians(8.0f)));

    Time::SetTimeScale(0);
    StepFrames(10);
    EXPECT_THAT(-eye->RightAxis(), IsNear(rest)) << "no blend while game time stands";
    Time::SetTimeScale(1);
    StepFrames(3);
    EXPECT_THAT(-eye->RightAxis(), testing::Not(IsNear(turned))) << "still blending after 0.05 s";
    StepSeconds(0.05f);
    EXPECT_THAT(-eye->RightAxis(), IsNear(turned));
}

TEST_F(IdolTest, ATrackerGlidesAtAnyFrameRateAndJumpsToItsTargetAtItsOwnSpeed) {
    const auto target = SceneObject::Create("Target")->GetTransform();
    target->SetPosition(1, 0, 0);
    const auto follow = [&](int frames) {
        const auto tracker = SceneObject::Create("Tracker")->AddComponent<TrackingManager>();
        tracker->SetTarget(target);
        for (int i = 0; i < frames; ++i) Frame::Step(0.1f / frames, false);
        return tracker;
    };
    const auto once = follow(1);
    const float onceX = once->Position().x;
    once->SetTarget({});
    const auto tenTimes = follow(10);
    EXPECT_NEAR(tenTimes->Position().x, onceX, 1e-4f) << "the same path, however the time is cut";
    EXPECT_GT(onceX, 0.5f);
    EXPECT_LT(onceX, 1);

    tenTimes->SetTargetPositionToSelf();
    EXPECT_THAT(tenTimes->Position(), IsNear(target->Position()));
    Frame::Step(0.01f, false);
    EXPECT_GT(tenTimes->Position().x, 1) << "its speed carries it on past the target";
    tenTimes->SetTarget({});
    tenTimes->SetTargetPositionToSelf();
}

// The body scale shrinks the travel from her own mark, not her mark: the third idol stands 3 deep.
TEST_F(IdolTest, ATallIdolDancesOverTheSameGroundAsAnyOther) {
    CreateForLive(3);
    const auto idol = Idol(2);
    idol->PlayLiveAnimation(0, false);
    StepFrames();
    const float depth = idol->GetBone(Bone::Pelvis)->Position().z;
    idol->ConvertHeightToScale(1.76f);
    idol->ApplyScale();
    for (int frame = 0; frame < 3; ++frame) {
        StepFrames();
        // The clip keys the pelvis 1 to the side; at body scale 1.1 it would travel 1.1.
        EXPECT_NEAR(idol->GetBone(Bone::Pelvis)->GetPositionX(), idol->GetPositionX() + 1.0f, 1e-4f);
        EXPECT_NEAR(idol->GetBone(Bone::Pelvis)->Position().z, depth, 1e-4f);
    }
    EXPECT_NEAR(idol->GetPositionZ(), 3, 1e-4f);
}

TEST_F(IdolTest, ALiveGoesFromDanceToAppealAndBack) {
    CreateForLive(6);
    const auto shown = [&] {
        string flags;
        for (const auto& idol : manager->GetIdolModels().value_or(List<Ref<IdolModel>>{}))
            flags += idol->IsActiveSelf() ? '1' : '0';
        return flags;
    };
    const auto bodyMotion = [&](int index) {
        return Idol(index)->GetAnimatorPlayer(IdolModel::AnimationType::Body).GetRac()->Key();
    };
    const auto holdsMic = [&](int index) {
        return Idol(index)->GetBone("mic__BodyHandR")->GetComponent<Renderer>()->IsEnabled();
    };
    const auto pose = [](int position) {
        return IdolModelCreateParameter::GetAppealResultMotionMst(position)->BodyPath();
    };
    EXPECT_EQ(shown(), "111110");
    EXPECT_EQ(bodyMotion(5), bodyMotion(0)) << "the supporter has the centre's dance";
    // A seed whose third draw, the third idol's, is 2 of 0 to 4: her body lags by 2 x 0.025 s.
    u64 seed = 1;
    const auto thirdDraw = [](u64 s) {
        RandomGenerator draws(s);
        for (int i = 0; i < 2; ++i) draws.Range(0, 5);
        return draws.Range(0, 5);
    };
    while (thirdDraw(seed) != 2) ++seed;
    Random::Seed(seed);
    manager->PlayLiveAnimationFirst(true);
    StepSeconds(1);

    // A motion that the table does not have changes nobody.
    const std::array dancing{bodyMotion(0), bodyMotion(1), bodyMotion(2), bodyMotion(3), bodyMotion(4)};
    manager->PlayAppealAnimation(Idol(2), 999999);
    EXPECT_EQ(shown(), "111110");
    EXPECT_EQ((std::array{bodyMotion(0), bodyMotion(1), bodyMotion(2), bodyMotion(3), bodyMotion(4)}),
              dancing);

    manager->PlayAppealAnimation(Idol(2),
                                 CharaMotionTable::FindAtMotionType(MOTION_TYPE::APPEAL)->MotionId());
    EXPECT_EQ(shown(), "001000");
    EXPECT_EQ(Idol(2)->Position(), Vec3(0));
    EXPECT_FALSE(holdsMic(2));
    manager->PlayAppealResultAnimationFor10Live(Idol(3));
    EXPECT_EQ(shown(), "000100");
    EXPECT_EQ(bodyMotion(3), Idol(3)->CreateParam()->GetAppealResultUniqueMotionMst()->BodyPath());
    manager->PlayAppealResultAnimation(Idol(2));
    EXPECT_EQ(shown(), "111110");
    EXPECT_THAT((std::array{bodyMotion(0), bodyMotion(1), bodyMotion(3), bodyMotion(4)}),
                ElementsAre(pose(0), pose(1), pose(2), pose(3)));
    // The supporter who appealed is hidden, shown as she may be.
    Idol(5)->SetActive(true);
    manager->PlayAppealResultAnimation(Idol(5));
    EXPECT_EQ(shown(), "111110");
    EXPECT_EQ(bodyMotion(0), Idol(0)->CreateParam()->GetAppealResultUniqueMotionMst()->BodyPath());
    EXPECT_EQ(bodyMotion(1), pose(0));
    // With the centre third in build order, the performers keep the poses of their places in that order,
    // and the first, before the centre, takes the first pose.
    std::swap(Idol(0)->CreateParam()->PositionId, Idol(2)->CreateParam()->PositionId);
    manager->PlayAppealResultAnimation(Idol(5));
    EXPECT_EQ(bodyMotion(2), Idol(2)->CreateParam()->GetAppealResultUniqueMotionMst()->BodyPath());
    EXPECT_THAT((std::array{bodyMotion(0), bodyMotion(1), bodyMotion(3), bodyMotion(4)}),
                ElementsAre(pose(0), pose(0), pose(2), pose(3)));
    std::swap(Idol(0)->CreateParam()->PositionId, Idol(2)->CreateParam()->PositionId);

    manager->ReturnMainAnimation(30);
    StepFrames();
    EXPECT_EQ(shown(), "111110");
    EXPECT_EQ(Idol(2)->Position(), Vec3(0, 0, 3));
    EXPECT_TRUE(holdsMic(2));
    EXPECT_NEAR(Idol(2)->GetBone(Bone::Face)->Find("Clock")->GetLocalPositionY(), 30, 1e-3f);
    EXPECT_NEAR(Idol(2)->Find("Clock")->GetLocalPositionY(), 29.95f, 1e-3f);

    StepFrames(3);
    const size_t allocations = test::AllocationCount();
    StepFrames(10);
    EXPECT_EQ(test::AllocationCount(), allocations);
}

// A live begun without a draw has no delay: body and face start together and resume together.
TEST_F(IdolTest, WithoutADrawBodyAndFaceKeepTheMusicTimeTogether) {
    CreateForLive(1);
    const auto clocks = [&] {
        return std::pair(Idol()->Find("Clock")->GetLocalPositionY(),
                         Idol()->GetBone(Bone::Face)->Find("Clock")->GetLocalPositionY());
    };
    manager->PlayLiveAnimationFirst(false);
    StepFrames();
    EXPECT_NEAR(clocks().first, clocks().second, 1e-4f);
    EXPECT_LT(clocks().second, 0.05f);
    manager->ReturnMainAnimation(12);
    StepFrames();
    EXPECT_NEAR(clocks().first, clocks().second, 1e-4f);
    EXPECT_NEAR(clocks().second, 12, 0.05f);
}

// A start at or past the end of the first clip starts one frame of real time before its end; a controller
// without a clip is measured as one second long.
TEST_F(IdolTest, AnAnimatorPlayerStartsPastTheEndOneFrameBeforeIt) {
    const auto clip = New<AnimationClip>();
    clip->SetLength(4);
    const auto unclipped = New<AnimatorController>();
    unclipped->states.push_back({.name = "Main"});
    const Ref<Animator> animator = SceneObject::Create("Player")->AddComponent<Animator>();
    AnimatorPlayer player("test", animator);
    StepFrames();
    const float frame = Time::UnscaledDeltaTime();
    ASSERT_GT(frame, 0);
    const std::tuple<Ptr<AnimatorController>, float, float> cases[] = {
        {AnimatorController::OfClip(clip), 10, (4 - frame) / 4},
        {AnimatorController::OfClip(clip), 4, (4 - frame) / 4},
        {AnimatorController::OfClip(clip), 1, 0.25f},
        {AnimatorController::OfClip(clip), -2, 0},
        {unclipped, 2, 1 - frame},
    };
    for (const auto& [controller, start, normalized] : cases) {
        SCOPED_TRACE(fmt::format("from {} s", start));
        player.SetAnimation(controller);
        player.Play(AnimatorHash::MainState, start);
        animator->Evaluate(0);
        EXPECT_TRUE(player.IsPlayingState(AnimatorHash::MainState));
        EXPECT_NEAR(player.GetNormalizedTime(), normalized, 1e-5f);
    }
    EXPECT_FLOAT_EQ(player.GetLength(), 1);
    EXPECT_EQ(player.GetStateInfo(0).fullPathHash, AnimatorHash::MainState);
    EXPECT_EQ(player.GetStateInfo(1).fullPathHash, 0);

    // A clip that lasts no time is measured as it is, and still plays from a time in range.
    clip->SetLength(0);
    player.SetAnimation(AnimatorController::OfClip(clip));
    EXPECT_FLOAT_EQ(player.GetLength(), 0);
    player.Play(AnimatorHash::MainState, 2);
    animator->Evaluate(0);
    EXPECT_TRUE(std::isfinite(player.GetNormalizedTime()));

    player.ResetAnimatorController();
    EXPECT_EQ(player.GetPlayingStateHash(), 0);
    player.Play(AnimatorHash::MainState, 1);
    EXPECT_EQ(player.GetPlayingStateHash(), 0);
}

// Every motion of the sample rig keys its clock up to 100 s. Times are measured in the body's main motion; a
// main motion that is not there has no length, rather than one of a second.
TEST_F(IdolTest, TheMainMotionIsMeasuredByItsFirstClip) {
    using enum IdolModel::AnimationType;
    CreateForLive(1);
    EXPECT_FLOAT_EQ(Idol()->GetMainAnimationLength(Body), 100);
    Idol()->PlayLiveAnimation(25, false);
    StepFrames();
    EXPECT_NEAR(Idol()->GetMainAnimationTime(Face, 0), 25, 0.1f);
    Idol()->SetMainAnimation(Body, nullptr);
    EXPECT_ANY_THROW(Idol()->GetMainAnimationLength(Body));
}

TEST_F(IdolTest, SheStandsAtHerPlaceInTheWorldWhereverTheManagerIs) {
    manager->SetPosition(Vec3(4, 1, -2));
    manager->SetRotation(Rotations::FromEuler({0, 90, 0}));
    CreateForMenu(Parameter(2));
    EXPECT_LT(glm::distance(Idol()->Position(), Vec3(0, 0, 2)), 1e-4f);
    EXPECT_LT(glm::distance(Idol()->ForwardAxis(), Vec3(0, 0, 1)), 1e-4f);
    manager->SetPosition(Vec3(4, 1, 0));
    EXPECT_LT(glm::distance(Idol()->Position(), Vec3(0, 0, 4)), 1e-4f) << "she goes along as it moves";
}

TEST_F(IdolTest, TheShadowWaitsSwitchedOffBelowTheManagerAndEachFootWearsACopy) {
    CreateForLive(2);
    const Ref<Transform> shadow = manager->Find("Shadow");
    ASSERT_TRUE(shadow);
    EXPECT_FALSE(shadow->IsActiveSelf()) << "no stray shadow at the manager's feet";
    for (const int idol : {0, 1}) {
        const auto feet = Idol(idol)->GetComponentsInChildren<FootShadow>(true);
        EXPECT_EQ(feet.size(), 2u);
        for (const auto& foot : feet) EXPECT_TRUE(foot->IsActiveInHierarchy()) << "each copy is switched on";
    }
}

TEST_F(IdolTest, DisposingReleasesFirstAndCompletesOnceTheIdolsAreGone) {
    CreateForLive(2);
    const auto idol = Idol();
    Calls completed;
    int disposed = 0;
    manager->Dispose(
        [&] {
            ++disposed;
            EXPECT_EQ(completed.count, 0);
        },
        completed);
    EXPECT_TRUE(IdolModelManager::IsUnloading());
    ASSERT_TRUE(StepUntil([&] { return disposed > 0; }));
    EXPECT_EQ(completed.count, 0) << "a frame passes between deleting and completing";
    StepFrames();
    EXPECT_FALSE(manager);
    EXPECT_EQ(completed.count, 1);
    EXPECT_EQ(disposed, 1);
    EXPECT_FALSE(IdolModelManager::IsUnloading());
    EXPECT_FALSE(idol);
}

TEST_F(IdolTest, AnEmptyLoadListLoadsOnlyTheShadowAndCompletes) {
    manager->CreateLoadList({}, {});
    EXPECT_EQ(manager->GetIdolModels(), std::nullopt) << "no list of creators before the build";
    Calls done;
    manager->CreateForLiveScene(done);
    ASSERT_TRUE(done.Await());
    EXPECT_EQ(manager->GetIdolModels(), List<Ref<IdolModel>>{});
    EXPECT_TRUE(manager->Find("Shadow"));

    // Its release takes the shadow's bundle too, and ends with it unloaded.
    const string shadowPath(IdolModelManager::SHADOW_TEMPLATE_PATH);
    const List<AssetBundleSettingLineData> rows{{"shadow.cask", shadowPath, shadowPath, "first", "none", 1}};
    ASSERT_TRUE(AssetBundleAccesor::CreateSettingData(
        Packer::PackText(JsonManager::ToJson(JsonAssetBundleSettingLineData{rows}))));
    const Ptr<AssetBundleData> shadow = AssetBundleAccesor::GetAssetBundleData("shadow.cask");
    ASSERT_TRUE(shadow);
    Calls released;
    manager->UnloadAssetBundle(released);
    EXPECT_TRUE(released.Await());
    EXPECT_FALSE(shadow->IsDone());
    AssetBundleAccesor::Clear();
}

TEST_F(IdolTest, ReleasingCountsAsUnloadingUntilItsCompletionHasRun) {
    // With no creators the chain is the manager's own release alone.
    for (const int idols : {0, 2}) {
        SCOPED_TRACE(idols);
        if (idols > 0) CreateForLive(idols);
        std::optional<bool> unloadingInside;
        manager->UnloadAssetBundle([&] { unloadingInside = IdolModelManager::IsUnloading(); });
        EXPECT_TRUE(IdolModelManager::IsUnloading());
        ASSERT_TRUE(StepUntil([&] { return unloadingInside.has_value(); }));
        EXPECT_TRUE(*unloadingInside) << "the indicator still shows while the screen goes on";
        EXPECT_FALSE(IdolModelManager::IsUnloading());
    }
}

// A motion that fails to download stops the build where it is: no idol is begun and there is no completion.
TEST_F(IdolTest, AFailedMotionDownloadStopsTheBuild) {
    const auto broken = New<CharaMotionMst>(*CharaMotionTable::FindAtMotionId(201));
    broken->m_bodyPath = "Motions/nowhere.controller";
    manager->CreateLoadList({Parameter(1, IdolModelMode::Live)}, {broken});
    Calls done;
    manager->CreateForLiveScene(done);
    StepFrames(30);
    EXPECT_EQ(done.count, 0);
    EXPECT_THAT(manager->GetCreators(), IsEmpty());
}

// One flag for all managers: the first release to end clears it while another still releases.
TEST_F(IdolTest, TheFirstReleaseToEndClearsTheSharedFlag) {
    CreateForLive(2);
    const auto other = SceneObject::Create("Others")->AddComponent<IdolModelManager>();
    Calls mine, others;
    manager->UnloadAssetBundle(mine);
    other->UnloadAssetBundle(others);
    ASSERT_TRUE(others.Await());
    EXPECT_EQ(mine.count, 0);
    EXPECT_FALSE(IdolModelManager::IsUnloading());
    EXPECT_TRUE(mine.Await());
}

// Two rows that share a body motion, one of them twice, and a row that a look-up did not find: each path is
// fetched once, though the rows stay as they were given.
TEST_F(IdolTest, APathThatRowsShareIsLoadedOnce) {
    const Ptr<CharaMotionMst> dance = CharaMotionTable::FindAtMotionId(201);
    const auto sharing = New<CharaMotionMst>(*CharaMotionTable::FindAtMotionId(202));
    sharing->m_bodyPath = dance->BodyPath();
    manager->CreateLoadList({}, {dance, sharing, dance, nullptr});
    EXPECT_THAT(manager->GetAnimationLoadList(),
                ElementsAre(dance->BodyPath(), dance->FacePath(), sharing->FacePath()));
    Calls done;
    manager->CreateForLiveScene(done);
    EXPECT_TRUE(done.Await());
    EXPECT_THAT(manager->GetAnimationMstList(), ElementsAre(dance, sharing, dance, nullptr));
}

// Her parts wait for the bundle list. Once it is read, the loaders are made and the loads begin inside the
// call; an accessory asked for while the first model is on its way is worn by that model.
TEST_F(IdolTest, ACreatorWaitsForTheBundleListAndThenBeginsAtOnce) {
    AssetBundleAccesor::Clear();
    Calls built, worn;
    const auto creator = IdolModelCreator::Create(IdolModelCreator::Mode::Rebuild, Parameter(1), {}, built);
    StepFrames(3);
    EXPECT_FALSE(creator->Find("CostumeLoader")) << "loaders before the list was read";
    EXPECT_EQ(creator->CharaId(), 0u);
    test::BeginBundlesOnMountedContent();
    for (int frame = 0; frame < 10 && !creator->Find("CostumeLoader"); ++frame) StepFrames();
    ASSERT_TRUE(creator->Find("CostumeLoader"));
    ASSERT_FALSE(creator->GetIdolModel());
    creator->ChangeHeadAccessory(HeadAccessoryModelTable::First()->ModelId(), worn);
    ASSERT_TRUE(built.Await());
    ASSERT_TRUE(worn.Await());
    EXPECT_TRUE(creator->GetIdolModel()->FindDeep("bow__BodyHead"));

    const auto next = IdolModelCreator::Create(IdolModelCreator::Mode::OnceBuild, Parameter(2), {}, {});
    EXPECT_TRUE(next->Find("CostumeLoader")) << "the list is read: no frame is waited";
    EXPECT_TRUE(next->Find("HoldingObjectLoader"));
}

// Each idol is begun on the frame after the one before her was built; the bones are those of every model
// there is by then.
TEST_F(IdolTest, EachIdolIsBegunTheFrameAfterTheOneBeforeWasBuilt) {
    IdolParameterList parameters;
    for (u32 position = 1; position <= 3; ++position)
        parameters.push_back(Parameter(position, IdolModelMode::Live));
    manager->CreateLoadListForLive(parameters, {}, MusicTable::First());
    List<i64> built;
    List<i64> begun;
    List<size_t> faces;
    Calls done;
    manager->LoadAndCreate(IdolModelCreator::Mode::OnceBuild, done,
                           [&](const Ref<IdolModel>&) { built.push_back(Time::FrameCount()); });
    ASSERT_TRUE(StepUntil([&] {
        if (manager->GetCreators().size() > begun.size()) {
            begun.push_back(Time::FrameCount());
            faces.push_back(manager->GetBoneTransforms(Bone::FaceCollider).size());
        }
        return done.count > 0;
    }));
    ASSERT_EQ(built.size(), 3u);
    EXPECT_THAT(begun, ElementsAre(testing::_, built[0] + 1, built[1] + 1));
    EXPECT_THAT(faces, ElementsAre(0, 1, 2)) << "she has no model while she loads";
    EXPECT_EQ(manager->GetBoneTransforms(Bone::FaceCollider).size(), 3u);
}

// A live may start its idols while the last of them is still being built: each operation for them all goes
// over every model there is by then and passes over a creator that is still loading hers.
TEST_F(IdolTest, OperationsForAllIdolsRunWhileTheyAreStillBeingBuilt) {
    IdolParameterList parameters;
    for (u32 position = 1; position <= 3; ++position)
        parameters.push_back(Parameter(position, IdolModelMode::Live));
    manager->CreateLoadListForLive(parameters, {}, MusicTable::First());
    const Ptr<CharaMotionMst> dance = manager->GetAnimationMstList().front();
    Calls done;
    manager->LoadAndCreate(IdolModelCreator::Mode::OnceBuild, done);
    bool sawLoading = false;
    ASSERT_TRUE(StepUntil([&] {
        const List<Ref<IdolModelCreator>>& creators = manager->GetCreators();
        if (creators.empty() || !creators.front()->GetIdolModel()) return done.count > 0;
        const Ref<IdolModel> first = creators.front()->GetIdolModel();
        sawLoading |= !creators.back()->GetIdolModel();
        manager->PlayLiveAnimationFirst(true);
        manager->PlayLiveAnimation(1);
        manager->ReturnMainAnimation(1);
        manager->SetMainMotion(dance);
        manager->ApplyMainAnimation();
        manager->ApplyScale();
        manager->PlayAppealResultAnimation(first);
        manager->PlayAppealResultAnimationFor10Live(first);
        return done.count > 0;
    }));
    EXPECT_TRUE(sawLoading) << "no operation met an idol that was still loading";
    EXPECT_EQ(manager->GetIdolModels().value().size(), 3u);
}

TEST_F(IdolTest, AManagerThatGoesAloneTakesItsIdolsAlong) {
    CreateForLive(2);
    const List<Ref<IdolModelCreator>> creators = manager->GetCreators();
    const Ref<SceneObject> holder = &manager->OwnObject();
    manager->DestroyComponent();
    StepFrames();
    EXPECT_TRUE(holder);
    for (const auto& creator : creators) EXPECT_FALSE(creator);
    EXPECT_TRUE(Scenes::FindComponents<IdolModel>().empty());
}

} // namespace
} // namespace kelm
