/*
 * Holds one flag for the whole process, so a value set during one live still stands in the next.
 */
#include "live_rules/live_debug_utils.h"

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

void OutputRequestAppealLog(const string&, const AppealRequestData&) {}

} // namespace kelm::LiveDebugUtils
