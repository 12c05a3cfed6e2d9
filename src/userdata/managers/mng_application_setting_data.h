#pragma once

#include "base/action.h"
#include "base/fields.h"

namespace kelm {

struct RecvLoadApplicationSettingInfoR;

/// What the server says about the application itself, with a version, a store page and crash-report switches
/// for each platform. Each getter below reads those of the platform the game runs on: the desktop's are
/// Android's.
struct ApplicationSettingData {
    KELM_MEMBERS((string, android_store), (string, android_version), (string, game_id), (string, ios_store),
                 (string, ios_version), (string, resource_version), (string, crashreport_android_enabled),
                 (string, crashreport_android_logging_type), (string, crashreport_ios_enabled),
                 (string, crashreport_ios_logging_type), (string, ats_flag))

    /// The version that the server requires; blank for any.
    const string& AppVersion() const;
    const string& StoreUrl() const;
    string AppUpdateMessage() const;
    /// These two are 0 for a text that is no number.
    u64 CrashReportEnabled() const;
    u8 CrashReportLoggingType() const;
    /// Whether the real-time link must use TLS: only for the number 1.
    bool IsAts() const;
};

namespace ApplicationSettingDataExt {
/// The resource version, or empty without a record.
inline string GetResoutceVersionIfNotNull(const ApplicationSettingData* data) {
    return data ? data->resource_version : string();
}
} // namespace ApplicationSettingDataExt

namespace MngApplicationSettingData {

/// All empty before the reply, and after one that cannot be read.
const ApplicationSettingData& Data();
// Each names one field of the record.
#define KELM_SETTING(Name, field)                                                                            \
    inline const string& Name() {                                                                            \
        return Data().field;                                                                                 \
    }
KELM_SETTING(AndroidStore, android_store)
KELM_SETTING(AndroidVersion, android_version)
KELM_SETTING(iOSStore, ios_store)
KELM_SETTING(iOSVersion, ios_version)
KELM_SETTING(GameId, game_id)
KELM_SETTING(ResourceVersion, resource_version)
#undef KELM_SETTING
inline const string& AppVersion() {
    return Data().AppVersion();
}
inline const string& StoreUrl() {
    return Data().StoreUrl();
}
inline string AppUpdateMessage() {
    return Data().AppUpdateMessage();
}
inline bool IsAts() {
    return Data().IsAts();
}

/// Until `Clear`, later calls complete at once.
void SendLoadApplicationSetting(Action<> onSuccess);

void Clear();
/// Every reply that carries the settings replaces the record, whichever request it answers.
void RegisterNotify();
void OnRecvLoadApplicationSettingInfo(const RecvLoadApplicationSettingInfoR& item);

} // namespace MngApplicationSettingData

} // namespace kelm
