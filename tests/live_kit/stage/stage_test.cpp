/*
 * Checks the parts that put a live on stage: who stands where, which cameras, lights and effects
 * are chosen, how effects end, and how the glow sticks and the audience move to the beat. Many
 * tests load small tables from CSV text and then ask for ids without a row, since the fallback is
 * what they pin down. Others build scene objects, set the music time or step frames by hand, and
 * read the result from the objects or the shader globals. Tables, assets, frame state and the
 * music clock are shared, so a test prepares them before it calls the code under test.
 */
#include "content/graphics/shader_property.h"
#include "core/sequence.h"
#include "live_kit/stage/audience/audience_controllers.h"
#include "live_kit/stage/audience/audience_placement.h"
#include "live_kit/stage/line_up.h"
#include "live_kit/stage/live_appeal_player.h"
#include "live_kit/stage/live_camera_manager.h"
#include "live_kit/stage/live_effect.h"
#include "live_kit/stage/live_light_manager.h"
#include "live_kit/stage/live_stage_manager.h"
#include "live_kit/stage/live_three_d_scene.h"
#include "live_rules/live_clock.h"
#include "master/charas/chara.h"
#include "master/live/appeal_effect.h"
#include "master/live/live_motion.h"
#include "master/live/stage.h"
#include "master/texts/system_text.h"
#include "model3d/idol/idol_model.h"
#include "model3d/physics/box_collider.h"
#include "model3d/stage/appeal_info.h"
#include "model3d/stage/transform_dictionary.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"
#include "platform/scene/frame.h"
#include "platform/scene/layers.h"
#include "platform/scene/layout.h"
#include "support/player_test.h"
#include "support/scene_test.h"
#include "userdata/cards/card_data.h"

namespace kelm {
namespace {

using namespace LiveThreeDSceneUtils;

struct LiveStageTest : OfflinePlayerTest {
    // Takes down the shared state that the tests set up. The derived destructor runs before the
    // base's, so the clock, the frame state and the assets go while the offline player is still
    // there.
    ~LiveStageTest() override {
        LiveTimeManager::SetInstance(nullptr);
        Frame::Reset();
        Assets::Clear();
    }

    // Builds a line-up from card ids. An id of 0 stands for an empty slot and becomes a null card;
    // the place in the list, counted from 1, is the position the idol would take.
    static IdolParameterList LineUp(const List<u32>& cardIds, const MusicMst& music = *MusicTable::First(),
                                    bool hideBackDancers = false) {
        const auto cards = Select(cardIds, [](u32 id) { return id ? New<CardData>(id) : nullptr; });
        return CreateLineUp(cards, music, hideBackDancers, ForceCreateIdolModelParam);
    }
    static List<u32> Positions(const IdolParameterList& idols) {
        return Select(idols, &IdolModelCreateParameter::PositionId);
    }

