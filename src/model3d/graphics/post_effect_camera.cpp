/*
 * Runs a camera's picture through bloom and, when the camera has a depth texture, depth of field,
 * and saves screenshots. PostEffectMaterials copies the effect materials and fetches the property
 * ids that the passes use, so one must have been created before a picture is drawn.
 * PostEffectCamera hooks RenderPostEffectImage into its camera while enabled: bright parts are
 * extracted, blurred into ever smaller levels and merged with the source, and Dof then works on
 * the merged picture. Materials outlive a frame while the pictures are borrowed from a pool, so
 * each pass lets go of the textures it set.
 */
#include "model3d/graphics/post_effect_camera.h"

#include <fmt/chrono.h>

#include "base/log.h"
#include "base/numeric.h"
#include "content/graphics/shader_property.h"
#include "model3d/graphics/graphics_settings.h"
#include "model3d/graphics/post_effect_utils.h"
#include "platform/input/input.h"
#include "platform/render/graphics.h"
#include "platform/render/screen.h"

namespace kelm {
namespace {

using MaterialType = PostEffectMaterials::MaterialType;
using ShaderProperty::Type;

constexpr Rect WHOLE{0, 0, 1, 1};
// Bloom level i uses entry i of both arrays. Their length matches BloomSettings::MAX_LEVELS and
// the id arrays in PostEffectMaterials, so a higher limit has to grow all of them together.
constexpr std::array BLOOM_TEXTURES{Type::BloomTex0, Type::BloomTex1, Type::BloomTex2, Type::BloomTex3};
constexpr std::array BLOOM_POWERS{Type::BloomPower0, Type::BloomPower1, Type::BloomPower2, Type::BloomPower3};

/// The material lets go of the source afterwards, which would otherwise never return to the pool.
void DrawPass(Material& material, const Ptr<Texture>& source, const Ptr<RenderTarget>& destination,
              const Rect& rect = WHOLE) {
    material.SetTexture(PostEffectMaterials::MainTexID, source);
    PostEffectUtils::DrawQuadRect(material, destination, rect);
    material.SetTexture(PostEffectMaterials::MainTexID, nullptr);
}

glm::ivec2 ScaledSize(const Texture& texture, const Vec2& scale) {
    return {ToInt(static_cast<float>(texture.Width()) * scale.x),
            ToInt(static_cast<float>(texture.Height()) * scale.y)};
}

Ptr<RenderTarget> Temporary(const glm::ivec2& size) {
    return PostEffectUtils::GetTemporaryRenderTexture(size.x, size.y);
}

/// The product's name and the local time, as "yyyy_MMdd_HH_mm_ss_fff".
string NameFromClock() {
    using namespace std::chrono;
    // The clock is read once, so the seconds and the milliseconds belong to the same moment. The
    // padding turns 42 ms into "_042", which keeps names sortable as text.
    const auto now = system_clock::now();
    return fmt::format("Kelm{:%Y_%m%d_%H_%M_%S}_{:03}", fmt::localtime(system_clock::to_time_t(now)),
                       duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
}

} // namespace

KELM_COMPONENT(PostEffectMaterials)
KELM_COMPONENT(PostEffectCamera)

void PostEffectMaterials::OnCreate() {
    // This decides just the order of copying. The slot comes from the enum value: Dof is copied
    // fourth but lands at index 4, after Downsampling at 3.
    constexpr std::array ORDER{MaterialType::BrightnessExtract, MaterialType::GaussianBlur,
                               MaterialType::BloomMerge,        MaterialType::Dof,
                               MaterialType::Downsampling,      MaterialType::Output};
    // Indexed by MaterialType, so the entries must stand in the order of the enum; swapping two
    // would hand out the wrong material without an error.
    const std::array sources{m_brightnessExtract, m_gaussianBlur, m_bloomMerge,
                             m_downsampling,      m_dof,          m_output};
    for (const MaterialType type : ORDER) {
        const auto index = static_cast<size_t>(type);
        m_materials[index] = sources[index] ? sources[index]->Copy() : nullptr;
    }
    // The ids are static and shared by all instances; each new instance writes them again.
    for (size_t i = 0; i < TexID.size(); ++i) {
        TexID[i] = GetID(BLOOM_TEXTURES[i]);
        TexPowerID[i] = GetID(BLOOM_POWERS[i]);
    }
    MainTexID = GetID(Type::MainTex);
    BlurTexID = GetID(Type::BlurTex);
    BlurID = GetID(Type::Blur);
    FocalDepthID = GetID(Type::FocalDepth);
    FocalLengthID = GetID(Type::FocalLength);
    BokehPowerID = GetID(Type::BokehPower);
}

Material& PostEffectMaterials::GetMaterial(MaterialType type) {
    // The bounds check of at() also catches SizeOf, which is an enum value but has no slot. After
    // OnDestroy the slots are empty and a request throws below.
    const Ptr<Material>& material = m_materials.at(static_cast<size_t>(type));
    if (!material) Throw(ErrorKind::InvalidData, "the post effect has no {} material", type);
    return *material;
}

void PostEffectMaterials::EnableDofKeyword(string_view keyword) {
    // All three keywords are written on each call, so the side chosen before is switched off. A
    // keyword outside this list switches off all three.
    for (const string_view each :
         {ShaderProperty::m_dofBack, ShaderProperty::m_dofFront, ShaderProperty::m_dofAll})
        GetDof().SetKeyword(each, each == keyword);
}

void PostEffectMaterials::EnableDofBackBokeh() {
    EnableDofKeyword(ShaderProperty::m_dofBack);
}

void PostEffectMaterials::EnableDofFrontBokeh() {
    EnableDofKeyword(ShaderProperty::m_dofFront);
}

void PostEffectMaterials::EnableDofAllBokeh() {
    EnableDofKeyword(ShaderProperty::m_dofAll);
}

int PostEffectCameraBase::GetResolutionWidth() const {
    // A viewport half as wide as a 1920 pixel screen gives 960.
    return ToInt(static_cast<float>(Screen::Width()) * GetCamera()->Viewport().width);
}

int PostEffectCameraBase::GetResolutionHeight() const {
    return ToInt(static_cast<float>(Screen::Height()) * GetCamera()->Viewport().height);
}

int PostEffectCameraBase::GetPostEffectTextureWidth(int width) const {
    // With the default scale of 0.5, a picture 1920 wide gets a bright picture 960 wide.
    return ToInt(static_cast<float>(width) * m_textureSizeScale.x);
}

int PostEffectCameraBase::GetPostEffectTextureHeight(int height) const {
    return ToInt(static_cast<float>(height) * m_textureSizeScale.y);
}

void PostEffectCameraBase::TakeScreenshot(int x, int y) {
    TakeScreenshot(x, y, NameFromClock());
}

// Here x and y are the width and height of the saved picture in pixels; the camera is rendered
// anew at that size, whatever the screen measures.
void PostEffectCameraBase::TakeScreenshot(int x, int y, const string& name) {
    PostEffectUtils::OutputPngFromTexture2D("Screenshot/" + name,
                                            PostEffectUtils::RenderCamera(*GetCamera(), x, y));
}

void PostEffectCamera::OnEnable() {
    if (const Ref<Camera> camera = GetCamera())
        camera->SetImageEffect(Camera::ImageEffect(Weak(this, &PostEffectCamera::RenderPostEffectImage)));
}

PostEffectMaterials& PostEffectCamera::Materials() {
    // Callers that change a setting get an error here, whereas RenderPostEffectImage checks for
    // materials itself and returns quietly.
    if (!m_materials) Throw(ErrorKind::InvalidData, "the post-effect camera {} has no materials", Name());
    return *m_materials;
}

void PostEffectCamera::OnBegin() {
    SetEnableDof(GraphicsSettings::IsEnabledDof());
}

void PostEffectCamera::OnDisable() {
    // Takes back what OnEnable installed, so a disabled component no longer processes the camera's
    // picture.
    if (const Ref<Camera> camera = GetCamera()) camera->SetImageEffect(nullptr);
}

void PostEffectCamera::OnUpdate() {
    if (!Input::IsKeyDown(m_screenshotKey)) return;
    const bool large = Input::IsKeyHeld(HeldKey::LeftShift) || Input::IsKeyHeld(HeldKey::RightShift);
    Guarded(
        "saving a screenshot", [&] { large ? ScreenShot4K() : ScreenShotFullHD(); }, LogLevel::Warning);
}

void PostEffectCamera::DrawToDestination(Material& material, const Target& destination) {
    const Ref<Camera> camera = GetCamera();
    if (!camera->Target()) return PostEffectUtils::DrawQuad(material, destination);
    const Rect viewport = camera->Viewport();
    // The y axis is turned round: a viewport with y = 0.1 and height 0.3 ends at 0.4, so the
    // rectangle starts at 1 - 0.4 = 0.6.
    PostEffectUtils::DrawQuadRect(material, destination,
                                  {viewport.x, 1 - viewport.Max().y, viewport.width, viewport.height});
}

void PostEffectCamera::RenderPostEffectImage(const Target& source, const Target& destination) {
    if (!m_materials) return;
    PostEffectMaterials& materials = *m_materials;
    const glm::ivec2 size(GetPostEffectTextureWidth(source->Width()),
                          GetPostEffectTextureHeight(source->Height()));
    const Target bright = Temporary(size);
    Material& extract = materials.GetBrightnessExtract();
    extract.SetTexture(PostEffectMaterials::MainTexID, source);

    // Without bloom the extract material draws the source straight to the destination. Keywords
    // stay on the material between frames, so both branches set one of the pair and clear the
    // other.
    if (m_bloomStg.m_isDisable) {
        extract.EnableKeyword(ShaderProperty::m_brightnessDirectDrawOn);
        extract.DisableKeyword(ShaderProperty::m_brightnessDirectDrawOff);
        DrawToDestination(extract, destination);
        extract.SetTexture(PostEffectMaterials::MainTexID, nullptr);
        return;
    }
    extract.DisableKeyword(ShaderProperty::m_brightnessDirectDrawOn);
    extract.EnableKeyword(ShaderProperty::m_brightnessDirectDrawOff);
    PostEffectUtils::DrawQuad(extract, bright);
    extract.SetTexture(PostEffectMaterials::MainTexID, nullptr);

    const int count = m_bloomStg.GetFilterNumber();
    List<Target> levels;
    for (int i = 0; i < count; ++i) {
        // The clamp keeps the shift valid for a negative or very large offset. With a bright
        // picture of 960x540 and the default offset of 1, the levels measure 480x270, 240x135 and
        // 120x67.
        const int shift = std::clamp(i + m_bloomStg.m_mgfOffset, 0, 16);
        levels.push_back(Temporary({size.x / (1 << shift), size.y / (1 << shift)}));
    }
    Material& blur = materials.GetGaussianBlur();
    // Each level is blurred from the one before it, so the order matters and the blur widens from
    // level to level. The blur runs across into a second target and then down into the level,
    // since a pass cannot read the picture it is writing.
    for (int i = 0; i < count; ++i) {
        const Target& level = levels[i];
        const Target across = Temporary({level->Width(), level->Height()});
        // The step is turned from texels into a share of the width: a step of 1 on a level 480
        // wide gives 1/480.
        blur.SetVector(PostEffectMaterials::BlurID,
                       {m_bloomStg.GetFilterBlurScaleX(i).x / static_cast<float>(across->Width()), 0, 0, 0});
        DrawPass(blur, i == 0 ? bright : levels[i - 1], across);
        blur.SetVector(PostEffectMaterials::BlurID,
                       {0, m_bloomStg.GetFilterBlurScaleY(i).y / static_cast<float>(level->Height()), 0, 0});
        DrawPass(blur, across, level);
    }

    Material& merge = materials.GetBloomMerge();
    merge.SetTexture(PostEffectMaterials::MainTexID, source);
    // Texture and weight slots from count upwards are not touched here; the default three filters
    // leave the fourth alone.
    for (int i = 0; i < count; ++i) {
        merge.SetTexture(PostEffectMaterials::TexID[i], levels[i]);
        merge.SetFloat(PostEffectMaterials::TexPowerID[i], m_bloomStg.m_filters[i].m_brightness);
    }
    if (!IsEnabledDepthTexture()) {
        DrawToDestination(merge, destination);
    } else {
        // Has the size of the source, not of the smaller bright picture, so depth of field starts
        // from full resolution.
        const Target merged = Temporary({source->Width(), source->Height()});
        PostEffectUtils::DrawQuad(merge, merged);
        Dof(merged, destination);
    }
    // The materials would otherwise keep the pictures from going back to the pool.
    merge.SetTexture(PostEffectMaterials::MainTexID, nullptr);
    for (int i = 0; i < count; ++i) merge.SetTexture(PostEffectMaterials::TexID[i], nullptr);
}

// Shrinks the source in two steps, blurs the small picture and lets the dof material combine it
// with the sharp source. Called once the materials are known to be set. A 1920x1080 source at
// scale 1 passes through 960x540 to 480x270.
void PostEffectCamera::Dof(const Target& source, const Target& destination) {
    PostEffectMaterials& materials = *m_materials;
    const glm::ivec2 size = ScaledSize(*source, m_dofStg.m_srcTexScale);
    const Target half = Temporary(size / 2), quarter1 = Temporary(size / 4), quarter2 = Temporary(size / 4);
    Material& downsampling = materials.GetDownsampling();
    DrawPass(downsampling, source, half);
    DrawPass(downsampling, half, quarter1);

    Material& blur = materials.GetGaussianBlur();
    blur.SetVector(PostEffectMaterials::BlurID,
                   {m_dofStg.m_blurScale.x / static_cast<float>(quarter1->Width()), 0, 0, 0});
    // The two quarter-size targets take turns: across into the second, then down and back into the
    // first, which therefore holds the finished blur.
    DrawPass(blur, quarter1, quarter2);
    blur.SetVector(PostEffectMaterials::BlurID,
                   {0, m_dofStg.m_blurScale.y / static_cast<float>(quarter2->Height()), 0, 0});
    DrawPass(blur, quarter2, quarter1);

    const Ref<Camera> camera = GetCamera();
    const Vec3 focus = m_dofStg.m_focalTarget ? m_dofStg.m_focalTarget->Position() : Vec3(0);
    Material& dof = materials.GetDof();
    dof.SetTexture(PostEffectMaterials::BlurTexID, quarter1);
    // Focus depth and focal distance are both divided by the far clip distance, so the shader gets
    // them in one unit: a depth of 10 with a far clip of 1000 becomes 0.01.
    dof.SetFloat(PostEffectMaterials::FocalDepthID,
                 camera->WorldToViewportPoint(focus).z / camera->FarClip());
    dof.SetFloat(PostEffectMaterials::FocalLengthID, m_dofStg.m_focalDistance / camera->FarClip());
    dof.SetFloat(PostEffectMaterials::BokehPowerID, m_dofStg.m_bokehPower);
    DrawPass(dof, source, destination);
    dof.SetTexture(PostEffectMaterials::BlurTexID, nullptr);
}

} // namespace kelm
