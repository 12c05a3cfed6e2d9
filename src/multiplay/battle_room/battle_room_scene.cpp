#include "doors/battle_room_scene.h"

#include "app/scene_base.h"
#include "app/scene_loader.h"
#include "content/sound/bgm_player.h"
#include "content/sound/se_player.h"
#include "content/sound/voice_player.h"
#include "core/enums/deck_info_type.h"
#include "core/selectable.h"
#include "core/settings/mng_server_info.h"
#include "doors/battle_live_scene.h"
#include "doors/live_vs_scene.h"
#include "doors/matching_top_scene.h"
#include "live_kit/hud/stamp_tasks.h"
#include "live_kit/settings/live_setting_ui.h"
#include "master/texts/enum_string.h"
#include "multiplay/battle_room/change_deck_tasks.h"
#include "multiplay/coop_room/room_tasks.h"
#include "platform/scene/time.h"
#include "platform/widgets/sprite.h"
#include "realtime/messages/battle.h"
#include "realtime/messages/room.h"
#include "realtime/web_socket_protocol.h"
#include "ui/buttons/button_event.h"
#include "ui/cards/ability_rows.h"
#include "ui/cards/card_params.h"
#include "ui/cards/costume_rows.h"
#include "ui/dialogs/info_bar.h"
#include "ui/icons/card_icon.h"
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

constexpr u32 DUMMY_ROOM_SECONDS = 3600;
constexpr size_t UNIT_SIZE = 5;

/// The cards of the room's list: the first record of each entry, or null.
PtrList<CardData> CardsOf(const List<BattleCardDataP>& entries) {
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
        m_producerNameUI->SetActive(bool(opponent));
        m_emptyUI->SetActive(!opponent);
        if (opponent) m_producerNameUI->SetText(opponent->Name());
        SetReady(opponent && opponent->IsReady());
    }
    void SetDispEmpty() { SetDisp(nullptr); }
    void SetReady(bool isReady) { m_confirmUI->SetActive(isReady); }

private:
    Ref<Label> m_producerNameUI;
    Ref<SceneObject> m_confirmUI, m_emptyUI;
    KELM_FIELDS(m_producerNameUI, m_confirmUI, m_emptyUI)
};
KELM_COMPONENT(OpponentUI)

/// The player's deck for the battle: five main cards over five under slots, each a tap away from its change.
class BattleDeckUI : public CachableBehaviour {
public:
    /// With the position and the card, the empty card for an empty slot.
    Action<POSITION_TYPE, Ptr<CardData>> mReleasedMain, mReleasedUnder;
    Action<Ptr<CardData>> mHold;

    void SetDisp(const MainDeckData& deck) {
        m_mainCards = deck.CardList();
        m_underCards = deck.UnderCardList();
        for (size_t i = 0; i < m_cardIconUIList.size(); ++i)
            m_cardIconUIList[i]->SetDisp(i < m_mainCards.size() ? m_mainCards[i] : nullptr);
        // A slot without a card shows its frame, and not the picture of the card taken off.
        for (size_t i = 0; i < m_underCardIconUIList.size(); ++i) {
            const Ptr<CardData> card = ElementAtOrDefault(m_underCards, i);
            m_underCardIconUIList[i]->SetActive(IsValid(card));
            m_underCardBaseUIList[i]->SetActive(!IsValid(card));
            if (IsValid(card)) m_underCardIconUIList[i]->SetDisp(card);
        }
    }
    /// Shows or hides the under cards; the main cards show in every display.
    void SetUnderActive(bool isActive) { m_underListBaseUI->SetActive(isActive); }
    void SetColliderEnabled(bool isEnabled) {
        for (const auto* list : {&m_cardIconUIList, &m_underCardIconUIList})
            for (const Ref<UICardIconSimple>& icon : *list) icon->SetColliderEnabled(isEnabled);
        for (const Ref<UIButtonEvent>& frame : m_underCardBaseUIList) frame->SetColliderEnabled(isEnabled);
    }

private:
    void OnCreate() override {
        const auto wire = [this](List<Ref<UICardIconSimple>>& icons, PtrList<CardData>& cards,
                                 Action<POSITION_TYPE, Ptr<CardData>>& released) {
            for (size_t i = 0; i < icons.size(); ++i) {
                const auto position = static_cast<POSITION_TYPE>(i + 1);
                icons[i]->mReleased = Weak(this, [&cards, &released, i, position](const Ptr<CardData>&) {
                    released(position, i < cards.size() && cards[i] ? cards[i] : CardData::DUMMY());
                });
                icons[i]->mHold = Weak(this, [this](const Ptr<CardData>& card) {
                    if (card) mHold(card);
                });
            }
        };
        wire(m_cardIconUIList, m_mainCards, mReleasedMain);
        wire(m_underCardIconUIList, m_underCards, mReleasedUnder);
        for (size_t i = 0; i < m_underCardBaseUIList.size(); ++i)
            m_underCardBaseUIList[i]->mReleased = Weak(
                this, [this, i] { mReleasedUnder(static_cast<POSITION_TYPE>(i + 1), CardData::DUMMY()); });
    }

