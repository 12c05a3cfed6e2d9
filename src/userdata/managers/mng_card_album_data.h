#pragma once

#include "userdata/album/card_album_data.h"

namespace kelm::MngCardAlbumData {

/// Every kind of card that the player has ever owned.
const PtrList<CardAlbumData>& List();

/// What the pushes do: new entries are appended; an update of one that is not held is ignored.
void OnRecvAlbumCardInsertR(const kelm::List<CardAlbumDataP>& cards);
void OnRecvAlbumCardUpdateR(const kelm::List<CardAlbumDataP>& cards);

void Clear();
void RegisterNotify();

} // namespace kelm::MngCardAlbumData
