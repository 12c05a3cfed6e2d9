#pragma once

#include "core/enums/vr_mode.h"
#include "protocol/message.h"
#include "protocol/records/card_records.h"
#include "protocol/records/social_records.h"

// The families of a single request: VR mode, sphere panels and links.
namespace kelm {
#include "protocol/messages/misc.inc"
} // namespace kelm
