#include "app/services/crash_report_manager.h"

#include "core/kelm_utils.h"
#include "core/settings/saved_settings.h"
#include "core/settings/settings.h"
#include "platform/device/outside_services.h"
#include "userdata/managers/mng_application_setting_data.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {

namespace {

enum LoggingType : u8 { OWN_LOG = 1, FORWARDED_LOG = 2 };

bool isReporting = false;
bool isTracking = false;

} // namespace

void CrashReportManager::PlayInitTask(Action<> onCompleted) {
    MngCrashReportData::Load();
    Init(std::move(onCompleted));
}

void CrashReportManager::PlaySetupTask(Action<> onCompleted) {
    Setup(std::move(onCompleted));
}

void CrashReportManager::Init(Action<> onCompleted) {
    const CrashReportData& saved = *MngCrashReportData::Data();
    isReporting = saved.IsEnabled();
    CrashReportService::Start(GetApiKey(), isReporting);
    if (isReporting) SetLoggingType(saved.LoggingType());
    onCompleted();
}

void CrashReportManager::Setup(Action<> onCompleted) {
    if (isReporting && !SetUserId(MngPlayerData::UserId(), MngCrashReportData::Data()->Mod())) Disable();
    const auto& settings = MngApplicationSettingData::Data();
    MngCrashReportData::Save({settings.CrashReportEnabled(), settings.CrashReportLoggingType()}, onCompleted);
}

void CrashReportManager::SetLoggingType(u8 type) {
    CrashReportService::ForwardLog(false);
    if (type == FORWARDED_LOG) CrashReportService::ForwardLog(true);
    if (type == OWN_LOG) CrashReportService::EnableOwnLog();
}

bool CrashReportManager::SetUserId(u64 userId, u64 mod) {
    if (mod == 0 || userId % mod != 0) return false;
    CrashReportService::SetUserId(KelmUtils::CreateHash(std::to_string(userId), Settings::Get().hashKey));
    return true;
}

void CrashReportManager::Disable() {
    CrashReportService::Disable();
}

string CrashReportManager::GetApiKey() {
    return Settings::Service("crashReportKey");
}

void CrashReportManager::OnApplicationPause(bool paused) {
    if (isReporting) CrashReportService::SetPaused(paused);
}

void InstallTrackingManager::Init(Action<> onCompleted) {
    if (!std::exchange(isTracking, true)) {
        InstallTrackingService::Start(ParseOr<i32>(Settings::Service("trackingAppId")),
                                      Settings::Service("trackingKey"));
    }
    onCompleted();
}

void InstallTrackingManager::SendTutorialEndEvent() {
    InstallTrackingService::ReportEvent(ParseOr<i32>(Settings::Service("trackingTutorialEndEvent")));
}

} // namespace kelm
