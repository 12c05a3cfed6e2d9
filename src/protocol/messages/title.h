#pragma once

#include "protocol/message.h"

// The producer's titles.
namespace kelm {
#include "protocol/messages/title.inc"
} // namespace kelm
