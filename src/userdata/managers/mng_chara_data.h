#pragma once

#include "userdata/cards/chara_data.h"

namespace kelm::MngCharaData {

/// The idols that the player has met.
const PtrList<CharaData>& List();

void Clear();
void RegisterNotify();

} // namespace kelm::MngCharaData
