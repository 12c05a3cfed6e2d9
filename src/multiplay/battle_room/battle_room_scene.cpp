/*
 * Runs the waiting room of a two-player battle: it shows the player's deck beside the opponent's
 * seat, opens the deck's editors, and moves on to the versus introduction when the live start is
 * pushed. Three Selectables hold the opponent, the player's state and the chosen display, and a
 * change to one of them ends in UpdateDisp, which repaints the screen from the current data.
 * Loading fills the data first, then subscribes to buttons and socket events, then draws;
 * destruction undoes the subscriptions. Latching flags for a closed room, a lost connection and a
 * passed time limit hold back handlers that still run afterwards.
 */
#include "doors/battle_room_scene.h"

#include "app/scene_base.h"
#include "app/scene_loader.h"
#include "content/sound/bgm_player.h"
#include "content/sound/se_player.h"
#include "content/sound/voice_player.h"
#include "core/dictionary.h"
#include "core/enums/deck_info_type.h"
#include "core/selectable.h"
#include "core/settings/mng_server_info.h"
#include "doors/battle_live_scene.h"
#include "doors/live_vs_scene.h"
#include "doors/matching_top_scene.h"
#include "live_kit/hud/stamp_tasks.h"
#include "live_kit/settings/live_setting_ui.h"
#include "master/texts/enum_string.h"
#include "multiplay/battle_room/battle_deck_info_ui.h"
#include "multiplay/battle_room/change_deck_tasks.h"
#include "multiplay/coop_room/room_tasks.h"
#include "multiplay/room_kit/room_timer_ui.h"
#include "platform/scene/random.h"
#include "platform/scene/time.h"
#include "platform/widgets/sprite.h"
#include "realtime/messages/battle.h"
#include "realtime/messages/room.h"
#include "realtime/web_socket_protocol.h"
#include "ui/buttons/button_event.h"
#include "ui/cards/card_params.h"
#include "ui/dialogs/info_bar.h"
#include "ui/popups/card_detail.h"
#include "ui/popups/costume_detail.h"
#include "ui/popups/detail_popups.h"
#include "ui/popups/skill_details.h"
#include "ui/text/label_ext.h"
#include "userdata/cards/ability_data.h"
#include "userdata/cards/costume_data.h"
#include "userdata/cards/master_skill_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/rooms/battle_room_data.h"
#include "userdata/rooms/room_requests.h"

namespace kelm::battle_room {

namespace {

// Lifetime of the room that DoLoadContent makes up when the door holds no data: an hour from the
// moment of loading.
constexpr u32 DUMMY_ROOM_SECONDS = 3600;
constexpr size_t UNIT_SIZE = 5;

/// The cards of the room's list: the first record of each entry, or null.
PtrList<CardData> CardsOf(const List<BattleCardDataP>& entries) {
    // An entry without a record still takes its place, so a card's index equals that of its entry:
    // three entries with the second one empty give card, null, card.
    PtrList<CardData> cards;
    for (const BattleCardDataP& entry : entries)
        cards.push_back(entry.card_data.empty() ? nullptr : New<CardData>(entry.card_data[0]));
    return cards;
}

} // namespace

/// The opponent's seat: its name and ready mark, or the line that says nobody has come yet.
class OpponentUI : public CachableBehaviour {
public:
    void SetDisp(const Ptr<BattleUserData>& opponent) {
        if (opponent) {
            m_producerNameUI->SetText(opponent->Name());
        } else {
            m_producerNameUI->SetText(SYSTEM_TEXT_ID::BATTLE_ROOM_EMPTY_RIVAL);
        }
        // Without an opponent the left side is already false, so the ready mark goes out together
        // with the name of a player who left, and IsReady is not called on null.
        SetReady(opponent && opponent->IsReady());
    }
    void SetDispEmpty() { SetDisp(nullptr); }
    void SetReady(bool isReady) { m_confirmUI->SetActive(isReady); }

private:
    Ref<Label> m_producerNameUI;
    Ref<SceneObject> m_confirmUI;
    KELM_FIELDS(m_producerNameUI, m_confirmUI)
};
KELM_COMPONENT(OpponentUI)

class BattleRoomScene : public MenuSceneBase {
public:
    // The deck is edited in SETTING. READY has been reported to the server, and START is entered
    // only by the live start push, never by a button.
    KELM_NESTED_ENUM(State, SETTING, READY, START);

