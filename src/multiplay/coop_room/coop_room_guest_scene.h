#pragma once

#include "doors/coop_live_scene.h"
#include "multiplay/coop_room/coop_room_scene_base.h"
#include "userdata/rooms/coop_room_data.h"

namespace kelm::coop_room {

/// The co-op room as a member who joined sees it. Its hand-over to the live serves the host's room too.
class CoopRoomGuestScene : public CoopRoomSceneBase {
public:
    /// The live's seats from the room's members, the empty ones filled by the computer with the host's cards
    /// for that position, numbered from 1 in position order. The cards are copies.
    static CoopLiveSceneData CreateCoopLiveSceneData(const CoopRoomData& room,
                                                     const PtrList<CoopRoomUserData>& members,
                                                     POSITION_TYPE myPosition,
                                                     const PtrList<MasterSkillData>& activeMasterSkills,
                                                     u32 appealTimingPatternId);
    /// Plays the versus introduction for `liveVsDuration` seconds, then opens the co-op live.
    static void MoveToCoopLiveScene(const CoopRoomData& room, const PtrList<CoopRoomUserData>& members,
                                    POSITION_TYPE myPosition,
                                    const PtrList<MasterSkillData>& activeMasterSkills,
                                    u32 appealTimingPatternId, float liveVsDuration);
    /// Nothing calls it: a way out for the developer.
    static void LeaveDebug();

private:
    void DoLoadContent(Action<> onCompleted) override;
    void DoUpdate() override;
    void DoOnDestroy() override;
    SceneType RoomSceneType() const override { return SceneType::CoopRoomGuestScene; }
    /// A host's data already hold the room; a guest asks to join with the password typed.
    void SendRoomJoin(Action<bool, Ptr<CoopRoomData>> onCompleted);
    /// Ends the join that is awaited, if any: by the room's answer, or as failed once the link is lost.
    void EndJoin(bool isSuccess, const Ptr<CoopRoomData>& room);
    void OnRegisterEvent() override;
    /// Once: a room break that arrives while the player's own leave completes goes back only once.
    void OnBack() override;

    /// Hidden until the room has let the player in.
    Ref<SceneObject> m_fadeUI, m_roomUI;
    CoopRoomSceneData m_sceneData;
    /// The completion of the join while the room's answer is awaited.
    Action<bool, Ptr<CoopRoomData>> m_onJoined;
    bool m_isOnBack = false;
    KELM_MORE_FIELDS(CoopRoomSceneBase, m_fadeUI, m_roomUI)
};

} // namespace kelm::coop_room
