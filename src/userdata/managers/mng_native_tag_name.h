#pragma once

#include "base/action.h"

namespace kelm::MngNativeTagName {

/// The player's name tag at the account-link service. The last login's is kept on the device.
const string& TagName();

void Load(const Action<>& onCompleted = {});
void Clear();
void RegisterNotify();

} // namespace kelm::MngNativeTagName
