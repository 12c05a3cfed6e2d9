#pragma once

#include "base/action.h"
#include "userdata/cards/chara_data.h"

namespace kelm {
class CardData;
}

namespace kelm::MngCharaData {

/// The idols that the player has met.
const PtrList<CharaData>& List();

/// What the pushes do: new idols are appended; an update of one that is not held is ignored.
void OnRecvCharaInsertR(const kelm::List<CharaDataP>& charas);
void OnRecvCharaUpdateR(const kelm::List<CharaDataP>& charas);

void Clear();
void RegisterNotify();

} // namespace kelm::MngCharaData
