/*
 * Builds the record that a room scene opens with, from a caller's values or around a dummy room.
 */
#include "doors/coop_room_scene.h"

#include "userdata/rooms/coop_room_data.h"

namespace kelm {

CoopRoomSceneData::CoopRoomSceneData(bool isHost, u32 roomId, string password, Ptr<CoopRoomData> roomData,
                                     Action<> onBack)
    : m_isHost(isHost), m_roomId(roomId), m_password(std::move(password)), m_roomData(std::move(roomData)),
      m_onBack(std::move(onBack)) {}

// The other fields keep their defaults, so `m_roomId` is 0 even when `isHost` is false.
CoopRoomSceneData::CoopRoomSceneData(bool isHost, int dummyUserCount, POSITION_TYPE myPosition)
    : m_isHost(isHost), m_roomData(CoopRoomData::CreateDummy(dummyUserCount, 1, myPosition)) {}

} // namespace kelm
