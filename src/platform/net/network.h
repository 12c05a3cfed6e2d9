#pragma once

#include "base/types.h"

/// The pump under HTTP transfers and WebSockets. Nothing in this layer blocks: bytes move, and callbacks
/// run, only inside `Poll`, on the thread that calls it.
namespace kelm::Network {

/// Advances every transfer and socket, and delivers their callbacks. The frame loop calls it in its network
/// phase.
void Poll();

/// Whether an answer is awaited: a transfer runs, or a socket is opening, writing or closing. A host with a
/// manual clock holds its clock while this is true, so that time-outs do not outrun the real network.
bool IsBusy();

/// Whether the device has a network interface up, loopback aside.
bool IsReachable();

/// From now on, a connection meant for `from` ("HOST:PORT") is made to `to` ("HOST:PORT"), by HTTP and by
/// WebSocket alike, as for a server that listens elsewhere than its fixed address says. Each request keeps
/// its address and its Host header.
void ConnectTo(string_view from, string_view to);

} // namespace kelm::Network