    // The music time is set before the frame runs, so that the frame's updates see it. The step is
    // 0.01 s whatever the jump, since the clock here is moved by hand.
    static void StepTo(float musicTime) {
        LiveTimeManager::SetMusicTime(musicTime);
        Frame::Step(0.01f, false);
    }
};

TEST_F(LiveStageTest, TheLineUpLeavesOutEmptySlotsAndHiddenBackDancers) {
    MusicMst music = *MusicTable::First();
    // Only the fourth slot is a back dancer's. With card 0 in the second slot, hiding leaves
    // positions 1, 3 and 5.
    music.m_backDancerSetting = {0, 0, 0, 1};
    EXPECT_EQ(Positions(LineUp({101, 0, 301, 401, 501}, music, true)), (List<u32>{1, 3, 5}));
    const IdolParameterList all = LineUp({101, 0, 301, 401, 501}, music, false);
    EXPECT_EQ(Positions(all), (List<u32>{1, 3, 4, 5}));
    // The second idol in the list stands in the third slot, so her place is index 2: a gap does
    // not move those after it up.
    EXPECT_EQ(all[1]->Position3d, music.GetStandingPosition(2));
}

TEST(LiveThreeDSceneData, TheConstructorTakesItsValuesInOrderAndFillsEmptyMethodsWithTheUsualOnes) {
    const LiveThreeDSceneData given(POSITION_TYPE::RIGHT_SIDE, {New<CardData>(101)}, {New<LiveAppealMst>()},
                                    7, 3, false, true, ForceCreateIdolModelParam, ConvertIdolModelParam);
    EXPECT_EQ(given.m_mainPosition, POSITION_TYPE::RIGHT_SIDE);
    EXPECT_EQ(given.m_mainCardList.Count(), 1);
    EXPECT_EQ(given.m_appealMstList.Count(), 1);
    EXPECT_EQ(given.m_musicId, 7u);
    EXPECT_EQ(given.m_stageId, 3u);
    EXPECT_FALSE(given.m_useSoundEffect);
    EXPECT_TRUE(given.m_isHideBackDancer);
    EXPECT_EQ(given.m_createModelParamMethod, &ForceCreateIdolModelParam);
    EXPECT_EQ(given.m_convertModelParamMethod, &ConvertIdolModelParam);

    // A null method is a request for the usual one; the usual conversion also resolves characters
    // that appear twice.
    const LiveThreeDSceneData empty(POSITION_TYPE::CENTER, {}, {}, 1, 1, true, false, nullptr, nullptr);
    EXPECT_EQ(empty.m_createModelParamMethod, &CreateIdolModelParam);
    EXPECT_EQ(empty.m_convertModelParamMethod, &ConvertDuplicateIdleModel);
}

TEST_F(LiveStageTest, NoCharacterStandsOnStageTwice) {
    // Characters 1 and 2 both come twice. The player's place is the third, so her character 1
    // stays there and the earlier 1 is the one replaced; the five places are all kept.
    IdolParameterList idols =
        ConvertDuplicateIdleModel(LineUp({101, 201, 101, 201, 501}), POSITION_TYPE::RIGHT_FRONT);
    EXPECT_EQ(Positions(idols), (List<u32>{1, 2, 3, 4, 5}));
    EXPECT_EQ(ToList(Distinct(Select(idols, &IdolModelCreateParameter::CharaId))).Count(), 5);
    EXPECT_EQ(idols[2]->CharaId, 1u);

    // With only two main characters, the player's idol keeps her place although she comes last.
    for (const Ptr<CharaMst>& chara : CharaTable::List()) chara->m_mainFlag = chara->CharaId() <= 2;
    // Four times character 1, with only 1 and 2 to choose from: the fourth place keeps 1, the
    // first gets 2, and the two between have nobody left and are dropped.
    idols = ConvertDuplicateIdleModel(LineUp({101, 101, 101, 101}), POSITION_TYPE::LEFT_SIDE);
    EXPECT_EQ(Positions(idols), (List<u32>{1, 4}));
    EXPECT_EQ(idols[0]->CharaId, 2u);
}

TEST_F(LiveStageTest, CamerasAreChosenByStage) {
    EXPECT_EQ(LiveCameraManager::GetMainAnimationPath(2, 2), "Live/Camera/m002_large.controller");
    EXPECT_EQ(LiveCameraManager::GetMainAnimationPath(99, 99), "Live/Camera/m001_small.controller");
    MusicTable::FindAtMusicId(2)->m_cameraMotionId = {201};
    EXPECT_EQ(LiveCameraManager::GetMainAnimationPath(2, 2), "Live/Camera/m002_small.controller");
    MusicTable::FindAtMusicId(2)->m_cameraMotionId.emplace();
    // A blank cell: the first camera row, not an index before the list.
    EXPECT_EQ(LiveCameraManager::GetMainAnimationPath(2, 2), "Live/Camera/opening_1.controller");

    AppealEffectTable::LoadFromCsv(
        "111,1,0,0,NONE,31,11,31\n112,1,5,0,FLOOR,31,11,0\n113,0,0,0,NONE,77,12,0\n");
    StageEffectCameraMotionTable::LoadFromCsv("1,JET,35\n2,FLOOR,32\n");
    const auto appeal = [](u32 id, u32 stage) {
        return AppealInfo(LiveAppealTable::FindAtLiveAppealId(id), stage);
    };
    // Stage 1 has a row for JET but none for FLOOR, so the first row of the table gives camera 35.
    EXPECT_EQ(appeal(112, 1).CameraMotionId(), 35u);
    // A presentation of type NONE uses its own camera, 31; FLOOR on stage 2 takes the stage's 32
    // instead of its own 31; a camera without a row and an unknown appeal both give 0.
    const List<AppealInfo> appeals{appeal(111, 2), appeal(112, 2), appeal(113, 2), appeal(999, 2)};
    EXPECT_EQ(Select(appeals, &AppealInfo::CameraMotionId), (List<u32>{31, 32, 0, 0}));
    EXPECT_EQ(AppealInfoExt::GetEffectPaths(appeals), List<string>{"Live/Effect/appeal_vocal.xml"});
}

TEST_F(LiveStageTest, AStageEffectCameraFallsBackOnFirstRows) {
    CameraMotionTable::LoadFromCsv("1\n2\n3");
    StageEffectCameraMotionTable::LoadFromCsv("1,JET,2\n1,FLOOR,3\n2,JET,9");
    AppealEffectTable::LoadFromCsv("1,,,,FLOOR\n2,,,,JET");
    const auto camera = [](u32 stage, int effect) {
        return AppealInfo::GetCameraMotionMst(*AppealEffectTable::List()[effect], stage)->MotionId();
    };
    EXPECT_EQ(camera(1, 0), 3u); // the row of that stage and effect
    EXPECT_EQ(camera(2, 0), 2u); // no such row: the first row's camera
    EXPECT_EQ(camera(2, 1), 1u); // camera 9 has no row: the first camera row
}

TEST_F(LiveStageTest, AnAppealIsPresentedByTheFirstRowsThatItsIdsName) {
    // Only 111 has a name and a level, which fill the text template below: Shine and 2 make "Shine
    // Lv 2". The others carry just an id.
    LiveAppealTable::LoadFromCsv("111,Shine,,2,1,SPECIAL\n112\n113\n114");
    SystemTextTable::LoadFromCsv("COMMON,NAME_WITH_LEVEL,{0} Lv {1}");
    AppealEffectTable::LoadFromCsv("111,1,2,7,NONE,31,11,31\n111,3,3,0,NONE,1,12,0\n"
                                   "112,99,2,0,FLOOR,31,11,0\n113,0,0,0,NONE,77,0,0\n");
    AppealEffectPathTable::LoadFromCsv("1,idol.xml\n2,jet.xml\n3,other.xml");
    StageEffectCameraMotionTable::LoadFromCsv("1,JET,2\n5,CEILING,31");
    CameraMotionTable::LoadFromCsv("1,LIVE_OPENING,cam1\n31,APPEAL,cam31");
    LightMotionTable::LoadFromCsv("11,light11");
    StageModelTable::LoadFromCsv("7,stage7");
    CharaMotionTable::LoadFromCsv("31,APPEAL,body31,face31");

    struct Case {
        u32 appeal, stage;
        bool isValid;
        u32 effect, stageEffect, camera;
        const char *effectPath, *stageEffectPath, *cameraPath;
    };
    // An id and its path fail differently: effect 99 is still reported though it has no path,
    // while camera 77, having no row, is reported as 0.
    const Case cases[] = {
        {111, 1, true, 1, 2, 31, "idol.xml", "jet.xml", "cam31"}, // the first of two rows
        // No path for the idol's effect; no FLOOR camera on stage 5: the first row's camera 2, which has no
        // row, gives the first camera.
        {112, 5, true, 99, 2, 1, "", "jet.xml", "cam1"},
        {113, 1, true, 0, 0, 0, "", "", ""}, // camera 77 has no row
        {114, 1, true, 0, 0, 0, "", "", ""}, // no presentation row
        {999, 1, false, 0, 0, 0, "", "", ""},
    };
    for (const Case& c : cases) {
        const AppealInfo info(c.appeal, c.stage);
        EXPECT_EQ(std::tuple(info.IsValid(), info.EffectId(), info.StageEffectId(), info.CameraMotionId()),
                  std::tuple(c.isValid, c.effect, c.stageEffect, c.camera))
            << c.appeal;
        EXPECT_EQ(std::tuple(info.GetEffectPath(), info.GetStageEffectPath(),
                             info.GetAppealAnimationOfCameraPath()),
                  std::tuple(string(c.effectPath), string(c.stageEffectPath), string(c.cameraPath)))
            << c.appeal;
    }

    const AppealInfo shine(111, 1);
    EXPECT_TRUE(shine.IsSpAppeal());
    EXPECT_EQ(shine.AppealName(), "Shine Lv 2");
    // These come from the first row for 111, whose 7 is the stage; the second row would give 0, 12
    // and 0.
    EXPECT_EQ(std::tuple(shine.StageId(), shine.LightMotionId(), shine.IdolMotionId()),
              std::tuple(7u, 11u, 31u));
    EXPECT_EQ(
        List<string>({shine.GetStagePath(), shine.GetAppealAnimationOfLightPath(),
                      shine.GetAppealAnimationOfIdolBodyPath(), shine.GetAppealAnimationOfIdolFacePath()}),
        List<string>({"stage7", "light11", "body31", "face31"}));
    const AppealInfo plain(113, 1);
    EXPECT_EQ(List<string>({plain.GetAppealAnimationOfLightPath(), plain.GetAppealAnimationOfIdolBodyPath()}),
              List<string>(2));
    EXPECT_EQ(AppealInfo(999, 1).AppealName(), "");
    EXPECT_TRUE(AppealInfo(999, 1).IsInvalid());

    // Each list holds what the appeals use, once, in the order met, and nothing empty; the motion rows too.
    const List<AppealInfo> live{shine, plain, shine, AppealInfo(999, 1)};
    EXPECT_EQ(AppealInfoExt::GetAppealAnimationOfLightPaths(live), List<string>{"light11"});
    EXPECT_EQ(AppealInfoExt::GetAppealAnimationOfIdolBodyPaths(live), List<string>{"body31"});
    EXPECT_EQ(AppealInfoExt::GetAppealAnimationOfIdolFacePaths(live), List<string>{"face31"});
    EXPECT_EQ(AppealInfoExt::GetStagePaths(live), List<string>{"stage7"});
    EXPECT_EQ(AppealInfoExt::GetStageEffectPaths(live), List<string>{"jet.xml"});
    // Shine comes twice and is the only appeal here with an idol motion, so one row is left.
    EXPECT_EQ(AppealInfoExt::GetAppealAnimationMst(live).Count(), 1);
}

TEST_F(LiveStageTest, TheOpeningAndTheLightFallBackOnFirstRowsAndThenOnTheFirstIds) {
    StageTable::LoadFromCsv("4,,,LARGE,,2\n5,,,SMALL,,99");
    CameraMotionTable::LoadFromCsv("1,,cam1\n2,,cam2");
    // Stage 4 names camera 2; stage 5 names 99, which has no row, so the first camera row serves;
    // stage 77 is unknown and takes the first stage's camera, again 2.
    const std::pair<u32, string> openings[] = {{4, "cam2"}, {5, "cam1"}, {77, "cam2"}};
    for (const auto& [stage, path] : openings)
        EXPECT_EQ(LiveCameraManager::GetStageAnimationPath(stage), path);

    // Songs 0, 5 and 6, with light motions 3, 2 and 9.
    const string lights = "," + string(28, ',');
    // Twenty-nine commas put the number in the thirtieth column, which is the song's light motion.
    MusicTable::LoadFromCsv("0" + lights + "3\n5" + lights + "2\n6" + lights + "9");
    LightMotionTable::LoadFromCsv("1,light1\n2,\n3,light3");
    const std::pair<u32, string> mains[] = {
        {6, "light1"},  // no row of motion 9: the first row
        {5, ""},        // motion 2 has no path, which `Init` takes from song 0
        {42, "light1"}, // no such song: the first light row, not the first song's light
    };
    for (const auto& [music, path] : mains) EXPECT_EQ(LiveLightManager::GetMainAnimationPath(music), path);
}

TEST_F(LiveStageTest, TheLightRigReadsItsLocatorsAndHandsOutItsLightsInTurn) {
    const auto rig = SceneObject::Create("LightRig")->AddComponent<LiveLightAnimator>();
    // Makes a marker that reads its own transform, so that a test can move it directly in place of
    // an animation.
    const auto locatorOf = [](const auto& light) {
        const auto locator = SceneObject::Create("Rgb")->AddComponent<LightRgbScalingLocator>();
        locator->SetTargetTrasform(locator->GetTransform());
        locator->SetLight(light);
        return locator;
    };
    List<Ref<CharacterLight>> lights;
    for (int i = 0; i < 5; ++i) {
        lights.push_back(SceneObject::Create("CharacterLight")->AddComponent<CharacterLight>());
        lights.back()->SetLightRgbScalingLocator(locatorOf(lights.back()));
    }
    rig->SetCharacterLights(lights);
    const auto stageLight = SceneObject::Create("StageLight")->AddComponent<StageLight>();
    const Ref<LightRgbScalingLocator> stageLocator = locatorOf(stageLight);
    rig->SetStageLightRgbLcoator(stageLocator);
    rig->SetStageLight(stageLight);

    // Seven idols on five lights: the sixth and seventh take the first two lights over.
    List<Ref<IdolModel>> idols;
    for (int i = 0; i < 7; ++i) idols.push_back(SceneObject::Create("Idol")->AddComponent<IdolModel>());
    // Idol i gets light i % 5, and a later idol replaces the earlier one: 5 and 6 land on lights 0
    // and 1.
    for (int i = 0; i < idols.Count(); ++i) rig->SetIdolModel(i, idols[i]);
    EXPECT_EQ(lights[0]->GetIdolModel(), idols[5]);
    EXPECT_EQ(lights[1]->GetIdolModel(), idols[6]);
    EXPECT_EQ(lights[2]->GetIdolModel(), idols[2]);
    // A rig without lights has nobody to hand an idol to, and no light number to reckon.
    SceneObject::Create("BareRig")->AddComponent<LiveLightAnimator>()->SetIdolModel(3, idols[3]);

    // A marker stands for a hundredth of its value, with x mirrored; a fixed scale holds whatever it says.
    const auto alpha = SceneObject::Create("Alpha")->AddComponent<LightAlphaScalingLocator>();
    alpha->SetTargetTrasform(alpha->GetTransform());
    alpha->SetLight(lights[0]);
    alpha->SetLocalPositionX(-0.25f);
    stageLocator->SetLocalPosition(-0.25f, 0.5f, 0.75f);
    StepFrames(2);
    EXPECT_FLOAT_EQ(lights[0]->GetColorScaling().a, 25);
    EXPECT_EQ(stageLight->GetRgbScaling(), Vec3(25, 50, 75));
    stageLocator->EnalbeFixedScaling(1, 1, 1);
    StepFrames();
    EXPECT_EQ(stageLight->GetRgbScaling(), Vec3(1));
    stageLocator->DisableFixedScaling();
    StepFrames();
    EXPECT_EQ(stageLight->GetRgbScaling(), Vec3(25, 50, 75));

    // Without its marker the stage light keeps the last scale, whatever the motion does.
    rig->SetEnableLightRgbLcoator(false);
    EXPECT_FALSE(stageLocator->IsActiveSelf());
    // Would give (50, 50, 50) if the marker were read; the same place does so once the marker is
    // switched on again.
    stageLocator->SetLocalPosition(-0.5f, 0.5f, 0.5f);
    StepFrames();
    EXPECT_EQ(stageLight->GetRgbScaling(), Vec3(25, 50, 75));
    rig->SetEnableLightRgbLcoator(true);
    StepFrames();
    EXPECT_EQ(stageLight->GetRgbScaling(), Vec3(50));
}

// On a stage whose song light is disabled, the stage light and every idol's light are held white from the
// set-up on and again once an appeal is over, while the appeal's own light motion shows through.
TEST_F(LiveStageTest, WithoutItsSongLightAStageIsHeldWhiteButForTheAppeals) {
    MusicTable::LoadFromCsv("1" + string(29, ',') + "1");
    LightMotionTable::LoadFromCsv("1,light1");
    const string xml =
        R"(<Object with="LiveLightManager" lightAnimator="rig">)"
        R"(<Object name="rig" with="LiveLightAnimator" animator="anim" stageLightRgbLocator="stageRgb">)"
        R"(<Animator name="anim"/><Object name="stageRgb" with="LightRgbScalingLocator"/>)"
        R"(<Object name="light0" with="CharacterLight" rgb="rgb0"><Object name="rgb0" with="LightRgbScalingLocator"/></Object>)"
        R"(<Object name="light1" with="CharacterLight" rgb="rgb1"><Object name="rgb1" with="LightRgbScalingLocator"/></Object>)"
        R"(<Object name="alpha0" with="LightAlphaScalingLocator" light="light0" target="." x="-0.25"/>)"
        R"(</Object>)"
        R"(<Object name="stage" with="StageModel"/>)"
        "</Object>";
    const Ref<SceneObject> root =
        Layout::Decode({"rig.xml", Bytes(xml.begin(), xml.end())})->Instantiate(nullptr);
    const auto manager = root->GetComponent<LiveLightManager>();
    const auto rig = root->FindDeep("rig")->GetComponent<LiveLightAnimator>();
    const List<Ref<CharacterLight>> lights = {root->FindDeep("light0")->GetComponent<CharacterLight>(),
                                              root->FindDeep("light1")->GetComponent<CharacterLight>()};
    rig->SetCharacterLights(lights);
    const auto stage = root->FindDeep("stage")->GetComponent<StageModel>();
    stage->AddCharacterLight();
    stage->AddStageLight();
    // Every marker stands where the motion would put it for a scale of (25, 50, 75).
    for (const string_view name : {"stageRgb", "rgb0", "rgb1"}) {
        const auto locator = root->FindDeep(name)->GetComponent<LightRgbScalingLocator>();
        locator->SetTargetTrasform(locator->GetTransform());
        locator->SetLocalPosition(-0.25f, 0.5f, 0.75f);
    }
    // Runs two frames and gives the stage light's scale first, then each idol light's, with alpha
    // left out because it is not held white.
    const auto scales = [&] {
        StepFrames(2);
        List<Vec3> all = {stage->GetStageLight()->GetRgbScaling()};
        for (const Ref<CharacterLight>& light : lights) {
            const Color color = light->GetColorScaling();
            all.push_back({color.r, color.g, color.b});
        }
        return all;
    };
    const List<Vec3> white(3, Vec3(1)), animated(3, Vec3(25, 50, 75));

    // No appeals are given, so no appeal light motion is loaded; the play for an idol further down
    // relies on that.
    manager->Init(1, {}, true);
    manager->SetupStageLight(stage);
    manager->SetupCharacterLight({});
    EXPECT_EQ(scales(), white) << "after the set-up";
    // Only the colour is held at 1: the alpha marker at -0.25 still gives 25, and the second
    // light, without a marker, has 1.
    EXPECT_FLOAT_EQ(lights[0]->GetColorScaling().a, 25)
        << "the first light's alpha follows the marker it is given";
    EXPECT_FLOAT_EQ(lights[1]->GetColorScaling().a, 1);
    manager->PlayMainAnimation(0);
    EXPECT_EQ(scales(), white) << "as the live starts";
    // An appeal whose light motion is not loaded leaves the lights as they are.
    manager->PlayAppealAnimation(SceneObject::Create("Idol")->AddComponent<IdolModel>(), 1);
    // The appeal stops before its idol is handed to a light, so the lights keep whom they had.
    EXPECT_EQ(lights[0]->GetIdolModel(), Ref<IdolModel>());
    EXPECT_EQ(scales(), white) << "after an appeal without its light motion";
    manager->SetupStageLight(stage);
    // A controller given directly needs no loaded motion. The hold comes off all three lights, so
    // the markers' (25, 50, 75) shows, though the stage was set up again just before.
    manager->PlayAppealAnimation(New<AnimatorController>());
    EXPECT_EQ(scales(), animated) << "during an appeal";
    // The return to the main animation puts the hold back, and setting the stage up again after it
    // does not lift it.
    manager->PlayMainAnimation(1);
    manager->SetupStageLight(stage);
    EXPECT_EQ(scales(), white) << "after the appeal";
}

TEST_F(LiveStageTest, AnEffectSitsOnItsBonesUntilItsLastParticleIsGone) {
    // Two bursts of different length: 0.2 s on the effect itself and 0.5 s on the part named Hand,
    // which goes to the bone of the same name.
    Assets::Mount(MakeMemorySource({{"effect.xml", R"(<Object>
        <ParticleSystem burst="1" lifetime="0.2"/>
        <Object name="AttachRoot"><ParticleSystem name="Hand" burst="1" lifetime="0.5"/></Object>
    </Object>)"}}));
    const auto bones = SceneObject::Create("Idol")->AddComponent<TransformDictionary>();
    const Ref<SceneObject> hand = SceneObject::Create("Hand", bones);
    const auto effect = SceneObject::Create("Effect")->AddComponent<LiveEffectObject>();
    effect->Load(Assets::Load<Layout>("effect.xml"));
    const auto wait = [](int tenths) {
        while (tenths-- > 0) Frame::Step(0.1f, false);
    };

    int ends = 0;
    // The second round shows that the parts really came back: a part left on the bone or switched
    // off for good would fail it.
    for (const int play : {1, 2}) {
        effect->Attach(*bones);
        effect->Play([&] { ++ends; });
        // After 0.4 s the short burst is gone but the one on the hand has 0.1 s to live, so the
        // effect has not ended.
        wait(4);
        EXPECT_EQ(hand->ChildCount(), 1);
        EXPECT_EQ(ends, play - 1);
        wait(6);
        EXPECT_EQ(hand->ChildCount(), 0);
        EXPECT_EQ(ends, play);
        ASSERT_EQ(effect->AttachRoot()->ChildCount(), 1) << "back under its root";
        EXPECT_FALSE(effect->AttachRoot()->GetAllChild()[0]->IsActiveSelf());
    }
}

TEST_F(LiveStageTest, AnEffectPlayedAgainBeforeItsEndStartsOverAndTellsOnlyTheNewListener) {
    Assets::Mount(
        MakeMemorySource({{"spark.xml", R"(<Object><ParticleSystem burst="1" lifetime="0.5"/></Object>)"}}));
    const auto effect = SceneObject::Create("Effect")->AddComponent<LiveEffectObject>();
    effect->Load(Assets::Load<Layout>("spark.xml"));
    int first = 0, second = 0;
    effect->Play([&] { ++first; });
    for (int i = 0; i < 3; ++i) Frame::Step(0.1f, false);
    effect->Play([&] { ++second; });
    // That makes 0.7 s since the first play, whose particle would have died at 0.5, but only 0.4 s
    // since the second.
    for (int i = 0; i < 4; ++i) Frame::Step(0.1f, false);
    EXPECT_EQ(second, 0) << "the particle was started over";
    // At 0.8 s the restarted particle is gone. The first listener is not told, not even that its
    // play was cut short.
    for (int i = 0; i < 4; ++i) Frame::Step(0.1f, false);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(effect->IsPlaying());
}

// An animator has ended once its state has played through: not a frame before.
TEST_F(LiveStageTest, AnEffectBuiltInPlaceEndsWhenItsAnimatorHasPlayedItsStateThrough) {
    const auto clip = New<AnimationClip>();
    clip->SetLength(0.3f);
    const auto effect = SceneObject::Create("Effect")->AddComponent<LiveEffectObject>();
    const Ref<SceneObject> parts = SceneObject::Create("Parts", effect);
    parts->AddComponent<Animator>()->SetController(AnimatorController::OfClip(clip));
    parts->AddComponent<EffectOnEndedManager>();
    // Takes the place of Load for an effect whose parts are already there, so it comes after they
    // have been added.
    effect->Setup();
    int ends = 0;
    effect->Play([&] { ++ends; });
    // The steps add up to 0.2, 0.3, 0.5 and 1 s: at 0.3 the clip has just reached its length and
    // the end is still to come, and the last step shows that it comes once.
    const std::pair<int, int> steps[] = {{2, 0}, {1, 0}, {2, 1}, {5, 1}}; // tenths of a second, ends by then
    for (const auto& [tenths, expected] : steps) {
        for (int i = 0; i < tenths; ++i) Frame::Step(0.1f, false);
        EXPECT_EQ(ends, expected);
    }
}

TEST_F(LiveStageTest, AnEffectWithNothingToPlayEndsInTheFrameAfterItsPlayAndNoTemplateBuildsNothing) {
    Assets::Mount(MakeMemorySource({{"still.xml", "<Object><Object name=\"AttachRoot\"/></Object>"}}));
    const auto effect = SceneObject::Create("Effect")->AddComponent<LiveEffectObject>();
    effect->Load(nullptr);
    EXPECT_EQ(effect->ChildCount(), 0);
    effect->Load(Assets::Load<Layout>("still.xml"));
    int ends = 0;
    effect->Play([&] { ++ends; });
    // The callback does not run inside Play, so a caller can finish its own work first.
    EXPECT_EQ(ends, 0);
    Frame::Step(0.1f, false);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(effect->IsPlaying());
}

TEST_F(LiveStageTest, NoStageIsFoundForIdZeroAndAnUnknownAppealStageOnlyHidesTheMainOne) {
    // Stage 3 has a row but no model was loaded for it, so a row alone finds nothing, like 0 and
    // the unknown 99.
    StageModelTable::LoadFromCsv("3,Stage/special.xml\n");
    const auto stages = SceneObject::Create("Stages")->AddComponent<LiveStageManager>();
    const Ref<StageModel> main = SceneObject::Create("Main", stages)->AddComponent<StageModel>();
    stages->SetMainStageModel(main);
    for (const u32 id : {0u, 3u, 99u}) EXPECT_FALSE(stages->GetStageModel(id)) << id;

    stages->ShowAppealStage(99);
    EXPECT_FALSE(main->IsActiveSelf());
    stages->ShowMainStage(true);
    EXPECT_TRUE(main->IsActiveSelf());

    const Ref<Transform> prop = SceneObject::Create("Prop")->GetTransform();
    stages->AttachObject("Main", prop);
    EXPECT_EQ(prop->GetParent(), main->GetTransform()) << "on the node of that name";
    stages->AttachObject("Nowhere", prop);
    EXPECT_EQ(prop->GetParent(), main->GetTransform());
}

TEST_F(LiveStageTest, TheGlowSticksFollowTheChart) {
    // The ranges of the two height curves do not meet, 0 to 1 and 5 to 6, so a height tells which
    // pattern is playing.
    Assets::Mount(MakeMemorySource({{"sticks.xml", R"(<CyalumeController>
        <higherFast heightCurve="0 0, 1 1"/>
        <higherSlow beatLength="4" heightCurve="0 5, 1 6" rotationXCurve="0 0, 1 1"/>
    </CyalumeController>)"}}));
    LiveTimeManager::SetInstance(New<LiveTimeData>());
    const auto sticks = Assets::Load<Layout>("sticks.xml")->Instantiate()->GetComponent<CyalumeController>();
    const Color red(1, 0, 0), blue(0, 0, 1);
    // Slot 0 has its own blue; slot 1 is clear and falls back on a default colour; slot 2 names
    // the centre idol, whose red wins over the blue beside it.
    const CallInfo::CyalumeColor colors(0, {blue, Color::Clear(), blue, blue, blue},
                                        {POSITION_TYPE::NONE, POSITION_TYPE::NONE, POSITION_TYPE::CENTER});
    // Each state is a pattern and the second it starts: the slow one takes over at 1 s, and the
    // one at 99 s is not reached here.
    sticks->SetCallInfo(120, CyalumeController::ColorArray{red},
                        New<List<CallInfo::CyalumeState>>(List<CallInfo::CyalumeState>{{2, 1}, {3, 99}}),
                        New<List<CallInfo::CyalumeColor>>(List<CallInfo::CyalumeColor>{colors}));
    const auto global = [](const char* name) { return Shader::Globals().GetVector(name); };

    StepTo(0.4f); // half of a 0.8 s cycle, whatever the tempo
    EXPECT_NEAR(global("_Height").x, 0.5f, 1e-4);
    const std::vector<Vec4>& slots = Shader::Globals().Find("_ColorArray")->vectors;
    EXPECT_EQ(slots[0], blue.ToVec4());
    EXPECT_EQ(slots[1], Vec4(0.1f, 0.3f, 1, 1));
    EXPECT_EQ(slots[2], red.ToVec4());

    // The second half of the audience changes a tenth of a second later.
    for (const float time : {1.f, 1.05f}) StepTo(time);
    // At 1.05 s the first half has changed to the slow curve, at 5 or more, while the other half
    // waits until 1.1 s and is still below 1.
    EXPECT_GT(global("_Height").x, 2);
    EXPECT_LT(global("_Height").y, 1);
    // Four beats at 120 make a cycle of 2 s, counted from the change at 1 s: at 1.5 s the first
    // half is 0.5 / 2, a quarter, through.
    for (const float time : {1.25f, 1.5f}) StepTo(time);
    const Vec4 shake = global("_ShakeXSinCos"); // a quarter and an eighth of a turn
    EXPECT_LT(glm::distance(shake, Vec4(1, std::sqrt(0.5f), std::sqrt(0.5f), std::sqrt(0.5f))), 1e-3);
}

TEST_F(LiveStageTest, ASlotNamingNoIdolColourGoesDarkAndUngivenIdolColoursStay) {
    const auto sticks = SceneObject::Create("Sticks")->AddComponent<CyalumeController>();
    const Color red(1, 0, 0);
    sticks->SetIdolColors({red, red, red, red, red});
    // No colours are given, so what a slot shows depends on its position: an idol's place gives
    // her red, NONE and SIZEOF give the slot's default, and 9, which names no idol, gives all
    // zeros.
    const CallInfo::CyalumeColor colors(0, {},
                                        {POSITION_TYPE::CENTER, POSITION_TYPE(9), POSITION_TYPE::SIZEOF,
                                         POSITION_TYPE::NONE, POSITION_TYPE::RIGHT_SIDE});
    sticks->SetCallInfo(120, std::nullopt, New<List<CallInfo::CyalumeState>>(),
                        New<List<CallInfo::CyalumeColor>>(List<CallInfo::CyalumeColor>{colors}));
    sticks->UpdateAnimation();
    EXPECT_EQ(Shader::Globals().Find("_ColorArray")->vectors,
              std::vector<Vec4>(
                  {red.ToVec4(), Vec4(0), Vec4(1, 0.2f, 0.8f, 1), Vec4(1, 0.3f, 0.1f, 1), red.ToVec4()}));
}

TEST(CyalumeAnimation, ACycleLastsItsBeatsAtTheTempoAndNegativeTimesMirror) {
    const struct {
        float beatLength;
        u32 bpm;
        float length, periodAtMinusHalf;
    } cases[] = {{4, 120, 2, 0.25f}, {2, 120, 1, 0.5f}, {1, 60, 1, 0.5f}, {2, 150, 0.8f, 0.625f}};
    // The length is beats * 60 / bpm, so 2 beats at 150 last 0.8 s. At -0.5 s the period is 0.5 /
    // 0.8 = 0.625, not the 0.375 that wrapping round would give.
    for (const auto& [beatLength, bpm, length, periodAtMinusHalf] : cases) {
        CyalumeAnimation pattern;
        pattern.m_beatLength = beatLength;
        pattern.CalcLength(bpm);
        EXPECT_FLOAT_EQ(pattern.m_length, length) << beatLength << " " << bpm;
        EXPECT_FLOAT_EQ(pattern.GetPeriod(-0.5f), periodAtMinusHalf) << beatLength << " " << bpm;
    }
}

TEST(CyalumeController, EachPatternHasItsBeatsPerCycle) {
    using enum CYALUME_BEHAVIOR_TYPE;
    // Beats become seconds through the tempo, so at 120 a count of 4 lasts 2 s and a count of 1
    // half a second; HIGHER_FAST keeps its 0.8 s cycle at that tempo all the same.
    const std::pair<CYALUME_BEHAVIOR_TYPE, int> beats[] = {
        {HIGHER_FAST, 2}, {HIGHER_SLOW, 4}, {ROLLING_FAST, 1}, {KECAK, 4},   {HI, 2},
        {PPPH, 4},        {WHO2, 2},        {NORMAL, 2},       {ENDKECAK, 2}};
    for (const auto& [type, beat] : beats)
        EXPECT_EQ(CyalumeController::GetAnimationsBeat(type), beat) << int(type);
}

TEST_F(LiveStageTest, TheGlowSticksTakeThePerformersColoursInTurn) {
    LiveCharaSettingTable::LoadFromCsv("1,[255/0/0]\n2,[0/0/255]\n3,[0/255/0]\n");
    const auto idol = [](u32 positionId, u32 charaId) {
        return New<IdolModelCreateParameter>(positionId, IdolModelMode::VrScene,
                                             CharaTable::FindAtCharaId(charaId), Vec3(0), 0, 0, 0, 0, 0);
    };
    const Color red(1, 0, 0), blue(0, 0, 1), green(0, 1, 0), black = Color::Black();
    // The five colours go round the performers in order: two give 1, 2, 1, 2, 1 and three give 1,
    // 2, 3, 1, 2. A performer without a colour row still takes her turn.
    const struct {
        IdolParameterList idols;
        CyalumeController::ColorArray colors;
    } cases[] = {
        // A supporter waves no colour of her own.
        {{idol(1, 1), idol(IdolModelCreateParameter::SUPPORTER_POSITION, 3), idol(2, 2)},
         {red, blue, red, blue, red}},
        {{idol(1, 2), idol(2, 4)}, {blue, black, blue, black, blue}}, // no row: black
        {{idol(1, 2), idol(2, 3), idol(3, 1)}, {blue, green, red, blue, green}},
    };
    for (const auto& [idols, colors] : cases) EXPECT_EQ(CyalumeController::IdolColors(idols), colors);
}

TEST_F(LiveStageTest, SomeFansHoldSeveralSticks) {
    const auto box = SceneObject::Create("Seats")->AddComponent<CyalumeBoxCollider>();
    std::map<int, int> people;
    // 72 + 18 + 10 is 100: as many fans come back as were passed in, with a stick count from 1 to
    // 3.
    for (const CyalumePlacementData& fan : box->ApplyHoldingRate(List<CyalumePlacementData>(100)))
        ++people[fan.m_num];
    EXPECT_EQ(people, (std::map<int, int>{{1, 72}, {2, 18}, {3, 10}}));
}

TEST_F(LiveStageTest, AnAudienceBoxCastsItsRaysOverItsBoxCollider) {
    const auto seats = SceneObject::Create("Seats");
    seats->AddComponent<BoxCollider>()->SetSize({4, 1, 2});
    const auto box = seats->AddComponent<AudienceBoxCollider>();
    box->m_numX = box->m_numZ = 2;
    box->Init({}, {});
    Vec3 low(1e9f), high(-1e9f);
    // Enough draws for the extremes to come within 0.1 of the outermost centres, which no origin
    // may pass.
    for (int draw = 0; draw < 200; ++draw) {
        const Vec3 origin = box->GetRandomRange();
        low = glm::min(low, origin);
        high = glm::max(high, origin);
    }
    // Two by two cells over 4 x 2 have their centres at x = -1 and 1, z = -0.5 and 0.5.
    const std::pair<float, float> ends[] = {{low.x, -1}, {high.x, 1}, {low.z, -0.5f}, {high.z, 0.5f}};
    for (const auto& [reached, centre] : ends) {
        EXPECT_NEAR(reached, centre, 0.1f);
        EXPECT_LE(std::abs(reached), std::abs(centre));
    }
}

TEST_F(LiveStageTest, AnAudienceBoxSeatsOneFigureAPlaceInTheSameOrderAndLuckEachTime) {
    const auto floor = SceneObject::Create("Floor");
    floor->AddComponent<MeshRenderer>();
    floor->AddComponent<SurfaceCollider>();
    floor->SetLayer(Layers::FromName("PlacementCollider"));
    // Laid flat and made larger than the 4 by 2 box, the surface catches the rays at height 0,
    // while the box itself hangs at 5.
    floor->SetLocalEulerAngles({90, 0, 0});
    floor->SetLocalScale(Vec3(9));
    const auto seats = SceneObject::Create("Seats");
    seats->SetLocalPosition(0, 5, 0);
    seats->AddComponent<BoxCollider>()->SetSize({4, 1, 2});
    const auto box = seats->AddComponent<AudienceBoxCollider>();
    box->m_numX = box->m_numZ = 2;
    // Without variation each figure stands at the centre of its cell, so the places can be
    // compared with fixed numbers.
    box->m_variabilityScale = Vec3(0);

    // Init runs again for the second list, so equal periods mean that the random numbers start
    // over with it and not that an old list was returned.
    const auto place = [&] {
        box->Init({}, {});
        return box->GetPlacementData();
    };
    const List<AudiencePlacementData> first = place(), second = place();
    ASSERT_EQ(first.Count(), 4);
    ASSERT_EQ(second.Count(), 4);
    // Row by row from the near side, each row from the left.
    const Vec3 cells[] = {{-1, 0, -0.5f}, {1, 0, -0.5f}, {-1, 0, 0.5f}, {1, 0, 0.5f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(glm::distance(first[i].m_position, cells[i]), 0, 1e-4f) << i;
        EXPECT_GE(first[i].m_period, 0) << i;
        EXPECT_LE(first[i].m_period, 1) << i;
        EXPECT_EQ(first[i].m_period, second[i].m_period) << "seeded by the box each time, " << i;
        EXPECT_EQ(first[i].GetVerticesNumber(), 0u);
    }
    // Luck that repeats must still differ from one figure to the next, or the crowd would move as
    // one.
    EXPECT_NE(first[0].m_period, first[1].m_period);
}

TEST_F(LiveStageTest, TheCrowdJumpsEverySecondBeatAndItsFiguresCountTheirVertices) {
    const auto music = New<MusicMst>();
    music->m_length = 60;
    LiveTimeManager::SetInstance(New<LiveTimeData>(music));
    const auto crowd = SceneObject::Create("Crowd")->AddComponent<AudienceController>();
    // 120 is the tempo and 0.25 the height of a jump, until SetHeight(1) below replaces it.
    crowd->Init(120, 0.25f);
    // Gives the heights of the two halves at a music time. The controller is updated by hand, so
    // no frame has to pass.
    const auto heights = [&](float musicTime) {
        LiveTimeManager::SetMusicTime(musicTime);
        crowd->UpdateShaderProperty();
        return Vec2(Shader::Globals().GetVector(ShaderProperty::GetID(ShaderProperty::Type::AudienceHeight)));
    };
    EXPECT_EQ(heights(0), Vec2(0, 0)) << "the late half is still down at 0.15 of a period";
    EXPECT_THAT(Vec3(heights(0.25f), 0), IsNear(Vec3(0.10355f, 0.22553f, 0)));
    EXPECT_THAT(Vec3(heights(1.25f), 0), IsNear(Vec3(0.10355f, 0.22553f, 0))) << "two beats at 120 are 1 s";
    crowd->SetHeight(1);
    // Half of the 1 s cycle is the top of the jump, so the first half reaches the full height of 1
    // while the late half is elsewhere in its own.
    EXPECT_THAT(Vec3(heights(0.5f), 0), IsNear(Vec3(1, 0.78201f, 0)));

    AudiencePlacementData figure(1, 2, 3, 0.5f);
    EXPECT_EQ(figure.m_position, Vec3(1, 2, 3));
    EXPECT_EQ(figure.GetVerticesNumber(), 0u);
    figure.SetMesh(Mesh::Quad());
    EXPECT_EQ(figure.GetVerticesNumber(), 4u);
}

TEST(LiveCameraCallback, AnEndIsHeldUntilTheNextCallAndTheCallbackStays) {
    LiveCameraCallback callback;
    int runs = 0;
    callback.Call();
    callback.SetCallback([&] { ++runs; });
    // Called only notes the end and Call passes it on, once: the third step reports nothing new
    // and runs stay at 1, and the fourth works without the callback being set again.
    const struct {
        bool called;
        int runs;
    } steps[] = {{false, 0}, {true, 1}, {false, 1}, {true, 2}};
    for (const auto& step : steps) {
        if (step.called) callback.Called();
        callback.Call();
        EXPECT_EQ(runs, step.runs);
    }
    callback.Called();
    callback.SetCallback([&] { runs += 10; });
    callback.Call();
    EXPECT_EQ(runs, 2) << "a new callback forgets an end reported before it";
    callback.Called();
    callback.Dispose();
    callback.Call();
    EXPECT_EQ(runs, 2);
}

TEST_F(LiveStageTest, AMotionThatIsNotThereLastsNoTime) {
    // The opening starts the music this long before its first beat.
    const Ref<LiveCameraManager> cameras = SceneObject::Create("Cameras")->AddComponent<LiveCameraManager>();
    EXPECT_EQ(cameras->GetOpeningAnimationLength(), 0);
    EXPECT_EQ(cameras->GetMainMotionLength(), 0);
}

TEST_F(LiveStageTest, AnAppealThatCannotBePlayedIsOverAtOnce) {
    const auto mst = New<LiveAppealMst>();
    mst->m_liveAppealId = 7;
    const AppealInfo withoutCamera(mst, 0);
    LiveAppealPlayer player({}, {}, {}, {}, {}, false);
    player.SetAppealInfoList({withoutCamera});
    const Ref<IdolModel> idol = SceneObject::Create("Idol")->AddComponent<IdolModel>();

    // In turn: no idol, an appeal that is not in the list, and a known appeal whose info has no
    // camera.
    const struct {
        Ref<IdolModel> idol;
        u32 appealId;
    } cases[] = {{nullptr, 7}, {idol, 8}, {idol, 7}};
    for (const auto& [who, appealId] : cases) {
        List<string> calls;
        player.Play(
            who, appealId, [&] { calls.push_back("started"); }, [&] { calls.push_back("ended"); });
        // No frame is stepped: both callbacks have run, in this order, before Play returns, so a
        // caller waiting for the end is not left hanging.
        EXPECT_EQ(calls, (List<string>{"started", "ended"})) << appealId;
    }
}

} // namespace
} // namespace kelm