    // True in START as well as in READY.
    bool IsReady() const { return m_selectableState.Value() != State::SETTING; }

private:
    void DoLoadContent(Action<> onCompleted) override {
        // The card, costume and ability tasks hide or show the room around their editors, so they
        // need its root before the first tap can start one of them.
        m_mainCardTask.m_roomRoot = m_underCardTask.m_roomRoot = m_costumeCardTask.m_roomRoot =
            m_abilityCardTask.m_roomRoot = this;
        // The data stay in the door until the room is destroyed.
        const optional<BattleRoomSceneData>& pending = BattleRoomDoor::door.Pending();
        // Without data in the door a room is made up that expires 3600 seconds from now, with
        // every other field of the scene data left at its default.
        const BattleRoomSceneData data =
            pending ? *pending
                    : BattleRoomSceneData{.m_roomData = New<BattleRoomData>(
                                              "", 0, Random::Range(0, 2) == 1,
                                              static_cast<u32>(MngServerInfo::NowUt()) + DUMMY_ROOM_SECONDS)};
        m_roomData = data.m_roomData;
        m_isRankMatch = data.m_isRankMatch;
        m_onBack = data.m_onBack;
        m_mainDeckData = CopyOfMainDeck();
        // Set without callbacks, since loading is no change: the state's handler would send a
        // ready message, and a redraw needs the dictionary that is filled just below. The first
        // drawing comes from the explicit UpdateDisp.
        m_battleUserData.SetValueWithoutCallback(data.m_battleUserData);
        m_selectableState.SetValueWithoutCallback(State::SETTING);
        m_selectableInfoType.SetValueWithoutCallback(DeckInfoType::UNDER);
        // Has to be filled before RegisterEvent, which walks it to set the tap conditions. Every
        // type that the Switch button can reach needs an entry here, or UpdateDisp would turn all
        // displays off for it.
        m_deckInfoUIDict = {{DeckInfoType::UNDER, m_battleDeckUI},
                            {DeckInfoType::COSTUME, m_battleCostumeUI},
                            {DeckInfoType::ABILITY, m_battleAbilityUI}};
        RegisterEvent();
        UpdateDisp();
        onCompleted();
        BgmTypeExt::Play(BgmType::MULTI);
        // A connection lost before RegisterEvent set mOnDisconnect would go unreported by that
        // callback, so the state is asked once here, after loading has been completed.
        if (WebSocketProtocol::IsNotConnect()) RecvNetworkError();
    }

    // Builds a new object from the manager's current data. The editing tasks receive this object
    // and change it in place, so calling this again replaces the deck with whatever the manager
    // then holds.
    static Ptr<MainDeckData> CopyOfMainDeck() {
        return New<MainDeckData>(MngDeckData::MainDeckData()->Data());
    }

    void RegisterEvent() {
        m_battleUserData.mChanged = Weak(this, &BattleRoomScene::UpdateDisp);
        m_selectableInfoType.mChanged = Weak(this, &BattleRoomScene::UpdateDisp);
        // The new state is passed on first, as a message to the server or as the move to the live,
        // and only then is the screen repainted.
        m_selectableState.mChanged = Weak(this, [this] {
            OnChangeState();
            UpdateDisp();
        });
        RegisterButtonEvent();
        RegisterDeckEvent();
        RegisterLooksEvent();
        RegisterRecvEvent();
    }

