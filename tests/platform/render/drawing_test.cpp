/*
 * Draws small scenes off screen and compares single pixels of the captured image with worked-out
 * colors. Most tests build a camera that maps one world unit to one pixel, add quads or objects
 * described in XML, call Graphics::CaptureScreen and read points through At, which counts y from
 * the bottom like the scene. Other tests need no picture: they follow the life of particles, feed
 * damaged files to the decoders, or open and close windows around a texture that lives on.
 */
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "support/checks.h"
#include "support/render_test.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Stands in for the widgets.
class Quads : public Drawable {
public:
    Quads() { SetDrawn(true); }

    QuadBatch& Add(const Rect& rect, Rgba8 color) {
        auto& vertices = m_vertices.emplace_back();
        // Runs from the bottom left over the top left and top right to the bottom right. The same
        // factors serve as texture coordinates, so v = 1 is the upper edge.
        for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
            vertices.push_back({{rect.Min() + uv * rect.Size(), 0}, uv, color});
        return m_batches.emplace_back(QuadBatch{.vertices = vertices});
    }
    void Submit(DrawList& list) override {
        for (const QuadBatch& batch : m_batches) list.Add(batch);
    }

private:
    // A deque does not move its elements when it grows at the end, so the references that Add
    // returns stay valid while more quads are added.
    std::deque<std::vector<QuadVertex>> m_vertices;
    std::deque<QuadBatch> m_batches;
};

class Drawing : public RenderTest {
protected:
    Drawing() {
        for (const auto& [name, color] : {std::pair("red", "#ff0000"), {"green", "#00ff00"}})
            AddAsset(
                fmt::format("{}.xml", name),
                fmt::format(R"(<material shader="Unlit"><color name="_MainTexColor" value="{}"/></material>)",
                            color));
    }

    /// One world unit is one pixel, from the bottom left.
    static Ref<Camera> PixelCamera(string_view more = "") {
        // The orthographic size is half the height, so 50 spans 100 pixels. The center at (100,
        // 50) puts the world's origin in the bottom left corner of the 200 by 100 picture.
        return Build(fmt::format(R"(<Camera pos="100 50 -10" orthographic="true" orthographicSize="50" {}/>)",
                                 more))
            ->GetComponent<Camera>();
    }
    static Rgba8 At(const Image& image, int x, int y) { return image.At(x, image.height - 1 - y); }
};

TEST_F(Drawing, QuadsBlendInTheirOrderAndStayInsideTheirClip) {
    PixelCamera();
    Quads quads;
    // Added first but drawn after the red quad because of its sorting order. At (10, 10) red keeps
    // 255 - 128 = 127, or 7f, and blue adds 128, or 80.
    quads.Add({0, 0, 50, 100}, {0, 0, 255, 128}).order.sortingOrder = 1;
    quads.Add({0, 0, 200, 50}, {255, 0, 0});
    quads.Add({50, 0, 50, 100}, {0, 255, 0}).blend = BlendMode::Additive;
    // The clip covers x from 110 to 130 and y from 60 to 80. The lower edges belong to it and the
    // upper ones do not, so (110, 60) is white while (109, 60) and (120, 80) stay black.
    quads.Add({100, 50, 100, 50}, {}).clip = Rect{110, 60, 20, 20};
    QuadBatch& soft = quads.Add({100, 50, 100, 50}, {});
    // Pixel 159 has its center at 159.5, which is 10 units inside the edge. With a softness of 20
    // that gives half of white, 0x80.
    soft.clip = Rect{149.5f, 50, 50, 50};
    soft.clipSoftness = {20, 1};

    const Image image = Graphics::CaptureScreen();
    EXPECT_THAT(At(image, 10, 10), IsRgb(0x7f0080));
    EXPECT_THAT(At(image, 60, 10), IsRgb(0xffff00));
    EXPECT_THAT(At(image, 110, 60), IsRgb(0xffffff));
    EXPECT_THAT(At(image, 109, 60), IsRgb(0));
    EXPECT_THAT(At(image, 120, 80), IsRgb(0));
    EXPECT_THAT(At(image, 159, 75), IsRgb(0x808080));
    // The five quads differ in order, blending or clip, so none of them can share a draw.
    EXPECT_EQ(Graphics::DrawCalls(), 5);
}

