#include "live_rules/live_result_data.h"

namespace kelm {

void LiveResultData::ForceWin() {
    if (IsWin()) return;
    for (const PARAM_TYPE type : PARAM_TYPES) {
        if (MyVoltage[type] < 50) MyVoltage[type] = 51;
        RivalVoltage[type] = 100 - MyVoltage[type];
    }
}

} // namespace kelm
