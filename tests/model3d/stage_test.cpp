/*
 * Builds small scenes from XML layouts, renders them on a 200 x 100 screen and compares pixels,
 * material values and node state with numbers worked out by hand. The Stages fixture supplies two
 * flat materials and a camera whose scale makes one unit ten pixels, so positions in a layout
 * translate directly into the pixel coordinates that are read back. Tests change state that
 * outlives a scene, such as the graphics settings, global shader keywords, the time scale, the
 * screen size and the working directory, and set it back afterwards. Loops that run several cases
 * build a fresh scene or set the values again on each pass.
 */
#include <regex>

#include "base/files.h"
#include "content/graphics/shader_property.h"
#include "model3d/graphics/fov_adjuster.h"
#include "model3d/graphics/graphics_settings.h"
#include "model3d/graphics/lights.h"
#include "model3d/graphics/material_animator.h"
#include "model3d/graphics/post_effect_camera.h"
#include "model3d/graphics/post_effect_utils.h"
#include "model3d/stage/axis_billboard.h"
#include "model3d/stage/placement_collider.h"
#include "model3d/stage/stage_model.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"
#include "platform/scene/time.h"
#include "support/render_test.h"
#include "support/temp_folder.h"

namespace kelm {
namespace {

using testing::ElementsAre;

// Fixture for the rendered tests. Lamp.mat sets no colour and draws pure white, bright enough to
// glow, while Dim.mat draws 0x808080, which stays below the glow. Pixel checks throughout rest on
// these two values.
class Stages : public RenderTest {
protected:
    Stages() {
        AddAsset("Lamp.mat", R"(<material shader="Shaders/Stage.glsl"/>)");
        AddAsset(
            "Dim.mat",
            R"(<material shader="Shaders/Stage.glsl"><color name="_MainTexColor" value="#808080"/></material>)");
    }
    // Several tests raise the quality level or switch depth of field, and these settings are
    // static. Initialising them again here keeps one test's level from deciding which effects run
    // in the next.
    ~Stages() override { GraphicsSettings::Init(); }

    /// At a distance of 10, one unit is 10 pixels.
    static Ref<PostEffectCamera> EffectCamera(string_view more = "") {
        // Half of 53.13 degrees has a tangent of 0.5, so at a distance of 10 the view reaches 5
        // units up and down: 10 units over 100 pixels. The extra text lands inside the tag, so it
        // has to be written as attributes, for example a viewport or a property of the
        // PostEffectCamera.
        const auto camera =
            Build(fmt::format(R"(<EffectCamera z="-10" fieldOfView="53.13" farClip="100" {}/>)", more));
        StepFrames();
        return camera->GetComponent<PostEffectCamera>();
    }
};

TEST_F(Stages, BloomSpreadsBrightThingsOnly) {
    // At 10 pixels a unit, with x = 0 at column 100, the lamp covers columns 25 to 55 and the dim
    // square 145 to 175. Columns 58 and 178 therefore lie three pixels outside each square: only a
    // glow can light them.
    Build(R"(<Object><StageLight/><MeshRenderer materials="Lamp.mat" x="-6" scale="3"/>
             <MeshRenderer materials="Dim.mat" x="6" scale="3"/></Object>)");
    const auto camera = EffectCamera();
    const Image glowing = Graphics::CaptureScreen();
    EXPECT_GT(glowing.At(58, 50).r, 12) << "beside the lamp";
    EXPECT_THAT(glowing.At(178, 50), IsRgb(0));
    EXPECT_THAT(glowing.At(160, 50), IsRgb(0x808080));

    // The pool is measured after a first capture, when the targets of one frame already exist.
    // Another frame may then reuse or release targets but not add any, or memory would grow with
    // each frame drawn.
    const int pooled = RenderTarget::PoolSize();
    Graphics::DrawFrame();
    EXPECT_LE(RenderTarget::PoolSize(), pooled) << "each frame uses the same targets";

    camera->SetEnableBloomEffect(false);
    // With bloom off, the picture has to come out the same with one sample and with four: black
    // beside the lamp and full white in its middle. This covers both the plain and the
    // multisampled way to the screen.
    for (const int samples : {1, 4}) {
        Graphics::SetAntiAliasing(samples);
        const Image plain = Graphics::CaptureScreen();
        EXPECT_THAT(plain.At(58, 50), IsRgb(0));
        EXPECT_THAT(plain.At(40, 50), IsRgb(0xffffff));
    }
}

// Bloom follows its switch from one frame to the next, merges each level at its brightness (1, 2 and 4 by
// default) and, switched off, leaves the depth of field out too.
TEST_F(Stages, BloomFollowsItsSwitchAndWeighsEachLevel) {
    Build(R"(<Object><StageLight/><MeshRenderer materials="Lamp.mat" x="-6" scale="3"/></Object>)");
    const auto camera = EffectCamera();
    // This refers to the material held by the camera's own PostEffectMaterials, not to the asset,
    // so the values read below are those written while this camera drew. Only after a capture do
    // they say anything.
    const Material& merge = camera->GetComponent<PostEffectMaterials>()->GetBloomMerge();
    Graphics::CaptureScreen();
    EXPECT_EQ(merge.GetFloat("_BloomPower0"), 1);
    EXPECT_EQ(merge.GetFloat("_BloomPower1"), 2);
    EXPECT_EQ(merge.GetFloat("_BloomPower2"), 4);
    camera->SetEnableBloomEffect(false);
    EXPECT_THAT(Graphics::CaptureScreen().At(58, 50), IsRgb(0));
    camera->SetEnableBloomEffect(true);
    EXPECT_GT(Graphics::CaptureScreen().At(58, 50).r, 12) << "the glow is back";
    // The first camera has to go before the next one is built, otherwise both would draw to the
    // screen and the pixels could not be put down to one of them.
    camera->DestroySceneObject();

    GraphicsSettings::SetHighQuality();
    const auto sharp = EffectCamera();
    Material& dof = sharp->GetComponent<PostEffectMaterials>()->GetDof();
    sharp->SetEnableBloomEffect(false);
    // A marker value that a real focus never gives, since the focal depth is a distance divided by
    // the far clip. If the depth of field pass ran during the capture it would overwrite the -1,
    // so finding it untouched proves that the pass was skipped even though the high level switches
    // it on.
    dof.SetFloat("_FocalDepth", -1);
    const Image plain = Graphics::CaptureScreen();
    EXPECT_THAT(plain.At(58, 50), IsRgb(0));
    EXPECT_THAT(plain.At(40, 50), IsRgb(0xffffff));
    EXPECT_EQ(dof.GetFloat("_FocalDepth"), -1) << "no depth of field without bloom";
}

// A camera drawing into a texture keeps its picture, glow and all, inside its viewport: here the top half.
TEST_F(Stages, BloomIntoATextureStaysInTheTopHalfViewport) {
    Build(R"(<Object><StageLight/><MeshRenderer materials="Lamp.mat" x="-6" scale="3"/></Object>)");
    const auto target = New<RenderTarget>(200, 100, true);
    // The counts below take any red above zero as drawn, so the texture must start out black;
    // leftover contents in the lower half would count as spilled glow.
    PostEffectUtils::ClearRenderTexture(target);
    EffectCamera(R"(viewport="0 0.5 1 0.5")")->SetRenderTexture(target);
    Graphics::CaptureScreen();
    const Image image = target->ReadPixels();
    int top = 0, bottom = 0;
    // Row 0 is the top of the picture, so the viewport that starts at 0.5 and is 0.5 high covers
    // rows 0 to 49. The comparison yields 0 or 1, which makes each sum a count of lit pixels.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) (y < 50 ? top : bottom) += image.At(x, y).r > 0;
    EXPECT_GT(top, 0);
    EXPECT_EQ(bottom, 0);
}

TEST_F(Stages, DepthOfFieldBlursTheChosenSideOfTheFocus) {
    // Three squares of 30 pixels: near, in focus and far.
    Build(R"(<Object><StageLight/><MeshRenderer materials="Dim.mat" pos="-3 0 -5" scale="1.5"/>
             <MeshRenderer materials="Dim.mat" scale="3"/>
             <MeshRenderer materials="Dim.mat" pos="12 0 10" scale="6"/></Object>)");
    // Each square covers rows 35 to 64, so row 35 is the first one inside its upper edge. Sharp,
    // it reads 0x80, which is 128; blurred, it mixes with the black above and falls under 110. The
    // three columns are the middles of the squares: the near one is at 5 units, where a unit is 20
    // pixels, giving 100 - 3 * 20 = 40, and the far one at 20 units gives 100 + 12 * 5 = 160.
    const auto blurred = [] {
        const Image image = Graphics::CaptureScreen();
        return std::array{image.At(40, 35).r < 110, image.At(100, 35).r < 110, image.At(160, 35).r < 110};
    };
    // The level in force at the start has no depth of field, so all three squares must be sharp.
    // This also shows that the threshold of 110 does not take an unblurred edge for a blurred one.
    const auto medium = EffectCamera();
    EXPECT_THAT(blurred(), ElementsAre(false, false, false));
    medium->DestroySceneObject();

    GraphicsSettings::SetHighQuality();
    const auto camera = EffectCamera();
    camera->EnableDofBackBokeh();
    EXPECT_THAT(blurred(), ElementsAre(false, false, true));
    camera->EnableDofFrontBokeh();
    EXPECT_THAT(blurred(), ElementsAre(true, false, false));
    camera->EnableDofAllBokeh();
    EXPECT_THAT(blurred(), ElementsAre(true, false, true));
}

// On the 200 x 100 screen the bright picture is 100 x 50 and the levels 50 x 25, 25 x 12 and 12 x 6; depth of
// field blurs quarters of 50 x 25 and focuses on the origin, 10 in front of the camera.
TEST_F(Stages, PostEffectsHandTheirShadersTheSizesAndTheFocus) {
    const auto materialsOf = [](const Ref<PostEffectCamera>& camera) {
        return camera->GetComponent<PostEffectMaterials>();
    };
    const auto bloomOnly = EffectCamera();
    Graphics::CaptureScreen();
    // The material holds whatever the last pass wrote, which is the vertical blur of the smallest
    // level. That level is 6 rows high, so the step is one row, 1 / 6, with nothing in x.
    EXPECT_EQ(materialsOf(bloomOnly)->GetGaussianBlur().GetVector("_Blur"), Vec4(0, 1 / 6.f, 0, 0));
    bloomOnly->DestroySceneObject();

    GraphicsSettings::SetHighQuality();
    const auto camera = EffectCamera(R"(PostEffectCamera.dofStg.focalDistance="1.5")");
    const auto materials = materialsOf(camera);
    Graphics::CaptureScreen();
    // With depth of field on, the last blur written is the one for its 50 x 25 picture: half a row
    // of 25, again vertical. The value would be 1 / 6 if the bloom levels were blurred after it.
    EXPECT_EQ(materials->GetGaussianBlur().GetVector("_Blur"), Vec4(0, 0.5f / 25, 0, 0));
    // Both depths are fractions of the far clip of 100: the focus at 10 units gives 10 / 100 =
    // 0.1, and the focal distance of 1.5 set in the layout gives 1.5 / 100 = 0.015.
    EXPECT_NEAR(materials->GetDof().GetFloat("_FocalDepth"), 0.1f, 1e-5f);
    EXPECT_NEAR(materials->GetDof().GetFloat("_FocalLength"), 0.015f, 1e-6f);
    EXPECT_EQ(materials->GetDof().GetFloat("_BokehPower"), 100);
}

TEST_F(Stages, PostEffectsSizeTheirPicturesAndWriteScreenshots) {
    const auto camera = EffectCamera();
    // Pictures for the effects are half the size given, and odd sizes round down: 1081 gives 540
    // and 607 gives 303.
    EXPECT_EQ(camera->GetPostEffectTextureWidth(1081), 540);
    EXPECT_EQ(camera->GetPostEffectTextureHeight(607), 303);

    BloomSettings bloom;
    // The overall scale multiplies the filter's own blur axis by axis, and each pass keeps one
    // axis: 2 * 1.5 = 3 for x and 3 * 0.5 = 1.5 for y. Using different numbers on the two axes
    // shows up any mix-up between them.
    bloom.m_blurScale = {2, 3};
    bloom.m_filters[1].m_blur = {1.5f, 0.5f};
    EXPECT_EQ(bloom.GetFilterBlurScaleX(1), Vec2(3, 0));
    EXPECT_EQ(bloom.GetFilterBlurScaleY(1), Vec2(0, 1.5f));
    EXPECT_EQ(bloom.GetFilterBrightness(2), 4);

    const auto target = New<RenderTarget>(200, 100, false);
    // A texel is one over the size of the target, 1 / 200 by 1 / 100, times the scale passed in;
    // the half texel is half of that.
    EXPECT_EQ(PostEffectUtils::CalcTexel(*target, {1, 1}), Vec2(0.005f, 0.01f));
    EXPECT_EQ(PostEffectUtils::CalcHalfTexel(*target, {1, 1}), Vec2(0.0025f, 0.005f));

    const test::TempFolder folder;
    const auto working = std::filesystem::current_path();
    // The screenshot is written to a Screenshot folder below the current directory, so the process
    // moves into the temporary folder for the call. The old directory is put back at once, and the
    // file is then read through the folder's own path.
    std::filesystem::current_path(folder.Path());
    camera->ScreenShot(48, 27, "stage/front");
    std::filesystem::current_path(working);
    const Bytes file = ReadFile(folder / "Screenshot/stage/front.png");
    const Image shot = Image::Decode(file, "front.png");
    EXPECT_EQ(shot.width, 48);
    EXPECT_EQ(shot.height, 27);
    EXPECT_EQ(shot.At(0, 0).a, 255);
    // A PNG starts with 8 bytes of signature, then 4 of length, 4 of chunk type, and 4 each for
    // width and height. Byte 24 is thus the bit depth and byte 25 the colour type, where 2 means
    // colour without alpha.
    EXPECT_EQ(file.at(24), 8);
    EXPECT_EQ(file.at(25), 2) << "24-bit RGB, no alpha";

    // Each material is a copy of the one the layout sets; one it leaves out stays empty.
    const auto materials = Build(R"(<PostEffectMaterials dof="Shaders/PostEffect/Dof.mat"/>)")
                               ->GetComponent<PostEffectMaterials>();
    const Ptr<Material> asset = Assets::Load<Material>("Shaders/PostEffect/Dof.mat");
    // The address differs from the asset's while the shader is the same, so this is a copy. That
    // matters because the bokeh switches work through keywords: set on the shared asset, they
    // would change every camera that uses it.
    EXPECT_NE(&materials->GetDof(), asset.Get());
    EXPECT_EQ(materials->GetDof().GetShader(), asset->GetShader());
    materials->EnableDofFrontBokeh();
    EXPECT_TRUE(materials->GetDof().IsKeywordEnabled("DOF_FRONT"));
    EXPECT_FALSE(asset->IsKeywordEnabled("DOF_FRONT"));
    EXPECT_THROW(materials->GetOutput(), Error);
    // Materials on the camera's own object count only when the layout names them.
    const auto unbound = Build(R"(<Camera with="PostEffectCamera PostEffectMaterials"/>)");
    EXPECT_THROW(unbound->GetComponent<PostEffectCamera>()->EnableDofBackBokeh(), Error);
    EXPECT_EQ(PostEffectMaterials::TexPowerID[3], PropertyId("_BloomPower3"));
    EXPECT_EQ(PostEffectMaterials::BlurTexID, PropertyId("_BlurTex"));
}

TEST_F(Stages, AFrameMeshIsWhiteInsideAndFadesToItsColourAtTheEdges) {
    const auto target = New<RenderTarget>(100, 100, false);
    PostEffectUtils::ClearRenderTexture(target);
    // On a target of 100 x 100, a frame width of 0.25 is a band of 25 pixels along each side. The
    // colour is pure red at the outer edge and turns white at the inner one, so red stays full
    // everywhere and green alone shows how far the fade has come.
    const ColorAttenuationFrameMesh frame({0, 0, 1, 1}, {0.25f, 0.25f}, Color(1, 0, 0, 1));
    frame.Draw(Material(Shader::Find("Quad")), target);
    const Image image = target->ReadPixels();
    EXPECT_THAT(image.At(50, 50), IsRgb(0xffffff)) << "inside the frame";
    for (const auto& [x, y] : {std::pair(0, 0), {99, 50}, {50, 99}}) {
        EXPECT_EQ(image.At(x, y).r, 0xff) << x << " " << y;
        EXPECT_LT(image.At(x, y).g, 0x10) << "on the edge at " << x << " " << y;
    }
    // The centre of pixel 12 is 12.5 pixels in, half of the 25 of the band, so green should be
    // near 0x80. The wide limits leave room for the exact curve of the fade.
    EXPECT_GT(image.At(12, 50).g, 0x40) << "half-way across the frame";
    EXPECT_LT(image.At(12, 50).g, 0xc0);
}

TEST_F(Stages, TwoEyesShareOneTarget) {
    // As the VR mode has it: the high level, without depth of field.
    GraphicsSettings::SetHighQuality();
    GraphicsSettings::SetDof(false);
    const auto target = New<RenderTarget>(200, 100, true);
    // Each eye owns one half, 100 pixels wide, and clears it to its own colour. Reading columns 50
    // and 150, the middles of the halves, shows that the second eye did not wipe the picture of
    // the first.
    EffectCamera(R"(viewport="0 0 0.5 1" backgroundColor="#800000")")->SetRenderTexture(target);
    EffectCamera(R"(viewport="0.5 0 0.5 1" backgroundColor="#008000")")->SetRenderTexture(target);
    Build(R"(<RenderTextureRenderer with="Camera" depth="1"/>)")
        ->GetComponent<RenderTextureRenderer>()
        ->SetRenderTexture(target);
    const Image image = Graphics::CaptureScreen();
    EXPECT_THAT(image.At(50, 50), IsRgb(0x800000));
    EXPECT_THAT(image.At(150, 50), IsRgb(0x008000));
}

// Bloom stays inside the viewport of a camera that draws into a texture; depth of field covers the texture.
TEST_F(Stages, DepthOfFieldIntoATextureCoversAllOfIt) {
    for (const bool dof : {false, true}) {
        GraphicsSettings::SetHighQuality();
        GraphicsSettings::SetDof(dof);
        const auto target = New<RenderTarget>(200, 100, true);
        PostEffectUtils::ClearRenderTexture(target);
        // Only the left half is given to the camera, and the texture was cleared beforehand. The
        // red background can therefore reach column 150 only if a pass draws over the whole
        // texture.
        const auto camera = EffectCamera(R"(viewport="0 0 0.5 1" backgroundColor="#800000")");
        camera->SetRenderTexture(target);
        Graphics::CaptureScreen();
        const Image image = target->ReadPixels();
        EXPECT_THAT(image.At(50, 50), IsRgb(0x800000)) << dof;
        // Compares two truth values, so the test demands the spill when depth of field is on and
        // forbids it when it is off.
        EXPECT_EQ(image.At(150, 50).r > 0x40, dof) << "right half with depth of field " << dof;
        camera->DestroySceneObject();
    }
}

// The backdrop's camera and the stage's draw into one picture of the screen's size, with depth, which the
// screen camera shows: the stage camera, clearing depth alone, leaves the backdrop's colour. Once the
// component goes, the cameras draw to the screen again.
TEST_F(Stages, TheBackdropAndTheStageShareOneScreenSizedPicture) {
    const auto root = Build(R"(<Object>
        <TwoDBgCamera name="composer" m_2dBgCamera="backdrop" m_3dCamera="stage" rtRenderer="screen"/>
        <Camera name="backdrop" depth="-11" cullingMask="0" backgroundColor="#800000"/>
        <Camera name="stage" depth="-10" cullingMask="0" clear="Depth" backgroundColor="#008000"/>
        <Camera name="screen" depth="-9" cullingMask="0" with="RenderTextureRenderer"/>
    </Object>)");
    StepFrames();
    const Ref<Camera> backdrop = root->FindComponent<Camera>("backdrop");
    const Ref<Camera> stage = root->FindComponent<Camera>("stage");
    const Ptr<RenderTarget> target = backdrop->Target();
    // Stops here if no picture was set up, because the size and depth checks below go through this
    // pointer.
    ASSERT_TRUE(target);
    EXPECT_EQ(stage->Target(), target);
    EXPECT_EQ(target->Width(), 200);
    EXPECT_EQ(target->Height(), 100);
    EXPECT_TRUE(target->HasDepth());
    EXPECT_THAT(Graphics::CaptureScreen().At(100, 50), IsRgb(0x800000));

    root->FindComponent<TwoDBgCamera>("composer")->DestroyComponent();
    StepFrames();
    EXPECT_FALSE(backdrop->Target());
    EXPECT_FALSE(stage->Target());
}

// Follows markers from their place in the scene to the screen. Places are read at a hundredth of
// their value with x mirrored, so the light's marker at (-0.005, 0.01, 0.02) means a scale of
// (0.5, 1, 2).
TEST_F(Stages, MarkersDriveTheirLightAndMaterials) {
    const auto root = Build(R"(<StageModel with="FbxMaterialAnimator">
        <MeshRenderer materials="Dim.mat" scale="30"/><StageLight/>
        <LightRgbScalingLocator name="rgb" target="." pos="-0.005 0.01 0.02"/>
        <Object name="MatAnim"><Object name="MatDim">
            <Object name="Alpha" x="-0.01"/><Object name="UvOffset" pos="-0.002 0.003"/>
        </Object></Object>
    </StageModel>)");
    const auto stage = root->GetComponent<StageModel>();
    const auto locator = root->FindComponent<LightRgbScalingLocator>("rgb");
    locator->SetLight(stage->GetStageLight());
    EffectCamera()->SetEnableBloomEffect(false);
    // The dim grey 0x80 times (0.5, 1, 2) gives 0x40, 0x80 and 0x100, and the last is clamped to
    // 0xff. Bloom is off so that no glow adds to these values.
    EXPECT_THAT(Graphics::CaptureScreen().At(100, 50), IsRgb(0x4080ff));

    // Replaces the marker's scale by a neutral one, which keeps the light's tint out of the pixel
    // checked next.
    locator->EnalbeFixedScaling(1, 1, 1);
    stage->SetEnableAddMaterialLighting(true);
    // Moves the alpha marker from a value of 1 to 0.5. The change reaches the material when frames
    // are stepped, not when the node is moved.
    stage->GetTransform("Alpha")->SetLocalPositionX(-0.005f);
    StepFrames();
    EXPECT_THAT(Graphics::CaptureScreen().At(100, 50), IsRgb(0x565656));
    // The vector holds the tiling in x and y and the offset in z and w. The marker at (-0.002,
    // 0.003) stands for (0.2, 0.3), and its y is negated on the way into the material, giving
    // -0.3.
    const Vec4 uv = root->GetComponentInChildren<Renderer>()->SharedMaterials()[0]->GetVector("_MainTex_ST");
    EXPECT_THAT(Vec3(uv.y, uv.z, uv.w), IsNear(Vec3(1, 0.2f, -0.3f)));
    // The loaded asset still has full alpha after the marker asked for a half: the animator writes
    // to its own copies, so other users of Dim.mat are not affected.
    EXPECT_EQ(Assets::Load<Material>("Dim.mat")->GetColor("_MainTexColor").a, 1);

    stage->SetEnableAddMaterialLighting(false);
    for (const Ptr<Material>& material : root->GetComponent<FbxMaterialAnimator>()->GetMaterials()) {
        EXPECT_TRUE(material->IsKeywordEnabled(ShaderProperty::m_stageLightingOff));
        EXPECT_FALSE(material->IsKeywordEnabled(ShaderProperty::m_stageLightingOn));
    }
}

// A marker sits at a hundredth of its value, x mirrored. A stage light scales only the colour's red, green
// and blue; the shaders keep the last colour applied until another light applies its own.
TEST_F(Stages, StageLightsScaleTheirColourAndTheLastAppliedHolds) {
    EXPECT_THAT(Locator::MayaToEngine(Vec3(0.01f, 0.02f, 0.03f)), IsNear(Vec3(-1, 2, 3)));
    EXPECT_THAT(Locator::EngineToMaya(Vec3(-1, 2, 3)), IsNear(Vec3(0.01f, 0.02f, 0.03f)));

    const auto first = SceneObject::Create("First")->AddComponent<StageLight>();
    EXPECT_EQ(Shader::Globals().GetColor("_StageLightColor"), Color::White()) << "applied when enabled";
    first->SetColor(Color(0.8f, 0.6f, 0.4f, 0.5f));
    first->SetRgbScale(Vec3(0.5f, 1, 1));
    EXPECT_EQ(Shader::Globals().GetColor("_StageLightColor"), Color::White()) << "set, not yet applied";
    first->ApplyColor();
    // Red is 0.8 * 0.5 = 0.4, while green and blue are scaled by 1. Alpha keeps the colour's own
    // 0.5, and the next step shows that even an alpha scale of 0 does not touch it.
    EXPECT_EQ(Shader::Globals().GetColor("_StageLightColor"), Color(0.4f, 0.6f, 0.4f, 0.5f));
    first->SetAlphaScale(0);
    first->ApplyColor();
    EXPECT_EQ(Shader::Globals().GetColor("_StageLightColor"), Color(0.4f, 0.6f, 0.4f, 0.5f));

    // Destroying the light resets the stored colour to white but does not apply it. The stored
    // colour and the one the shaders hold are separate and can differ until something applies
    // again.
    first->OwnObject().DestroyImmediate();
    EXPECT_EQ(ShaderProperty::GetStageLightColor(), Color::White());
    EXPECT_EQ(Shader::Globals().GetColor("_StageLightColor"), Color(0.4f, 0.6f, 0.4f, 0.5f));

    const auto holder = SceneObject::Create("Second");
    // The holder is switched off before the light is added, so the light cannot apply itself yet.
    // Its colour is set first and switching the holder on then applies it without a call to
    // ApplyColor.
    holder->SetActive(false);
    const auto second = holder->AddComponent<StageLight>();
    second->SetColor(Color(0.25f, 0.5f, 0.75f, 1));
    holder->SetActive(true);
    EXPECT_EQ(Shader::Globals().GetColor("_StageLightColor"), Color(0.25f, 0.5f, 0.75f, 1));
}

TEST_F(Stages, FindTheirNodesAndTurnTheirBillboards) {
    const auto root = Build(R"(<StageModel>
        <Object name="Pole"><Object name="AxisBillboardStar" y="2"/><Object name="NoAxisBillboard" y="2"/>
            <Object name="AxisBillboard" y="2"/></Object>
        <Object name="Hidden" active="false"><Object name="AxisBillboardOff"/><Object name="Off_static"/></Object>
        <MeshRenderer name="CyalumeMesh"/>
        <Object name="Deep"><Object name="Twin" y="1"/><Object name="Floor_static"/></Object><Object name="Twin" y="2"/>
    </StageModel>)");
    const auto stage = root->GetComponent<StageModel>();
    EXPECT_FALSE(stage->GetTransform("Floor_static")->IsStatic()) << "marked by the set-up of the template";
    stage->PrepareStageTemplate();
    // Called twice on purpose: a node that already has its CyalumeMesh must not get a second one.
    // The mesh held by the component is also the very one its renderer draws.
    stage->AddCyalumeMesh();
    stage->AddCyalumeMesh();
    const auto sticks = root->FindDeep("CyalumeMesh");
    ASSERT_EQ(sticks->GetComponents<CyalumeMesh>().size(), 1u);
    EXPECT_EQ(sticks->GetComponent<CyalumeMesh>()->GetMesh(),
              sticks->GetComponent<MeshRenderer>()->SharedMesh());
    EXPECT_EQ(stage->GetTransform("default"), root->GetTransform());
    EXPECT_FALSE(stage->GetTransform("Hidden"));
    EXPECT_TRUE(stage->GetTransform("Hidden", true));
    // The same call failed two lines earlier. The search that included inactive nodes stored its
    // result under the name, so later lookups find the node without the flag; the order of these
    // three checks matters.
    EXPECT_TRUE(stage->GetTransform("Hidden")) << "remembered once found";
    EXPECT_EQ(stage->GetTransform("Twin")->LocalPosition().y, 1) << "the first met, depth first";
    for (const auto& [name, isStatic] :
         {std::pair{"CyalumeMesh", true}, {"Floor_static", true}, {"Pole", false}})
        EXPECT_EQ(stage->GetTransform(name)->IsStatic(), isStatic) << name;

    // The camera is off along x and 7 units above the nodes at y = 2. A billboard turns about the
    // vertical alone, so the height drops out and forward becomes (1, 0, 0). NoAxisBillboard only
    // contains the word and does not begin with it, so it keeps its initial (0, 0, 1).
    stage->Setup(Build(R"(<Camera pos="5 9 0"/>)")->GetComponent<Camera>());
    Graphics::DrawFrame();
    EXPECT_THAT(stage->GetTransform("AxisBillboardStar")->ForwardAxis(), IsNear(Vec3(1, 0, 0)));
    EXPECT_THAT(stage->GetTransform("AxisBillboard")->ForwardAxis(), IsNear(Vec3(1, 0, 0)));
    EXPECT_THAT(stage->GetTransform("NoAxisBillboard")->ForwardAxis(), IsNear(Vec3(0, 0, 1)));
    // Unlike AddCyalumeMesh, this adds a component on each call, so a node that has one already
    // ends up with two.
    stage->AddAxisBillboard();
    EXPECT_EQ(stage->GetTransform("AxisBillboardStar")->GetComponents<AxisBillboard>().size(), 2u);
    // Nodes that are switched off are passed over by the billboards and the statics alike.
    EXPECT_FALSE(stage->GetTransform("AxisBillboardOff", true)->GetComponent<AxisBillboard>());
    EXPECT_FALSE(stage->GetTransform("Off_static", true)->IsStatic());
}

TEST_F(Stages, ABillboardTurnsOnlyWhenACameraItListsDraws) {
    const auto figure = Build(R"(<Object><Object name="Figure" y="2"/></Object>)")->FindDeep("Figure");
    const auto billboard = figure->AddComponent<AxisBillboard>();
    const auto listed = Build(R"(<Camera pos="5 9 0"/>)")->GetComponent<Camera>();
    // Placed on the opposite side of the listed camera: if its drawing counted, forward would
    // become (-1, 0, 0), which cannot be taken for the right result.
    const auto other = Build(R"(<Camera pos="-5 9 0"/>)")->GetComponent<Camera>();
    other->Render();
    EXPECT_THAT(figure->GetTransform()->ForwardAxis(), IsNear(Vec3(0, 0, 1))) << "no camera listed yet";
    billboard->SetCamera(listed);
    other->Render();
    EXPECT_THAT(figure->GetTransform()->ForwardAxis(), IsNear(Vec3(0, 0, 1)));
    // Removes just the figure's layer from the mask. The camera is listed by now, so being listed
    // is not enough; it must also be able to see the figure.
    listed->SetCullingMask(~(1u << figure->GetLayer()));
    listed->Render();
    EXPECT_THAT(figure->GetTransform()->ForwardAxis(), IsNear(Vec3(0, 0, 1)))
        << "a camera that leaves it out";
    listed->SetCullingMask(~0u);
    listed->Render();
    EXPECT_THAT(figure->GetTransform()->ForwardAxis(), IsNear(Vec3(1, 0, 0)));
    other->Render();
    EXPECT_THAT(figure->GetTransform()->ForwardAxis(), IsNear(Vec3(1, 0, 0))) << "keeps its last turn";
}

// The set-up of a template takes the lights it finds, wherever they are, and makes those it lacks.
TEST_F(Stages, TheSetUpOfATemplateTakesOrMakesItsTwoLights) {
    const auto bare = Build("<StageModel/>")->GetComponent<StageModel>();
    bare->PrepareStageTemplate();
    const Ref<Light> made = bare->GetCharacterLight();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetSceneObject()->Name(), "CharacterLight");
    EXPECT_EQ(made->GetSceneObject()->GetParent(), bare->GetTransform());
    EXPECT_FLOAT_EQ(made->Intensity(), 1.0588236f);
    EXPECT_EQ(made->GetColor(), Color(1, 1, 1, 1));
    // The turn of 240 degrees about y is the same as the -120 used for the probe at the end of
    // this test.
    EXPECT_THAT(made->GetSceneObject()->LocalEulerAngles(), IsNear(Vec3(80, 240, 0)));
    ASSERT_TRUE(bare->GetStageLight());
    EXPECT_EQ(bare->GetStageLight()->GetSceneObject()->Name(), "StageLight");

    const auto root = Build(R"(<StageModel>
        <Object name="Rig" rot="0 90 0"><Light name="CharacterLight" intensity="0.5"/><StageLight/></Object>
    </StageModel>)");
    const auto stage = root->GetComponent<StageModel>();
    // Both lights are looked up by path before the set-up, since it moves them from Rig to the
    // root and these paths stop matching. The references are then compared with what the stage
    // reports, proving that the authored lights were kept.
    const Ref<Light> authored = root->FindComponent<Light>("Rig/CharacterLight");
    const Ref<StageLight> stageLight = root->FindComponent<StageLight>("Rig/StageLight");
    ASSERT_TRUE(stageLight);
    stage->PrepareStageTemplate();
    EXPECT_EQ(stage->GetCharacterLight(), authored);
    EXPECT_FLOAT_EQ(authored->Intensity(), 0.5f);
    EXPECT_EQ(authored->GetSceneObject()->GetParent(), root->GetTransform());
    EXPECT_THAT(authored->GetSceneObject()->LocalEulerAngles(), IsNear(Vec3(0, 90, 0))) << "where it was";
    EXPECT_EQ(stage->GetStageLight(), stageLight);
    EXPECT_EQ(stage->GetStageLight()->GetSceneObject()->GetParent(), root->GetTransform());

    // A node without a light is given its turn where it stands, and keeps it in the world when it moves.
    const auto turned =
        Build(R"(<StageModel><Object name="Rig" rot="0 90 0"><Object name="CharacterLight"/></Object>
        </StageModel>)");
    const auto lit = turned->GetComponent<StageModel>();
    lit->PrepareStageTemplate();
    // The expected direction comes from a probe with the same turn under an equal parent: first
    // Rig's 90 degrees, then (80, -120, 0) inside it. Matching it shows that the turn was given
    // while the node was under Rig, and that moving it to the root kept its direction in the
    // world.
    EXPECT_THAT(lit->GetCharacterLight()->GetSceneObject()->ForwardAxis(),
                IsNear(Build(R"(<Object rot="0 90 0"><Object name="probe" rot="80 -120 0"/></Object>)")
                           ->FindDeep("probe")
                           ->ForwardAxis()));
}

TEST_F(Stages, ARotatorTurnsAboutItsOwnAxesInGameTime) {
    // Tilted by 90 degrees about x, the node keeps its right axis at (1, 0, 0). One second at 90
    // degrees a second about its own up swings forward onto that axis; a turn about the world's up
    // would not end there.
    const auto spinner = Build(R"(<Rotator rot="90 0 0" speed="0 90 0"/>)");
    StepSeconds(1);
    EXPECT_THAT(spinner->ForwardAxis(), IsNear(Vec3(1, 0, 0)))
        << "a quarter turn about its own up, lying down";
    // With time scaled to zero a further second must not turn the node. The scale is static, so it
    // is set back before the check, or whatever steps next would stand still.
    Time::SetTimeScale(0);
    StepSeconds(1);
    Time::SetTimeScale(1);
    EXPECT_THAT(spinner->ForwardAxis(), IsNear(Vec3(1, 0, 0)));
}

// Rays start at the box's bottom face, 4 here, so the surface above it is never met, and only the placement
// layer is hit: the full floor at 1.5 lies on another.
TEST_F(Stages, PlaceACrowdOnTheSurfacesOfThePlacementLayer) {
    // The first surface is a strip at height 1 covering x from 0.5 to 1.5, the second a strip at
    // height 0 covering z from 0.5 to 1.5. The cells of a 4 x 4 box cut in two lie at -1 and 1, so
    // one cell misses both strips, two meet one strip each and one is over both.
    const auto root = Build(R"(<Object>
        <PlacementColliderBase y="5" numX="2" numZ="2" variabilityScale="0 0 0" minOffsetY="0.1" maxOffsetY="0.1"/>
        <MeshRenderer with="SurfaceCollider" layer="PlacementCollider" pos="1 1 0" rot="90 0 0" scale="1 9"/>
        <MeshRenderer with="SurfaceCollider" layer="PlacementCollider" pos="0 0 1" rot="90 0 0" scale="9 1"/>
        <MeshRenderer with="SurfaceCollider" pos="0 2 0" rot="90 0 0" scale="9"/>
        <MeshRenderer with="SurfaceCollider" layer="DebugUICamera" pos="0 1.5 0" rot="90 0 0" scale="9"/>
        <MeshRenderer with="SurfaceCollider" layer="PlacementCollider" pos="0 4.5 0" rot="90 0 0" scale="9"/>
    </Object>)");
    const auto placer = root->GetComponentInChildren<PlacementColliderBase>();
    List<int> progress;
    placer->Init([&](int, int done) { progress.push_back(done); }, {});
    placer->SetRaycastRange({4, 2, 4});
    // Cells run through x first, then z. The one at (-1, -1) meets nothing and gives no position;
    // where the strips cross, the upper one is met first. The fixed offset of 0.1 is added to the
    // height, so 1 becomes 1.1.
    EXPECT_THAT(placer->GetPositions(),
                testing::Optional(ElementsAre(IsNear(Vec3(1, 1.1f, -1)), IsNear(Vec3(-1, 0.1f, 1)),
                                              IsNear(Vec3(1, 1.1f, 1)))));
    // Progress counts the cells tried, not the positions found: four reports for three positions.
    EXPECT_THAT(progress, ElementsAre(1, 2, 3, 4));
}

// The grid's jitter stays within a quarter step of each cell centre, a single cell leaves random rays no
// room, and a second Init starts the same luck again.
TEST_F(Stages, ACrowdsLuckIsItsSeedsAndStaysInItsCells) {
    const auto root = Build(R"(<Object>
        <PlacementColliderBase randomSeed="7" numX="4" numZ="4" minOffsetY="-0.2" maxOffsetY="0.2"/>
        <MeshRenderer with="SurfaceCollider" layer="PlacementCollider" pos="0 -3 0" rot="90 0 0" scale="20"/>
    </Object>)");
    const auto placer = root->GetComponentInChildren<PlacementColliderBase>();
    placer->Init({}, {});
    placer->SetRaycastRange({8, 2, 8});
    // Four cells over 8 units make a step of 2, and a quarter of that is 0.5. There is no jitter
    // in height, since the offset range takes care of that separately.
    for (int draw = 0; draw < 100; ++draw) {
        const Vec3 jitter = placer->GetVariability();
        EXPECT_LE(std::abs(jitter.x), 0.5f);
        EXPECT_EQ(jitter.y, 0);
        EXPECT_LE(std::abs(jitter.z), 0.5f);
    }
    // The draws above used up random numbers, so the generator has to be started again before the
    // first list is taken. A second list without Init continues the sequence and differs, and
    // after another Init the first list comes back exactly.
    placer->Init({}, {});
    const auto first = placer->GetPositions();
    const auto goesOn = placer->GetPositions();
    placer->Init({}, {});
    EXPECT_EQ(placer->GetPositions(), first);
    EXPECT_NE(goesOn, first);
    ASSERT_EQ(first->size(), 16u);
    for (size_t i = 0; i < first->size(); ++i) {
        // The cells are centred at -3, -1, 1 and 3 on both axes, with x running fastest: i = 6 is
        // column 2, row 1, at (1, -1). The casts to int are needed because adding -3 to an
        // unsigned index would wrap round to a huge number.
        const Vec3 centre(-3 + 2 * int(i % 4), -3, -3 + 2 * int(i / 4));
        EXPECT_LE(std::abs((*first)[i].x - centre.x), 0.5f) << i;
        EXPECT_LE(std::abs((*first)[i].z - centre.z), 0.5f) << i;
    }

    placer->m_type = PlacementColliderBase::PlacementType::Random;
    placer->m_numX = placer->m_numZ = 1;
    // The range is given again after the counts change, as the cell size depends on both. One cell
    // is as large as the whole box, so the room left for a random origin, (8 - 8) / 2, is zero.
    placer->SetRaycastRange({8, 2, 8});
    for (int draw = 0; draw < 10; ++draw) EXPECT_EQ(placer->GetRandomRange(), Vec3(0));
    // For this type value there is no result at all, which callers must tell apart from a list
    // that is empty because no ray hit.
    placer->m_type = PlacementColliderBase::PlacementType(2);
    EXPECT_FALSE(placer->GetPositions());
}

// A box laid on its side casts along its own down, which is level now: its rays meet the wall that lies that
// way, not the floor below it, and its cells are laid out in its own frame.
TEST_F(Stages, ATiltedCrowdBoxCastsAlongItsOwnDown) {
    const auto root = Build(R"(<Object>
        <PlacementColliderBase rot="90 0 0" numX="2" numZ="2" variabilityScale="0 0 0" minOffsetY="0.1" maxOffsetY="0.1"/>
        <MeshRenderer with="SurfaceCollider" layer="PlacementCollider" pos="0 -5 0" rot="90 0 0" scale="20"/>
        <MeshRenderer with="SurfaceCollider" layer="PlacementCollider" pos="0 0 3" rot="180 0 0" scale="20"/>
        <MeshRenderer with="SurfaceCollider" layer="PlacementCollider" pos="0 0 -3" rot="180 0 0" scale="20"/>
    </Object>)");
    const auto placer = root->GetComponentInChildren<PlacementColliderBase>();
    placer->Init({}, {});
    placer->SetRaycastRange({2, 2, 2});
    const auto positions = placer->GetPositions();
    ASSERT_TRUE(positions);
    ASSERT_EQ(positions->size(), 4u);
    // Walls stand at z = 3 and z = -3, so the test does not depend on which way the tilt sends the
    // box's down. The sign of the first hit is used to fold both outcomes into one.
    const float side = (*positions)[0].z > 0 ? 1.0f : -1.0f;
    List<Vec3> cells;
    // The wall is met at a distance of 3, and the offset of 0.1 goes back along the box's own up,
    // giving 2.9. A box 2 wide with two cells has centres at -0.5 and 0.5. Height is taken without
    // its sign here because the box's z now runs along the world's y in either sense.
    for (const Vec3& at : *positions) cells.push_back({at.x, std::abs(at.y), at.z * side});
    EXPECT_THAT(cells, ElementsAre(IsNear(Vec3(-0.5f, 0.5f, 2.9f)), IsNear(Vec3(0.5f, 0.5f, 2.9f)),
                                   IsNear(Vec3(-0.5f, 0.5f, 2.9f)), IsNear(Vec3(0.5f, 0.5f, 2.9f))));
    // Taking the height without its sign made the two rows look alike above. This check on the raw
    // values shows that cells 0 and 2 really belong to different rows.
    EXPECT_NE((*positions)[0].y, (*positions)[2].y) << "the rows go along the box's own z";
}

// Random placement tries once per cell, reports each try against the whole, and clears the progress bar
// before the first report and after the last.
TEST_F(Stages, RandomPlacementReportsEveryTryBetweenTwoClears) {
    const auto root = Build(R"(<Object>
        <PlacementColliderBase numX="2" numZ="3"/>
        <MeshRenderer with="SurfaceCollider" layer="PlacementCollider" pos="0 -3 0" rot="90 0 0" scale="20"/>
    </Object>)");
    const auto placer = root->GetComponentInChildren<PlacementColliderBase>();
    placer->m_type = PlacementColliderBase::PlacementType::Random;
    List<string> trace;
    placer->Init(
        [&](int total, int done) { trace.push_back(std::to_string(done) + "/" + std::to_string(total)); },
        [&] { trace.push_back("clear"); });
    placer->SetRaycastRange({4, 2, 6});
    for (int draw = 0; draw < 20; ++draw) {
        const Vec3 origin = placer->GetRandomRange();
        // Origins stay half a cell inside the box: cells are 2 x 2 in a box of 4 x 6, which leaves
        // (4 - 2) / 2 = 1 in x and (6 - 2) / 2 = 2 in z.
        EXPECT_EQ(origin.y, 0);
        EXPECT_LE(std::abs(origin.x), 1);
        EXPECT_LE(std::abs(origin.z), 2);
    }
    const auto positions = placer->GetPositions();
    ASSERT_TRUE(positions);
    // The floor reaches 10 units to each side, far beyond the box, so none of the six tries can
    // miss and the count of positions equals the count of tries.
    EXPECT_EQ(positions->size(), 6u);
    EXPECT_THAT(trace, ElementsAre("clear", "1/6", "2/6", "3/6", "4/6", "5/6", "6/6", "clear"));
}

TEST(ShaderPropertyTest, NamesEachPropertyOnce) {
    EXPECT_EQ(ShaderProperty::NumberOfTypes, 31);
    using enum ShaderProperty::Type;
    for (const auto& [type, name] : {std::pair(MainTex, "_MainTex"),
                                     {MainTexUv, "_MainTex_ST"},
                                     {BrightnessTexID, "_BrightnessTex"},
                                     {BloomPower3, "_BloomPower3"},
                                     {Blush, "_Blush"},
                                     {StageLightColor, "_StageLightColor"},
                                     {TexelSize, "_TexelSize"}}) {
        // The enum value is the index into the table of names, so the two must keep the same
        // order: a type inserted in one place alone shifts each name after it.
        EXPECT_EQ(ShaderProperty::PropertyNames()[static_cast<size_t>(type)], name);
        EXPECT_EQ(ShaderProperty::GetID(type), PropertyId(name)) << name;
    }
    EXPECT_TRUE(Shader::Globals().IsKeywordEnabled("OUTLINE_CORRECT_EXTRUCTION_OFF"));
    EXPECT_FALSE(Shader::Globals().IsKeywordEnabled("OUTLINE_CORRECT_EXTRUCTION_ON"));
    // clang-format off
    EXPECT_THAT(ShaderProperty::PropertyNames(), testing::ElementsAreArray<string_view>({
        "_MainTex", "_MainTexColor", "_MainTex_ST", "_Brightness", "_BrightnessTex", "_BlurTex", "_Blur",
        "_BlurPower", "_BlurOffset", "_BloomPower", "_BloomTex0", "_BloomPower0", "_BloomTex1", "_BloomPower1",
        "_BloomTex2", "_BloomPower2", "_BloomTex3", "_BloomPower3", "_Height", "_ShakeXSinCos", "_ShakeZSinCos",
        "_FocalDepth", "_FocalLength", "_BokehPower", "_ColorMatrix", "_ColorArray", "_Blush",
        "_StageLightColor", "_PersonalLight", "_AudienceHeight", "_TexelSize"}));
    // clang-format on

    // Resetting the stored colour leaves the shaders' colour as it was last applied.
    ShaderProperty::SetStageLightColor(Color(0.5f, 0.25f, 1, 1));
    ShaderProperty::ApplyStageLightColor();
    ShaderProperty::ResetStageLightColor();
    EXPECT_EQ(ShaderProperty::GetStageLightColor(), Color::White());
    EXPECT_EQ(Shader::Globals().GetColor("_StageLightColor"), Color(0.5f, 0.25f, 1, 1));
    // Applies the white that was just restored, so the test's colour does not remain in the global
    // shader state.
    ShaderProperty::ApplyStageLightColor();

    // Without a source material this still returns a usable one, on a fallback shader, rather than
    // null.
    const Ptr<Material> plain = MaterialExtensions::SafeCreate(nullptr);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->GetShader(), Shader::Find("Legacy Shaders/Diffuse"));
}

// Corrected, an idol's outline is a share of the picture's height; uncorrected, a width in the world that at
// this distance is under a pixel.
TEST_F(Stages, OutlinesFollowTheGlobalCorrectionKeyword) {
    AddAsset("Ink.mat",
             R"(<material shader="Shaders/Toon.glsl"><float name="_OutlineWidth" value="0.05"/></material>)");
    // The ball is an octahedron with one face per octant. Faces do not share vertices; each
    // corner's position doubles as its normal, since it lies at distance 1 from the centre, and so
    // an outline pushed along the normals grows outward on all sides.
    const auto ball = New<Mesh>();
    for (const float sx : {-1.f, 1.f})
        for (const float sy : {-1.f, 1.f})
            for (const float sz : {-1.f, 1.f}) {
                const Vec3 corners[] = {{sx, 0, 0}, {0, sy, 0}, {0, 0, sz}};
                // The corners come in a fixed order of axes, so the winding flips from octant to
                // octant. The product works out as 3 * sx * sy * sz: where it is positive the last
                // two corners are swapped, and all eight faces end up wound the same way.
                const bool turned = glm::dot(glm::cross(corners[1] - corners[0], corners[2] - corners[0]),
                                             Vec3(sx, sy, sz)) > 0;
                const auto first = static_cast<u32>(ball->positions.size());
                for (const Vec3& corner : corners) {
                    ball->positions.push_back(corner);
                    ball->normals.push_back(corner);
                }
                ball->submeshes.resize(1);
                for (const u32 corner : turned ? std::array{0u, 2u, 1u} : std::array{0u, 1u, 2u})
                    ball->submeshes[0].push_back(first + corner);
            }
    ball->RecalculateBounds();
    Build(R"(<MeshRenderer materials="Ink.mat"/>)")->GetComponent<MeshRenderer>()->SetSharedMesh(ball);
    Build(R"(<Camera z="-10" fieldOfView="53.13" backgroundColor="#ffffff"/>)");
    // Counts the pixels darker than the white background, that is the ball together with its
    // outline. Seen from the front the ball is a diamond reaching 10 pixels from its centre, an
    // area of 2 * 10 * 10 = 200.
    const auto covered = [] {
        StepFrames();
        const Image image = Graphics::CaptureScreen();
        int count = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) count += image.At(x, y).r < 0xc0;
        return count;
    };
    const int plain = covered();
    // The two keywords form a pair, so one is switched on and the other off. Both are global, and
    // the opposite swap after the count restores the state that ShaderPropertyTest expects.
    Shader::Globals().EnableKeyword("OUTLINE_CORRECT_EXTRUCTION_ON");
    Shader::Globals().DisableKeyword("OUTLINE_CORRECT_EXTRUCTION_OFF");
    const int corrected = covered();
    Shader::Globals().DisableKeyword("OUTLINE_CORRECT_EXTRUCTION_ON");
    Shader::Globals().EnableKeyword("OUTLINE_CORRECT_EXTRUCTION_OFF");
    // The ball reaches 10 pixels out, 200 in all; a corrected outline pushes that out by up to 5.
    EXPECT_NEAR(plain, 200, 20);
    // A push of the full 5 pixels would make the area 2 * 15 * 15 = 450. The factor of 1.4 asks
    // for about 280, well clear of the tolerance in the plain count yet reachable with a thinner
    // edge.
    EXPECT_GT(corrected, plain * 1.4) << plain;
}

// One copy of each shared material, in the order first met; every slot of a name takes the first copy of that
// name, and an empty slot stays empty. A driver that names no material is left out. Without "MatAnim" nothing
// is copied.
TEST_F(Stages, MaterialAnimatorsCopyEachMaterialOnceAndMatchSlotsByName) {
    AddAsset("Twin.mat", R"(<material shader="Shaders/Stage.glsl" name="Dim"/>)");
    for (const bool animated : {true, false}) {
        const auto root = Build(fmt::format(R"(<Object with="FbxMaterialAnimator">
            <MeshRenderer materials="Dim.mat, none, Lamp.mat, Twin.mat"/>
            <Object name="{}"><Object name="MatNone"><Object name="Alpha" x="-0.005"/></Object></Object>
        </Object>)",
                                            animated ? "MatAnim" : "Other"));
        StepFrames();
        const auto& copies = root->GetComponent<FbxMaterialAnimator>()->GetMaterials();
        const List<Ptr<Material>> slots = root->GetComponentInChildren<Renderer>()->SharedMaterials();
        ASSERT_EQ(slots.size(), 4u);
        EXPECT_FALSE(slots[1]);
        if (!animated) {
            EXPECT_THAT(copies, testing::IsEmpty());
            EXPECT_EQ(slots[0], Assets::Load<Material>("Dim.mat"));
            EXPECT_EQ(slots[3], Assets::Load<Material>("Twin.mat"));
            continue;
        }
        // Three copies for four slots: Dim, Lamp and the twin, which carries the name Dim through
        // its own attribute. The empty slot adds nothing.
        ASSERT_EQ(copies.size(), 3u);
        EXPECT_EQ(copies[0]->GetShader(), Assets::Load<Material>("Dim.mat")->GetShader());
        EXPECT_NE(copies[0], Assets::Load<Material>("Dim.mat"));
        EXPECT_EQ(copies[2]->Name(), "Dim") << "the twin is copied too";
        EXPECT_EQ(slots[0], copies[0]);
        EXPECT_EQ(slots[2], copies[1]);
        EXPECT_EQ(slots[3], copies[0]) << "the twin's slot takes the first copy of its name";
        // The marker under MatNone stands for an alpha of 0.5. No slot has a material of that
        // name, so a copy showing anything but 1 would mean that the driver was matched to the
        // wrong material.
        for (const Ptr<Material>& copy : copies) EXPECT_EQ(copy->GetColor("_MainTexColor").a, 1);
    }

    // Offsetting keeps the tiling, and tiling keeps the offset.
    Material material(Shader::Find("Shaders/Stage.glsl"));
    const PropertyId uv("_MainTex_ST");
    material.SetVector(uv, {2, 3, 0.5f, 0.25f});
    MaterialExtensions::ExtSetUvTiling(material, uv, {4, 5});
    EXPECT_EQ(material.GetVector(uv), Vec4(4, 5, 0.5f, 0.25f));
    MaterialExtensions::ExtSetUvOffset(material, uv, {0.1f, 0.2f});
    EXPECT_EQ(material.GetVector(uv), Vec4(4, 5, 0.1f, 0.2f));
}

// The screenshot key takes a full HD shot, or a 4K one while either Shift key is held, named after the game
// and the local time.
TEST_F(Stages, TheScreenshotKeyTakesAFullHdOrWithShiftA4kShot) {
    const test::TempFolder folder;
    const auto working = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    struct Case {
        const char* camera;
        Key pressed;
        optional<HeldKey> shift;
        glm::ivec2 size; ///< Zero for no shot.
    } cases[] = {
        {"", Key::Screenshot, {}, {1920, 1080}},
        {"", Key::Screenshot, HeldKey::LeftShift, {3840, 2160}},
        {R"(PostEffectCamera.screenshotKey="Z")", Key::Screenshot, HeldKey::RightShift, {0, 0}},
        {R"(PostEffectCamera.screenshotKey="Z")", Key::Z, HeldKey::RightShift, {3840, 2160}},
        {R"(PostEffectCamera.screenshotKey="Z")", Key::Z, {}, {1920, 1080}},
    };
    // Bound by reference because the case number in the trace is the distance of the element from
    // the start of the array, which a copy would not give.
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("case {}", &c - cases));
        const auto camera = EffectCamera(c.camera);
        // The Shift key is reported as held before the press and released only after two frames,
        // so that it is still down when the camera handles the key. The frame after the release
        // starts the next case with no Shift held.
        if (c.shift) Input::PostKeyHeld(*c.shift, true);
        Input::PostKey(c.pressed);
        StepFrames(2);
        if (c.shift) Input::PostKeyHeld(*c.shift, false);
        StepFrames();
        camera->DestroySceneObject();
        List<std::filesystem::path> shots;
        // Iterating over a folder that is not there throws, and no folder is expected in the case
        // without a shot, so its existence is checked first. The relative path works because the
        // test is still in its temporary folder.
        if (std::filesystem::exists("Screenshot"))
            for (const auto& entry : std::filesystem::directory_iterator("Screenshot"))
                shots.push_back(entry.path());
        // In this case the layout moves the key to Z, so pressing the default key must do nothing,
        // even with Shift held.
        if (c.size == glm::ivec2(0)) {
            EXPECT_THAT(shots, testing::IsEmpty());
            continue;
        }
        ASSERT_EQ(shots.size(), 1u);
        const string name = shots[0].filename().string();
        EXPECT_TRUE(std::regex_match(name, std::regex(R"(Kelm\d{4}_\d{4}_\d{2}_\d{2}_\d{2}_\d{3}\.png)")))
            << name;
        EXPECT_EQ(Image::Measure(ReadFile(shots[0].string()), name), c.size);
        // Clears the folder so that the next case counts only its own shot.
        std::filesystem::remove_all("Screenshot");
    }
    std::filesystem::current_path(working);
}

// A driver's alpha goes to the material's own colour; a material whose shader has no colour or texture
// transform gets none written.
TEST_F(Stages, MaterialDriversKeepTheColourAndWriteOnlyWhatTheShaderHas) {
    AddAsset("Bare.mat", R"(<material shader="Shaders/Venue.glsl" name="Bare"/>)");
    for (const float x : {-0.01f, 0.f}) {
        const auto root = Build(fmt::format(R"(<Object with="FbxMaterialAnimator">
            <MeshRenderer materials="Dim.mat, Bare.mat"/>
            <Object name="MatAnim">
                <Object name="MatDim"><Object name="Alpha" x="{}"/></Object>
                <Object name="MatBare"><Object name="Alpha" x="-0.01"/><Object name="UvOffset" x="0.01"/></Object>
            </Object>
        </Object>)",
                                            x));
        StepFrames();
        const auto& copies = root->GetComponent<FbxMaterialAnimator>()->GetMaterials();
        ASSERT_EQ(copies.size(), 2u);
        const Color dim = Assets::Load<Material>("Dim.mat")->GetColor("_MainTexColor");
        // The marker at -0.01 gives an alpha of 1, the one at 0 gives 0. Red, green and blue must
        // be those of the asset in both passes, so alpha 0 leaves them in place.
        EXPECT_EQ(copies[0]->GetColor("_MainTexColor"), dim.WithAlpha(x == 0 ? 0 : 1)) << x;
        // Bare has drivers for alpha and offset, but its shader declares neither property. A write
        // without asking the shader first would make the property appear on the copy.
        EXPECT_FALSE(copies[1]->HasProperty("_MainTex_ST"));
        EXPECT_FALSE(copies[1]->HasProperty("_MainTexColor"));
        root->DestroySceneObject();
    }
}