    void RegisterButtonEvent() {
        m_leaveButtonUI->mReleased =
            Weak(this, [this] { m_leaveTask.Play(Weak(this, &BattleRoomScene::OnBack)); });
        m_deckButtonUI->mReleased = Weak(this, &BattleRoomScene::MoveToDeckSaveScene);
        m_stampButtonUI->mReleased = Weak(this, &BattleRoomScene::SendStamp);
        m_menuButtonUI->mReleased = Weak(this, [this] { m_liveSettingUI->Open(true, false); });
        // Both buttons share one handler, because it toggles by the current state and
        // UpdateConfirmDisp shows just one of them at a time.
        m_confirmButtonUI->mReleased = Weak(this, &BattleRoomScene::OnReleaseSetReady);
        m_cancelButtonUI->mReleased = Weak(this, &BattleRoomScene::OnReleaseSetReady);
        m_changeDispButtonUI->mReleased = Weak(this, [this] { OnReleaseArrow(1); });

        // Which taps are taken: the deck's only while editing; after the time limit only the ready toggle.
        const Func<bool()> isSetting =
            Weak(this, [this] { return m_selectableState.Value() == State::SETTING; });
        const Func<bool()> isNotStart =
            Weak(this, [this] { return m_selectableState.Value() != State::START; });
        for (const auto& [type, info] : m_deckInfoUIDict) info->SetCanRelease(isSetting);
        for (const Ref<UIButtonEvent>& button : {m_stampButtonUI, m_menuButtonUI})
            button->mCanRelease = Weak(this, [this] { return IsNotStartOrTimeLimit(); });
        // Leaving and swapping the whole deck need both SETTING and time left, so a ready player
        // has to cancel first, and after the limit cancelling no longer helps.
        for (const Ref<UIButtonEvent>& button : {m_deckButtonUI, m_leaveButtonUI})
            button->mCanRelease =
                Weak(this, [this] { return m_selectableState.Value() == State::SETTING && !m_isTimeLimit; });
        for (const Ref<UIButtonEvent>& button : {m_confirmButtonUI, m_cancelButtonUI})
            button->mCanRelease = isNotStart;
    }

    // Both conditions have to hold, despite the name: the live has not begun and the limit has not
    // passed. As m_isTimeLimit is never reset, stamps and the menu stay shut after the limit
    // however often the ready state is toggled.
    bool IsNotStartOrTimeLimit() const { return m_selectableState.Value() != State::START && !m_isTimeLimit; }

    /// The main and under cards: a tap changes the card, a hold reads it among the others of its row.
    void RegisterDeckEvent() {
        m_battleDeckUI->mReleasedMain = Weak(this, &BattleRoomScene::OpenMainCardEdit);
        m_battleDeckUI->mReleasedUnder = Weak(this, &BattleRoomScene::OpenUnderCardEdit);
        // A frame has no card of its own, so the empty card goes along: the task dereferences its
        // card to list candidates and reads its UniqId as the one to be replaced.
        m_battleDeckUI->mReleasedUnderBase =
            Weak(this, [this](POSITION_TYPE position) { OpenUnderCardEdit(position, CardData::DUMMY()); });
        m_battleDeckUI->mHoldMain = Weak(this, [this](POSITION_TYPE, const Ptr<CardData>& card) {
            OpenCardDetail(card, m_mainDeckData->CardListWithoutNull());
        });
        m_battleDeckUI->mHoldUnder = Weak(this, [this](POSITION_TYPE, const Ptr<CardData>& card) {
            OpenCardDetail(card, m_mainDeckData->UnderCardListWithoutNull());
        });
    }

    void OpenCardDetail(const Ptr<CardData>& card, const PtrList<CardData>& pages) {
        // Holding a main slot without a card reports the empty card, which has no detail to show.
        if (IsValid(card)) CardDetailUI::OpenFromCardData(card, pages, this, false, true);
    }

    /// The costumes and abilities of the main cards: a tap opens the editor, a hold the detail.
    void RegisterLooksEvent() {
        // The display reports only the index of the wearer, so the card is looked up in the deck.
        // The bare frame below already reports type and card, which is why it can be bound to
        // OpenCostumeEdit directly.
        m_battleCostumeUI->mReleased = Weak(this, [this](const Ptr<CostumeData>& costume, int i) {
            OpenCostumeEdit(costume->CostumeType(), MainCardAt(i));
        });
        m_battleCostumeUI->mReleasedBase = Weak(this, &BattleRoomScene::OpenCostumeEdit);
        m_battleCostumeUI->mHold = Weak(this, [this](const Ptr<CostumeData>& costume, int i) {
            const Ptr<CardData> card = MainCardAt(i);
            // A missing card still opens the costume's detail, but with no other costumes to page
            // through.
            CostumeDetailUI::Open(costume, card ? card->ValidCostumeList() : PtrList<CostumeData>());
        });
        m_battleAbilityUI->mReleased = Weak(this, [this](int i) { OpenAbilityEdit(MainCardAt(i)); });
        m_battleAbilityUI->mReleasedBase = Weak(this, &BattleRoomScene::OpenAbilityEdit);
        m_battleAbilityUI->mHold = Weak(this, [this](const Ptr<AbilityData>& ability, int i) {
            const Ptr<CardData> card = MainCardAt(i);
            AbilityDetailUI::Open(ability,
                                  card ? ToList(NotNull(card->AbilityList())) : PtrList<AbilityData>());
        });
    }

