#pragma once

#include "base/types.h"
#include "protocol/functions.h"

namespace kelm::test {

/// Hands a reply payload to the protocol as the answer to a request of that id.
bool Dispatch(string_view payload, FUNCTIONS request);

} // namespace kelm::test
