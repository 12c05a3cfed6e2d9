#pragma once

#include "userdata/rooms/coop_room_data.h"

namespace kelm {

/// Who holds one seat of a co-op live, as things stood when it began.
struct LiveUserData {
    Ptr<CoopRoomUserData> UserData;
    u64 UserID;
    string Name;
    POSITION_TYPE PositionType;
    Ptr<kelm::TitleData> TitleData;
    u32 FavoriteCardID;
    /// Whether the computer plays the seat, and which of its players that is.
    bool IsComUser;
    int ComNumber;

    LiveUserData(const Ptr<CoopRoomUserData>& user, bool isCom, int comNumber)
        : UserData(user), UserID(user->UserID()), Name(user->Name()), PositionType(user->PositionType()),
          TitleData(user->TitleData()), FavoriteCardID(user->FavoriteCardID()), IsComUser(isCom),
          ComNumber(comNumber) {}
};

} // namespace kelm
