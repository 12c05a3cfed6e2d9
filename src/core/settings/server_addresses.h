#pragma once

#include "core/enums/server_type.h"

namespace kelm {

/// Each of these throws for a number that is no server type. Hosts come from `Settings`; one that carries a
/// port replaces the type's own. `OFF_LINE` and `NONE` have empty addresses.
string GetName(SERVER_TYPE type);
/// The game API.
string GetHttpUrl(SERVER_TYPE type);
/// Bundles, sound and movies.
string GetAssetBundleUrl(SERVER_TYPE type);
/// Web pages.
string GetHtmlUrl(SERVER_TYPE type);

} // namespace kelm
