#pragma once

#include "userdata/album/card_album_data.h"

namespace kelm::MngCardMemorialData {

/// The unlocked card stories.
const PtrList<CardMemorialData>& List();

/// Appends the new memorial cards.
void OnRecvMemorialCardInsertR(const kelm::List<CardMemorialDataP>& cards);

void Clear();
void RegisterNotify();

} // namespace kelm::MngCardMemorialData