    List<Ref<UICardIconSimple>> m_cardIconUIList, m_underCardIconUIList;
    /// The five under slots' frames, under the icons.
    List<Ref<UIButtonEvent>> m_underCardBaseUIList;
    Ref<SceneObject> m_underListBaseUI;
    PtrList<CardData> m_mainCards, m_underCards;
    KELM_FIELDS(m_cardIconUIList, m_underCardIconUIList, m_underCardBaseUIList, m_underListBaseUI)
};
KELM_COMPONENT(BattleDeckUI)

/// What each main card wears, in place of the under cards: her costumes over the frames of the parts left
/// bare.
class BattleCostumeListUI : public CachableBehaviour {
public:
    /// A costume tapped or held, with the index of its card.
    Action<Ptr<CostumeData>, int> mReleased, mHold;
    /// The frame of a bare part tapped.
    Action<COSTUME_TYPE, Ptr<CardData>> mReleasedBase;

    void SetDisp(const MainDeckData& deck) {
        m_costumeUITable->SetDisp(deck.CardList());
        m_costumeBaseUITable->SetDisp(deck.CardList());
    }
    void SetColliderEnabled(bool isEnabled) {
        m_costumeUITable->SetColliderEnabledAll(isEnabled);
        m_costumeBaseUITable->SetColliderEnabledAll(isEnabled);
    }

private:
    void OnCreate() override {
        m_costumeUITable->mReleased =
            Weak(this, [this](const auto& costume, int i) { mReleased(costume, i); });
        m_costumeUITable->mHold = Weak(this, [this](const auto& costume, int i) { mHold(costume, i); });
        m_costumeBaseUITable->mReleased =
            Weak(this, [this](COSTUME_TYPE type, const Ptr<CardData>& card) { mReleasedBase(type, card); });
    }

    Ref<CostumeIconUITable> m_costumeUITable;
    Ref<CostumeBaseUITable> m_costumeBaseUITable;
    KELM_FIELDS(m_costumeUITable, m_costumeBaseUITable)
};
KELM_COMPONENT(BattleCostumeListUI)

/// The abilities that each main card carries, over the frames of its open ability slots.
class BattleAbilityListUI : public CachableBehaviour {
public:
    /// An ability tapped, with the index of its card.
    Action<int> mReleased;
    Action<Ptr<AbilityData>, int> mHold;
    /// The frame of an open slot tapped.
    Action<Ptr<CardData>> mReleasedBase;

    void SetDisp(const MainDeckData& deck) {
        m_abilityUITable->SetDisp(deck.CardList());
        m_abilityBaseUITable->SetDisp(deck.CardList());
    }
    void SetColliderEnabled(bool isEnabled) {
        m_abilityUITable->SetColliderEnabledAll(isEnabled);
        m_abilityBaseUITable->SetColliderEnabledAll(isEnabled);
    }

private:
    void OnCreate() override {
        m_abilityUITable->mReleased = Weak(this, [this](int i) { mReleased(i); });
        m_abilityUITable->mHold = Weak(this, [this](const auto& ability, int i) { mHold(ability, i); });
        m_abilityBaseUITable->mReleased =
            Weak(this, [this](const Ptr<CardData>& card) { mReleasedBase(card); });
    }

