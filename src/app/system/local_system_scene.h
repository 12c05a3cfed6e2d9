#pragma once

#include "app/system/connecting_ui.h"
#include "app/system/long_press_indicator_ui.h"
#include "app/system/memory_checker.h"
#include "app/system/suspend_resume_checker.h"
#include "app/system_initializer.h"
#include "base/event.h"
#include "core/scene/cachable_behaviour.h"
#include "core/scene/object_lists.h"
#include "core/scene/only_one_in_scene.h"
#include "platform/tween/curve.h"
#include "ui/effects/loop_effects.h"
#include "ui/slides/slide_mover.h"

namespace kelm {

class Camera;
class CommonTapEffect;
class InfoBarUI;
class TouchGesture;
class TutorialHighlightUI;
class TutorialSkipUI;
class WebViewDialogUI;

/// The persistent scene at the heart of the frame: it pumps the server clock, both clients, the long-press
/// ring, the connecting indicator and the back key once a frame, owns the login, and holds the widgets that
/// lie over every screen. A second copy destroys itself.
class LocalSystemScene : public CachableBehaviour, public OnlyOneInSceneAttribute {
public:
    /// Whether the login has completed.
    static bool IsLoaded();
    /// Logs in with the start tasks of a direct start. Without the scene nothing happens, and nothing is
    /// called.
    static void Load(Action<> onCompleted = {});
    /// Logs in with the title's tasks. The scene must exist.
    static void Load(ISimpleTask& onlineTask, ISimpleTask& offlineTask, Action<> onCompleted);
    /// Calls back once the login has completed; at once if it has. A scene started directly may ask before
    /// the boot has loaded this one, and then waits for it too.
    static void WaitForLoad(Action<> onLoaded);
    /// Forgets who waits, and logs in again next time.
    static void Clear();

    /// The attention scene hides the connecting indicator while its notice shows.
    static void SetIsVisibleConnectingUI(bool isVisible);

    /// The gestures of the touches that miss every widget of the UI cameras; on at first.
    static void SetTouchGestureActive(bool isActive);
    /// The gestures themselves, for a screen that listens to them; empty without the scene.
    static Ref<TouchGesture> GetTouchGesture();
    /// A camera whose widgets take their touches from the gestures.
    static void AddUICamera(const Ref<Camera>& camera);
    static void RemoveUICamera(const Ref<Camera>& camera);

    /// What the sliding dialogs read: the scene's own from its creation on.
    static const SimpleMenuSlideData& DialogSlideData() { return SimpleMenuSlideData::Dialog(); }
    /// What the slow blinks read: the scene's own from its creation on.
    static const Curve& UILoopAlphaSlowAnimationCurve() { return UILoopAlphaSlow::AnimationCurve; }
    /// What the frame's reports read: the scene's own from its creation on, and empty once it is gone.
    static const MemoryChecker* GetMemoryChecker() { return m_memoryCheckerOfInstance; }

    // For controls of the scene, at development time.
    void ChangeTimeScale1() { ChangeTimeScale(1); }
    void ChangeTimeScale2() { ChangeTimeScale(2); }
    void ChangeTimeScale4() { ChangeTimeScale(4); }
    void ChangeTimeScale8() { ChangeTimeScale(8); }
    void ChangeTimeScale16() { ChangeTimeScale(16); }
    void ChangeTimeScale32() { ChangeTimeScale(32); }
    void ChangeTimeScale64() { ChangeTimeScale(64); }

private:
    static void ChangeTimeScale(float scale);

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void DoWaitForLoad(Action<> onLoaded);
    void HandOverInstances() const;

    ActiveObjectList m_activeObjectList;
    DeactiveObjectList m_deactiveObjectList;
    LongPressIndicatorUI m_longPressIndicatorUI;
    ConnectingUI m_connectingUI;
    Ref<InfoBarUI> m_infoBarUI;
    Ref<CommonTapEffect> m_commonTapEffect;
    Ref<WebViewDialogUI> m_webViewDialogUI;
    Ref<TutorialSkipUI> m_tutorialSkipUI;
    Ref<TutorialHighlightUI> m_tutorialHighlightUI;
    Ref<TouchGesture> m_touchGesture;
    /// How the slow blinks of every screen show and hide over their four seconds, both 0..1.
    Curve m_uiLoopAlphaSlowAnimationCurve;
    /// How the dialogs slide in and out.
    SimpleMenuSlideData m_dialogSlideData = SimpleMenuSlideData::Dialog();
    KELM_FIELDS(m_activeObjectList, m_deactiveObjectList, m_longPressIndicatorUI, m_connectingUI, m_infoBarUI,
                m_commonTapEffect, m_webViewDialogUI, m_tutorialSkipUI, m_tutorialHighlightUI, m_touchGesture,
                m_uiLoopAlphaSlowAnimationCurve, m_dialogSlideData)

    SystemInitializer m_initializer;
    SuspendResumeChecker m_suspendResumeChecker;
    MemoryChecker m_memoryChecker;
    Event<> m_onLoaded;

    static inline Ref<LocalSystemScene> m_instance;
    static inline bool m_isVisibleConnectingUI = true;
    static inline const MemoryChecker* m_memoryCheckerOfInstance = nullptr;
};

} // namespace kelm
