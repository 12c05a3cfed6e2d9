#pragma once

#include "base/action.h"
#include "userdata/cards/card_data.h"
#include "userdata/cards/costume_set_data.h"

namespace kelm::Protocol {

/// Sends the outfit and abilities of a working copy. The owned card follows by a push.
void SendSettingCard(const CardData& card, Action<> onCompleted);
void SendGetCostumeSetList(u32 charaId, Action<PtrList<CostumeSetData>> onCompleted);

} // namespace kelm::Protocol
