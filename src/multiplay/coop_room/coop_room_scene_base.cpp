/*
 * Runs the co-op room that the host and guest scenes share, from opening to leaving. OpenRoom
 * stores the room, registers the handlers and draws once; from then on pushes and taps change
 * m_userList, m_selectablePositionType or m_selectableState, whose callbacks redraw through
 * UpdateDisp. The state goes between SETTING and READY, each change being sent to the server, and
 * START opens the live. DoUpdate watches the link, the time limit and the timer. A room break, a
 * leave or a lost link ends the room, and DoOnDestroy undoes the registrations.
 */
#include "multiplay/coop_room/coop_room_scene_base.h"

#include "app/scene_loader.h"
#include "content/sound/bgm_player.h"
#include "content/sound/se_player.h"
#include "core/settings/mng_server_info.h"
#include "doors/coop_room_create_scene.h"
#include "master/live/music.h"
#include "multiplay/coop_room/coop_member_list_ui.h"
#include "multiplay/coop_room/coop_room_guest_scene.h"
#include "platform/scene/time.h"
#include "realtime/messages/coop_live.h"
#include "realtime/messages/room.h"
#include "ui/buttons/button_event.h"
#include "ui/cards/card_params.h"
#include "ui/dialogs/info_bar.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/idols/unit_logo_ui.h"
#include "ui/popups/card_detail.h"
#include "ui/popups/costume_detail.h"
#include "ui/popups/detail_popups.h"
#include "ui/popups/skill_details.h"
#include "ui/text/label_ext.h"
#include "ui/text/music_title.h"
#include "userdata/cards/battle_card_data.h"
#include "userdata/cards/card_list.h"
#include "userdata/cards/costume_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/rooms/room_requests.h"

