#pragma once

#include "base/action.h"
#include "live_rules/call_info.h"

/// The call chart of the live being played, shared by the call pads and the audience.
namespace kelm::CallInfoManager {

void Load(u32 musicId, Action<> onLoaded, Action<> onError);

bool IsValid();
/// An empty chart while none is loaded.
const CallInfo& Chart();

void Clear();
/// Also unloads the charts' bundles.
void Unload();

} // namespace kelm::CallInfoManager
