#include "core/settings/config_manager.h"

#include "core/json.h"
#include "core/kelm_utils.h"
#include "core/settings/server_addresses.h"
#include "core/strings.h"
#include "platform/assets/assets.h"

namespace kelm::ConfigManager {

namespace {

constexpr string_view PATH = "Config/Config.json";

VersionData g_version;

} // namespace

namespace {

const Ptr<Config>& Shared() {
    static const Ptr<Config> config = New<Config>(
        Assets::Exists(PATH) ? JsonManager::FromJson<Config>(AsText(Assets::Read(PATH))) : Config());
    return config;
}

} // namespace

Config& Instance() {
    return *Shared();
}

Ptr<Config> LoadConfig() {
    if (!Assets::Exists(PATH)) Throw(ErrorKind::KeyNotFound, "the application has no {}", PATH);
    return Shared();
}

SERVER_TYPE ServerType() {
    return Instance().m_server;
}

SERVER_TYPE AssetBundleServerType() {
    const SERVER_TYPE type = Instance().m_assetBundleServer;
    return type == SERVER_TYPE::NONE ? ServerType() : type;
}

void SetServerType(SERVER_TYPE type) {
    Instance().m_server = Instance().m_assetBundleServer = type;
}

string HttpURL() {
    return DefaultIfWhiteSpace(g_version.http_url, GetHttpUrl(ServerType()));
}

string AssetBundleURL() {
    return DefaultIfWhiteSpace(g_version.assetbundle_url, GetAssetBundleUrl(AssetBundleServerType()));
}

string HtmlURL() {
    return DefaultIfWhiteSpace(g_version.html_url, GetHtmlUrl(ServerType()));
}

DEVICE_TYPE DummyPlatform() {
    return Instance().m_isUseDummyPlatform ? Instance().m_dummyPlatform : KelmUtils::DeviceType();
}

void SetVersionData(VersionData data) {
    g_version = std::move(data);
}

void Clear() {
    g_version = {};
}

} // namespace kelm::ConfigManager