TEST_F(Drawing, TexturesStandUprightAndFollowLaterChanges) {
    PixelCamera();
    Image picture(1, 2, {0, 0, 255});
    // Row 0 of an image is its top row, so red must appear at the top of the quad and blue at the
    // bottom.
    picture.At(0, 0) = {255, 0, 0};
    const auto texture = Texture::FromFile(picture.EncodePng(), "picture.png");
    const auto glyphs = New<Texture>(1, 2, Texture::Format::Alpha);
    Quads quads;
    quads.Add({0, 0, 100, 100}, {}).texture = texture.Get();
    quads.Add({100, 0, 100, 100}, {0, 255, 0}).texture = glyphs.Get();
    // Drawing once while the texture is still empty puts it in use, so the next capture proves
    // that a later change reaches the screen.
    EXPECT_THAT(At(Graphics::CaptureScreen(), 150, 95), IsRgb(0));

    // Fills only the top row. The texture supplies just the alpha, and the green comes from the
    // quad's own color.
    glyphs->SetPixels(0, 0, 1, 1, Bytes{255});
    const Image image = Graphics::CaptureScreen();
    EXPECT_THAT(At(image, 50, 95), IsRgb(0xff0000));
    EXPECT_THAT(At(image, 50, 5), IsRgb(0x0000ff));
    EXPECT_THAT(At(image, 150, 95), IsRgb(0x00ff00));
    EXPECT_THAT(At(image, 150, 5), IsRgb(0));
}

TEST_F(Drawing, ATallPictureGoesUpWholeAndPremultipliedInStrips) {
    PixelCamera();
    // Rows of 4 KiB: strips of 64 rows, so the bands' edges fall inside and between strips.
    Image picture(1024, 200, {255, 0, 0});
    // Rows 0 to 63 are red, 64 to 135 half-transparent green and 136 to 199 blue. The first edge
    // lies between two strips, the second inside the strip of rows 128 to 191.
    for (int y = 64; y < 200; ++y)
        for (int x = 0; x < 1024; ++x) picture.At(x, y) = y < 136 ? Rgba8{0, 255, 0, 128} : Rgba8{0, 0, 255};
    const auto texture = Texture::FromFile(picture.EncodePng(), "tall.png");
    Quads quads;
    quads.Add({0, 0, 100, 100}, {}).texture = texture.Get();
    const Image image = Graphics::CaptureScreen();
    EXPECT_THAT(At(image, 50, 95), IsRgb(0xff0000));
    // Green at alpha 128 over black gives 0x80. Multiplying by alpha twice would leave only about
    // 0x40.
    EXPECT_THAT(At(image, 50, 50), IsRgb(0x008000));
    EXPECT_THAT(At(image, 50, 5), IsRgb(0x0000ff));
}

TEST_F(Drawing, CamerasKeepToTheirLayersViewportsAndOrder) {
    // Mask 2 selects layer 1 and mask 1 selects layer 0. The camera with depth 1 comes first in
    // the scene but draws last, over the right half. The red quad turned by 180 degrees is nearest
    // to the cameras and would cover everything if back faces were drawn.
    Build(R"(<Object>
        <Camera z="-5" depth="1" viewport="0.5 0 0.5 1" cullingMask="2" backgroundColor="#0000ff"/>
        <Camera z="-5" cullingMask="1"/>
        <MeshRenderer materials="red.xml" scale="3"/>
        <MeshRenderer materials="green.xml" scale="30" z="1"/>
        <MeshRenderer materials="red.xml" scale="30" z="-1" rot="0 180 0"/>
        <MeshRenderer materials="green.xml" layer="1"/>
        <MeshRenderer materials="green.xml" x="500"/>
    </Object>)");
    const Image image = Graphics::CaptureScreen();
    EXPECT_THAT(At(image, 95, 50), IsRgb(0xff0000)) << "the nearer front face";
    EXPECT_THAT(At(image, 10, 50), IsRgb(0x00ff00));
    EXPECT_THAT(At(image, 105, 50), IsRgb(0x0000ff));
    EXPECT_THAT(At(image, 150, 50), IsRgb(0x00ff00));
    // The full-view camera draws three: the two facing quads and the turned one, which costs a
    // draw although its back does not show. The camera on the right adds one, and the quad at x =
    // 500 is skipped.
    EXPECT_EQ(Graphics::DrawCalls(), 4) << "what is out of view is not drawn";
}

