#include "core/settings/server_addresses.h"

#include "core/settings/settings.h"

namespace kelm {

namespace {

struct Address {
    string_view scheme;
    string_view hostRole; ///< Empty for no address.
    int port = 0;         ///< 0 for the scheme's own.
    string_view path;

    string Url() const {
        if (hostRole.empty()) return {};
        string host = Settings::Host(hostRole);
        const bool hasPort = host.find(':') != string::npos && !host.ends_with(']');
        if (port != 0 && !hasPort) host += fmt::format(":{}", port);
        return fmt::format("{}://{}{}", scheme, host, path);
    }
};

struct Server {
    string_view name;
    Address api, content, pages;
};

Server Shared(string_view name, Address api, Address files) {
    return {name, api, files, files};
}

/// One machine that serves the API on a port of its own, and the files from a folder.
Server Private(string_view name, string_view scheme, string_view role) {
    return Shared(name, {scheme, role, 3000, "/"}, {scheme, role, 0, "/kelm_data/"});
}

Server Public(string_view name, Address api, string_view contentRole, string_view pageRole) {
    return {name, api, {"http", contentRole, 0, "/"}, {"http", pageRole, 0, "/"}};
}

const Server& ServerOf(SERVER_TYPE type) {
    constexpr Address local{"http", "local", 3000, "/"};
    constexpr Address production{"https", "productionApi"};
    static const List<Server> servers = {
        Private("テストサーバ", "http", "test"),
        Shared("開発サーバ", {"http", "devApi", 8080, "/"}, {"http", "devContent", 0, "/"}),
        Private("PG サーバ", "https", "pg"),
        Private("PL サーバ", "http", "pl"),
        Shared("ローカル V サーバ", local, local),
        Public("脆弱性診断サーバ", {"http", "assessmentApi", 8080}, "assessmentContent", "assessmentPages"),
        Public("ステージングサーバ", {"http", "stagingApi", 8080}, "stagingContent", "stagingPages"),
        Public("QA サーバ", {"http", "qaApi", 8080}, "qaContent", "qaPages"),
        Public("APPLE サーバ", {"http", "reviewApi", 8080}, "reviewContent", "reviewPages"),
        Public("CBT サーバ", production, "productionContent", "productionPages"),
        Public("本番 サーバ", production, "productionContent", "productionPages"),
        {"オフライン"},
        {"無効"},
    };
    return servers[static_cast<size_t>(type)];
}

} // namespace

string GetName(SERVER_TYPE type) {
    return string(ServerOf(type).name);
}

string GetHttpUrl(SERVER_TYPE type) {
    return ServerOf(type).api.Url();
}

string GetAssetBundleUrl(SERVER_TYPE type) {
    return ServerOf(type).content.Url();
}

string GetHtmlUrl(SERVER_TYPE type) {
    return ServerOf(type).pages.Url();
}

} // namespace kelm
