/*
 * Runs the crash-report service on switches saved by an earlier run, because it starts before the
 * login can bring newer ones. PlayInitTask has to finish before PlaySetupTask, since Setup relies
 * on the record loaded there and on the enabled flag set by Init. Setup then tests the player
 * against the sampling modulus and stores new switches for the next start. The install tracking
 * functions at the end are independent of this and share only the settings as their source of
 * keys.
 */
#include "app/services/crash_report_manager.h"

#include "core/kelm_utils.h"
#include "core/packer.h"
#include "core/settings/saved_settings.h"
#include "core/settings/settings.h"
#include "core/task.h"
#include "platform/device/outside_services.h"
#include "platform/scene/scene_object.h"
#include "userdata/managers/mng_application_setting_data.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {

KELM_COMPONENT(CrashReportManager)

namespace {

enum LoggingType : u8 { OWN_LOG = 1, FORWARDED_LOG = 2 };

} // namespace

namespace InstallTrackingManager {
/// The service is started once a run.
static bool m_isInit = false;
} // namespace InstallTrackingManager

const Ref<CrashReportManager>& CrashReportManager::CreateInstance() {
    if (!m_instance) {
        const Ref<SceneObject> object = SceneObject::Create("CrashReportManager");
        // Lets the object outlive scene loads, as m_instance goes on pointing at its component for
        // the whole run.
        object->DontDestroyOnLoad();
        m_instance = object->AddComponent<CrashReportManager>();
    }
    return m_instance;
}

void CrashReportManager::PlayInitTask(Action<> onCompleted) {
    const Ref<CrashReportManager> manager = CreateInstance();
    SingleTaskWithLog task;
    // Must complete before the next step, because Init reads the loaded record straight away.
    task.Add("データロード", [](Action<> next) { MngCrashReportData::Load(next); });
    task.Add("初期化", Weak(manager, &CrashReportManager::Init));
    task.Play("CrashReportManager.Init", std::move(onCompleted));
}

void CrashReportManager::PlaySetupTask(Action<> onCompleted) {
    const Ref<CrashReportManager> manager = CreateInstance();
    SingleTaskWithLog task;
    task.Add("セットアップ", Weak(manager, &CrashReportManager::Setup));
    task.Play("CrashReportManager.Setup", std::move(onCompleted));
}

void CrashReportManager::Init(Action<> onCompleted) {
    const CrashReportData& saved = *MngCrashReportData::Data();
    m_isEnabled = saved.IsEnabled();
    // Called even when the switch is off; the service is told so by the second argument.
    CrashReportService::Start(GetApiKey(), m_isEnabled);
    if (m_isEnabled) {
        CreateInstance();
        SetLoggingType(saved.LoggingType());
    }
    onCompleted();
}

void CrashReportManager::Setup(Action<> onCompleted) {
    // A service that was started switched off skips the player test altogether. The modulus is the
    // saved one: with 10, player 120 stays in and player 123 has the service disabled.
    if (m_isEnabled && !SetUserId(MngPlayerData::UserId(), MngCrashReportData::Data()->Mod())) Disable();
    const auto& settings = MngApplicationSettingData::Data();
    // Works on a copy, so fields that are not set here, the modulus among them, are saved back
    // unchanged.
    CrashReportData record = *MngCrashReportData::Data();
    record.SetEnabled(settings.CrashReportEnabled());
    record.SetLoggingType(settings.CrashReportLoggingType());
    MngCrashReportData::Save(record, onCompleted);
}

void CrashReportManager::SetLoggingType(u8 type) {
    // Forwarding is turned off first, so that it stays on for no type but FORWARDED_LOG, whatever
    // was set before.
    CrashReportService::ForwardLog(false);
    if (type == FORWARDED_LOG) CrashReportService::ForwardLog(true);
    if (type == OWN_LOG) CrashReportService::EnableOwnLog();
}

bool CrashReportManager::SetUserId(u64 userId, u64 mod) {
    // Zero is tested first because a remainder by zero is undefined. A modulus of 1 takes in every
    // player.
    if (mod == 0 || userId % mod != 0) return false;
    CrashReportService::SetUserId(KelmUtils::CreateHash(std::to_string(userId), Packer::GetHashKey()));
    return true;
}

void CrashReportManager::Disable() {
    CrashReportService::Disable();
}

string CrashReportManager::GetApiKey() const {
    return Settings::Service("crashReportKey");
}

void CrashReportManager::OnApplicationPause(bool paused) {
    if (m_isEnabled) CrashReportService::SetPaused(paused);
}

void InstallTrackingManager::Init(Action<> onCompleted) {
    // The exchange sets the flag and returns its old value, so only the first call starts the
    // service; later calls still reach onCompleted.
    if (!std::exchange(m_isInit, true)) {
        InstallTrackingService::Start(ParseOr<i32>(Settings::Service("trackingAppId")),
                                      Settings::Service("trackingKey"));
    }
    onCompleted();
}

void InstallTrackingManager::SendTutorialEndEvent() {
    InstallTrackingService::ReportEvent(ParseOr<i32>(Settings::Service("trackingTutorialEndEvent")));
}

} // namespace kelm
