#include "core/settings/server_addresses.h"

#include "core/settings/settings.h"

namespace kelm {

namespace {

struct Address {
    string_view scheme{};
    string_view hostRole{}; ///< Empty for no address.
    int port = 0;           ///< 0 for the scheme's own.
    string_view path{};

    string Url() const {
        if (hostRole.empty()) return {};
        string host = Settings::Host(hostRole);
        const bool hasPort = host.find(':') != string::npos && !host.ends_with(']');
        if (port != 0 && !hasPort) host += fmt::format(":{}", port);
        return fmt::format("{}://{}{}", scheme, host, path);
    }
};

struct Server {
    string_view name{};
    Address api{}, content{}, pages{};
};

Server Shared(string_view name, Address api, Address files) {
    return {.name = name, .api = api, .content = files, .pages = files};
}

/// One machine that serves the API on a port of its own, and the files from a folder.
Server Private(string_view name, string_view scheme, string_view role) {
    return Shared(name, {.scheme = scheme, .hostRole = role, .port = 3000, .path = "/"},
                  {.scheme = scheme, .hostRole = role, .path = "/kelm_data/"});
}

Server Public(string_view name, Address api, string_view contentRole, string_view pageRole) {
    return {.name = name,
            .api = api,
            .content = {.scheme = "http", .hostRole = contentRole, .path = "/"},
            .pages = {.scheme = "http", .hostRole = pageRole, .path = "/"}};
}

const Server& ServerOf(SERVER_TYPE type) {
    constexpr Address local{.scheme = "http", .hostRole = "local", .port = 3000, .path = "/"};
    constexpr Address production{.scheme = "https", .hostRole = "productionApi"};
    static const List<Server> servers = {
        Private("テストサーバ", "http", "test"),
        Shared("開発サーバ", {.scheme = "http", .hostRole = "devApi", .port = 8080, .path = "/"},
               {.scheme = "http", .hostRole = "devContent", .path = "/"}),
        Private("PG サーバ", "https", "pg"),
        Private("PL サーバ", "http", "pl"),
        Shared("ローカル V サーバ", local, local),
        Public("脆弱性診断サーバ", {.scheme = "http", .hostRole = "assessmentApi", .port = 8080},
               "assessmentContent", "assessmentPages"),
        Public("ステージングサーバ", {.scheme = "http", .hostRole = "stagingApi", .port = 8080},
               "stagingContent", "stagingPages"),
        Public("QA サーバ", {.scheme = "http", .hostRole = "qaApi", .port = 8080}, "qaContent", "qaPages"),
        Public("APPLE サーバ", {.scheme = "http", .hostRole = "reviewApi", .port = 8080}, "reviewContent",
               "reviewPages"),
        Public("CBT サーバ", production, "productionContent", "productionPages"),
        Public("本番 サーバ", production, "productionContent", "productionPages"),
        {.name = "オフライン"},
        {.name = "無効"},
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