    void RegisterRecvEvent() {
        using namespace WebSocketProtocol;
        // These events belong to WebSocketProtocol and not to the scene, so each subscription
        // needs its counterpart in DestroyEvent; one added here must be added to the list there
        // too.
        recv_battle_room_join_notify += Weak(this, &BattleRoomScene::RecvBattleRoomJoinNotify);
        recv_battle_room_leave_notify += Weak(this, &BattleRoomScene::RecvBattleRoomLeaveNotify);
        recv_battle_ready_notify += Weak(this, &BattleRoomScene::RecvBattleReadyNotify);
        recv_battle_room_break_notify += Weak(this, &BattleRoomScene::RecvBattleRoomBreakNotify);
        recv_battle_live_start_notify += Weak(this, &BattleRoomScene::RecvBattleLiveStartNotify);
        recv_stamp_notify += Weak(this, &BattleRoomScene::RecvStampNotify);
        recv_room_update_expire_notify += Weak(this, &BattleRoomScene::RecvRoomExpireNotifyWs);
        // This is a single callback that is assigned, not a list of subscribers, hence it is
        // emptied instead of removed from in DestroyEvent.
        mOnDisconnect = Weak(this, &BattleRoomScene::RecvNetworkError);
    }

    void DestroyEvent() {
        using namespace WebSocketProtocol;
        // The events carry different messages, but share the base Subscribers, so one loop can
        // remove this scene from all seven.
        for (auto* event : std::initializer_list<detail::Subscribers*>{
                 &recv_battle_room_join_notify, &recv_battle_room_leave_notify, &recv_battle_ready_notify,
                 &recv_battle_room_break_notify, &recv_battle_live_start_notify, &recv_stamp_notify,
                 &recv_room_update_expire_notify})
            event->Remove(this);
        mOnDisconnect = {};
    }

    void DoOnDestroy() override {
        // Comes first, so that no push can reach the values disposed of below.
        DestroyEvent();
        BattleRoomDoor::door.Clear();
        m_onBack = {};
        m_battleUserData.Dispose();
        m_selectableState.Dispose();
        m_selectableInfoType.Dispose();
    }

    void RecvBattleRoomJoinNotify(const WebSocket::RecvBattleRoomJoinNotify& push) {
        if (m_isRoomBreak) return;
        SeTypeExt::Play(SeType::MULTI_ROOM_JOIN);
        InfoBarUI::Open(SYSTEM_TEXT_ID::MULTI_PLAY_ROOM_JOIN, push.user_data.player_summary_data->name);
        // A new object replaces any earlier opponent, and the callback of SetValue redraws the
        // seat.
        m_battleUserData.SetValue(New<BattleUserData>(push.user_data));
    }

    void RecvBattleRoomLeaveNotify(const WebSocket::RecvBattleRoomLeaveNotify&) {
        // Without an opponent there is no name for the bar, so a repeated or late notice is
        // dropped before the sound.
        if (m_isRoomBreak || !m_battleUserData.Value()) return;
        SeTypeExt::Play(SeType::MULTI_ROOM_LEAVE);
        // The name has to be read before the next statement clears the opponent.
        InfoBarUI::Open(SYSTEM_TEXT_ID::MULTI_PLAY_ROOM_LEAVE, m_battleUserData.Value()->Name());
        m_battleUserData.SetValue(nullptr);
        // Readiness holds only towards an opponent. A player in READY falls back to SETTING, which
        // also tells the server; one already in SETTING sends nothing.
        m_selectableState.SetValueIfNotEqual(State::SETTING);
    }

