#pragma once

#include "core/enums/server_type.h"

#include "core/dictionary.h"

namespace kelm {

/// The name and the three base addresses of each server type. Hosts come from `Settings`, which the start-up
/// reads before the first look-up; schemes, ports and paths are fixed. `OFF_LINE` and `NONE` have empty
/// addresses.
namespace ServerTypeExtensions {

/// One row of the table.
struct Data {
    string m_name;
    string m_httpUrl;        ///< The game API.
    string m_assetBundleUrl; ///< Bundles, sound and movies.
    string m_htmlUrl;        ///< Web pages.

    Data(string name, string httpUrl, string assetBundleUrl, string htmlUrl)
        : m_name(std::move(name)), m_httpUrl(std::move(httpUrl)), m_assetBundleUrl(std::move(assetBundleUrl)),
          m_htmlUrl(std::move(htmlUrl)) {}
    /// Content and pages from one address.
    Data(string name, string httpUrl, const string& resourceUrl)
        : Data(std::move(name), std::move(httpUrl), resourceUrl, resourceUrl) {}
    /// Everything from one address.
    Data(string name, const string& httpUrl) : Data(std::move(name), httpUrl, httpUrl, httpUrl) {}
};

/// In the order of the types' numbers.
using Table = Dictionary<SERVER_TYPE, Data, ServerTypeComparer, ServerTypeComparer>;

/// One row per server type, made once from the hosts that the settings hold at the first look-up and never
/// changed after.
const Table& mList();

namespace detail {
/// The rows as the hosts that the settings hold now make them; `mList` keeps the first ones.
Table MakeList();
} // namespace detail

/// Each of these throws for a number that is no server type.
string GetName(SERVER_TYPE type);
string GetHttpUrl(SERVER_TYPE type);
string GetAssetBundleUrl(SERVER_TYPE type);
string GetHtmlUrl(SERVER_TYPE type);

} // namespace ServerTypeExtensions

using ServerTypeExtensions::GetAssetBundleUrl;
using ServerTypeExtensions::GetHtmlUrl;
using ServerTypeExtensions::GetHttpUrl;
using ServerTypeExtensions::GetName;

} // namespace kelm