TEST_F(Drawing, ScreenPointsAgreeWithThePicture) {
    const auto camera =
        Build(R"(<Camera pos="1 2 -6" rot="10 -20 5" viewport="0.25 0 0.75 1"/>)")->GetComponent<Camera>();
    // The third component is the depth in front of the camera, and it comes back unchanged from
    // WorldToScreenPoint.
    const Vec3 world = camera->ScreenToWorldPoint({150, 70, 4});
    EXPECT_THAT(camera->WorldToScreenPoint(world), IsNear(Vec3(150, 70, 4)));
    const Ray ray = camera->ScreenPointToRay({150, 70});
    EXPECT_THAT(glm::normalize(world - ray.origin), IsNear(ray.direction));

    // Ties the arithmetic to the renderer: an object placed at the computed point has to show up
    // at the pixel it was computed from.
    Build(R"(<MeshRenderer materials="red.xml" scale="0.2"/>)")->SetPosition(world);
    EXPECT_THAT(At(Graphics::CaptureScreen(), 150, 70), IsRgb(0xff0000));
}

TEST_F(Drawing, AnImageEffectSeesWhatLayBeneathItsCamera) {
    // Mask 0 draws no objects, so this camera contributes only its blue background.
    PixelCamera(R"(backgroundColor="#0000ff" cullingMask="0")");
    const auto camera = PixelCamera(R"(depth="1" clear="Depth")");
    Build(R"(<MeshRenderer materials="red.xml" pos="20 80" scale="20"/>)");
    Image seen;
    camera->SetImageEffect([&](const Ptr<RenderTarget>& source, const Ptr<RenderTarget>& destination) {
        seen = source->ReadPixels();
        Graphics::Blit(source, destination);
    });
    // With four samples the picture has to be resolved before the effect can read it, and the
    // effect must see the same pixels either way.
    for (const int samples : {1, 4}) {
        Graphics::SetAntiAliasing(samples);
        const Image image = Graphics::CaptureScreen();
        EXPECT_THAT(At(image, 20, 80), IsRgb(0xff0000));
        EXPECT_THAT(At(image, 20, 20), IsRgb(0x0000ff));
        EXPECT_EQ(seen.pixels, image.pixels);
    }
}

// The frame's own clear of the screen is left out only under what covers the screen. Each case's first frame
// leaves white and a red square with its depth at (150, 50); its second must show neither where nothing
// covers them, nor let that depth hide the green square that the second camera draws behind the red one.
TEST_F(Drawing, TheScreenIsClearedUnderWhatDoesNotCoverIt) {
    const Ref<Camera> camera = PixelCamera(R"(backgroundColor="#ffffff" cullingMask="1")");
    PixelCamera(R"(depth="1" clear="Nothing" cullingMask="2")");
    Build(R"(<MeshRenderer materials="red.xml" pos="150 50" scale="20"/>)");
    Build(R"(<MeshRenderer materials="green.xml" pos="150 50 5" scale="20" layer="1"/>)");
    const Camera::ImageEffect nothing = [](const Ptr<RenderTarget>&, const Ptr<RenderTarget>&) {};
    const Camera::ImageEffect blit = [](const Ptr<RenderTarget>& source,
                                        const Ptr<RenderTarget>& destination) {
        Graphics::Blit(source, destination);
    };
    const struct {
        string_view name;
        Rect viewport;
        Camera::ImageEffect effect;
        u32 at20; // away from the squares
    } cases[] = {
        {"a camera on the left half", {0, 0, 0.5f, 1}, nullptr, 0xffffff},
        {"an effect that draws nothing", {0, 0, 1, 1}, nothing, 0x000000},
        {"an effect that covers the screen", {0, 0, 1, 1}, blit, 0xffffff},
    };
    for (const auto& [name, viewport, effect, at20] : cases) {
        // Puts back the full viewport and removes the last case's effect, so that the first frame
        // always covers the screen.
        camera->SetViewport({0, 0, 1, 1});
        camera->SetImageEffect(nullptr);
        EXPECT_THAT(At(Graphics::CaptureScreen(), 150, 50), IsRgb(0xff0000)) << name;
        camera->SetViewport(viewport);
        camera->SetImageEffect(effect);
        const Image image = Graphics::CaptureScreen();
        // The blit brings the red square back as color without its depth, so the green one behind
        // it still wins.
        EXPECT_THAT(At(image, 150, 50), IsRgb(0x00ff00)) << name;
        EXPECT_THAT(At(image, 20, 20), IsRgb(at20)) << name;
    }
}

TEST_F(Drawing, ASkinnedMeshFollowsItsBonesByWeight) {
    PixelCamera();
    const auto root = Build(R"(<SkinnedMeshRenderer materials="red.xml" bones="a b">
        <Object name="a" pos="20 50" scale="20"/><Object name="b" pos="100 50" scale="20"/>
    </SkinnedMeshRenderer>)");
    // The weights go into a copy, because the quad mesh is shared.
    const auto mesh = Mesh::Quad()->Copy();
    mesh->bindPoses.resize(2);
    // Bone 0 is named twice with 0.25 and so weighs 0.5, as much as bone 1. The quad's center lies
    // at 0.5 * 20 + 0.5 * 100 = 60, and after bone b moves to 300 at 10 + 150 = 160.
    mesh->boneWeights.assign(4, {{0, 0, 0, 1}, {0.25f, 0.25f, 0, 0.5f}});
    root->GetComponent<SkinnedMeshRenderer>()->SetSharedMesh(mesh);
    EXPECT_THAT(At(Graphics::CaptureScreen(), 60, 50), IsRgb(0xff0000));

    root->Find("b")->SetLocalPositionX(300);
    const Image image = Graphics::CaptureScreen();
    EXPECT_THAT(At(image, 60, 50), IsRgb(0));
    EXPECT_THAT(At(image, 160, 50), IsRgb(0xff0000));
}

TEST_F(Drawing, TheCamerasOfAFrameShareTheSkinOfItsPose) {
    PixelCamera();
    const Ref<Camera> above = PixelCamera(R"(depth="1" backgroundColor="#0000ff")");
    const auto root = Build(R"(<SkinnedMeshRenderer materials="red.xml" bones="a"><Object name="a" pos="60 50"
        scale="20"/></SkinnedMeshRenderer>)");
    const auto mesh = Mesh::Quad()->Copy();
    mesh->bindPoses.resize(1);
    mesh->boneWeights.assign(4, {{0, 0, 0, 0}, {1, 0, 0, 0}});
    root->GetComponent<SkinnedMeshRenderer>()->SetSharedMesh(mesh);
    // The two positions mirror each other about x = 100, so 200 - x is where the quad stood in the
    // previous round. A skin kept from the frame before would show there.
    for (const int x : {60, 140}) {
        root->Find("a")->SetLocalPositionX(static_cast<float>(x));
        const Image image = Graphics::CaptureScreen();
        EXPECT_THAT(At(image, x, 50), IsRgb(0xff0000)) << "the last camera, which clears what the first drew";
        EXPECT_THAT(At(image, 200 - x, 50), IsRgb(0x0000ff)) << "the pose of this frame";
    }
    // With the upper camera off, the picture of the lower one is visible and must show the same
    // pose.
    above->SetEnabled(false);
    EXPECT_THAT(At(Graphics::CaptureScreen(), 140, 50), IsRgb(0xff0000));
}

TEST_F(Drawing, ShadersTakeKeywordsAndValuesFromTheMaterialBeforeTheGlobals) {
    AddAsset("tint.glsl", R"(#pragma overlay
#pragma keywords HALF
uniform vec4 _Tint;
void main() {
    o_color = _Tint;
#ifdef HALF
    o_color *= 0.5;
#endif
})");
    PixelCamera();
    Material material(Shader::Find("tint.glsl"));
    Quads quads;
    quads.Add({0, 0, 200, 100}, {}).material = &material;
    Shader::Globals().SetColor("_Tint", {1, 0, 0});
    EXPECT_THAT(Graphics::CaptureScreen().At(5, 5), IsRgb(0xff0000));
    material.SetColor("_Tint", {0, 1, 0});
    material.EnableKeyword("HALF");
    // The material's green wins over the global red, and the keyword halves it from 255 to 0x80.
    EXPECT_THAT(Graphics::CaptureScreen().At(5, 5), IsRgb(0x008000));

    // Assigns into the same object, since the quad holds its address. The bad source is accepted
    // here; the error is logged when a frame is drawn, and only once.
    material = Material(New<Shader>("broken.glsl", "#pragma overlay\nvoid main() { nonsense; }"));
    Graphics::DrawFrame();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken.glsl")));
}

TEST_F(Drawing, ARenderersOwnMaterialsLeaveTheSharedOnesAlone) {
    const auto renderer = Build(R"(<MeshRenderer materials="red.xml"/>)")->GetComponent<Renderer>();
    // GetMaterial gives the renderer a material of its own and returns that same one on the next
    // call, while the loaded asset stays red.
    renderer->GetMaterial()->SetColor("_MainTexColor", Color::White());
    EXPECT_EQ(renderer->GetMaterial()->GetColor("_MainTexColor"), Color::White());
    EXPECT_EQ(Assets::Load<Material>("red.xml")->GetColor("_MainTexColor"), Color(1, 0, 0));
}

TEST_F(Drawing, ParticlesSortAmongQuads) {
    PixelCamera();
    // One still particle of size 60 covers x from 70 to 130. The left quad, with order 2, hides it
    // at 90; the right one has no order set and lies beneath it at 110.
    Build(R"(<ParticleSystem pos="100 50" burst="1" size="60" speed="0" look="Square" blend="Alpha"
                             colors="#00ff00" sortingOrder="1"/>)");
    StepFrames(2);
    Quads quads;
    quads.Add({0, 0, 100, 100}, {255, 0, 0}).order.sortingOrder = 2;
    quads.Add({100, 0, 100, 100}, {255, 0, 0});
    const Image image = Graphics::CaptureScreen();
    EXPECT_THAT(At(image, 90, 50), IsRgb(0xff0000));
    EXPECT_THAT(At(image, 110, 50), IsRgb(0x00ff00));
}

using Particles = SceneTest;

TEST_F(Particles, RunTheirCycleAndEnd) {
    const auto root = Build(R"(<ParticleSystem rate="30" burst="5" duration="1" lifetime="2">
        <ParticleSystem name="late" delay="3" burst="1" lifetime="1"/></ParticleSystem>)");
    const auto system = root->GetComponent<ParticleSystem>();
    StepSeconds(1.5f);
    // 30 per second for one second and the burst of 5 make 35. With a lifetime of 2 seconds none
    // has died after 1.5.
    EXPECT_NEAR(system->ParticleCount(), 35, 1);
    StepSeconds(2);
    // At 3.5 seconds the parent's last particles, born at 1 and dead at 3, are gone. The child's
    // burst at 3 lives until 4, so the answer depends on whether children are counted.
    EXPECT_FALSE(system->IsAlive(false));
    EXPECT_TRUE(system->IsAlive());
    StepSeconds(1);
    EXPECT_FALSE(system->IsAlive());

    root->ToggleActive(true);
    StepFrames(2);
    system->Stop();
    EXPECT_TRUE(system->IsAlive()) << "restarted, and those in flight live on";
    // With time standing still nothing ages, so the particles survive these three seconds.
    // Unscaled time then lets the same span finish them.
    Time::SetTimeScale(0);
    StepSeconds(3);
    EXPECT_TRUE(system->IsAlive());
    system->SetUnscaledTime(true);
    StepSeconds(3);
    EXPECT_FALSE(system->IsAlive());
}

using RenderAssets = SceneTest;

TEST_F(RenderAssets, DamagedFilesAreRefusedByName) {
    const Bytes png = Image(8, 8).EncodePng();
    Bytes flipped = png;
    // A PNG ends in a 12-byte closing chunk, and the chunk before it ends in a 4-byte checksum.
    // The 20th byte from the end therefore lies in that chunk's data, where the checksum must
    // notice the change.
    flipped[png.size() - 20] ^= 1;
    for (const Bytes& bytes : {Bytes(), Bytes(png.begin(), png.end() - 5), flipped})
        EXPECT_THAT(test::ThrownMessage([&] { Texture::Decode({"bad.png", bytes}); }), HasSubstr("bad.png"));
    // In turn: XML that breaks off, a material without a shader, an unknown blend mode and a value
    // that is no number.
    for (const string_view xml : {"<material", "<material/>", R"(<material shader="Unlit" blend="Shiny"/>)",
                                  R"(<material shader="Unlit"><float name="_A" value="x"/></material>)"})
        EXPECT_THAT(test::ThrownMessage([&] {
                        Material::Decode({"bad.xml", ToBytes(xml)});
                    }),
                    HasSubstr("bad.xml"));
    EXPECT_THAT(test::ThrownMessage([] { Shader("bad.glsl", "\n#pragma pass cull=Some"); }),
                HasSubstr("bad.glsl:2"));
}

TEST_F(RenderAssets, OutliveTheirWindow) {
    // Made while no window exists, so its pixels must be kept until there is something to upload
    // them to.
    const auto texture = New<Texture>(Image(1, 1, {0, 255, 0}));
    EXPECT_THAT(test::ThrownMessage(Graphics::DrawFrame), HasSubstr("window"));
    // The second round needs the texture in a new window after the first has been destroyed, so it
    // must be uploaded afresh.
    for (int round = 0; round < 2; ++round) {
        const Window window({.offScreen = true});
        // Declared after the window and therefore destroyed before it.
        const auto target = RenderTarget::Temporary(4, 4);
        Graphics::Blit(texture, target);
        EXPECT_THAT(target->ReadPixels().At(1, 1), IsRgb(0x00ff00));
        Graphics::SetTarget(nullptr);
    }
}

} // namespace
} // namespace kelm
