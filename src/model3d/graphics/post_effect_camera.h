#pragma once

#include "model3d/graphics/post_effect_settings.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"

namespace kelm {

/// Holds copies of the effect materials. A source that the layout leaves out is the standard one.
class PostEffectMaterials : public Component {
public:
    KELM_NESTED_ENUM(MaterialType, BrightnessExtract, GaussianBlur, BloomMerge, Downsampling, Dof);

    Material& GetMaterial(MaterialType type);
    Material& GetBrightnessExtract() { return GetMaterial(MaterialType::BrightnessExtract); }
    Material& GetGaussianBlur() { return GetMaterial(MaterialType::GaussianBlur); }
    Material& GetBloomMerge() { return GetMaterial(MaterialType::BloomMerge); }
    Material& GetDownsampling() { return GetMaterial(MaterialType::Downsampling); }
    Material& GetDof() { return GetMaterial(MaterialType::Dof); }
    /// Chooses which side of the focus blurs: one of the `ShaderProperty::DOF_...` keywords.
    void EnableDofKeyword(string_view keyword);

private:
    Ptr<Material> m_brightnessExtract;
    Ptr<Material> m_gaussianBlur;
    Ptr<Material> m_bloomMerge;
    Ptr<Material> m_downsampling;
    Ptr<Material> m_dof;
    std::array<Ptr<Material>, 5> m_materials;

    KELM_FIELDS(m_brightnessExtract, m_gaussianBlur, m_bloomMerge, m_downsampling, m_dof)
};

/// Adds bloom and depth of field to the camera on its object. F12 saves a screenshot, with Shift in 4K.
class PostEffectCamera : public Component {
public:
    Ref<Camera> GetCamera() const { return GetComponent<Camera>(); }
    /// Without a call, or a binding in the layout, the camera makes standard ones.
    void SetMaterials(const Ref<PostEffectMaterials>& materials) { m_materials = materials; }
    /// Empty is the screen.
    void SetRenderTexture(const Ptr<RenderTarget>& target) { GetCamera()->SetTarget(target); }
    /// The camera's share of the screen, in pixels.
    int GetResolutionWidth() const;
    int GetResolutionHeight() const;

    /// With bloom off there is no depth of field either.
    void SetEnableBloomEffect(bool enable) { m_bloomStg.m_isDisable = !enable; }
    /// At its start the camera takes this from `GraphicsSettings`.
    void SetEnableDof(bool enable) { GetCamera()->SetDepthTexture(enable); }
    bool IsEnabledDof() const { return GetCamera()->HasDepthTexture(); }
    DofSettings& GetDofSettings() { return m_dofStg; }
    void EnableDofBackBokeh();
    void EnableDofFrontBokeh();
    void EnableDofAllBokeh();

    /// Writes "Screenshot/NAME.png" below the working folder; without a name, one made from the time.
    void ScreenShot(int width, int height, string name = "");
    void ScreenShotFullHD() { ScreenShot(1920, 1080); }
    void ScreenShot4K() { ScreenShot(3840, 2160); }

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    using Target = Ptr<RenderTarget>;

    void OnUpdate() override;
    PostEffectMaterials& Materials();
    void RenderPostEffectImage(const Target& source, const Target& destination);
    Rect OutputRect() const;
    List<Target> BloomLevels(const Target& source);
    Target SumLevels(const List<Target>& levels);
    void Blur(const Target& source, const Target& destination, const Vec2& step);
    void Dof(const Target& source, const Target& destination);

    Vec2 m_textureSizeScale{0.5f}; ///< Of the bright picture against the camera's.
    OptionalRef<PostEffectMaterials> m_materials;
    BloomSettings m_bloomStg;
    DofSettings m_dofStg;

    KELM_FIELDS(m_textureSizeScale, m_materials, m_bloomStg, m_dofStg)
};

} // namespace kelm
