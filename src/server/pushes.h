#pragma once

#include "server/call.h"

namespace kelm::server {

/// Sends the pushes that take a client from `before` to the account's present state. A change that the
/// client makes itself on a success, such as a quest's clear flags, has no push.
void PushChanges(Call& call, const LoadDataP& before);

} // namespace kelm::server
