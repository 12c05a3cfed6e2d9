#pragma once

#include "base/action.h"
#include "base/fields.h"

namespace kelm {

/// What the server says about the application itself. The desktop counts as Android.
struct ApplicationSettingData {
    KELM_MEMBERS((string, android_store), (string, android_version), (string, game_id), (string, ios_store),
                 (string, ios_version), (string, resource_version), (string, crashreport_android_enabled),
                 (string, crashreport_android_logging_type), (string, crashreport_ios_enabled),
                 (string, crashreport_ios_logging_type), (string, ats_flag))

    /// These two are 0 for a text that is no number.
    u64 CrashReportEnabled() const;
    u8 CrashReportLoggingType() const;
};

namespace MngApplicationSettingData {

/// All empty before the reply, and after one that cannot be read.
const ApplicationSettingData& Data();
inline const string& AndroidStore() {
    return Data().android_store;
}
inline const string& AndroidVersion() {
    return Data().android_version;
}
inline const string& iOSStore() {
    return Data().ios_store;
}
inline const string& iOSVersion() {
    return Data().ios_version;
}
/// The version that the server requires; blank for any.
inline const string& AppVersion() {
    return Data().android_version;
}
inline const string& StoreUrl() {
    return Data().android_store;
}
string AppUpdateMessage();
inline const string& GameId() {
    return Data().game_id;
}
inline const string& ResourceVersion() {
    return Data().resource_version;
}
/// Whether the real-time link must use TLS.
bool IsAts();

/// Until `Clear`, later calls complete at once.
void SendLoadApplicationSetting(Action<> onSuccess);

void Clear();
void RegisterNotify();

} // namespace MngApplicationSettingData

} // namespace kelm