    void RecvBattleReadyNotify(const WebSocket::RecvBattleReadyNotify& push) {
        if (const Ptr<BattleUserData>& opponent = m_battleUserData.Value()) {
            // The flag is changed inside the same object, which the Selectable does not notice, so
            // the redraw has to be called by hand. Any flag other than 1 counts as not ready.
            opponent->SetReady(push.ready_flag == 1);
            UpdateDisp();
        }
    }

    void RecvBattleRoomBreakNotify(const WebSocket::RecvBattleRoomBreakNotify&) {
        // Only the first closing plays the task. OnTimeLimit sets the same flag when it closes the
        // room, so a notice that follows it is ignored here.
        if (std::exchange(m_isRoomBreak, true)) return;
        CommonRoomBreakTask::Play(Weak(this, &BattleRoomScene::OnBack));
    }

    void RecvBattleLiveStartNotify(const WebSocket::RecvBattleLiveStartNotify& push) {
        if (m_isRoomBreak) return;
        // All of the live's data must be stored before the state is set: that change runs
        // MoveToBattleLiveScene at once, which reads them. A second push finds START already set
        // and does not begin the live again.
        m_musicID = push.music_id;
        m_stageID = push.stage_id;
        m_appealTimingPattrenId = push.appeal_timing_pattern_id;
        m_battleCardList = push.battle_user_card_list;
        m_activeMasterList = ToList(MasterSkillDataExt::ToWithMst(push.active_master_skill_list));
        m_selectableState.SetValueIfNotEqual(State::START);
    }

    void RecvStampNotify(const WebSocket::RecvStampNotify& push) {
        if (m_isRoomBreak) return;
        SeTypeExt::Play(SeType::MULTI_STAMP);
        // The sound comes with each stamp push; whose balloon is concerned is sorted out only in
        // PlayStamp.
        PlayStamp(push.user_id, push.stamp_id);
    }

    void RecvRoomExpireNotifyWs(const WebSocket::RecvRoomUpdateExpireNotify& push) {
        // DoUpdate compares against the new time from its next frame on. A limit that has already
        // passed stays passed, as its flag is not taken back.
        m_roomData->SetExpireTime(push.room_expire);
    }

    /// The opponent's stamp, in her balloon. The room tells its sender of a stamp too, which her own balloon
    /// has shown already.
    void PlayStamp(u64 userId, u32 stampId) {
        const Ptr<BattleUserData>& opponent = m_battleUserData.Value();
        if (opponent && opponent->UserID() == userId) m_stampTask.PlayRecv(stampId);
    }

    void SendStamp() { m_stampTask.PlaySend(); }

    Ptr<CardData> MainCardAt(int index) const {
        // May be null, for an index beyond the list or a slot without a card, so the hold handlers
        // test the result before using it.
        return ElementAtOrDefault(m_mainDeckData->CardList(), index);
    }

    void MoveToDeckSaveScene() {
        m_changeDeckTask.Play(m_mainDeckData, Weak(this, [this] {
                                  // The deck handed to the task is let go here and a fresh copy
                                  // taken from the manager; the other tasks edit the shared object
                                  // and need no more than a redraw.
                                  m_mainDeckData = CopyOfMainDeck();
                                  UpdateDisp();
                              }));
    }

    void OpenMainCardEdit(POSITION_TYPE position, const Ptr<CardData>& card) {
        m_mainCardTask.Play(m_mainDeckData, position, card, Weak(this, &BattleRoomScene::UpdateDisp));
    }

    void OpenUnderCardEdit(POSITION_TYPE position, const Ptr<CardData>& card) {
        m_underCardTask.Play(m_mainDeckData, position, card, Weak(this, &BattleRoomScene::UpdateDisp));
    }

    void OpenCostumeEdit(COSTUME_TYPE type, const Ptr<CardData>& card) {
        m_costumeCardTask.Play(type, card, Weak(this, &BattleRoomScene::UpdateDisp));
    }

