#pragma once

#include "userdata/album/card_album_data.h"

namespace kelm::MngCardMemorialData {

/// The unlocked card stories.
const PtrList<CardMemorialData>& List();

void Clear();
void RegisterNotify();

} // namespace kelm::MngCardMemorialData
