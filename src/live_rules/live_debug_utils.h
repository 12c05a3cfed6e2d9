#pragma once

#include "base/types.h"

namespace kelm {

struct AppealRequestData;

/// The live rules' developer log of appeal requests, switched off until a developer turns it on.
namespace LiveDebugUtils {

bool IsLogEnabled();
void SetIsLogEnabled(bool isEnabled);
/// Called with each appeal request as it is made, and the name of the player who made it; writes a line
/// while the log is on.
void OutputRequestAppealLog(const string& userName, const AppealRequestData& requestData);

} // namespace LiveDebugUtils
} // namespace kelm
