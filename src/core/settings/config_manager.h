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

    SERVER_TYPE ServerType() const { return m_server; }
    /// The bundles' own type, or the API's when the build names none.
    SERVER_TYPE AssetBundleServerType() const {
        return m_assetBundleServer == SERVER_TYPE::NONE ? m_server : m_assetBundleServer;
    }
    const string& DummyUUID() const { return m_dummyUUID; }
    void SetDummyUUID(string uuid) { m_dummyUUID = std::move(uuid); }
    bool IsUseDummyUUID() const { return m_isUseDummyUUID; }
    void SetIsUseDummyUUID(bool isUsed) { m_isUseDummyUUID = isUsed; }
    /// The configured platform where the build asks for it, else the one that runs.
    DEVICE_TYPE DummyPlatform() const;
    bool IsUseDummyPlatform() const { return m_isUseDummyPlatform; }
    DEVICE_TYPE DummyAssetBundlePlatform() const { return m_dummyAssetBundlePlatform; }
    bool IsUseDummyAssetBundlePlatform() const { return m_isUseDummyAssetBundlePlatform; }
    bool IsDisableSe() const { return m_isDisableSe; }
    bool IsDisableBgm() const { return m_isDisableBgm; }
    bool IsDisableSlide() const { return m_isDisableSlide; }
    bool IsDisableTutorialSkipCheck() const { return m_isDisableTutorialSkipCheck; }
    bool IsEnableTutorialMessageAutoClose() const { return m_isEnableTutorialMessageAutoClose; }
    bool IsDisableAdv() const { return m_isDisableAdv; }
    bool IsDisableFirstNotice() const { return m_isDisableFirstNotice; }
    bool IsEnableRemocon() const { return m_isEnableRemocon; }
    bool IsEnableBackKey() const { return m_isEnableBackKey; }
    bool IsDebugMenuInvisible() const { return m_isDebugMenuInvisible; }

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
/// Sets both for a developer who chose the server of this run (on the command line, or on the developers'
/// entry screen): a run begins on the production servers, or on the chosen ones.
void ChooseServerType(SERVER_TYPE type);
/// What a developer chose for this run, if anything.
optional<SERVER_TYPE> ChosenServerType();
void SetAssetBundleServerType(SERVER_TYPE type);

/// Whole base addresses, ending as the server or the table wrote them.
string HttpURL();
string AssetBundleURL();
string HtmlURL();
void SetVersionData(VersionData data);
/// Forgets the version reply, on the return to the title. The server type stays.
void Clear();

inline const string& DummyUUID() {
    return Instance().DummyUUID();
}
inline bool IsUseDummyUUID() {
    return Instance().IsUseDummyUUID();
}
/// The test start screen's setting.
inline void SetDummyUUID(string uuid) {
    Instance().SetDummyUUID(std::move(uuid));
}
inline void SetIsUseDummyUUID(bool isUsed) {
    Instance().SetIsUseDummyUUID(isUsed);
}
/// The platform that is reported: the configured one where the build asks for it, else the one that runs.
DEVICE_TYPE DummyPlatform();
inline bool IsUseDummyAssetBundlePlatform() {
    return Instance().IsUseDummyAssetBundlePlatform();
}
inline DEVICE_TYPE DummyAssetBundlePlatform() {
    return Instance().DummyAssetBundlePlatform();
}
inline bool IsDisableSe() {
    return Instance().IsDisableSe();
}
inline bool IsDisableBgm() {
    return Instance().IsDisableBgm();
}
inline bool IsDisableSlide() {
    return Instance().IsDisableSlide();
}
inline bool IsDisableTutorialSkipCheck() {
    return Instance().IsDisableTutorialSkipCheck();
}
inline bool IsEnableTutorialMessageAutoClose() {
    return Instance().IsEnableTutorialMessageAutoClose();
}
inline bool IsDisableAdv() {
    return Instance().IsDisableAdv();
}
inline bool IsDisableFirstNotice() {
    return Instance().IsDisableFirstNotice();
}
inline bool IsEnableRemocon() {
    return Instance().IsEnableRemocon();
}
inline bool IsEnableBackKey() {
    return Instance().IsEnableBackKey();
}
inline bool IsDebugMenuInvisible() {
    return Instance().IsDebugMenuInvisible();
}

} // namespace ConfigManager

} // namespace kelm
