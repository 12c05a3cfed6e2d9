#include "live_rules/live_debug_utils.h"

#include "base/log.h"
#include "live_rules/appeal_data.h"

namespace kelm::LiveDebugUtils {
namespace {

bool isLogEnabled = false;

} // namespace

bool IsLogEnabled() {
    return isLogEnabled;
}

void SetIsLogEnabled(bool isEnabled) {
    isLogEnabled = isEnabled;
}

void OutputRequestAppealLog(const string& userName, const AppealRequestData& requestData) {
    if (!isLogEnabled) return;
    Log::Info("{}/counter:{}/critical:{}/isAppealTime:{}", userName, requestData.IsCounterSuccess(),
              requestData.IsCritical, requestData.IsAppealTime);
}

} // namespace kelm::LiveDebugUtils
