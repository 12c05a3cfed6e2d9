#pragma once

#include "model3d/animation/animator_player.h"
#include "platform/render/camera.h"

namespace kelm {

class IdolModel;
class Locator;
class PostEffectCamera;

/// A camera rig. Its animator moves the children "CameraPosition", "UpPosition" and "LookAtPosition" and the
/// markers "ViewAngle" (horizontal, in degrees) and "Latch" (anything but 0 holds the shot). While the state
/// "Main" plays, the camera transform follows them and the camera takes the angle; either may be left unset.
class CameraAnimator : public Component {
public:
    void SetCamera(const Ref<Camera>& camera) { m_camera = camera; }
    /// What is moved and turned: usually the camera's own object.
    void SetCameraTransform(const Ref<Transform>& transform) { m_cameraTransform = transform; }
    const Ref<Transform>& GetCameraTransform() const { return m_cameraTransform; }

    void SetAnimation(Ptr<AnimatorController> controller) {
        m_animatorPlayer.SetAnimation(std::move(controller));
    }
    const Ptr<AnimatorController>& GetAnimation() const { return m_animatorPlayer.GetRac(); }
    /// Enables updates. `onEnded` runs inside the animator, when the state is left.
    void Play(i32 hash, float startTime, Action<> onEnded);
    /// Leaves the camera where it is, until the next `Play`, and forgets the end callback.
    void Stop();
    /// Runs when the state now playing is left.
    void SetAnimationEndCallback(Action<> onEnded) {
        m_animatorPlayer.SetAnimationEndCallback(std::move(onEnded));
    }
    /// Whether the camera follows the rig; the animation plays on either way.
    void EnableUpdate() { m_update = true; }
    void DisableUpdate() { m_update = false; }

    bool IsPlaying() const;
    float GetLength() const { return m_animatorPlayer.GetLength(); }
    float GetTime() const { return IsPlaying() ? m_animatorPlayer.GetTime() : 0; }

protected:
    /// Makes the player and finds the five locators among the rig's own children.
    void OnCreate() override;
    virtual void UpdatePosture();

private:
    void OnLateUpdate() override;
    /// The rig's direct child of that name; empty if it has none.
    Ref<Transform> FindLocator(string_view name) const { return Find(name); }

    OptionalRef<Camera> m_camera;
    OptionalRef<Transform> m_cameraTransform;
    AnimatorPlayer m_animatorPlayer;
    Ref<Transform> m_position;
    Ref<Transform> m_up;
    Ref<Transform> m_lookAt;
    Ref<Transform> m_fov;
    Ref<Transform> m_latch;
    bool m_update = true;

    KELM_FIELDS(m_camera, m_cameraTransform)
};

/// The rig of a live. It grows with the idols in the shot, so that one motion frames a tall and a short one
/// alike, and it drives the depth of field.
class LiveCameraAnimator : public CameraAnimator {
public:
    /// Until a list is set, the rig keeps its scale.
    void SetIdolModels(List<Ref<IdolModel>> models) { m_idolModels = std::move(models); }
    /// She takes the place of the first idol, and the others do not count. Empty when no appeal is shown.
    void SetAppealIdolModel(const Ref<IdolModel>& model) { m_appealIdolModel = model; }
    void SetPostEffectCamera(const Ref<PostEffectCamera>& camera) { m_postEffectCamera = camera; }
    void SetHeightOffsetLocatorList(List<Ref<Transform>> locators) {
        m_heightOffsetLocators = std::move(locators);
    }
    void SetDofTargetLocator(const Ref<Transform>& locator) { m_dofTargetLocator = locator; }
    void SetDofParamLocator(const Ref<Transform>& locator) { m_dofParamLocator = locator; }
    /// Hands the locators to the depth of field; also when the rig starts. Once for each parameter locator.
    void SetupLocator();

private:
    void OnBegin() override { SetupLocator(); }
    void UpdatePosture() override;
    bool IsFramed(int index) const;
    /// Stretches the rig upright by the height of the idols in the shot.
    void UpdateScale();
    float HeightScale() const;
    void UpdateDof(const Transform& locator);

    Ref<PostEffectCamera> m_postEffectCamera;
    /// By idol: while its x is not 0, her height counts.
    List<Ref<Transform>> m_heightOffsetLocators;
    OptionalRef<Transform> m_dofTargetLocator;
    /// A marker: x is a hundredth of the bokeh power, and z blurs the back (1), the front (2) or both (3).
    OptionalRef<Transform> m_dofParamLocator;
    optional<List<Ref<IdolModel>>> m_idolModels;
    Ref<IdolModel> m_appealIdolModel;
    Ref<Locator> m_dofParams;

    KELM_MORE_FIELDS(CameraAnimator, m_postEffectCamera, m_heightOffsetLocators, m_dofTargetLocator,
                     m_dofParamLocator)
};

} // namespace kelm
