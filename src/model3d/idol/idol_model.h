#pragma once

#include <map>

#include "core/enums/costume_type.h"
#include "core/enums/position_type.h"
#include "model3d/animation/animator_player.h"
#include "model3d/animation/basic_anim.h"
#include "model3d/idol/gaze.h"
#include "model3d/idol/idol_bone.h"
#include "model3d/idol/idol_model_create_parameter.h"
#include "model3d/physics/spring_manager.h"

namespace kelm {

class AccessoryModel;
class BlushAnimator;
class FootShadow;
class HoldingObjectModel;
class Material;
class Renderer;

/// Loaded animation controllers by key, shared by all idols of a manager.
using AnimationList = std::map<string, Ptr<AnimatorController>, std::less<>>;

/// One assembled idol: her bones, figure, springs, accessories and motions. She faces +z.
/// Screens get her from an `IdolModelManager`.
class IdolModel : public Component {
public:
    using Mode = IdolModelMode;
    /// A motion is a pair of controllers, one for each of her two animators; `SizeOf` counts them.
    enum class AnimationType { Body, Face, SizeOf };

    /// The height of a rig at scale 1.
    static constexpr float m_defaultHeight = 1.6f;

    // Building, in this order

    /// Throws, naming the bone, when the rig lacks one that is needed.
    void Init(Ptr<IdolModelCreateParameter> param);
    void SetFootShadowTemplate(const SceneObject& shadow);
    void SetAnimationList(Ptr<const AnimationList> list) { m_animationList = std::move(list); }
    /// Puts her on her slot with the motion of her mode. A supporter or enemy is then hidden.
    void Setup();
    bool IsInitialized() const { return m_initialized; }
    /// Hair and faces are modelled upright, but the head bone lies on its side: this turns them to fit.
    static void CorrectRotation(SceneNode& part);
    /// Turns a part's local rotation to −90° about z.
    static void CorrectLocalRotation(SceneNode& part);
    /// Hang an accessory on the head (head and face) or the upper back, keeping its local pose, and turn it.
    void SetHeadAccessory(const Ref<SceneNode>& accessory);
    void SetFaceAccessory(const Ref<SceneNode>& accessory);
    void SetBackAccessory(const Ref<SceneNode>& accessory);
    /// The object whose animator plays her face motions.
    void SetFaceObject(const Ref<SceneObject>& faceObject) { m_faceObject = faceObject; }

    const Ptr<IdolModelCreateParameter>& CreateParam() const { return m_createParam; }
    bool IsCenter() const { return m_createParam->IsCenter(); }
    bool IsSupporterOrEnemy() const { return m_createParam->IsSupporterOrEnemy(); }

    // Bones; empty when she has no such bone

    const IdolBone& Bones() const { return m_bones; }
    Ref<Transform> GetBone(IdolBone::Type type, bool includeInactive = false) const;
    Ref<Transform> GetBone(string_view name, bool includeInactive = false) const;
    /// The bone of her own ornament that an accessory on `boneName` replaces.
    Ref<Transform> GetDefaultAccBone(string_view boneName) const;

    // Place and look

    /// `rotation` is in degrees about the vertical.
    void SetInitialPosition(const Vec3& position, float rotation);
    void MoveToInitialPosition();
    void MoveToZeroPosition();
    /// Tints all that `CollectMaterials` last found.
    void SetLightColor(const Color& color);
    /// The merged mesh's own materials, the blush material of the face, those of the accessories in the
    /// order they were attached, then the held object's.
    void CollectMaterials();
    /// Only in the mode `CostumeEdit`.
    const Ptr<kelm::GazeController>& GazeController() const { return m_gazeController; }

    /// For attachable models to report themselves.
    void AddAccessory(const Ref<AccessoryModel>& accessory);
    void RemoveAccessory(const Ref<AccessoryModel>& accessory) { std::erase(m_accList, accessory); }
    void SetHoldingObjectModel(const Ref<HoldingObjectModel>& model);

    // Figure. The setters only store; `ApplyScale` puts the values on the bones.

    float GetHeight() const { return m_height; }
    float GetHeightScale() const { return m_height / m_defaultHeight; }
    void ConvertHeightToScale(float height) {
        m_height = height;
        m_bodyScale = Vec3(GetHeightScale());
    }
    void SetBodyScale(const Vec3& scale) {
        m_bodyScale = scale;
        m_height = m_defaultHeight * scale.y;
    }
    Vec3 GetHeadScale() const { return m_headScale; }
    void SetHeadScale(const Vec3& scale) { m_headScale = scale; }
    Vec3 GetBreastScale() const { return m_breastScale; }
    void SetBreastScale(const Vec3& scale) { m_breastScale = scale; }
    void SetBreastScaleX(float x) { m_breastScale.x = x; }
    void SetBreastScaleY(float y) { m_breastScale.y = y; }
    void SetBreastScaleZ(float z) { m_breastScale.z = z; }
    Vec3 GetWaistScale() const { return m_waistScale; }
    void SetWaistScale(const Vec3& scale) { m_waistScale = scale; }
    void SetWaistScaleX(float x) { m_waistScale.x = x; }
    void SetWaistScaleY(float y) { m_waistScale.y = y; }
    void SetWaistScaleZ(float z) { m_waistScale.z = z; }
    void ApplyScale();
    /// Puts the bones at scale 1; the stored values stay.
    void ResetScale();
    // Each puts one stored value on its bones; the head and the breast are scaled against the body.
    void ApplyBodyScale(const Vec3& scale);
    void ApplyHeadScale(const Vec3& scale);
    void ApplyBreastScale(const Vec3& scale);
    void ApplyWaistScale(const Vec3& scale);
    void ApplySpringsScale();