    Ref<AbilityIconUITable> m_abilityUITable;
    Ref<AbilityBaseUITable> m_abilityBaseUITable;
    KELM_FIELDS(m_abilityUITable, m_abilityBaseUITable)
};
KELM_COMPONENT(BattleAbilityListUI)

class BattleRoomScene : public MenuSceneBase {
public:
    KELM_NESTED_ENUM(State, SETTING, READY, START);

    bool IsReady() const { return m_selectableState.Value() != State::SETTING; }

private:
    void DoLoadContent(Action<> onCompleted) override {
        BattleRoomSceneData data = BattleRoomDoor::door.TakeOr([] {
            return BattleRoomSceneData{
                .m_roomData = New<BattleRoomData>(
                    "", 0, true, static_cast<u32>(MngServerInfo::NowUt()) + DUMMY_ROOM_SECONDS)};
        });
        m_roomData = data.m_roomData;
        m_isRankMatch = data.m_isRankMatch;
        m_onBack = std::move(data.m_onBack);
        m_battleUserData.SetValueWithoutCallback(data.m_battleUserData);
        m_mainDeckData = CopyOfMainDeck();
        RegisterEvent();
        UpdateDisp();
        BgmTypeExt::Play(BgmType::MULTI);
        onCompleted();
        if (WebSocketProtocol::IsNotConnect()) RecvNetworkError();
    }

    static Ptr<MainDeckData> CopyOfMainDeck() {
        return New<MainDeckData>(MngDeckData::MainDeckData()->Data());
    }