    void OpenAbilityEdit(const Ptr<CardData>& card) {
        m_abilityCardTask.Play(card, Weak(this, &BattleRoomScene::UpdateDisp));
    }

    /// Cycles the deck's display by `direction`: under cards, costumes, abilities.
    void OnReleaseArrow(int direction) {
        const List<DeckInfoType>& types = EnumValues<DeckInfoType>();
        const int count = static_cast<int>(types.size());
        const int index = static_cast<int>(IndexOf(types, m_selectableInfoType.Value()));
        // Adding the count before the remainder keeps the index from going negative. With three
        // types, stepping on from index 2 gives (2 + 1 + 3) % 3 = 0, and a direction of -1 from
        // index 0 gives 2.
        m_selectableInfoType.SetValue(types[(index + direction + count) % count]);
    }

    void OnReleaseSetReady() {
        // Nobody can be ready alone, and quick taps are dropped: with an interval of 0.3, a tap
        // 0.2 seconds after the last toggle does nothing. DoUpdate advances the time, and its
        // infinite start value lets the first tap through.
        if (!m_battleUserData.Value() || m_sendReadyTime <= m_sendReadyInterval) return;
        m_sendReadyTime = 0;
        m_selectableState.SetValueIfNotEqual(m_selectableState.Value() == State::SETTING ? State::READY
                                                                                         : State::SETTING);
    }

    void OnChangeState() {
        // A closing room takes no more messages and must not start a live.
        if (m_isRoomBreak) return;
        const State state = m_selectableState.Value();
        if (state == State::START) return MoveToBattleLiveScene();
        // Runs for each way the state can change, so the server also hears of the READY forced by
        // the time limit and of the SETTING that follows when an opponent leaves.
        WebSocketProtocol::SendBattleRoomReady(state == State::READY);
    }

    void UpdateDisp() {
        // The editing tasks call this when they complete, which may be after the room has been
        // destroyed.
        if (IsDestroyed()) return;
        m_myProducerNameUI->SetText(MngPlayerData::Name());
        m_myGameIdUI->SetText(MngPlayerData::PlayerId());
        m_rankIconUI->SetSpriteName(ToIconSpriteName(m_mainDeckData->Rank()));
        m_opponentUI->SetDisp(m_battleUserData.Value());
        m_cardParamUI->SetDisp(m_mainDeckData);
        // Hidden displays receive the deck as well, and exactly the one of the chosen type is
        // switched on.
        for (const auto& [type, info] : m_deckInfoUIDict) {
            info->SetDisp(*m_mainDeckData);
            info->SetActive(type == m_selectableInfoType.Value());
        }
        const State state = m_selectableState.Value();
        for (const Ref<UIButtonEvent>& button : {m_leaveButtonUI, m_deckButtonUI})
            button->SetGrayOut(state != State::SETTING);
        // Grayed without an opponent because OnReleaseSetReady ignores the tap then.
        m_confirmButtonUI->SetGrayOut(state == State::START || !m_battleUserData.Value());
        m_battlePointBalloonUI->SetActive(m_isRankMatch);
        if (m_isRankMatch)
            m_battlePointUI->SetText(fmt::to_string(MngPlayerData::MultiBattleData()->Point()));
        UpdateConfirmDisp();
    }

    void UpdateConfirmDisp() {
        const State state = m_selectableState.Value();
        // The two conditions are opposites, so one button is always shown: confirm in SETTING,
        // cancel in READY and START.
        m_confirmButtonUI->SetActive(state == State::SETTING);
        m_cancelButtonUI->SetActive(state != State::SETTING);
    }

    void DoUpdate() override {
        // Asked every frame, in addition to mOnDisconnect; RecvNetworkError itself makes sure that
        // the error is played once.
        if (WebSocketProtocol::IsNotConnect()) return RecvNetworkError();
        if (m_isRoomBreak || m_isError) return;
        const float seconds = Time::UnscaledDeltaTime();
        m_sendReadyTime += seconds;
        m_updateTime += seconds;
        // m_updateTime is never set back, so this delays only the beginning. At 0.04 seconds a
        // frame and a span of 0.1, two frames stop here, the third goes on with 0.12, and so does
        // each one after it.
        if (m_updateTime < m_timeSpan) return;
        if (IsTimeLimit()) OnTimeLimit();
        UpdateTime();
    }