    // Springs

    void SetBreastStiffnessForce(float force) { m_breastStiffnessForce = force; }
    void SetBreastDragForce(float force) { m_breastDragForce = force; }
    float GetBreastStiffnessForce() const { return m_breastStiffnessForce; }
    float GetBreastDragForce() const { return m_breastDragForce; }
    /// Gives the stored forces to every breast spring bone.
    void ApplyBreastForce();
    void SetActiveBreastSpringManager(bool active);
    /// Takes all swing out of hair and clothes, once this frame's motion has posed her.
    void ResetSpringBones() { m_isResetSpringBones = true; }
    /// Puts every spring of the hair, breast, skirt and accessories back in its rest posture, at once.
    void ResetSpringManager();

    // Motions. Times are in seconds.

    /// Puts her two animators in players: the body's on her root, the face's on her face object.
    void SetupAnimator();
    /// Lets go of every motion and basic-motion callback; she plays nothing after this.
    void CleanupAnimations();

    AnimatorPlayer& GetAnimatorPlayer(AnimationType type) {
        return m_animPlayer.at(static_cast<size_t>(type));
    }
    /// Empty when that key was not loaded.
    Ptr<AnimatorController> GetAnimation(string_view path) const;
    void SetAnimation(AnimationType type, Ptr<AnimatorController> animation) {
        GetAnimatorPlayer(type).SetAnimation(std::move(animation));
    }
    void ResetAnimatorController(AnimationType type) { GetAnimatorPlayer(type).ResetAnimatorController(); }
    /// Only stores the main motion; `ApplyMainAnimation` puts it on the animators.
    void SetMainAnimation(const Ptr<CharaMotionMst>& mst) { m_mainAnimation = Controllers(mst); }
    /// Stores one main controller; the players keep theirs until `ApplyMainAnimation`.
    void SetMainAnimation(AnimationType type, Ptr<AnimatorController> animation) {
        m_mainAnimation.at(static_cast<size_t>(type)) = std::move(animation);
    }
    void SetMainBodyMotion(Ptr<AnimatorController> animation) {
        SetMainAnimation(AnimationType::Body, std::move(animation));
    }
    void SetMainFaceMotion(Ptr<AnimatorController> animation) {
        SetMainAnimation(AnimationType::Face, std::move(animation));
    }
    /// Her own basic motion, or the rest pose.
    void ApplyBasicMotion();
    void ApplyTposeMotion();
    /// The pose she strikes after her own appeal.
    void SetAppealResultAnimation(const Ptr<CharaMotionMst>& mst);
    void SetAppealResultMotion();
    void ApplyMainAnimation();
    void SetMainAnimation() { ApplyMainAnimation(); }
    void ApplyMainMotion(const Ptr<CharaMotionMst>& mst);
    /// Plays a state on both animators.
    void PlayAnimation(i32 hash, float startTime, bool resetSpringBone);

    /// Starts the dance. With `isAll` her body lags the music by up to 0.1 s, as each dancer's does a little.
    void PlayLiveAnimationFirst(bool isAll);
    void PlayLiveAnimation(float time, bool resetSpringBone);
    /// Back from an appeal to her slot and her dance.
    void ReturnMainAnimation(float musicTime);
    /// Shows her at her parent's origin, without the held object.
    void PlayAppealAnimation(const Ptr<CharaMotionMst>& mst);
    /// The pose beside the idol who appealed, for positions 0 to 3; any other takes that of 0.
    void PlayAppealResultAnimation(int position);
    /// At local position zero, from the start.
    void PlayAppealAnimation(Ptr<AnimatorController> bodyAnimation, Ptr<AnimatorController> faceAnimation);
    /// Her own pose after an appeal.
    void PlayAppealResultCenterAnimation() {
        PlayAppealAnimation(m_appealResultAnimation[0], m_appealResultAnimation[1]);
    }

