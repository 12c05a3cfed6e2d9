#pragma once

#include "core/enums/idol_basic_motion_type.h"
#include "core/enums/three_d_background_type.h"
#include "core/scene/cachable_behaviour.h"
#include "core/scene/only_one_in_scene.h"
#include "platform/tween/tween.h"

namespace kelm {

class CharaData;
class IdolModel;
class IdolModelManager;
class PostEffectCamera;

/// The stage and the player's favourite idol behind the menus. It is loaded once and outlives every scene
/// until `Clear`. Screens use the static operations, which do nothing while there is no background, but for
/// the completions of `SetStageActive`, `SetIdolModelVisible` and `PlayIdolModelResultMotion`.
class ThreeDBackgroundScene : public CachableBehaviour, public OnlyOneInSceneAttribute {
public:
    /// Once the first idol is built: shows the background, rebuilds the idol if that is due, and moves the
    /// camera. `onCompleted` runs when the move has begun and `onMoved` when it is over, unless a later call
    /// takes over. The camera jumps when forced, or while the background is switched off.
    static void SetType(ThreeDBackgroundType type, bool forceMove, Action<> onCompleted = {},
                        Action<> onMoved = {});
    /// Completes when a forced move is over, or when any other has begun.
    static void SetTypeOr(ThreeDBackgroundType type, bool isForceMove, Action<> onCompleted = {});
    /// While the camera glides to the view of a type that was set without a forced move.
    static bool IsCameraGliding();
    /// Hides it until the next `SetType`.
    static void Disable();
    /// Hides it, whatever the type, for screens with a 3D world of their own.
    static void SetRootActive(bool isActive);
    static void SetStageActive(bool isActive, Action<> onCompleted = {});
    static void SetEnableBloomEffect(bool enable);

    /// Has the next `SetType` build the idol anew: the favourite or her outfit has changed.
    static void Recreate();
    static bool IsNeedRecreate();

    static void SetIdolModelVisible(bool isVisible, Action<> onCompleted = {});
    static void PlayIdolModelIdleMotion(bool instant);
    /// Completes at once.
    static void PlayIdolModelResultMotion(bool isWin, Action<> onCompleted = {});
    /// Without an idol, neither callback is ever called.
    static void PlayIdolModelBasicMotion(IDOL_BASIC_MOTION_TYPE type, bool instant, Action<> loopOnEnter = {},
                                         Action<> endOnExit = {});
    static void BreakIdolModelLoopingMotion();
    static void ClearIdolModelBasicMotionEvent();
    static bool IsPlayingIdleMotionOfIdolModel();
    static void SetIsEnabledSpringManager(bool enabled);

    /// Destroys the background, for the return to the title.
    static void Clear();

    /// Waits for the system scene's login before the first idol is built, and then calls back. Unset, the
    /// idol is built at once.
    static inline Action<Action<>> WaitForSystemLoad;

    /// The framing of one type; a new one is all zero.
    struct CameraOffset {
        Vec3 m_pos;             ///< The camera's local position.
        float m_rotate = 0;     ///< The camera's yaw, in degrees.
        float m_idolRotate = 0; ///< The idol's.
        const Vec3& Pos() const { return m_pos; }
        float Rotate() const { return m_rotate; }
        float IdolRotate() const { return m_idolRotate; }
        KELM_FIELDS(m_pos, m_rotate, m_idolRotate)
    };

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnDestroy() override;

private:
    /// Runs `action` once the first idol is built: at once when she is, else at the first frame she is.
    void CallWaitForCondition(Action<> action);
    void DoSetType(ThreeDBackgroundType type, bool forceMove, Action<> onCreated, Action<> onMoved);
    void DoDisable();
    void DoRecreate() { m_isRecreate = true; }
    bool IsRecreate() const;
    /// Switches the main body, without the root.
    void ChangeActive(bool isActive);
    /// Raises the camera with her height.
    void InitCamera();
    void CreateIdolModel(Action<> onCompleted);
    void ReleaseManager(Action<> next);
    void DeleteManager(Action<> next);
    void BuildManager(Action<> next);
    /// All zero for `NONE` and for a value outside the enum.
    CameraOffset GetOffset(ThreeDBackgroundType type) const;
    void MoveCamera() { MoveCamera(false, {}); }
    /// Glides, or jumps when forced, to the framing of `m_type`; a glide under way stops where it is, and its
    /// completion is dropped.
    void MoveCamera(bool forceMove, Action<> onCompleted);
    /// Puts the camera and the idol where the current values say.
    void Place();
    /// The instance's idol; empty until she is built.
    static Ref<IdolModel> GetIdolModel();

    static inline Ref<ThreeDBackgroundScene> m_instance;

    Ref<Transform> m_cameraAxis; ///< Raised with the idol's height.
    Ref<Transform> m_camera;
    OptionalRef<PostEffectCamera> m_postEffectCamera;
    Ref<Transform> m_idolModelMngRoot;
    Ref<SceneObject> m_disableBaseObj;
    Ref<SceneObject> m_stage;
    Ref<SceneObject> m_2DBg;
    /// The manager copied for every build of the idol; it lies under an inactive holder.
    Ref<IdolModelManager> m_idolModelMngOriginal;
    float m_cameraHeightRate = 0.75f; ///< Camera height per unit of her body scale.
    float m_tweenDuration = 0.5f;     ///< Seconds of a glide.
    Ease m_tweenEase = Ease::OutQuad;
    CameraOffset m_cameraOffsetLoginBonus;
    CameraOffset m_cameraOffsetHome;
    CameraOffset m_cameraOffsetProduce;
    CameraOffset m_cameraOffsetIdol;
    CameraOffset m_cameraOffsetShop;
    CameraOffset m_cameraOffsetCenter;
    CameraOffset m_cameraOffsetLiveResult;
    CameraOffset m_cameraOffsetMatchingTop;
    CameraOffset m_cameraOffsetCourseSelect;

    Ref<IdolModelManager> m_idolModelMng;
    Ref<IdolModel> m_idolModel; ///< The manager's first model.
    Tween m_tweener;
    ThreeDBackgroundType m_type = ThreeDBackgroundType::NONE;
    /// True from the end of the first build of the idol until the background is destroyed.
    bool m_isLoaded = false;
    bool m_isRecreate = false;
    Ptr<CharaData> m_charaData; ///< Whom the idol was built as.
    Vec3 m_currentOffset;       ///< The camera's local position.
    float m_currentRotate = 0;  ///< The camera's yaw, in degrees.
    float m_currentIdolRotate = 0;

    KELM_FIELDS(m_cameraAxis, m_camera, m_postEffectCamera, m_idolModelMngRoot, m_disableBaseObj, m_stage,
                m_2DBg, m_idolModelMngOriginal, m_cameraHeightRate, m_tweenDuration, m_tweenEase,
                m_cameraOffsetLoginBonus, m_cameraOffsetHome, m_cameraOffsetProduce, m_cameraOffsetIdol,
                m_cameraOffsetShop, m_cameraOffsetCenter, m_cameraOffsetLiveResult, m_cameraOffsetMatchingTop,
                m_cameraOffsetCourseSelect)
};

} // namespace kelm
