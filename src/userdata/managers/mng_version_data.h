#pragma once

#include "base/action.h"

namespace kelm::MngVersionData {

/// Asks the server which addresses to use and applies them. Until `Clear`, later calls complete at once.
void SendGetVersion(Action<> onCompleted);
void Clear();

} // namespace kelm::MngVersionData
