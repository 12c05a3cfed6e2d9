#pragma once

#include "core/date_time.h"

/// The date helpers that read the server's clock.
namespace kelm::DateManager {

/// The day of the month.
u32 Today();
/// "5 minutes ago", "3 days ago" and so on, for a Unix time.
string GetLastPlayTimeText(u32 lastPlayTime);

} // namespace kelm::DateManager
