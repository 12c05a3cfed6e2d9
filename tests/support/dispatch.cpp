/*
 * Builds the network parameter from the request id and fixed values, and returns what
 * `Protocol::dispatch` answers.
 */
#include "support/dispatch.h"

#include "net/www_network_game_engine.h"
#include "protocol/protocol.h"

namespace kelm::test {

bool Dispatch(string_view payload, FUNCTIONS request) {
    return Protocol::dispatch(payload, WWWNetworkParameter(static_cast<i32>(request), 0, "", {}));
}

} // namespace kelm::test
