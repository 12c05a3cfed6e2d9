#pragma once

#include "base/fields.h"
#include "base/ptr.h"
#include "core/enums/device_type.h"
#include "core/enums/server_type.h"

namespace kelm {

/// The build's own choices, from the asset "Config/Config.json". Without one the game uses the local server.
struct Config {
    SERVER_TYPE m_server = SERVER_TYPE::VELDRASK;
    /// `NONE` means the same as `m_server`.
    SERVER_TYPE m_assetBundleServer = SERVER_TYPE::NONE;
    /// An account id to log in with in place of the stored one.
    string m_dummyUUID;
    bool m_isUseDummyUUID = false;
    /// A platform to report in place of the one that runs, for the requests and for the bundles.
    DEVICE_TYPE m_dummyPlatform = DEVICE_TYPE::EDITOR;
    bool m_isUseDummyPlatform = false;
    DEVICE_TYPE m_dummyAssetBundlePlatform = DEVICE_TYPE::EDITOR;
    bool m_isUseDummyAssetBundlePlatform = false;
    bool m_isDisableSe = false;
    bool m_isDisableBgm = false;
    bool m_isDisableSlide = false;
    bool m_isDisableTutorialSkipCheck = false;
    bool m_isEnableTutorialMessageAutoClose = false;
    bool m_isDisableAdv = false;
    bool m_isDisableFirstNotice = false;
    // Switches that a build may set and that nothing reads yet.
    bool m_isEnableRemocon = false;
    bool m_isEnableBackKey = false;
    bool m_isDebugMenuInvisible = false;
    KELM_FIELDS(m_server, m_assetBundleServer, m_dummyUUID, m_isUseDummyUUID, m_dummyPlatform,
                m_isUseDummyPlatform, m_dummyAssetBundlePlatform, m_isUseDummyAssetBundlePlatform,
                m_isDisableSe, m_isDisableBgm, m_isDisableSlide, m_isDisableTutorialSkipCheck,
                m_isEnableTutorialMessageAutoClose, m_isDisableAdv, m_isDisableFirstNotice, m_isEnableRemocon,
                m_isEnableBackKey, m_isDebugMenuInvisible)
};

/// The addresses that the server names in its version reply; a blank one leaves the server type's own.
KELM_RECORD(VersionData, (string, http_url), (string, assetbundle_url), (string, html_url));

/// Which servers the client talks to, and the developer switches.
namespace ConfigManager {

/// Read on first use, so mount the application's assets before that. A damaged file throws.
Config& Instance();
/// The same record, for a screen that edits the build's choices for this run. Throws when the application
/// carries no configuration asset.
Ptr<Config> LoadConfig();

/// The asset's types at the start; they keep what is set across returns to the title.
SERVER_TYPE ServerType();
SERVER_TYPE AssetBundleServerType();
/// Sets both.
void SetServerType(SERVER_TYPE type);
void SetAssetBundleServerType(SERVER_TYPE type);

/// Whole base addresses, ending as the server or the table wrote them.
string HttpURL();
string AssetBundleURL();
string HtmlURL();
void SetVersionData(VersionData data);
/// Forgets the version reply, on the return to the title. The server type stays.
void Clear();

inline const string& DummyUUID() {
    return Instance().m_dummyUUID;
}
inline bool IsUseDummyUUID() {
    return Instance().m_isUseDummyUUID;
}
/// The test start screen's setting.
inline void SetDummyUUID(string uuid) {
    Instance().m_dummyUUID = std::move(uuid);
}
inline void SetIsUseDummyUUID(bool isUsed) {
    Instance().m_isUseDummyUUID = isUsed;
}
/// The platform that is reported: the configured one where the build asks for it, else the one that runs.
DEVICE_TYPE DummyPlatform();
inline bool IsUseDummyAssetBundlePlatform() {
    return Instance().m_isUseDummyAssetBundlePlatform;
}
inline DEVICE_TYPE DummyAssetBundlePlatform() {
    return Instance().m_dummyAssetBundlePlatform;
}
inline bool IsDisableSe() {
    return Instance().m_isDisableSe;
}
inline bool IsDisableBgm() {
    return Instance().m_isDisableBgm;
}
inline bool IsDisableSlide() {
    return Instance().m_isDisableSlide;
}
inline bool IsDisableTutorialSkipCheck() {
    return Instance().m_isDisableTutorialSkipCheck;
}
inline bool IsEnableTutorialMessageAutoClose() {
    return Instance().m_isEnableTutorialMessageAutoClose;
}
inline bool IsDisableAdv() {
    return Instance().m_isDisableAdv;
}
inline bool IsDisableFirstNotice() {
    return Instance().m_isDisableFirstNotice;
}
inline bool IsEnableRemocon() {
    return Instance().m_isEnableRemocon;
}
inline bool IsEnableBackKey() {
    return Instance().m_isEnableBackKey;
}
inline bool IsDebugMenuInvisible() {
    return Instance().m_isDebugMenuInvisible;
}

} // namespace ConfigManager

} // namespace kelm
