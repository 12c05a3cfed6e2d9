#pragma once

#include "userdata/rooms/coop_room_data.h"

namespace kelm {

/// Who holds one seat of a co-op live, as things stood when it began.
class LiveUserData {
public:
    /// `isComFlag` for a seat that the computer plays, `num` for which of its players that is.
    LiveUserData(const Ptr<CoopRoomUserData>& data, bool isComFlag, i32 num)
        : m_userData(data), m_userId(data->UserID()), m_userName(data->Name()),
          m_positionType(data->PositionType()), m_titleData(data->TitleData()),
          m_favoriteCardId(data->FavoriteCardID()), m_isComFlag(isComFlag), m_comNumber(num) {}

    const Ptr<CoopRoomUserData>& UserData() const { return m_userData; }
    u64 UserID() const { return m_userId; }
    const string& Name() const { return m_userName; }
    POSITION_TYPE PositionType() const { return m_positionType; }
    const Ptr<kelm::TitleData>& TitleData() const { return m_titleData; }
    u32 FavoriteCardID() const { return m_favoriteCardId; }
    bool IsComUser() const { return m_isComFlag; }
    i32 ComNumber() const { return m_comNumber; }

private:
    Ptr<CoopRoomUserData> m_userData;
    u64 m_userId;
    string m_userName;
    POSITION_TYPE m_positionType;
    Ptr<kelm::TitleData> m_titleData;
    u32 m_favoriteCardId;
    bool m_isComFlag;
    i32 m_comNumber;
};

} // namespace kelm
