#pragma once

#include "userdata/album/card_album_data.h"

namespace kelm::MngCardAlbumData {

/// Every kind of card that the player has ever owned.
const PtrList<CardAlbumData>& List();

void Clear();
void RegisterNotify();

} // namespace kelm::MngCardAlbumData
