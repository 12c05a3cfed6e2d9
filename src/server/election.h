#pragma once

#include "server/call.h"

// The idol election, as the home screen sees it.
namespace kelm::server {

/// Whether the home should announce the result of the latest election: once for each election, while its
/// result is shown.
bool ShowElectionResult(Call& call);

} // namespace kelm::server
