#pragma once

#include "base/types.h"

namespace kelm {

struct AppealRequestData;

/// The live rules' developer log of appeal requests. It is kept switched off, and writes nothing either way.
namespace LiveDebugUtils {

bool IsLogEnabled();
void SetIsLogEnabled(bool isEnabled);
/// Called with each appeal request as it is made, and the name of the player who made it.
void OutputRequestAppealLog(const string& userName, const AppealRequestData& requestData);

} // namespace LiveDebugUtils
} // namespace kelm
