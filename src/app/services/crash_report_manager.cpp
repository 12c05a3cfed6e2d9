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
    const CrashReportData& saved = *MngCrashReportData::Data();
    isReporting = saved.IsEnabled();
    CrashReportService::Start(Settings::Service("crashReportKey"), isReporting);
    if (isReporting) {
        CrashReportService::ForwardLog(saved.LoggingType() == FORWARDED_LOG);
        if (saved.LoggingType() == OWN_LOG) CrashReportService::EnableOwnLog();
    }
    onCompleted();
}

void CrashReportManager::PlaySetupTask(Action<> onCompleted) {
    const u64 userId = MngPlayerData::UserId(), mod = MngCrashReportData::Data()->Mod();
    if (isReporting && mod != 0 && userId % mod == 0) {
        CrashReportService::SetUserId(KelmUtils::CreateHash(std::to_string(userId), Settings::Get().hashKey));
    } else if (isReporting) {
        CrashReportService::Disable();
    }
    const auto& settings = MngApplicationSettingData::Data();
    MngCrashReportData::Save({settings.CrashReportEnabled(), settings.CrashReportLoggingType()}, onCompleted);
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