    void RegisterEvent() {
        using namespace WebSocketProtocol;
        m_battleUserData.mChanged = Weak(this, &BattleRoomScene::UpdateDisp);
        m_selectableState.mChanged = Weak(this, [this] {
            OnChangeState();
            UpdateDisp();
        });
        // After the time limit only the ready toggle is left. Stamps and the settings stay open while ready.
        const auto isOpen =
            Weak(this, [this] { return !m_isTimeLimit && m_selectableState.Value() == State::SETTING; });
        const auto isWaiting =
            Weak(this, [this] { return !m_isTimeLimit && m_selectableState.Value() != State::START; });
        for (const Ref<UIButtonEvent>& button : {m_deckButtonUI, m_leaveButtonUI})
            button->mCanRelease = isOpen;
        for (const Ref<UIButtonEvent>& button : {m_stampButtonUI, m_menuButtonUI})
            button->mCanRelease = isWaiting;
        m_battleDeckUI->mReleasedMain = Weak(this, [this](POSITION_TYPE position, const Ptr<CardData>& card) {
            OpenMainEdit(position, card);
        });
        m_changeDispButtonUI->mReleased = Weak(this, [this] {
            const List<DeckInfoType>& types = EnumValues<DeckInfoType>();
            m_infoType = types[(IndexOf(types, m_infoType) + 1) % types.size()];
            UpdateDisp();
        });
        m_battleDeckUI->mReleasedUnder =
            Weak(this, [this](POSITION_TYPE position, const Ptr<CardData>& card) {
                OpenCardEdit(position, card, true);
            });
        m_battleDeckUI->mHold = Weak(this, [this](const Ptr<CardData>& card) {
            CardDetailUI::OpenFromCardData(card, m_mainDeckData->AllCardListWithoutNull(), this, false, true);
        });
        RegisterLooksEvent();
        m_confirmButtonUI->mReleased = Weak(this, [this] { OnReleaseSetReady(true); });
        m_cancelButtonUI->mReleased = Weak(this, [this] { OnReleaseSetReady(false); });
        m_leaveButtonUI->mReleased =
            Weak(this, [this] { m_leaveTask.Play(Weak(this, &BattleRoomScene::OnBack)); });
        m_stampButtonUI->mReleased = Weak(this, [this] { m_stampTask.PlaySend(); });
        m_menuButtonUI->mReleased = Weak(this, [this] { m_liveSettingUI->Open(true, false); });
        m_deckButtonUI->mReleased = Weak(this, [this] {
            ChangeDeckTask::Play(this, m_mainDeckData, Weak(this, [this] {
                                     m_mainDeckData = CopyOfMainDeck();
                                     UpdateDisp();
                                 }));
        });

        recv_battle_room_join_notify += Weak(this, [this](const WebSocket::RecvBattleRoomJoinNotify& push) {
            if (m_isRoomBreak) return;
            SeTypeExt::Play(SeType::MULTI_ROOM_JOIN);
            InfoBarUI::Open(SYSTEM_TEXT_ID::MULTI_PLAY_ROOM_JOIN, push.user_data.player_summary_data.name);
            m_battleUserData.SetValue(New<BattleUserData>(push.user_data));
        });
        recv_battle_room_leave_notify += Weak(this, [this](const auto&) {
            if (m_isRoomBreak || !m_battleUserData.Value()) return;
            SeTypeExt::Play(SeType::MULTI_ROOM_LEAVE);
            InfoBarUI::Open(SYSTEM_TEXT_ID::MULTI_PLAY_ROOM_LEAVE, m_battleUserData.Value()->Name());
            m_battleUserData.SetValue(nullptr);
            m_selectableState.SetValueIfNotEqual(State::SETTING);
        });
        recv_battle_ready_notify += Weak(this, [this](const WebSocket::RecvBattleReadyNotify& push) {
            if (const Ptr<BattleUserData>& opponent = m_battleUserData.Value()) {
                opponent->SetReady(push.ready_flag == 1);
                UpdateDisp();
            }
        });
        recv_battle_room_break_notify += Weak(this, [this](const auto&) { OnRoomBreak(); });
        recv_battle_live_start_notify += Weak(this, [this](const WebSocket::RecvBattleLiveStartNotify& push) {
            if (m_isRoomBreak) return;
            m_musicID = push.music_id;
            m_stageID = push.stage_id;
            m_appealTimingPattrenId = push.appeal_timing_pattern_id;
            m_battleCardList = CardsOf(push.battle_user_card_list);
            m_activeMasterList = ToWithMst<MasterSkillData>(push.active_master_skill_list);
            m_selectableState.SetValueIfNotEqual(State::START);
        });
        recv_stamp_notify += Weak(this, [this](const WebSocket::RecvStampNotify& push) {
            if (m_isRoomBreak) return;
            SeTypeExt::Play(SeType::MULTI_STAMP);
            m_stampTask.PlayRecv(push.stamp_id);
        });
        recv_room_update_expire_notify +=
            Weak(this, [this](const WebSocket::RecvRoomUpdateExpireNotify& push) {
                m_roomData->SetExpireTime(push.room_expire);
            });
        mOnDisconnect = Weak(this, &BattleRoomScene::RecvNetworkError);
    }

    /// The costumes and abilities of the main cards: a tap opens the editor, a hold the detail.
    void RegisterLooksEvent() {
        m_battleCostumeUI->mReleased = Weak(this, [this](const Ptr<CostumeData>& costume, int i) {
            OpenCostumeEdit(costume->CostumeType(), MainCardAt(i));
        });
        m_battleCostumeUI->mReleasedBase = Weak(this, &BattleRoomScene::OpenCostumeEdit);
        m_battleCostumeUI->mHold = Weak(this, [this](const Ptr<CostumeData>& costume, int i) {
            const Ptr<CardData> card = MainCardAt(i);
            CostumeDetailUI::Open(costume, card ? card->CostumeListWithoutNull() : PtrList<CostumeData>());
        });
        m_battleAbilityUI->mReleased = Weak(this, [this](int i) { OpenAbilityEdit(MainCardAt(i)); });
        m_battleAbilityUI->mReleasedBase = Weak(this, &BattleRoomScene::OpenAbilityEdit);
        m_battleAbilityUI->mHold = Weak(this, [this](const Ptr<AbilityData>& ability, int i) {
            const Ptr<CardData> card = MainCardAt(i);
            AbilityDetailUI::Open(ability,
                                  card ? ToList(NotNull(card->AbilityList())) : PtrList<AbilityData>());
        });
    }

