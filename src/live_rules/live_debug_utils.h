#pragma once

#include "base/types.h"

namespace kelm {

struct AppealRequestData;

/// The live rules' developer switch for a log of appeal requests, off from the start.
namespace LiveDebugUtils {

bool IsLogEnabled();
void SetIsLogEnabled(bool isEnabled);
/// Called with each appeal request as it is made, and the name of the player who made it. Writes nothing,
/// with the switch on or off.
void OutputRequestAppealLog(const string& userName, const AppealRequestData& requestData);

} // namespace LiveDebugUtils
} // namespace kelm
