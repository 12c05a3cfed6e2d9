#pragma once

#include "core/enums/idol_basic_motion_type.h"
#include "core/enums/three_d_background_type.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace kelm {

class IdolModel;
class IdolModelManager;
class PostEffectCamera;

/// The stage and the player's favourite idol behind the menus. It is loaded once and outlives every scene
/// until `Clear`. Screens use the static operations, which do nothing while there is no background, but for
/// the completions of `SetStageActive`, `SetIdolModelVisible` and `PlayIdolModelResultMotion`.
class ThreeDBackgroundScene : public Component {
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

    /// Empty until she is built.
    static Ref<IdolModel> GetIdolModel();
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

    /// Asked each frame until it is true, before the first idol is built. Unset, there is no wait.
    static inline Func<bool()> IsSystemLoaded;

    struct CameraOffset {
        ThreeDBackgroundType m_type = ThreeDBackgroundType::NONE;
        Vec3 m_pos;             ///< The camera's local position.
        float m_rotate = 0;     ///< The camera's yaw, in degrees.
        float m_idolRotate = 0; ///< The idol's.
        const Vec3& Pos() const { return m_pos; }
        float Rotate() const { return m_rotate; }
        float IdolRotate() const { return m_idolRotate; }
        KELM_FIELDS(m_type, m_pos, m_rotate, m_idolRotate)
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
    void InitCamera(const IdolModel& idol);
    void CreateIdolModel(Action<> onCompleted);
    void BuildManager(Action<> next);
    CameraOffset GetOffset(ThreeDBackgroundType type) const;
    void MoveCamera(bool forceMove, Action<> onCompleted);
    void Place(const CameraOffset& offset);

    Ref<Transform> m_cameraAxis; ///< Raised with the idol's height.
    Ref<Transform> m_camera;
    OptionalRef<PostEffectCamera> m_postEffectCamera;
    Ref<Transform> m_idolModelMngRoot;
    Ref<SceneObject> m_disableBaseObj;
    Ref<SceneObject> m_stage;
    Ref<SceneObject> m_2DBg;
    float m_cameraHeightRate = 0.75f;
    float m_tweenDuration = 0.5f;
    Ease m_tweenEase = Ease::OutQuad;
    /// One framing per type, authored as one list so that a new type needs no new field. A type without one
    /// is all zero.
    List<CameraOffset> m_cameraOffsets;

    Ref<IdolModelManager> m_idolModelMng;
    Tween m_tweener;
    ThreeDBackgroundType m_type = ThreeDBackgroundType::NONE;
    CameraOffset m_current;
    /// False again while the idol is rebuilt, so that requests meanwhile wait for the new idol rather than
    /// act on the manager that is going.
    bool m_isLoaded = false;
    bool m_isRecreate = false;

    KELM_FIELDS(m_cameraAxis, m_camera, m_postEffectCamera, m_idolModelMngRoot, m_disableBaseObj, m_stage,
                m_2DBg, m_cameraHeightRate, m_tweenDuration, m_tweenEase, m_cameraOffsets)
};

} // namespace kelm