TEST_F(Stages, AMaterialCleanerLetsGoOfItsRenderersOwnMaterials) {
    const auto root = Build(R"(<Object with="MaterialCleaner"><MeshRenderer materials="Dim.mat"/></Object>)");
    const auto renderer = root->GetComponentInChildren<Renderer>();
    // Asking for the material, rather than the shared one, gives the renderer a copy of its own,
    // which the next line confirms. The test keeps a reference so that the copy outlives the
    // cleaner and its holders can be counted.
    const Ptr<Material> own = renderer->GetMaterial();
    ASSERT_NE(own, Assets::Load<Material>("Dim.mat"));
    root->GetComponent<MaterialCleaner>()->DestroyComponent();
    StepFrames();
    // One holder remains, the variable in this test. The count is read after stepping a frame,
    // since the removal of the component need not be finished at the call.
    EXPECT_EQ(own.UseCount(), 1u) << "the renderer holds its copy no longer";
}

TEST(GraphicsSettingsTest, EachLevelSetsItsShaderDetailAndDepthOfField) {
    struct Case {
        void (*set)();
        GraphicsSettings::QualityTypes quality;
        int lod;
        bool dof;
    };
    using enum GraphicsSettings::QualityTypes;
    for (const Case c : {Case{GraphicsSettings::SetLowQuality, Low, 200, false},
                         Case{GraphicsSettings::SetHighQuality, High, 400, true},
                         Case{GraphicsSettings::SetMediumQuality, Medium, 300, false}}) {
        // Set to a value none of the levels uses, so the detail found afterwards must have been
        // written by the call under test and not left by the level before.
        Shader::SetMaximumLod(0);
        c.set();
        EXPECT_EQ(GraphicsSettings::GetQuality(), c.quality);
        EXPECT_EQ(Shader::MaximumLod(), c.lod) << static_cast<int>(c.quality);
        EXPECT_EQ(GraphicsSettings::IsEnabledDof(), c.dof) << static_cast<int>(c.quality);
    }
    Shader::SetMaximumLod(0);
    // The loop ends on the medium level, so applying the stored level again must bring back its
    // 300 after the reset to 0. Reordering the cases would change this number.
    GraphicsSettings::ApplyShaderLod();
    EXPECT_EQ(Shader::MaximumLod(), 300);

    struct Resolution {
        void (*set)();
        GraphicsSettings::ResolutionTypes type;
        float scale;
    };
    using Res = GraphicsSettings::ResolutionTypes;
    for (const Resolution r :
         {Resolution{GraphicsSettings::Set66PercentResolution, Res::_66Percent, 0.6666667f},
          Resolution{GraphicsSettings::Set50PercentResolution, Res::_50Percent, 0.5f},
          Resolution{GraphicsSettings::SetFullResolution, Res::Full, 1}}) {
        r.set();
        EXPECT_EQ(GraphicsSettings::GetResolution(), r.type);
        EXPECT_FLOAT_EQ(GraphicsSettings::GetResolutionScale(), r.scale) << static_cast<int>(r.type);
    }
}

