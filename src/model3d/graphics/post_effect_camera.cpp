#include "model3d/graphics/post_effect_camera.h"

#include <fmt/chrono.h>

#include "base/log.h"
#include "base/numeric.h"
#include "model3d/graphics/graphics_settings.h"
#include "model3d/graphics/post_effect_utils.h"
#include "model3d/graphics/shader_property.h"
#include "platform/input/input.h"
#include "platform/render/graphics.h"
#include "platform/render/screen.h"

namespace kelm {
namespace {

using MaterialType = PostEffectMaterials::MaterialType;
using ShaderProperty::Type;

constexpr Rect WHOLE{0, 0, 1, 1};
constexpr int SUM_PASS = 1; ///< Of the merge shader.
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
    const auto now = system_clock::now();
    return fmt::format("Kelm{:%Y_%m%d_%H_%M_%S}_{:03}", fmt::localtime(system_clock::to_time_t(now)),
                       duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
}

} // namespace

KELM_COMPONENT(PostEffectMaterials)
KELM_COMPONENT(PostEffectCamera)

void PostEffectMaterials::OnCreate() {
    constexpr std::array ORDER{MaterialType::BrightnessExtract, MaterialType::GaussianBlur,
                               MaterialType::BloomMerge,        MaterialType::Dof,
                               MaterialType::Downsampling,      MaterialType::Output};
    const std::array sources{m_brightnessExtract, m_gaussianBlur, m_bloomMerge,
                             m_downsampling,      m_dof,          m_output};
    for (const MaterialType type : ORDER) {
        const auto index = static_cast<size_t>(type);
        m_materials[index] =
            sources[index] ? sources[index]->Copy()
                           : New<Material>(Shader::Find(fmt::format("Shaders/PostEffect/{}.glsl", type)));
    }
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
    return *m_materials.at(static_cast<size_t>(type));
}

void PostEffectMaterials::EnableDofKeyword(string_view keyword) {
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
    return ToInt(static_cast<float>(Screen::Width()) * GetCamera()->Viewport().width);
}

int PostEffectCameraBase::GetResolutionHeight() const {
    return ToInt(static_cast<float>(Screen::Height()) * GetCamera()->Viewport().height);
}

int PostEffectCameraBase::GetPostEffectTextureWidth(int width) const {
    return ToInt(static_cast<float>(width) * m_textureSizeScale.x);
}

int PostEffectCameraBase::GetPostEffectTextureHeight(int height) const {
    return ToInt(static_cast<float>(height) * m_textureSizeScale.y);
}

void PostEffectCameraBase::TakeScreenshot(int x, int y) {
    TakeScreenshot(x, y, NameFromClock());
}

void PostEffectCameraBase::TakeScreenshot(int x, int y, const string& name) {
    PostEffectUtils::OutputPngFromTexture2D("Screenshot/" + name,
                                            PostEffectUtils::RenderCamera(*GetCamera(), x, y));
}

void PostEffectCamera::OnEnable() {
    Camera::OnAnyPreRender += Weak(this, [this](Camera& camera) {
        if (GetCamera() != &camera) return;
        // With nothing to add and no edges to smooth, the camera saves a copy of its picture.
        const bool isNeeded = !m_bloomStg.m_isDisable || Graphics::AntiAliasing() > 1;
        camera.SetImageEffect(
            isNeeded ? Camera::ImageEffect(Weak(this, &PostEffectCamera::RenderPostEffectImage)) : nullptr);
    });
}

void PostEffectCamera::OnBegin() {
    SetEnableDof(GraphicsSettings::IsEnabledDof());
}

void PostEffectCamera::OnDisable() {
    Camera::OnAnyPreRender.Remove(this);
    if (const Ref<Camera> camera = GetCamera()) camera->SetImageEffect(nullptr);
}

void PostEffectCamera::OnUpdate() {
    const bool large = Input::IsKeyDown(Key::LargeScreenshot);
    if (!large && !Input::IsKeyDown(m_screenshotKey)) return;
    Guarded(
        "saving a screenshot", [&] { large ? ScreenShot4K() : ScreenShotFullHD(); }, LogLevel::Warning);
}

PostEffectMaterials& PostEffectCamera::Materials() {
    if (!m_materials) m_materials = SafeGetComponent<PostEffectMaterials>();
    return *m_materials;
}

Rect PostEffectCamera::OutputRect() const {
    const Ref<Camera> camera = GetCamera();
    if (!camera->Target()) return WHOLE;
    const Rect viewport = camera->Viewport();
    return {viewport.x, 1 - viewport.Max().y, viewport.width, viewport.height};
}

void PostEffectCamera::RenderPostEffectImage(const Target& source, const Target& destination) {
    Material& bright = Materials().GetBrightnessExtract();
    bright.SetKeyword(ShaderProperty::m_brightnessDirectDrawOn, m_bloomStg.m_isDisable);
    bright.SetKeyword(ShaderProperty::m_brightnessDirectDrawOff, !m_bloomStg.m_isDisable);
    if (m_bloomStg.m_isDisable) return DrawPass(bright, source, destination, OutputRect());

    const Target glow = SumLevels(BloomLevels(source));
    Material& merge = Materials().GetBloomMerge();
    merge.SetTexture(PostEffectMaterials::TexID[0], glow);
    if (IsEnabledDof()) {
        const Target merged = PostEffectUtils::GetTemporaryRenderTexture(source->Width(), source->Height());
        DrawPass(merge, source, merged);
        Dof(merged, destination);
    } else {
        DrawPass(merge, source, destination, OutputRect());
    }
    merge.SetTexture(PostEffectMaterials::TexID[0], nullptr);
}

// Summed while they are small, the levels cost the full-size pass one texture read instead of one each.
PostEffectCamera::Target PostEffectCamera::SumLevels(const List<Target>& levels) {
    Material& merge = Materials().GetBloomMerge();
    for (int i = 0; i < BloomSettings::MAX_LEVELS; ++i) {
        merge.SetTexture(PostEffectMaterials::TexID[i], levels.HasIndex(i) ? levels[i] : nullptr);
        merge.SetFloat(PostEffectMaterials::TexPowerID[i],
                       levels.HasIndex(i) ? m_bloomStg.GetFilterBrightness(i) : 0);
    }
    const Target sum = Temporary(levels.empty() ? glm::ivec2(1) : ScaledSize(*levels.front(), Vec2(1)));
    PostEffectUtils::DrawQuad(merge, SUM_PASS, sum);
    for (const PropertyId slot : PostEffectMaterials::TexID) merge.SetTexture(slot, nullptr);
    return sum;
}

List<PostEffectCamera::Target> PostEffectCamera::BloomLevels(const Target& source) {
    const glm::ivec2 size(GetPostEffectTextureWidth(source->Width()),
                          GetPostEffectTextureHeight(source->Height()));
    Target previous = Temporary(size);
    DrawPass(Materials().GetBrightnessExtract(), source, previous);

    List<Target> levels;
    for (int i = 0; i < m_bloomStg.GetFilterNumber(); ++i) {
        levels.push_back(Temporary(size / (1 << std::clamp(i + m_bloomStg.m_mgfOffset, 0, 16))));
        Blur(previous, levels.back(),
             {m_bloomStg.GetFilterBlurScaleX(i).x, m_bloomStg.GetFilterBlurScaleY(i).y});
        previous = levels.back();
    }
    return levels;
}

void PostEffectCamera::Blur(const Target& source, const Target& destination, const Vec2& step) {
    Material& blur = Materials().GetGaussianBlur();
    const Target across =
        PostEffectUtils::GetTemporaryRenderTexture(destination->Width(), destination->Height());
    const Vec2 texels = PostEffectUtils::CalcTexel(*destination, step);
    blur.SetVector(PostEffectMaterials::BlurID, {texels.x, 0, 0, 0});
    DrawPass(blur, source, across);
    blur.SetVector(PostEffectMaterials::BlurID, {0, texels.y, 0, 0});
    DrawPass(blur, across, destination);
}

void PostEffectCamera::Dof(const Target& source, const Target& destination) {
    const glm::ivec2 size = ScaledSize(*source, m_dofStg.m_srcTexScale);
    const Target half = Temporary(size / 2), quarter = Temporary(size / 4);
    Material& downsampling = Materials().GetDownsampling();
    DrawPass(downsampling, source, half);
    DrawPass(downsampling, half, quarter);
    Blur(quarter, quarter, m_dofStg.m_blurScale);

    const Ref<Camera> camera = GetCamera();
    const Vec3 focus = m_dofStg.m_focalTarget ? m_dofStg.m_focalTarget->Position() : Vec3(0);
    Material& dof = Materials().GetDof();
    dof.SetFloat(PostEffectMaterials::FocalDepthID,
                 camera->WorldToViewportPoint(focus).z / camera->FarClip());
    dof.SetFloat(PostEffectMaterials::FocalLengthID, m_dofStg.m_focalDistance / camera->FarClip());
    dof.SetFloat(PostEffectMaterials::BokehPowerID, m_dofStg.m_bokehPower);
    dof.SetTexture(PostEffectMaterials::BlurTexID, quarter);
    DrawPass(dof, source, destination);
    dof.SetTexture(PostEffectMaterials::BlurTexID, nullptr);
}

} // namespace kelm
