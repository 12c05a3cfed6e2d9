#include "app/frame/services/crash_report_manager.h"
#include "app/frame/services/device_helpers.h"
#include "app/frame/services/notifications.h"
#include "app/frame/system/connecting_ui.h"
#include "app/frame/system_initializer.h"
#include "core/kelm_utils.h"
#include "core/scene/cachable_behaviour.h"
#include "core/settings/mng_server_info.h"
#include "core/settings/saved_settings.h"
#include "platform/input/input.h"
#include "platform/scene/time.h"
#include "platform/widgets/sprite.h"
#include "protocol/protocol.h"
#include "realtime/web_socket_protocol.h"
#include "ui/buttons/button_event.h"

namespace kelm {

/// A ring above the button that is being held, which fills as the hold comes due.
class LongPressIndicatorUI {
public:
    void Update() const {
        const Ref<UIButtonEvent> button = UIButtonEvent::LongPressAmountMax();
        m_baseUI->SetActive(bool(button));
        if (!button) return;
        m_barUI->SetFillAmount(
            std::clamp((button->LongPressAmount() - SHOWN_FROM) / (1 - SHOWN_FROM), 0.f, 1.f));
        m_baseUI->SetPosition(button->Position());
        m_baseUI->AddLocalPositionY(LIFT);
    }

private:
    static constexpr float SHOWN_FROM = 0.2f;
    static constexpr float LIFT = 80;

    Ref<SceneObject> m_baseUI;
    Ref<Sprite> m_barUI;
    KELM_FIELDS(m_baseUI, m_barUI)
};

/// Schedules the local notifications and slows the game down while it is in the background.
class SuspendResumeChecker {
public:
    /// The restore of the frame rate waits on `owner`.
    void OnApplicationPause(bool paused, CachableBehaviour& owner) {
        if (std::exchange(m_isSuspended, paused) == paused) return;
        paused ? Suspend() : Resume(owner);
    }

private:
    static constexpr int SUSPEND_FPS = 10;
    /// The first frames after a resume still run at the slow rate.
    static constexpr i64 WAIT_FRAME_COUNT = 2;

    void Suspend() {
        if (!MngGameSettingData::Data()->IsNotSendLocalNotification()) LocalNotificationManager::Reserve();
        if (std::exchange(m_isReservedFps, true)) return;
        m_previousFps = KelmUtils::TargetFrameRate();
        KelmUtils::SetTargetFrameRate(SUSPEND_FPS);
    }

    void Resume(CachableBehaviour& owner) {
        LocalNotificationManager::CancelAll();
        if (!m_isReservedFps) return;
        const i64 resumedAt = Time::FrameCount();
        owner.CallWaitForCondition([resumedAt] { return Time::FrameCount() - resumedAt >= WAIT_FRAME_COUNT; },
                                   [this] {
                                       m_isReservedFps = false;
                                       // A rate that someone set meanwhile stays.
                                       if (KelmUtils::TargetFrameRate() == SUSPEND_FPS)
                                           KelmUtils::SetTargetFrameRate(m_previousFps);
                                   });
    }

    bool m_isSuspended = false;
    bool m_isReservedFps = false;
    int m_previousFps = SUSPEND_FPS;
};

/// The persistent scene that pumps the game's services, and holds the widgets that lie over every screen.
class LocalSystemScene : public CachableBehaviour {
    void OnCreate() override {
        if (instance) return DestroySceneObject();
        instance = this;
        DontDestroyOnLoad();
    }

    void OnDestroy() override {
        // A second copy leaves the services to the first.
        if (instance && instance != this) return;
        WebSocketProtocol::Clear();
        SystemInitializer::Dispose();
        instance = nullptr;
    }

    void OnUpdate() override {
        if (instance != this) return;
        MngServerInfo::Update();
        Protocol::Update(Time::UnscaledDeltaTime());
        WebSocketProtocol::Update(Time::UnscaledDeltaTime());
        m_longPressIndicatorUI.Update();
        m_connectingUI->Refresh();
        if (Input::IsKeyDown(Key::Screenshot) || Input::IsKeyDown(Key::LargeScreenshot))
            ScreenshotDetector::OnTook();
    }

    void OnApplicationPause(bool paused) override {
        m_suspendResumeChecker.OnApplicationPause(paused, *this);
        CrashReportManager::OnApplicationPause(paused);
    }

    LongPressIndicatorUI m_longPressIndicatorUI;
    Ref<ConnectingUI> m_connectingUI;
    SuspendResumeChecker m_suspendResumeChecker;
    static inline Ref<LocalSystemScene> instance;
    KELM_FIELDS(m_longPressIndicatorUI, m_connectingUI)
};
KELM_COMPONENT(LocalSystemScene)

} // namespace kelm