    Ptr<CardData> MainCardAt(int index) const {
        return ElementAtOrDefault(m_mainDeckData->CardList(), index);
    }

    void OpenCostumeEdit(COSTUME_TYPE type, const Ptr<CardData>& card) {
        if (CanEdit() && IsValid(card))
            ChangeCostumeTask::Play(this, type, card, Weak(this, &BattleRoomScene::UpdateDisp));
    }

    void OpenAbilityEdit(const Ptr<CardData>& card) {
        if (CanEdit() && IsValid(card))
            ChangeAbilityTask::Play(this, card, Weak(this, &BattleRoomScene::UpdateDisp));
    }

    void DestroyEvent() {
        using namespace WebSocketProtocol;
        for (auto* event : std::initializer_list<detail::Subscribers*>{
                 &recv_battle_room_join_notify, &recv_battle_room_leave_notify, &recv_battle_ready_notify,
                 &recv_battle_room_break_notify, &recv_battle_live_start_notify, &recv_stamp_notify,
                 &recv_room_update_expire_notify})
            event->Remove(this);
        mOnDisconnect = {};
    }

    void DoOnDestroy() override {
        DestroyEvent();
        m_onBack = {};
        m_battleUserData.mChanged = {};
        m_selectableState.mChanged = {};
    }

    bool CanEdit() const { return !m_isTimeLimit && m_selectableState.Value() == State::SETTING; }

    void OpenCardEdit(POSITION_TYPE position, const Ptr<CardData>& card, bool isUnder) {
        if (!CanEdit()) return;
        const Action<> onCompleted = Weak(this, &BattleRoomScene::UpdateDisp);
        if (isUnder) return m_underCardTask.Play(this, m_mainDeckData, position, card, onCompleted);
        m_mainCardTask.Play(this, m_mainDeckData, position, card, onCompleted);
    }

    /// A main card's tap changes what the display shows of it: the card itself, its costume or its abilities.
    void OpenMainEdit(POSITION_TYPE position, const Ptr<CardData>& card) {
        if (!CanEdit()) return;
        switch (m_infoType) {
        case DeckInfoType::COSTUME: return OpenCostumeEdit(COSTUME_TYPE::BODY, card);
        case DeckInfoType::ABILITY: return OpenAbilityEdit(card);
        default: return OpenCardEdit(position, card, false);
        }
    }

    void OnReleaseSetReady(bool isReady) {
        if (m_isRoomBreak || !m_battleUserData.Value() || m_sendReadyTime <= m_sendReadyInterval) return;
        m_sendReadyTime = 0;
        m_selectableState.SetValueIfNotEqual(isReady ? State::READY : State::SETTING);
    }

    void OnChangeState() {
        if (m_isRoomBreak) return;
        const State state = m_selectableState.Value();
        if (state == State::START) return MoveToBattleLiveScene();
        WebSocketProtocol::SendBattleRoomReady(state == State::READY);
    }