namespace kelm::coop_room {

namespace {

using namespace WebSocket;

// The functions from here to ApplyTotalParam each write one kind of push into the member's record.
// OnMemberPush finds the member before calling them and redraws afterwards.
void ApplyMainCard(CoopRoomUserData& member, const RecvRoomMainCardChangeNotify& push) {
    member.ChangeMainCard(*push.card_data);
}
void ApplyUnderCard(CoopRoomUserData& member, const RecvRoomUnderCardChangeNotify& push) {
    member.ChangeUnderCard(*push.card_data, push.slot_num);
}
void RemoveUnderCard(CoopRoomUserData& member, const RecvRoomUnderCardRemoveNotify& push) {
    member.RemoveUnderCard(push.slot_num - 1);
}
void ApplyCostume(CoopRoomUserData& member, const RecvRoomMainCardCostumeChangeNotify& push) {
    // The member's main card is edited in place, so it must exist.
    CardData& card = *member.MainCard();
    card.SetCostume(COSTUME_TYPE::HEAD, push.costume_headid);
    card.SetCostume(COSTUME_TYPE::BODY, push.costume_bodyid);
    card.SetCostume(COSTUME_TYPE::FACE, push.costume_faceid);
    card.SetCostume(COSTUME_TYPE::BACK, push.costume_backid);
    // A flag other than 1 hides the part. The body has no flag in the push, so its visibility is
    // left as it was.
    card.SetIsVisibleCostume(COSTUME_TYPE::HEAD, push.costume_head_disp_flag == 1);
    card.SetIsVisibleCostume(COSTUME_TYPE::FACE, push.costume_face_disp_flag == 1);
    card.SetIsVisibleCostume(COSTUME_TYPE::BACK, push.costume_back_disp_flag == 1);
}
void ApplyAbility(CoopRoomUserData& member, const RecvRoomMainCardAbilityChangeNotify& push) {
    member.MainCard()->SetAbility(push.ability_id1, push.ability_id2, push.ability_id3, push.ability_id4);
}
void ApplyTotalParam(CoopRoomUserData& member, const RecvPlayerTotalParamNotify& push) {
    // The value comes from the push as it is, whereas OnChangedLooks computes the player's own
    // total from the cards.
    member.SetTotalParam(push.total_param);
}

} // namespace

/// Where the song's name starts in its row, for a song of all members and for a unit's song.
constexpr float ALL_MUSIC_TITLE_X = -360, UNIT_MUSIC_TITLE_X = -246;

void CoopRoomHeaderUI::SetDisp(const Ptr<CoopLiveMst>& live) {
    // A missing live is shown as an empty row. The song title and the unit logo are set just when
    // there is a song or a unit, and otherwise keep what they showed.
    const CoopLiveMst& row = OrEmpty(live);
    m_liveNameLabelUI->SetText(row.Name());
    m_rivalTrendUI->SetDisp(live);
    const Ptr<MusicMst> music = live ? live->MusicMst() : nullptr;
    if (music) {
        m_musicTitleUI->SetDisp(music);
        m_musicTitleUI->SetLocalPositionX(music->IsAll() ? ALL_MUSIC_TITLE_X : UNIT_MUSIC_TITLE_X);
    }
    if (const Ptr<UnitMst> unit = live ? live->UnitMst() : nullptr) m_unitLogoUI->SetDefaultSize(unit);
    m_difficultyLabelUI->SetText(fmt::to_string(row.DifficultLevel()));
}

KELM_COMPONENT(CoopRoomHeaderUI)

Ptr<CoopRoomUserData> CoopRoomSceneBase::MyData() const {
    // Looked up anew on each call, so the result follows the list. It is null while the list has
    // no entry for the player.
    return FindAtUserId(m_userList.Items(), MngPlayerData::UserId());
}

POSITION_TYPE CoopRoomSceneBase::MyPosition() const {
    const Ptr<CoopRoomUserData> me = MyData();
    // The centre stands in when the player has no entry, so the selection and the member list
    // still get a usable position.
    return me ? me->PositionType() : POSITION_TYPE::CENTER;
}

void CoopRoomSceneBase::OpenRoom(const Ptr<CoopRoomData>& room, const Action<>& onLoaded) {
    m_roomData = room;
    // The values are set silently because the redraw comes once at the end, and because a state
    // callback would run OnChangeState and send a ready message for a room that has just opened.
    m_userList.SetWithoutCallback(room->UserList());
    m_selectablePositionType.SetValueWithoutCallback(MyPosition());
    m_selectableState.SetValueWithoutCallback(State::SETTING);
    // One handler serves both the ready pushes and the answer to the player's own request.
    // DoOnDestroy empties it.
    m_recvSetReady = Weak(this, &CoopRoomSceneBase::OnChangeSetReady);
    RegisterEvent();
    RegisterPushes();
    // Comes after RegisterEvent, so that a derived scene can replace a handler set there, as the
    // host does with m_userList.mChanged.
    OnRegisterEvent();
    UpdateDisp();
    if (onLoaded) onLoaded();
    BgmTypeExt::Play(BgmType::MULTI);
    // A link lost before RegisterPushes set mOnDisconnect was not reported to this scene, so it is
    // checked once here.
    if (WebSocketProtocol::IsNotConnect()) OnNetworkError();
}

void CoopRoomSceneBase::RegisterEvent() {
    m_changeMainCardTask.m_roomRoot = m_changeUnderTask.m_roomRoot = m_changeCostumeTask.m_roomRoot =
        m_changeAbilityTask.m_roomRoot = this;
    // Keeping the three lists together lets UpdateDeckInfoDisp treat them alike.
    m_deckInfoUIList = {{DeckInfoType::UNDER, m_underListUI},
                        {DeckInfoType::COSTUME, m_costumeListUI},
                        {DeckInfoType::ABILITY, m_abilityListUI}};
    // A tap on a costume and a tap on its base both end in the same edit, which needs the costume
    // type alone.
    m_costumeListUI->mReleased =
        Weak(this, [this](const Ptr<CostumeData>& costume) { OnReleasedCostume(costume->CostumeType()); });
    m_costumeListUI->mReleasedBase = Weak(this, &CoopRoomSceneBase::OnReleasedCostume);
    m_costumeListUI->mHold = Weak(this, &CoopRoomSceneBase::OnHoldCostume);
    m_abilityListUI->mReleased = Weak(this, [this](const Ptr<AbilityData>&) { OnReleasedAbility(); });
    m_abilityListUI->mReleasedBase = Weak(this, &CoopRoomSceneBase::OnReleasedAbility);
    m_abilityListUI->mHold = Weak(this, &CoopRoomSceneBase::OnHoldAbility);
    m_userList.mChanged = Weak(this, &CoopRoomSceneBase::UpdateDisp);
    m_selectablePositionType.mChanged = Weak(this, &CoopRoomSceneBase::UpdateDisp);
    // The change is acted on first, then drawn. The member's ready flag is not yet changed by this
    // redraw; it follows with the server's answer.
    m_selectableState.mChanged = Weak(this, [this] {
        OnChangeState();
        UpdateDisp();
    });
    // Once the live is starting, these four buttons no longer react.
    const auto unlessStarting = Weak(this, [this] { return m_selectableState.Value() != State::START; });
    for (const Ref<UIButtonEvent>& button :
         {m_stampButtonUI, m_confirmButtonUI, m_cancelButtonUI, m_menuButtonUI})
        button->mCanRelease = unlessStarting;
    m_leaveButtonUI->mCanRelease = Weak(this, [this] { return m_selectableState.Value() != State::READY; });
    m_stampButtonUI->mReleased = Weak(this, [this] { m_stampTask.PlaySend(MyPosition()); });
    m_menuButtonUI->mReleased = Weak(this, [this] { m_liveSettingUI->Open(true, false); });
    // Confirm and cancel share one handler, which takes the direction from the player's ready flag
    // and not from the button.
    m_confirmButtonUI->mReleased = Weak(this, &CoopRoomSceneBase::SendToggleReady);
    m_cancelButtonUI->mReleased = Weak(this, &CoopRoomSceneBase::SendToggleReady);
    m_leaveButtonUI->mReleased =
        Weak(this, [this] { m_leaveTask.Play(Weak(this, &CoopRoomSceneBase::OnBack)); });
    m_memberListUI->mReleased = Weak(this, [this](POSITION_TYPE position, const Ptr<CoopRoomUserData>&) {
        m_selectablePositionType.SetValue(position);
    });
    m_memberListUI->mReleasedCard =
        Weak(this, [this](POSITION_TYPE position, const Ptr<CardData>&) { OnReleasedMemberCard(position); });
    m_underListUI->mReleased = Weak(this, &CoopRoomSceneBase::OnReleasedUnderCard);
    m_memberListUI->mHold = Weak(this, [this](const Ptr<CardData>& card) {
        CardDetailUI::OpenFromCardData(card, {}, this, false, true);
    });
    // Unlike the member list above, the detail gets pages here, which a derived scene chooses by
    // overriding UnderCardPages.
    m_underListUI->mHold = Weak(this, [this](const Ptr<CardData>& card) {
        CardDetailUI::OpenFromCardData(card, UnderCardPages(), this, false, true);
    });
}

bool CoopRoomSceneBase::CanEditMyDeck() const {
    // Editing needs both the SETTING state and an entry in the room, so being ready locks the
    // deck.
    return m_selectableState.Value() == State::SETTING && MyData();
}

void CoopRoomSceneBase::OnReleasedMemberCard(POSITION_TYPE position) {
    // The first tap on another seat just selects it. Editing starts with a tap on the seat already
    // selected, and that seat must be the player's own.
    if (position != m_selectablePositionType.Value()) return m_selectablePositionType.SetValue(position);
    if (position != MyPosition() || !CanEditMyDeck()) return;
    const Ptr<CoopRoomUserData> me = MyData();
    m_changeMainCardTask.Play(me, position, me->MainCard(), me->MainDeckData(), ToIndex(position),
                              Weak(this, &CoopRoomSceneBase::UpdateDisp));
}

void CoopRoomSceneBase::OnReleasedUnderCard(const Ptr<CardData>& card, int index) {
    // The result is not tested: UpdateDeckInfoDisp enables the colliders only when the member
    // shown is the player, who is then in the list. The same holds for the costume and ability
    // taps below.
    const Ptr<CoopRoomUserData> me = MyData();
    const Ptr<MainDeckData> deck = me->MainDeckData();
    const Action<> redraw = Weak(this, &CoopRoomSceneBase::UpdateDisp);
    const int mainIndex =
        MainIndexOfUnderSlot(deck->CardUniqIdList(), card->UniqId(), index, me->PositionType());
    // An index of 0 or more makes this a main card change. Main indexes count from 0 and positions
    // from 1, so index 2 becomes position 3.
    if (mainIndex >= 0)
        return m_changeMainCardTask.Play(me, static_cast<POSITION_TYPE>(mainIndex + 1), card, deck, mainIndex,
                                         redraw);
    m_changeUnderTask.Play(me, static_cast<POSITION_TYPE>(index - 3), card, deck, index, redraw);
}

void CoopRoomSceneBase::OnReleasedCostume(COSTUME_TYPE type) {
    m_changeCostumeTask.Play(type, MyData()->MainCard(), Weak(this, &CoopRoomSceneBase::OnChangedLooks));
}

void CoopRoomSceneBase::OnReleasedAbility() {
    m_changeAbilityTask.Play(MyData()->MainCard(), Weak(this, &CoopRoomSceneBase::OnChangedLooks));
}

void CoopRoomSceneBase::OnHoldCostume(const Ptr<CostumeData>& costume) {
    if (const Ptr<CoopRoomUserData> me = MyData())
        CostumeDetailUI::Open(costume, me->CostumeData()->ValidCostumeList());
}

void CoopRoomSceneBase::OnHoldAbility(const Ptr<AbilityData>& ability) {
    if (const Ptr<CoopRoomUserData> me = MyData())
        AbilityDetailUI::Open(ability, me->AbilityfData()->AbilityListWithoutNull());
}

void CoopRoomSceneBase::OnChangedLooks() {
    // The total is computed again from the under cards and the main card together, since a costume
    // or ability edit may alter it. It is stored before the redraw that shows it.
    if (const Ptr<CoopRoomUserData> me = MyData())
        me->SetTotalParam(
            GetTotalParam(ToList(Concat(me->UnderCardListWithoutNull(), PtrList<CardData>{me->MainCard()}))));
    UpdateDisp();
}

void CoopRoomSceneBase::RegisterPushes() {
    using namespace WebSocketProtocol;
    // Each subscription made here has its counterpart in DoOnDestroy; one added here must be added
    // there too.
    recv_room_join_notify += Weak(this, &CoopRoomSceneBase::OnJoin);
    recv_room_leave_notify += Weak(this, &CoopRoomSceneBase::OnLeave);
    recv_room_break_notify += Weak(this, [this](const auto&) { OnRoomBreak(); });
    recv_room_ready_notify += Weak(this, [this](const RecvRoomReadyNotify& push) {
        if (m_isRoomBreak) return;
        // Goes through the same handler as the player's own answer, so both update the flag, the
        // host's start check and the display in the same way.
        m_recvSetReady(push.user_id, push.ready_flag);
    });
    recv_coop_live_start_notify += Weak(this, &CoopRoomSceneBase::OnLiveStart);
    recv_stamp_notify += Weak(this, &CoopRoomSceneBase::OnStamp);
    recv_room_main_card_change_notify +=
        Weak(this, [this](const auto& push) { OnMemberPush(push, &ApplyMainCard); });
    recv_room_under_card_change_notify +=
        Weak(this, [this](const auto& push) { OnMemberPush(push, &ApplyUnderCard); });
    recv_room_under_card_remove_notify +=
        Weak(this, [this](const auto& push) { OnMemberPush(push, &RemoveUnderCard); });
    recv_room_main_card_costume_change_notify +=
        Weak(this, [this](const auto& push) { OnMemberPush(push, &ApplyCostume); });
    recv_room_main_card_ability_change_notify +=
        Weak(this, [this](const auto& push) { OnMemberPush(push, &ApplyAbility); });
    recv_player_total_param_notify +=
        Weak(this, [this](const auto& push) { OnMemberPush(push, &ApplyTotalParam); });
    // Only the limit is stored. The timer shows it at its next refresh in DoUpdate, and
    // IsTimeLimit is asked again on each frame.
    recv_room_update_expire_notify += Weak(
        this, [this](const RecvRoomUpdateExpireNotify& push) { m_roomData->SetTimeLimit(push.room_expire); });
    // Assigned and not added, so this scene takes the place of an earlier handler.
    mOnDisconnect = Weak(this, &CoopRoomSceneBase::OnNetworkError);
}

template <class Push>
void CoopRoomSceneBase::OnMemberPush(const Push& push, void (*apply)(CoopRoomUserData&, const Push&)) {
    // The push may concern someone who is not in the list, for instance after a leave; it is then
    // dropped without a redraw.
    const Ptr<CoopRoomUserData> member = FindAtUserId(m_userList.Items(), push.user_id);
    if (!member) return;
    apply(*member, push);
    UpdateDisp();
}

void CoopRoomSceneBase::OnJoin(const RecvRoomJoinNotify& push) {
    if (m_isRoomBreak) return;
    // One push can bring several members, and each gets an entry, a sound and a message. The
    // redraw is left to the list's change callback.
    for (const RoomUserDataP& record : push.user_list) {
        const Ptr<CoopRoomUserData> member = New<CoopRoomUserData>(record);
        m_userList.Add(member);
        SeTypeExt::Play(SeType::MULTI_ROOM_JOIN);
        InfoBarUI::Open(SYSTEM_TEXT_ID::MULTI_PLAY_ROOM_JOIN, member->Name());
    }
}

void CoopRoomSceneBase::OnLeave(const RecvRoomLeaveNotify& push) {
    if (m_isRoomBreak) return;
    // The pointer keeps the record alive after its removal from the list, so the name can still be
    // shown below.
    const Ptr<CoopRoomUserData> member = FindAtUserId(m_userList.Items(), push.user_id);
    if (!member) return;
    m_userList.Remove(member);
    SeTypeExt::Play(SeType::MULTI_ROOM_LEAVE);
    InfoBarUI::Open(SYSTEM_TEXT_ID::MULTI_PLAY_ROOM_LEAVE, member->Name());
}

void CoopRoomSceneBase::OnStamp(const RecvStampNotify& push) {
    const Ptr<CoopRoomUserData> member = FindAtUserId(m_userList.Items(), push.user_id);
    if (!member) return;
    SeTypeExt::Play(SeType::MULTI_STAMP);
    // The stamp appears at the sender's seat, which is why an unknown sender is ignored above.
    m_stampTask.PlayRecv(push.stamp_id, member->PositionType());
}

void CoopRoomSceneBase::OnLiveStart(const RecvCoopLiveStartNotify& push) {
    // Both values must be stored before the state changes: its callback runs OnChangeState, which
    // hands them to the live. SetValueIfNotEqual keeps a repeated notice from opening the live
    // twice.
    m_appealTimingPatternId = push.appeal_timing_pattern_id;
    m_activeMasterList = ToList(MasterSkillDataExt::ToWithMst(push.active_master_skill_list));
    m_selectableState.SetValueIfNotEqual(State::START);
}

void CoopRoomSceneBase::UpdateDisp() {
    // Callbacks can still arrive while the scene is being torn down, and there is nothing to draw
    // before OpenRoom has set the room.
    if (m_isDestroying || !m_roomData) return;
    m_headerUI->SetDisp(m_roomData->RoomSettingData()->LiveMst());
    m_memberListUI->SetDisp(m_userList.Items());
    m_memberListUI->SetSelectable(m_selectablePositionType.Value());
    m_memberListUI->SetMyUserDisp(MyPosition());
    const State state = m_selectableState.Value();
    m_leaveButtonUI->SetGrayOut(state != State::SETTING);
    m_confirmButtonUI->SetGrayOut(state == State::START);
    // The derived scene's own parts are drawn here, on every redraw, so an override should not
    // itself call UpdateDisp.
    OnUpdateDisp();
    UpdateDeckInfoDisp();
    // One of the two buttons is shown at a time: confirm in SETTING, cancel in READY and START.
    m_confirmButtonUI->SetActive(state == State::SETTING);
    m_cancelButtonUI->SetActive(state != State::SETTING);
}

void CoopRoomSceneBase::UpdateDeckInfoDisp() {
    // Null when the selected seat is empty. The lists are then given null and their taps are
    // disabled.
    const Ptr<CoopRoomUserData> data =
        FindAtPositionType(m_userList.Items(), m_selectablePositionType.Value());
    const bool isMine = data && data->UserID() == MngPlayerData::UserId();
    for (const auto& [type, info] : m_deckInfoUIList) {
        info->SetDisp(data, isMine);
        // Another member's deck can be looked at but not tapped, and the player's own just while
        // in SETTING.
        info->SetColliderEnabledAll(isMine && m_selectableState.Value() == State::SETTING);
    }
}

void CoopRoomSceneBase::SendToggleReady() {
    // Limits how often the ready state can be toggled: more than m_sendReadyInterval seconds must
    // have gathered since the last accepted tap. The time is added in DoUpdate, so it stands still
    // while the room logic there is paused.
    if (m_isRoomBreak || m_sendReadyTime <= m_sendReadyInterval) return;
    m_sendReadyTime = 0;
    const Ptr<CoopRoomUserData> me = MyData();
    // The direction comes from the confirmed flag, not from the state. If the state is READY but
    // the answer is still awaited, the flag is false, the target is READY again and nothing is
    // sent.
    m_selectableState.SetValueIfNotEqual(me && me->IsReady() ? State::SETTING : State::READY);
}

void CoopRoomSceneBase::OnChangeState() {
    if (m_isRoomBreak) return;
    const State state = m_selectableState.Value();
    // Host and guest both open the live from here, through the guest scene's function.
    if (state == State::START)
        return CoopRoomGuestScene::MoveToCoopLiveScene(*m_roomData, m_userList.Items(), MyPosition(),
                                                       m_activeMasterList, m_appealTimingPatternId,
                                                       m_liveVsDuration);
    // Kept by value for the callback, as the state may have moved on when the answer comes.
    const bool isReady = state == State::READY;
    // A refusal leaves the room as it is; the error dialog says why.
    WebSocketProtocol::SendCoopRoomReady(
        isReady, Weak(this, [this, isReady] { m_recvSetReady(MngPlayerData::UserId(), isReady); }));
}

void CoopRoomSceneBase::OnChangeSetReady(u64 userId, u8 flag) {
    const Ptr<CoopRoomUserData> member = FindAtUserId(m_userList.Items(), userId);
    if (!member) return;
    member->SetReady(flag == 1);
    // The player's own change needs no message; the others' are announced by name.
    if (userId != MngPlayerData::UserId())
        InfoBarUI::Open(flag == 1 ? SYSTEM_TEXT_ID::COOP_ROOM_READY_MESSAGE
                                  : SYSTEM_TEXT_ID::COOP_ROOM_READY_CANCEL_MESSAGE,
                        member->Name());
    // Called once the flag is set, so the host's check of whether to start counts this change.
    OnReadyApplied();
    UpdateDisp();
}

void CoopRoomSceneBase::DoUpdate() {
    // From the first frame: a guest whose link drops while the join is awaited must not wait for ever.
    if (WebSocketProtocol::IsNotConnect()) return OnNetworkError();
    if (!m_roomData) return;
    // These returns skip the time counting below as well as the checks.
    if (!IsRoomAlive() || m_userList.empty() || IsTimeStop()) return;
    // When time runs out the player is made ready without a tap. This goes through the state
    // callback, so the server is told as with a tap, but without the toggle interval.
    if (IsTimeLimit() && m_selectableState.Value() == State::SETTING)
        m_selectableState.SetValue(State::READY);
    OnUpdateRoom();
    const float seconds = Time::UnscaledDeltaTime();
    m_sendReadyTime += seconds;
    m_updateTime += seconds;
    // The timer is refreshed once per m_timeSpan and the excess is dropped. With a span of 1 and
    // frames of 0.3 seconds, the fourth frame reaches 1.2, refreshes and counts from 0 again.
    if (m_updateTime >= m_timeSpan) {
        m_updateTime = 0;
        m_timerUI->SetDisp(m_roomData->ExpireTimeSpan());
    }
}

void CoopRoomSceneBase::OnBack() {
    KelmUtils::CloseDialogForMultiRoom();
    // These scenes may be open over the room for a deck edit and would otherwise stay behind.
    for (const SceneType scene :
         {SceneType::CardListScene, SceneType::CostumeEditScene, SceneType::AbilityEditScene})
        SceneTypeExt::Unload(scene);
    // The way back given with the door's data wins; the room creation scene is the default.
    if (m_onBack) return m_onBack();
    CoopRoomCreateDoor::Load();
}

void CoopRoomSceneBase::OnRoomBreak() {
    // A second break push is ignored. The flag also stops joins, leaves, ready changes and the
    // network error from being handled while the break task plays.
    if (std::exchange(m_isRoomBreak, true)) return;
    CommonRoomBreakTask::Play(Weak(this, &CoopRoomSceneBase::OnBack));
}

void CoopRoomSceneBase::OnNetworkError() {
    // A link that goes down after a break or the player's own leave is expected and raises no
    // error. m_isError matters because DoUpdate calls this on each frame without a link.
    if (m_isRoomBreak || m_leaveTask.IsLeaved() || m_isError) return;
    m_isError = true;
    NetworkErrorTask::Play(this);
}

void CoopRoomSceneBase::DoOnDestroy() {
    using namespace WebSocketProtocol;
    // Set before anything is released, so that a callback still fired during the teardown does not
    // draw.
    m_isDestroying = true;
    // The events carry different pushes, so they are gathered by their common base to be cleared
    // in one loop. The kick notice is in the list for the guest scene, which subscribes to it in
    // its own OnRegisterEvent.
    for (auto* event : std::initializer_list<detail::Subscribers*>{
             &recv_room_join_notify, &recv_room_leave_notify, &recv_room_break_notify,
             &recv_room_ready_notify, &recv_coop_live_start_notify, &recv_stamp_notify,
             &recv_room_main_card_change_notify, &recv_room_under_card_change_notify,
             &recv_room_under_card_remove_notify, &recv_room_main_card_costume_change_notify,
             &recv_room_main_card_ability_change_notify, &recv_player_total_param_notify,
             &recv_room_update_expire_notify, &recv_room_kick_notify})
        event->Remove(this);
    mOnDisconnect = {};
    m_recvSetReady = {};
    m_onBack = {};
    m_userList.Dispose();
    m_selectableState.Dispose();
    m_selectablePositionType.Dispose();
}

} // namespace kelm::coop_room
