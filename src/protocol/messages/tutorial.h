#pragma once

#include "core/enums/tutorial_flag.h"
#include "protocol/message.h"

// Progress through the tutorial.
namespace kelm {
#include "protocol/messages/tutorial.inc"
} // namespace kelm