    void UpdateDisp() {
        m_myProducerNameUI->SetText(MngPlayerData::Name());
        m_myGameIdUI->SetText(MngPlayerData::PlayerId());
        m_rankIconUI->SetSpriteName(ToIconSpriteName(m_mainDeckData->Rank()));
        m_cardParamUI->SetDisp(m_mainDeckData);
        m_battlePointBalloonUI->SetActive(m_isRankMatch);
        if (m_isRankMatch)
            m_battlePointUI->SetText(fmt::to_string(MngPlayerData::MultiBattleData()->Point()));
        m_opponentUI->SetDisp(m_battleUserData.Value());
        m_battleDeckUI->SetDisp(*m_mainDeckData);
        m_battleDeckUI->SetUnderActive(m_infoType == DeckInfoType::UNDER);
        m_battleCostumeUI->GetSceneObject()->SetActive(m_infoType == DeckInfoType::COSTUME);
        m_battleCostumeUI->SetDisp(*m_mainDeckData);
        m_battleAbilityUI->GetSceneObject()->SetActive(m_infoType == DeckInfoType::ABILITY);
        m_battleAbilityUI->SetDisp(*m_mainDeckData);
        const State state = m_selectableState.Value();
        const bool hasOpponent = bool(m_battleUserData.Value());
        const bool canEdit = state == State::SETTING && !m_isTimeLimit;
        m_battleDeckUI->SetColliderEnabled(canEdit);
        m_battleCostumeUI->SetColliderEnabled(canEdit);
        m_battleAbilityUI->SetColliderEnabled(canEdit);
        m_confirmButtonUI->SetActive(state == State::SETTING);
        m_confirmButtonUI->SetGrayOut(!hasOpponent);
        m_cancelButtonUI->SetActive(state != State::SETTING);
        m_cancelButtonUI->SetGrayOut(state == State::START);
        for (const Ref<UIButtonEvent>& button : {m_deckButtonUI, m_leaveButtonUI})
            button->SetGrayOut(m_isTimeLimit || state != State::SETTING);
        for (const Ref<UIButtonEvent>& button : {m_stampButtonUI, m_menuButtonUI})
            button->SetGrayOut(m_isTimeLimit || state == State::START);
    }

    void DoUpdate() override {
        if (WebSocketProtocol::IsNotConnect()) return RecvNetworkError();
        if (m_isRoomBreak || m_isError) return;
        const float seconds = Time::UnscaledDeltaTime();
        m_sendReadyTime += seconds;
        m_updateTime += seconds;
        if (m_updateTime < m_timeSpan) return;
        if (IsTimeLimit()) OnTimeLimit();
        m_roomTimerUI->SetText(ToLongTimePattern(m_roomData ? m_roomData->TimeSpan() : TimeSpan{}));
    }

    bool IsTimeLimit() const { return m_roomData && m_roomData->TimeSpan() <= TimeSpan{}; }

    void OnTimeLimit() {
        if (std::exchange(m_isTimeLimit, true)) return;
        if (m_battleUserData.Value()) {
            m_selectableState.SetValueIfNotEqual(State::READY);
            return UpdateDisp();
        }
        m_isRoomBreak = true;
        CommonRoomBreakTask::Play(Weak(this, &BattleRoomScene::OnBack));
    }

    void OnRoomBreak() {
        if (std::exchange(m_isRoomBreak, true)) return;
        CommonRoomBreakTask::Play(Weak(this, &BattleRoomScene::OnBack));
    }

    void RecvNetworkError() {
        if (m_isRoomBreak || m_leaveTask.IsLeaved() || m_isError) return;
        m_isError = true;
        NetworkErrorTask::Play(this);
    }

    void OnBack() {
        if (std::exchange(m_isOnBack, true)) return;
        KelmUtils::CloseDialogForMultiRoom();
        for (const SceneType scene : {SceneType::DeckSaveScene, SceneType::CardListScene,
                                      SceneType::CostumeEditScene, SceneType::AbilityEditScene})
            SceneTypeExt::Unload(scene);
        if (m_onBack) return m_onBack();
        MatchingTopDoor::SendAndLoad(false, true);
    }

    /// The opponent's cards as the versus introduction shows them: its five main cards, not the under ones.
    List<Ptr<ICardData>> OpponentFaces() const {
        List<Ptr<ICardData>> faces;
        for (size_t i = 0; i < UNIT_SIZE && i < m_battleCardList.size(); ++i)
            faces.push_back(m_battleCardList[i]);
        return faces;
    }

