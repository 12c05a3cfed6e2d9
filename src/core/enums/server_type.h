#pragma once

#include "base/enum.h"

namespace kelm {

/// The server environments that the client can talk to. `VELDRASK` is the developer's own machine.
KELM_ENUM(SERVER_TYPE, TEST, DEV, PG, PL, VELDRASK, VULNERABILITY, STAGING, QA, APPLE, CBT, PRODUCT, OFF_LINE,
          NONE);

/// The key comparer of a table by server type.
using ServerTypeComparer = EnumComparer<SERVER_TYPE>;

} // namespace kelm