using FovAdjusters = SceneTest;

TEST_F(FovAdjusters, KeepTheHorizontalViewOnEveryScreenShape) {
    // The vertical angle follows from the tangent of half the horizontal one times height over
    // width: for 90 degrees that is 1 * 1080 / 1920 = 0.5625, whose arc tangent doubled is 58.7
    // degrees.
    EXPECT_NEAR(CameraUtils::CalcFov(90, 1920, 1080), 58.7f, 0.05f);
    const auto camera = Build(R"(<Camera fieldOfView="60" with="FovAdjuster"/>)")->GetComponent<Camera>();
    const auto adjuster = camera->GetComponent<FovAdjuster>();
    EXPECT_EQ(adjuster->HorizontalFov(), 51);
    // The screen size is shared state, so it is kept here and put back at the end of the test.
    const int width = Screen::Width(), height = Screen::Height();
    struct Case {
        int width, height;
        float horizontal, vertical;
    };
    // The same rule with the default of 51 degrees: the tangent of 25.5 is 0.477, times 0.5625
    // gives 0.268, which is 30.04 degrees. On the upright screen the factor is 1.78 and the angle
    // grows to 80.59. The 60 degrees in the layout are overwritten when frames are stepped.
    for (const Case c : {Case{1920, 1080, 51, 30.04f}, Case{1024, 768, 51, 39.37f},
                         Case{1080, 1920, 51, 80.59f}, Case{1920, 1080, 20, 11.33f}}) {
        Screen::SetSize(c.width, c.height);
        adjuster->SetHorizontalFov(c.horizontal);
        StepFrames();
        EXPECT_NEAR(camera->FieldOfView(), c.vertical, 0.01f) << c.width << " x " << c.height;
    }
    Screen::SetSize(width, height);
}

} // namespace
} // namespace kelm
