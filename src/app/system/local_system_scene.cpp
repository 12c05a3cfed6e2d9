/*
 * Runs the per-frame work that outlasts single scenes, and tracks who waits for the login. The
 * first copy to wake registers itself in `m_instance`, hands its widgets and settings to the
 * classes that use them, and from then on drives the clock, the clients and the indicators. The
 * static functions reach the login and the gestures through that pointer, so most of them do
 * nothing while it is empty. Pausing the game lowers the frame rate, and resuming restores it
 * after a wait.
 */
#include "app/system/local_system_scene.h"

#include "app/services/crash_report_manager.h"
#include "app/services/device_helpers.h"
#include "app/services/notifications.h"
#include "app/web/web_view_dialog_ui.h"
#include "core/kelm_utils.h"
#include "core/scene/frame_wait_utils.h"
#include "core/settings/mng_server_info.h"
#include "core/settings/saved_settings.h"
#include "core/time_scale_utils.h"
#include "platform/scene/time.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/touch_gesture.h"
#include "protocol/protocol.h"
#include "realtime/web_socket_protocol.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/back_key.h"
#include "ui/dialogs/info_bar.h"
#include "ui/effects/loop_effects.h"
#include "ui/effects/tap_effect.h"
#include "ui/tutorial/tutorial_highlight_ui.h"
#include "ui/tutorial/tutorial_skip.h"

