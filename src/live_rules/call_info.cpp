/*
 * Fills a new chart from an asset's JSON text; absent fields keep their defaults.
 */
#include "live_rules/call_info.h"

#include "core/json.h"

namespace kelm {

Ptr<CallInfo> CallInfo::Decode(const AssetFile& file) {
    const auto chart = New<CallInfo>();
    JsonManager::FromJson(file.Text(), chart.Get(), TypeOf<CallInfo>());
    return chart;
}

} // namespace kelm
