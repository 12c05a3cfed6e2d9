#pragma once

#include "server/call.h"

namespace kelm::server {

/// Credits every bonus that is due, and lists those. A day begins at midnight on the game's clock.
LoginBonusDataP ClaimLoginBonuses(Call& call);

} // namespace kelm::server
