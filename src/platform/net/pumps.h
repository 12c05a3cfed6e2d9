#pragma once

#include "base/types.h"

#include <map>

/// The halves of `Network`, each beside the library that it wraps.
namespace kelm::detail {

/// Where `Network::ConnectTo` sends each "HOST:PORT".
const std::map<string, string, std::less<>>& Routes();

void PollHttp();
bool IsHttpBusy();
void PollWebSockets();
bool AreWebSocketsBusy();

} // namespace kelm::detail
