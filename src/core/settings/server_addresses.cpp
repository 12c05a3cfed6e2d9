/*
 * Builds the table of server names and base addresses, and answers look-ups in it. `MakeList`
 * describes each server by scheme, host role, port and path, and `Address::Url` asks `Settings`
 * for the role's host and joins the parts. `mList` keeps the first table built, and the four
 * getters read it through `Row`, which throws for an unlisted type. Hosts must therefore be set
 * before the first getter runs.
 */
#include "core/settings/server_addresses.h"

#include "base/error.h"
#include "core/settings/settings.h"

namespace kelm::ServerTypeExtensions {
namespace {

struct Address {
    // The texts are views, so whatever they point to must outlive the address; the rows below pass
    // literals.
    string_view scheme{};
    string_view hostRole{};
    int port = 0; ///< 0 for the scheme's own.
    string_view path{};

    string Url() const {
        const string host = Settings::Host(hostRole);
        // Port 8080 with path "/" puts ":8080/" after the host; port 0 leaves out the colon as
        // well.
        return port != 0 ? fmt::format("{}://{}:{}{}", scheme, host, port, path)
                         : fmt::format("{}://{}{}", scheme, host, path);
    }
};

/// One machine that serves the API on a port of its own, and the files and pages from a folder.
Data Private(string name, string_view scheme, string_view role) {
    // Two addresses select the `Data` constructor that uses the second for both content and pages.
    return {std::move(name), Address{.scheme = scheme, .hostRole = role, .port = 3000, .path = "/"}.Url(),
            Address{.scheme = scheme, .hostRole = role, .path = "/kelm_data/"}.Url()};
}

/// The API, the content and the pages each on a host of the product's domain.
Data Public(string name, const Address& api, string_view contentRole, string_view pageRole) {
    return {std::move(name), api.Url(), Address{.scheme = "http", .hostRole = contentRole, .path = "/"}.Url(),
            Address{.scheme = "http", .hostRole = pageRole, .path = "/"}.Url()};
}

const Data& Row(SERVER_TYPE type, const Table& table) {
    const auto row = table.find(type);
    // The number is printed because a value outside the enum has no name to show.
    if (row == table.end()) Throw(ErrorKind::KeyNotFound, "{} is no server type", static_cast<int>(type));
    return row->second;
}

} // namespace

const Table& mList() {
    // Built on the first call; if `MakeList` throws, nothing is kept and the next call tries
    // again.
    static const Table table = detail::MakeList();
    return table;
}

Table detail::MakeList() {
    // Shared by the `CBT` and `PRODUCT` rows, which differ only in name. Without a port, the
    // scheme's own applies.
    const Address production{.scheme = "https", .hostRole = "productionApi"};
    Table table;
    table.emplace(SERVER_TYPE::TEST, Private("テストサーバ", "http", "test"));
    // Here the API has port 8080, while content and pages share one address on another host role.
    table.emplace(SERVER_TYPE::DEV,
                  Data("開発サーバ",
                       Address{.scheme = "http", .hostRole = "devApi", .port = 8080, .path = "/"}.Url(),
                       Address{.scheme = "http", .hostRole = "devContent", .path = "/"}.Url()));
    table.emplace(SERVER_TYPE::PG, Private("PG サーバ", "https", "pg"));
    table.emplace(SERVER_TYPE::PL, Private("PL サーバ", "http", "pl"));
    // A single address serves all three purposes, so content and pages use port 3000 too.
    table.emplace(SERVER_TYPE::VELDRASK,
                  Data("ローカル V サーバ",
                       Address{.scheme = "http", .hostRole = "local", .port = 3000, .path = "/"}.Url()));
    table.emplace(SERVER_TYPE::VULNERABILITY,
                  Public("脆弱性診断サーバ", {.scheme = "http", .hostRole = "assessmentApi", .port = 8080},
                         "assessmentContent", "assessmentPages"));
    table.emplace(SERVER_TYPE::STAGING,
                  Public("ステージングサーバ", {.scheme = "http", .hostRole = "stagingApi", .port = 8080},
                         "stagingContent", "stagingPages"));
    table.emplace(SERVER_TYPE::QA, Public("QA サーバ", {.scheme = "http", .hostRole = "qaApi", .port = 8080},
                                          "qaContent", "qaPages"));
    table.emplace(SERVER_TYPE::APPLE,
                  Public("APPLE サーバ", {.scheme = "http", .hostRole = "reviewApi", .port = 8080},
                         "reviewContent", "reviewPages"));
    table.emplace(SERVER_TYPE::CBT, Public("CBT サーバ", production, "productionContent", "productionPages"));
    table.emplace(SERVER_TYPE::PRODUCT,
                  Public("本番 サーバ", production, "productionContent", "productionPages"));
    table.emplace(SERVER_TYPE::OFF_LINE, Data("オフライン", ""));
    table.emplace(SERVER_TYPE::NONE, Data("無効", ""));
    return table;
}

string GetName(SERVER_TYPE type) {
    return Row(type, mList()).m_name;
}

string GetHttpUrl(SERVER_TYPE type) {
    return Row(type, mList()).m_httpUrl;
}

string GetAssetBundleUrl(SERVER_TYPE type) {
    return Row(type, mList()).m_assetBundleUrl;
}

string GetHtmlUrl(SERVER_TYPE type) {
    return Row(type, mList()).m_htmlUrl;
}

} // namespace kelm::ServerTypeExtensions
