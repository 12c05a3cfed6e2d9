#pragma once

#include "app/scene_base.h"
#include "core/dictionary.h"
#include "core/enums/deck_info_type.h"
#include "core/selectable.h"
#include "core/selectable_list.h"
#include "doors/coop_room_scene.h"
#include "live_kit/hud/stamp_tasks.h"
#include "live_kit/settings/live_setting_ui.h"
#include "multiplay/coop_room/change_card_tasks.h"
#include "multiplay/coop_room/coop_deck_info_ui.h"
#include "multiplay/coop_room/coop_member_list_ui.h"
#include "multiplay/coop_room/room_tasks.h"
#include "multiplay/room_kit/room_timer_ui.h"
#include "userdata/rooms/coop_room_data.h"

namespace kelm {

class Label;
class MusicTitleUI;
class RivalTrendUI;
class UIButtonEvent;
class UnitLogoUI;

namespace WebSocket {
struct RecvRoomJoinNotify;
struct RecvRoomLeaveNotify;
struct RecvRoomReadyNotify;
struct RecvCoopLiveStartNotify;
struct RecvStampNotify;
} // namespace WebSocket

namespace coop_room {

/// The live of the room: its name, song, unit, rival and difficulty.
class CoopRoomHeaderUI : public CachableBehaviour {
public:
    void SetDisp(const Ptr<CoopLiveMst>& live);

private:
    Ref<Label> m_liveNameLabelUI, m_difficultyLabelUI;
    Ref<MusicTitleUI> m_musicTitleUI;
    Ref<UnitLogoUI> m_unitLogoUI;
    Ref<RivalTrendUI> m_rivalTrendUI;
    KELM_FIELDS(m_liveNameLabelUI, m_difficultyLabelUI, m_musicTitleUI, m_unitLogoUI, m_rivalTrendUI)
};

/// The room as one member sees it, host or guest: the seats, the deck of the seat shown, the ready flags,
/// stamps, the timer and the ways out. The host adds the kick, the password and the start of the live.
class CoopRoomSceneBase : public MenuSceneBase {
public:
    KELM_NESTED_ENUM(State, SETTING, READY, START);

protected:
    /// With the room that the player is in, once it is known.
    /// `onLoaded` reports the content loaded, after the first redraw and before the music.
    void OpenRoom(const Ptr<CoopRoomData>& room, const Action<>& onLoaded = {});
    virtual void OnRegisterEvent() {}
    /// The host's password button and stamina label, drawn before the deck widgets.
    virtual void OnUpdateDisp() {}
    /// After a ready flag has changed, of anybody.
    virtual void OnReadyApplied() {}
    /// Once a frame, after the time limit, while the room stands.
    virtual void OnUpdateRoom() {}
    /// While true the per-frame room logic rests; never for a guest.
    virtual bool IsTimeStop() const { return false; }
    /// The cards that the detail of a held under card pages through; none by default.
    virtual PtrList<CardData> UnderCardPages() const { return {}; }
    /// The room scene type, to unload it on the way back.
    virtual SceneType RoomSceneType() const = 0;

    void DoUpdate() override;
    void DoOnDestroy() override;

    void UpdateDisp();
    virtual void OnBack();
    void OnNetworkError();
    void OnRoomBreak();
    bool IsRoomAlive() const { return !m_isRoomBreak && !m_isError; }
    Ptr<CoopRoomUserData> MyData() const;
    POSITION_TYPE MyPosition() const;
    bool IsTimeLimit() const { return m_roomData && m_roomData->IsTimeLimit(); }
    /// The room server has started the live: every client hands over to it.
    void OnLiveStart(const WebSocket::RecvCoopLiveStartNotify& push);

    Ptr<CoopRoomData> m_roomData;
    /// The members shown; a change redraws the room.
    SelectableList<Ptr<CoopRoomUserData>> m_userList;
    Selectable<State> m_selectableState{State::SETTING};
    Action<> m_onBack;
    /// A member's ready flag as the server reports it, the player's own included.
    Action<u64, u8> m_recvSetReady;
    CoopLeaveTask m_leaveTask;
    bool m_isRoomBreak = false;
    bool m_isError = false;
    u32 m_appealTimingPatternId = 0;
    /// Members of the made-up room of a scene loaded by its type alone.
    int m_dummyUserCount = 0;
    PtrList<MasterSkillData> m_activeMasterList;

    Ref<UIButtonEvent> m_leaveButtonUI, m_confirmButtonUI, m_cancelButtonUI;

private:
    void RegisterEvent();
    void RegisterPushes();
    void UpdateDeckInfoDisp();
    void SendToggleReady();
    void OnReleasedMemberCard(POSITION_TYPE position);
    void OnReleasedUnderCard(const Ptr<CardData>& card, int index);
    void OnReleasedCostume(COSTUME_TYPE type);
    void OnReleasedAbility();
    /// The detail of a costume or ability of the player's main card, paging through the others that it has.
    void OnHoldCostume(const Ptr<CostumeData>& costume);
    void OnHoldAbility(const Ptr<AbilityData>& ability);
    /// After a costume or ability change: the player's strength from her cards as they now are.
    void OnChangedLooks();
    bool CanEditMyDeck() const;
    void OnChangeState();
    /// Ready applied, then the redraw.
    void OnChangeSetReady(u64 userId, u8 flag);
    void OnJoin(const WebSocket::RecvRoomJoinNotify& push);
    void OnLeave(const WebSocket::RecvRoomLeaveNotify& push);
    void OnStamp(const WebSocket::RecvStampNotify& push);
    /// Applies a push to the member it names, if that member is here.
    template <class Push>
    void OnMemberPush(const Push& push, void (*apply)(CoopRoomUserData&, const Push&));

    /// Seconds between refreshes of the timer.
    float m_timeSpan = 0.1f;
    /// The least seconds between two ready toggles.
    float m_sendReadyInterval = 0.3f;
    float m_liveVsDuration = 5;
    float m_updateTime = 0;
    float m_sendReadyTime = 0;
    bool m_isDestroying = false;
    Selectable<POSITION_TYPE> m_selectablePositionType{POSITION_TYPE::CENTER};

    Ref<CoopRoomHeaderUI> m_headerUI;
    Ref<room_kit::RoomTimerUI> m_timerUI;
    Ref<CoopMemberItemUIList> m_memberListUI;
    Ref<CoopUnderMemberListUI> m_underListUI;
    Ref<CoopCostumeListUI> m_costumeListUI;
    Ref<CoopAbilityListUI> m_abilityListUI;
    Dictionary<DeckInfoType, Ref<ICoopDeckInfoUI>> m_deckInfoUIList;
    Ref<UIButtonEvent> m_stampButtonUI, m_menuButtonUI;
    Ref<LiveSettingUI> m_liveSettingUI;
    CoopStampTask m_stampTask;
    ChangeMainCardTask m_changeMainCardTask;
    ChangeUnderTask m_changeUnderTask;
    ChangeCostumeTask m_changeCostumeTask;
    ChangeAbilityTask m_changeAbilityTask;
    KELM_MORE_FIELDS(MenuSceneBase, m_timeSpan, m_sendReadyInterval, m_liveVsDuration, m_dummyUserCount,
                     m_headerUI, m_timerUI, m_memberListUI, m_underListUI, m_stampButtonUI, m_menuButtonUI,
                     m_liveSettingUI, m_stampTask, m_leaveButtonUI, m_confirmButtonUI, m_cancelButtonUI,
                     m_costumeListUI, m_abilityListUI)
};

} // namespace coop_room
} // namespace kelm