    void MoveToBattleLiveScene() {
        const PtrList<CardData> mains = m_mainDeckData->CardList();
        const Ptr<BattleUserData>& opponent = m_battleUserData.Value();
        LiveVsSceneData vs{.m_activeMasterSkillList = m_activeMasterList,
                           .m_myName = MngPlayerData::Name(),
                           .m_myCardList = {mains.begin(), mains.end()},
                           .m_myCenterCardData = ElementAtOrDefault(mains, 0),
                           .m_myMultiBattleData = MngPlayerData::MultiBattleData(),
                           .m_rivalName = opponent ? opponent->Name() : string{},
                           .m_rivalCardList = OpponentFaces(),
                           .m_rivalMultiBattleData = opponent ? opponent->MultiBattleData() : nullptr,
                           .m_isFadeOut = true,
                           .m_duration = m_liveVsDuration,
                           .m_onCompleted = [data = CreateLiveData(), centre = ElementAtOrDefault(mains, 0)] {
                               if (centre)
                                   VoiceGroupTypeExt::PlayAtRandom(VoiceGroupType::LIVE_BEFORE,
                                                                   centre->CharaId());
                               BattleLiveDoor::Load(data);
                           }};
        (void)BgmPlayer::Stop();
        KelmUtils::CloseDialogForMultiRoom();
        LiveVsDoor::LoadWithFade(std::move(vs));
    }

    BattleLiveSceneData CreateLiveData() const {
        const Ptr<BattleUserData>& opponent = m_battleUserData.Value();
        const Ptr<BattleUserData> me = BattleUserData::CreateMyData();
        PtrList<CardData> unders(UNIT_SIZE);
        const PtrList<CardData> deckUnders = m_mainDeckData->UnderCardList();
        for (size_t i = 0; i < UNIT_SIZE && i < deckUnders.size(); ++i) unders[i] = deckUnders[i];
        return {.m_musicID = m_musicID,
                .m_stageID = m_stageID,
                .m_appealTimingPatternId = m_appealTimingPattrenId,
                .m_battleUserData = opponent,
                .m_myUserData = me,
                .m_hostUserId = m_roomData && m_roomData->IsHost() ? me->UserID()
                                : opponent                         ? opponent->UserID()
                                                                   : 0,
                .m_mainCardList = m_mainDeckData->CardList(),
                .m_underCardList = unders,
                .m_battleCardList = m_battleCardList,
                .m_liveControlType = MngLiveSettingData::Data()->LiveControlType(),
                .m_isEnableAutoPlay = MngLiveSettingData::Data()->IsAutoStart(),
                .m_activeMasterSkillList = m_activeMasterList};
    }

    Ptr<BattleRoomData> m_roomData;
    bool m_isRankMatch = false;
    Action<> m_onBack;
    Ptr<MainDeckData> m_mainDeckData;
    Selectable<Ptr<BattleUserData>> m_battleUserData;
    Selectable<State> m_selectableState{State::SETTING};
    u32 m_musicID = 0, m_stageID = 0, m_appealTimingPattrenId = 0;
    PtrList<CardData> m_battleCardList;
    PtrList<MasterSkillData> m_activeMasterList;

    /// Seconds before the timer first shows, and between two ready toggles at least.
    float m_timeSpan = 0.1f, m_sendReadyInterval = 0.3f;
    float m_updateTime = 0;
    /// Unscaled seconds since the last ready toggle; a first toggle is taken at once.
    float m_sendReadyTime = std::numeric_limits<float>::infinity();
    /// Seconds of the versus introduction.
    float m_liveVsDuration = 5;
    bool m_isRoomBreak = false, m_isOnBack = false, m_isTimeLimit = false, m_isError = false;

    BattleLeaveTask m_leaveTask;
    BattleStampTask m_stampTask;
    ChangeMainCardTask m_mainCardTask;
    ChangeUnderCardTask m_underCardTask;
    /// What the deck shows under its main cards.
    DeckInfoType m_infoType = DeckInfoType::UNDER;

    Ref<Label> m_myProducerNameUI, m_myGameIdUI, m_roomTimerUI;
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