    // Without a room the timer shows zero, yet IsTimeLimit reports no limit, so a missing room is
    // not closed.
    void UpdateTime() { m_roomTimerUI->SetDisp(m_roomData ? m_roomData->TimeSpan() : TimeSpan{}); }

    bool IsTimeLimit() const { return m_roomData && m_roomData->TimeSpan() <= TimeSpan{}; }

    /// With an opponent the player is made ready, and may still cancel and confirm again; without one the
    /// room closes. Its own disconnect is no lost connection.
    void OnTimeLimit() {
        // DoUpdate calls this in each frame once the time is up. Without the latch every frame
        // would force READY again and undo the player's cancel.
        if (std::exchange(m_isTimeLimit, true)) return;
        if (m_battleUserData.Value()) return m_selectableState.SetValueIfNotEqual(State::READY);
        // Set before the task plays, so that pushes, the clock and a lost connection are ignored
        // while the room closes.
        m_isRoomBreak = true;
        CommonRoomBreakTask::Play(Weak(this, &BattleRoomScene::OnBack));
    }

    void RecvNetworkError() {
        // A connection that ends while the room closes or after leaving is expected. m_isError
        // keeps the per-frame check from playing the task over and over.
        if (m_isRoomBreak || m_leaveTask.IsLeaved() || m_isError) return;
        m_isError = true;
        NetworkErrorTask::Play(this);
    }

    void OnBack() {
        // The leave task, the break notice and the time limit can all end here, but only the first
        // one may change the scene.
        if (std::exchange(m_isOnBack, true)) return;
        KelmUtils::CloseDialogForMultiRoom();
        // The editors are loaded on top of the room, so any still open has to go before the way
        // back is taken.
        for (const SceneType scene : {SceneType::DeckSaveScene, SceneType::CardListScene,
                                      SceneType::CostumeEditScene, SceneType::AbilityEditScene})
            SceneTypeExt::Unload(scene);
        if (m_onBack) return m_onBack();
        MatchingTopDoor::door.LoadByType();
    }

    void MoveToBattleLiveScene() {
        const PtrList<CardData> opponentCards = CardsOf(m_battleCardList);
        const PtrList<CardData> mains = m_mainDeckData->CardList();
        const Ptr<BattleUserData>& opponent = m_battleUserData.Value();
        // The function at the end captures finished live data and the centre card by value and not
        // this scene, which may be gone when the introduction calls it.
        LiveVsSceneData vs(m_activeMasterList, MngPlayerData::Name(), {mains.begin(), mains.end()},
                           ElementAtOrDefault(mains, 0), MngPlayerData::MultiBattleData(),
                           opponent ? opponent->Name() : string{}, OpponentFaces(opponentCards),
                           opponent ? opponent->MultiBattleData() : nullptr, true, m_liveVsDuration,
                           [data = CreateLiveData(), centre = ElementAtOrDefault(mains, 0)] {
                               // The centre is the first main card; a deck without one goes on to
                               // the live with no voice.
                               if (centre)
                                   VoiceGroupTypeExt::PlayAtRandom(VoiceGroupType::LIVE_BEFORE,
                                                                   centre->CharaId());
                               BattleLiveDoor::Load(data);
                           });
        (void)BgmPlayer::Stop();
        KelmUtils::CloseDialogForMultiRoom();
        LiveVsDoor::LoadWithFade(std::move(vs));
    }

    BattleLiveSceneData CreateLiveData() const {
        const Ptr<BattleUserData>& opponent = m_battleUserData.Value();
        const Ptr<BattleUserData> me = BattleUserData::CreateMyData();
        // Starts as five nulls, so the live gets five places whatever the deck holds: with three
        // under cards, places 3 and 4 stay null, and cards beyond the fifth are left out.
        PtrList<CardData> unders(UNIT_SIZE);
        const PtrList<CardData> deckUnders = m_mainDeckData->UnderCardList();
        for (size_t i = 0; i < UNIT_SIZE && i < deckUnders.size(); ++i) unders[i] = deckUnders[i];
        // Both players must name the same host: the host gives their own id and the guest gives
        // the opponent's. It is 0 if the player is not host and has no opponent.
        const u64 hostUserId = m_roomData && m_roomData->IsHost() ? me->UserID()
                               : opponent                         ? opponent->UserID()
                                                                  : 0;
        return BattleLiveSceneData(m_musicID, m_stageID, m_appealTimingPattrenId, opponent, me, hostUserId,
                                   m_mainDeckData->CardList(), unders, CardsOf(m_battleCardList),
                                   MngLiveSettingData::Data()->LiveControlType(),
                                   MngLiveSettingData::Data()->IsAutoStart(), m_activeMasterList);
    }

