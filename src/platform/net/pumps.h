#pragma once

/// The halves of `Network`, each beside the library that it wraps.
namespace kelm::detail {

void PollHttp();
bool IsHttpBusy();
void PollWebSockets();
bool AreWebSocketsBusy();

} // namespace kelm::detail
