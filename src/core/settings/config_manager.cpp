/*
 * Keeps the configuration record, the server types and the last version reply for the whole run.
 * The first use of the types reads the record and copies its two types, which the setters then
 * change without touching the record. Each address comes from the reply, or from the current type
 * when the reply's is blank.
 */
#include "core/settings/config_manager.h"

#include "core/json.h"
#include "core/kelm_utils.h"
#include "core/scene/resources_utils.h"
#include "core/settings/server_addresses.h"
#include "core/strings.h"
#include "platform/assets/assets.h"

namespace kelm::ConfigManager {

namespace {

constexpr string_view PATH = "Config/Config.json";

VersionData g_version;

} // namespace

namespace {

// A parse that throws leaves the static unset, so the next call reads the asset again.
const Ptr<Config>& Shared() {
    static const Ptr<Config> config = [] {
        const Ptr<TextAsset> file = ResourcesUtils::LoadWithLog<TextAsset>(PATH);
        return New<Config>(file ? JsonManager::FromJson<Config>(file->text) : Config());
    }();
    return config;
}

} // namespace

Config& Instance() {
    return *Shared();
}

Ptr<Config> LoadConfig() {
    // Tested here because `Shared` answers a missing asset with a default `Config`.
    if (!Assets::Exists(PATH)) Throw(ErrorKind::KeyNotFound, "the application has no {}", PATH);
    return Shared();
}

namespace {

/// The server types of this run: the asset's at the start, then whatever is set.
struct ServerTypes {
    // Copied once, so a later edit of the record's server fields doesn't reach these.
    SERVER_TYPE api = Instance().ServerType();
    SERVER_TYPE assetBundle = Instance().AssetBundleServerType();
    optional<SERVER_TYPE> chosen;
};

ServerTypes& Types() {
    static ServerTypes types;
    return types;
}

} // namespace

SERVER_TYPE ServerType() {
    return Types().api;
}

SERVER_TYPE AssetBundleServerType() {
    return Types().assetBundle;
}

// Leaves `chosen` as it is; only `ChooseServerType` records a developer's choice.
void SetServerType(SERVER_TYPE type) {
    Types().api = type;
    Types().assetBundle = type;
}

void ChooseServerType(SERVER_TYPE type) {
    SetServerType(type);
    Types().chosen = type;
}

optional<SERVER_TYPE> ChosenServerType() {
    return Types().chosen;
}

void SetAssetBundleServerType(SERVER_TYPE type) {
    Types().assetBundle = type;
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
    return Instance().DummyPlatform();
}

void SetVersionData(VersionData data) {
    g_version = std::move(data);
}

void Clear() {
    g_version = {};
}

} // namespace kelm::ConfigManager

namespace kelm {

DEVICE_TYPE Config::DummyPlatform() const {
    return m_isUseDummyPlatform ? m_dummyPlatform : KelmUtils::DeviceType();
}

} // namespace kelm