    Ptr<BattleRoomData> m_roomData;
    bool m_isRankMatch = false;
    Action<> m_onBack;
    Ptr<MainDeckData> m_mainDeckData;
    Selectable<Ptr<BattleUserData>> m_battleUserData;
    Selectable<State> m_selectableState{State::SETTING};
    // Filled by the live start push and meaningful only from then on.
    u32 m_musicID = 0, m_stageID = 0, m_appealTimingPattrenId = 0;
    /// The opponent's battle cards, as the live start gave them.
    List<BattleCardDataP> m_battleCardList;
    PtrList<MasterSkillData> m_activeMasterList;

    /// Seconds before the timer first shows, and between two ready toggles at least.
    float m_timeSpan = 0.1f, m_sendReadyInterval = 0.3f;
    float m_updateTime = 0;
    /// Unscaled seconds since the last ready toggle: before the first, longer than any interval.
    float m_sendReadyTime = std::numeric_limits<float>::infinity();
    /// Seconds of the versus introduction.
    float m_liveVsDuration = 5;
    // None of these is ever reset; a new room means a new scene.
    bool m_isRoomBreak = false, m_isOnBack = false, m_isTimeLimit = false, m_isError = false;

    BattleLeaveTask m_leaveTask;
    BattleStampTask m_stampTask;
    ChangeMainCardTask m_mainCardTask;
    ChangeUnderCardTask m_underCardTask;
    ChangeCostumeTask m_costumeCardTask;
    ChangeAbilityTask m_abilityCardTask;
    ChangeDeckTask m_changeDeckTask;
    /// What the deck shows under its main cards.
    Selectable<DeckInfoType> m_selectableInfoType{DeckInfoType::UNDER};
    Dictionary<DeckInfoType, Ref<IBattleDeckInfoUI>> m_deckInfoUIDict;

    Ref<Label> m_myProducerNameUI, m_myGameIdUI;
    Ref<room_kit::RoomTimerUI> m_roomTimerUI;
    Ref<Sprite> m_rankIconUI;
    Ref<SceneObject> m_battlePointBalloonUI;
    Ref<Label> m_battlePointUI;
    Ref<CardParamUI> m_cardParamUI;
    Ref<OpponentUI> m_opponentUI;
    Ref<BattleDeckUI> m_battleDeckUI;
    Ref<BattleCostumeListUI> m_battleCostumeUI;
    Ref<BattleAbilityListUI> m_battleAbilityUI;
    Ref<LiveSettingUI> m_liveSettingUI;
    Ref<UIButtonEvent> m_stampButtonUI, m_deckButtonUI, m_leaveButtonUI, m_menuButtonUI, m_confirmButtonUI,
        m_cancelButtonUI, m_changeDispButtonUI;
    KELM_MORE_FIELDS(MenuSceneBase, m_timeSpan, m_sendReadyInterval, m_liveVsDuration, m_stampTask,
                     m_myProducerNameUI, m_myGameIdUI, m_roomTimerUI, m_rankIconUI, m_cardParamUI,
                     m_battlePointBalloonUI, m_battlePointUI, m_opponentUI, m_battleDeckUI, m_liveSettingUI,
                     m_stampButtonUI, m_deckButtonUI, m_leaveButtonUI, m_menuButtonUI, m_confirmButtonUI,
                     m_cancelButtonUI, m_battleCostumeUI, m_battleAbilityUI, m_changeDispButtonUI)
};
KELM_COMPONENT(BattleRoomScene)

} // namespace kelm::battle_room