    /// Seconds of the first clip of that main motion.
    float GetMainAnimationLength(AnimationType type) const;
    /// `layerIndex` is not used: each controller has one layer.
    float GetMainAnimationNomralizedTime(AnimationType type, int layerIndex) {
        (void)layerIndex;
        return GetAnimatorPlayer(type).GetNormalizedTime();
    }
    /// Measured in the length of the body's main motion.
    float GetMainAnimationTime(AnimationType type, int layerIndex);
    void SetAnimationSpeed(float speed);
    /// For the animators alone.
    void SetIsIgnoreTimeScale(bool ignore);
    /// For the animators and the springs.
    void SetEnableUnscaledTime(bool enable);

    // Basic motions, in the modes `Home` and `CostumeEdit`

    /// Each callback runs once, when the motion's loop is entered or its end is left. The next request drops
    /// both. `instant` skips the blend into the motion.
    void PlayBasicMotion(IDOL_BASIC_MOTION_TYPE type, bool instant, Action<> loopOnEnter = {},
                         Action<> endOnExit = {});
    void PlayIdleMotion(bool instant) { PlayBasicMotion(IDOL_BASIC_MOTION_TYPE::IDLE, instant); }
    void PlayLiveResultMotion(bool isWin) { isWin ? PlayWinMotion() : PlayLoseMotion(); }
    void PlayWinMotion() { PlayBasicMotion(IDOL_BASIC_MOTION_TYPE::WIN, false); }
    void PlayLoseMotion() { PlayBasicMotion(IDOL_BASIC_MOTION_TYPE::LOSE, false); }
    void PlayDressUpMotion(Action<> onCompleted);
    /// Lets a looping motion go on to its end.
    void BreakLoopingMotion() { SetBreak(true); }
    void ClearBreakLooping() { SetBreak(false); }
    void ClearBasicMotionEvent() { m_basicAnimMngr->ClearAllEvent(); }
    bool IsPlayingIdleMotion() const { return m_basicAnimMngr->IsIdling(); }

    /// For a developer, called each frame by whoever tries her motions: with Shift, Y and U switch the breast
    /// springs on and off, Q breaks a loop, and Z X C V B N M A S D play the basic motions from IDLE to LOSE.
    void AnimationTest();
    /// Whether either Shift key is held.
    static bool GetShiftKey();

protected:
    void OnCreate() override { SetUpdateOrder(UpdateOrder::IDOL); }
    void OnDestroy() override;

private:
    using Motion = std::array<Ptr<AnimatorController>, static_cast<size_t>(AnimationType::SizeOf)>;

    void OnLateUpdate() override;
    void InitSprings();
    void SetupMotion();
    void SetupForLive();
    void SetupForHomeScane();
    void SetupForMotionViewer();
    void SetupForAppealViewer();
    void SetupForVrScene();
    void SetupGazeController();
    void CreateBasicAnimManager();
    void DestroyUnusedBones();
    void CorrectPelvis();
    Motion Controllers(const Ptr<CharaMotionMst>& mst) const;
    void Restart(const Motion& motion);
    void ResetAnimatorControllers();
    void SetBreak(bool value);

    Ptr<IdolModelCreateParameter> m_createParam;
    IdolBone m_bones;
    bool m_initialized = false;
    Vec3 m_initialPosition;
    Quat m_initialRotation;
    float m_height = m_defaultHeight;
    Vec3 m_headScale{1.0f};
    Vec3 m_bodyScale{1.0f};
    Vec3 m_breastScale{1.0f};
    Vec3 m_waistScale{1.0f};
    float m_breastStiffnessForce = 0;
    float m_breastDragForce = 0;
    optional<Vec3> m_correctedPelvis; ///< Its local position as last corrected.
    Vec3 m_animatedPelvis;            ///< Its local position before that correction.

    Ref<SpringManager> m_hairSpringManager;
    Ref<SpringManager> m_breastSpringManager;
    List<Ref<SpringBone>> m_breastSpringBones;
    Ref<SpringManager> m_skirtSpringManager;
    SpringColliders m_faceSpringColliders;
    SpringColliders m_frontBodySpringColliders;
    SpringColliders m_backBodySpringColliders;
    SpringColliders m_skirtSpringColliders;
    bool m_isResetSpringBones = false;
    HandIK m_leftHandIK;
    HandIK m_rightHandIK;
    Ptr<kelm::GazeController> m_gazeController;
    Ref<SceneObject> m_faceObject;
    Ref<BlushAnimator> m_blushAnimator;
    Ref<FootShadow> m_leftFootShadow;
    Ref<FootShadow> m_rightFootShadow;

    Ref<Renderer> m_renderer; ///< The merged skinned mesh.
    List<Ptr<Material>> m_materials;
    List<Ref<AccessoryModel>> m_accList;
    Ref<HoldingObjectModel> m_holdingObjectModel;

    std::array<AnimatorPlayer, static_cast<size_t>(AnimationType::SizeOf)> m_animPlayer;
    Ptr<const AnimationList> m_animationList;
    Motion m_mainAnimation;
    Motion m_appealResultAnimation;
    float m_delayAnimationTime = 0;
    Ptr<BasicAnimManager> m_basicAnimMngr; ///< Only in the menus' set-ups.
};

} // namespace kelm
