#pragma once

#include "model3d/graphics/post_effect_settings.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"

namespace kelm {

/// Holds copies of the effect materials, made when it is created. A source that the layout leaves out leaves
/// its slot empty, and asking for that material throws.
class PostEffectMaterials : public Component {
public:
    KELM_NESTED_ENUM(MaterialType, BrightnessExtract, GaussianBlur, BloomMerge, Downsampling, Dof, Output,
                     SizeOf);
    /// The number of material types.
    static constexpr size_t SizeOf = 6;

    // The ids of the properties that the effects set, fetched when the first materials are made.
    static inline std::array<PropertyId, 4> TexID;      ///< "_BloomTex0" to "_BloomTex3".
    static inline std::array<PropertyId, 4> TexPowerID; ///< "_BloomPower0" to "_BloomPower3".
    static inline PropertyId MainTexID;
    static inline PropertyId BlurTexID;
    static inline PropertyId BlurID;
    static inline PropertyId FocalDepthID;
    static inline PropertyId FocalLengthID;
    static inline PropertyId BokehPowerID;

    Material& GetMaterial(MaterialType type);
    Material& GetBrightnessExtract() { return GetMaterial(MaterialType::BrightnessExtract); }
    Material& GetGaussianBlur() { return GetMaterial(MaterialType::GaussianBlur); }
    Material& GetBloomMerge() { return GetMaterial(MaterialType::BloomMerge); }
    Material& GetDownsampling() { return GetMaterial(MaterialType::Downsampling); }
    Material& GetDof() { return GetMaterial(MaterialType::Dof); }
    /// Made for the effects that finish a picture; the camera itself does not draw it.
    Material& GetOutput() { return GetMaterial(MaterialType::Output); }
    /// Chooses which side of the focus blurs: one of the `ShaderProperty::DOF_...` keywords.
    void EnableDofKeyword(string_view keyword);
    void EnableDofBackBokeh();
    void EnableDofFrontBokeh();
    void EnableDofAllBokeh();

protected:
    void OnCreate() override;
    void OnDestroy() override { m_materials = {}; }

private:
    Ptr<Material> m_brightnessExtract;
    Ptr<Material> m_gaussianBlur;
    Ptr<Material> m_bloomMerge;
    Ptr<Material> m_downsampling;
    Ptr<Material> m_dof;
    Ptr<Material> m_output;
    std::array<Ptr<Material>, SizeOf> m_materials;

    KELM_FIELDS(m_brightnessExtract, m_gaussianBlur, m_bloomMerge, m_downsampling, m_dof, m_output)
};

/// What every camera with effects has: its size, its depth texture and screenshots.
class PostEffectCameraBase : public Component {
public:
    Ref<Camera> GetCamera() const { return m_camera ? m_camera : GetComponent<Camera>(); }
    /// The depth texture that depth of field needs.
    void SetEnableDepthTexture(bool enable) { GetCamera()->SetDepthTexture(enable); }
    bool IsEnabledDepthTexture() const { return GetCamera()->HasDepthTexture(); }
    /// Empty is the screen.
    void SetRenderTexture(const Ptr<RenderTarget>& target) { GetCamera()->SetTarget(target); }
    /// The camera's share of the screen, in pixels.
    int GetResolutionWidth() const;
    int GetResolutionHeight() const;
    /// Of the bright picture for a picture of this size.
    int GetPostEffectTextureWidth(int width) const;
    int GetPostEffectTextureHeight(int height) const;

    /// Writes "Screenshot/NAME.png" below the working folder; without a name, one made from the time.
    void TakeScreenshot(int x, int y);
    void TakeScreenshot(int x, int y, const string& name);

protected:
    void OnCreate() override { m_camera = GetComponent<Camera>(); }

    Vec2 m_textureSizeScale{0.5f}; ///< Of the bright picture against the camera's.
    Ref<Camera> m_camera;

    KELM_FIELDS(m_textureSizeScale)
};

/// Adds bloom and depth of field to the camera on its object. F12 saves a screenshot, with Shift in 4K.
class PostEffectCamera : public PostEffectCameraBase {
public:
    /// The layout sets them as `materials`; without any, the camera draws nothing.
    void SetMaterials(const Ref<PostEffectMaterials>& materials) { m_materials = materials; }

    /// With bloom off there is no depth of field either.
    void SetEnableBloomEffect(bool enable) { m_bloomStg.m_isDisable = !enable; }
    /// At its start the camera takes this from `GraphicsSettings`.
    void SetEnableDof(bool enable) { SetEnableDepthTexture(enable); }
    bool IsEnabledDof() const { return IsEnabledDepthTexture(); }
    DofSettings& GetDofSettings() { return m_dofStg; }
    void EnableDofBackBokeh() { Materials().EnableDofBackBokeh(); }
    void EnableDofFrontBokeh() { Materials().EnableDofFrontBokeh(); }
    void EnableDofAllBokeh() { Materials().EnableDofAllBokeh(); }

    void ScreenShot(int width, int height) { TakeScreenshot(width, height); }
    void ScreenShot(int width, int height, const string& name) { TakeScreenshot(width, height, name); }
    void ScreenShotFullHD() { TakeScreenshot(1920, 1080); }
    void ScreenShot4K() { TakeScreenshot(3840, 2160); }

protected:
    void OnEnable() override;
    void OnBegin() override;
    void OnDisable() override;

private:
    using Target = Ptr<RenderTarget>;

    void OnUpdate() override;
    /// Throws when none are set.
    PostEffectMaterials& Materials();
    /// Does nothing without materials.
    void RenderPostEffectImage(const Target& source, const Target& destination);
    /// A whole quad onto the screen; into a texture, the camera's viewport of it.
    void DrawToDestination(Material& material, const Target& destination);
    void Dof(const Target& source, const Target& destination);

    OptionalRef<PostEffectMaterials> m_materials;
    BloomSettings m_bloomStg;
    DofSettings m_dofStg;
    /// A full HD shot, or a 4K one while either Shift key is held.
    Key m_screenshotKey = Key::Screenshot;

    KELM_MORE_FIELDS(PostEffectCameraBase, m_materials, m_bloomStg, m_dofStg, m_screenshotKey)
};

} // namespace kelm