namespace kelm {

KELM_COMPONENT(LocalSystemScene)

void LongPressIndicatorUI::Update() const {
    m_baseUI->SetActive(UIButtonEvent::IsLongPress());
    if (!UIButtonEvent::IsLongPress()) return;
    const Ref<UIButtonEvent> button = UIButtonEvent::LongPressAmountMax();
    // Stretches the part above `SHOWN_FROM` over the whole bar. Were `SHOWN_FROM` 0.2, an amount
    // of 0.6 would give 0.4 / 0.8, half a bar; anything below 0.2 is clamped to empty.
    m_barUI->SetFillAmount(std::clamp((button->LongPressAmount() - SHOWN_FROM) / (1 - SHOWN_FROM), 0.f, 1.f));
    m_baseUI->SetPosition(button->Position());
    // The position is set anew each time just before this, so the lift does not add up from frame
    // to frame.
    m_baseUI->AddLocalPositionY(LIFT);
}

void SuspendResumeChecker::OnApplicationPause(bool paused, CachableBehaviour& owner) {
    // A report that repeats the current state is ignored, so `Suspend` and `Resume` run only on a
    // real change.
    if (std::exchange(m_isSuspended, paused) == paused) return;
    paused ? Suspend() : Resume(owner);
}

void SuspendResumeChecker::Suspend() {
    if (const auto& settings = MngGameSettingData::Data();
        settings && !settings->IsNotSendLocalNotification())
        LocalNotificationManager::Reserve();
    // The mark stays set until the wait in `Resume` has ended. A second suspend within that wait
    // therefore keeps the rate saved first; reading it again could save `SUSPEND_FPS` as the rate
    // to go back to.
    if (std::exchange(m_isReservedFps, true)) return;
    m_previousFps = KelmUtils::TargetFrameRate();
    KelmUtils::SetTargetFrameRate(SUSPEND_FPS);
}

void SuspendResumeChecker::Resume(CachableBehaviour& owner) {
    LocalNotificationManager::CancelAll();
    if (!m_isReservedFps) return;
    const i64 resumedAt = Time::FrameCount();
    // The wait is the owner's scene object's; this checker is the owner's, and goes with it.
    SceneObjectExt::CallWaitForCondition(
        owner.GetSceneObject(), [resumedAt] { return Time::FrameCount() - resumedAt >= WAIT_FRAME_COUNT; },
        Weak(&owner, [this] {
            m_isReservedFps = false;
            // A rate that someone set meanwhile stays.
            if (KelmUtils::TargetFrameRate() == SUSPEND_FPS) KelmUtils::SetTargetFrameRate(m_previousFps);
        }));
}

bool LocalSystemScene::IsLoaded() {
    return m_instance && m_instance->m_initializer.IsLoaded();
}

void LocalSystemScene::Load(Action<> onCompleted) {
    if (m_instance) m_instance->m_initializer.Load(std::move(onCompleted));
}

void LocalSystemScene::Load(ISimpleTask& onlineTask, ISimpleTask& offlineTask, Action<> onCompleted) {
    m_instance->m_initializer.Load(onlineTask, offlineTask, std::move(onCompleted));
}

void LocalSystemScene::WaitForLoad(Action<> onLoaded) {
    if (m_instance) return m_instance->DoWaitForLoad(std::move(onLoaded));
    // There is no instance to capture yet, so both steps read `m_instance` afresh when they run.
    FrameWaitUtils::CallWaitForCondition([] { return bool(m_instance); },
                                         [onLoaded] { m_instance->DoWaitForLoad(onLoaded); });
}

void LocalSystemScene::Clear() {
    if (!m_instance) return;
    // The waiting callbacks are taken out and dropped without being called.
    m_instance->m_onLoaded.Take();
    m_instance->m_initializer.Dispose();
}

void LocalSystemScene::SetIsVisibleConnectingUI(bool isVisible) {
    // The wish is static, so one made before the scene exists is kept, and `OnCreate` applies it.
    if (std::exchange(m_isVisibleConnectingUI, isVisible) == isVisible) return;
    if (m_instance) m_instance->m_connectingUI.SetIsVisible(isVisible);
}

void LocalSystemScene::SetTouchGestureActive(bool isActive) {
    if (m_instance && m_instance->m_touchGesture) m_instance->m_touchGesture->SetEnabled(isActive);
}

Ref<TouchGesture> LocalSystemScene::GetTouchGesture() {
    return m_instance ? m_instance->m_touchGesture : nullptr;
}

void LocalSystemScene::AddUICamera(const Ref<Camera>& camera) {
    if (m_instance && m_instance->m_touchGesture) m_instance->m_touchGesture->AddUICamera(camera);
}

void LocalSystemScene::RemoveUICamera(const Ref<Camera>& camera) {
    if (m_instance && m_instance->m_touchGesture) m_instance->m_touchGesture->RemoveUICamera(camera);
}

void LocalSystemScene::ChangeTimeScale(float scale) {
    TimeScaleUtils::SetValue(scale);
}

void LocalSystemScene::OnCreate() {
    // Before anything static is touched.
    if (m_instance) return DestroySceneObject();
    m_instance = this;
    SimpleMenuSlideData::Dialog() = m_dialogSlideData;
    UILoopAlphaSlow::AnimationCurve = m_uiLoopAlphaSlowAnimationCurve;
    // Points into this object, which is why `OnDestroy` has to empty it.
    m_memoryCheckerOfInstance = &m_memoryChecker;
    DontDestroyOnLoad();
    m_activeObjectList.Active();
    m_deactiveObjectList.Deactive();
    m_connectingUI.Init();
    m_connectingUI.SetIsVisible(m_isVisibleConnectingUI);
    HandOverInstances();
    SystemInitializer::RegisterNotify();
}

void LocalSystemScene::HandOverInstances() const {
    InfoBarUI::SetInstance(m_infoBarUI);
    CommonTapEffect::SetInstance(m_commonTapEffect);
    WebViewDialogUI::SetInstance(m_webViewDialogUI);
    TutorialSkipUI::SetInstance(m_tutorialSkipUI);
    TutorialHighlightUI::SetInstance(m_tutorialHighlightUI);
}

void LocalSystemScene::OnUpdate() {
    // Keeps a second copy from pumping the clock and the clients twice in a frame.
    if (m_instance != this) return;
    MngServerInfo::Update();
    // Unscaled time keeps the clients' timing independent of `ChangeTimeScale`.
    Protocol::Update(Time::UnscaledDeltaTime());
    WebSocketProtocol::Update(Time::UnscaledDeltaTime());
    m_longPressIndicatorUI.Update();
    m_connectingUI.Update();
    MngAndroidBackKey::Update();
}

void LocalSystemScene::OnDestroy() {
    WebSocketProtocol::Disconnect();
    m_initializer.Dispose();
    // Only the registered copy may empty the statics; a second one leaving must not cut off the
    // first.
    if (m_instance != this) return;
    m_instance = nullptr;
    m_memoryCheckerOfInstance = nullptr;
}

void LocalSystemScene::OnApplicationPause(bool paused) {
    if (m_instance != this) return;
    m_suspendResumeChecker.OnApplicationPause(paused, *this);
}

void LocalSystemScene::DoWaitForLoad(Action<> onLoaded) {
    if (m_initializer.IsLoaded()) return onLoaded();
    m_onLoaded += onLoaded;
    // Every caller that has to wait starts a wait of its own, but the callbacks share one list.
    // With two callers, the wait that ends first takes the list and runs both callbacks; the other
    // then takes an empty list, so neither runs twice.
    CallWaitForConditionOnSelf(Weak(this, [this] { return m_initializer.IsLoaded(); }),
                               Weak(this, [this] { m_onLoaded.Take()(); }));
}

} // namespace kelm
