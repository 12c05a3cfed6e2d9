/*
 * Shows the rooms a search found, lets the player sort them and look into one, and takes them into
 * the room they pick. The rooms and the way back come in through the door; the page keeps the list
 * as it came and sorts a copy for display. A tap on a row opens the detail, which asks for a
 * password if the room is locked and then calls back. The page then switches the link to the
 * room's server and opens the room over itself. Coming back from the room leaves this page as
 * well.
 */
#include "doors/coop_room_select_scene.h"

#include "app/scene_base.h"
#include "app/scene_loader.h"
#include "app/services/device_helpers.h"
#include "content/sound/bgm_player.h"
#include "core/kelm_utils.h"
#include "core/random_utils.h"
#include "core/task.h"
#include "doors/coop_room_scene.h"
#include "doors/matching_top_scene.h"
#include "master/player/const.h"
#include "master/texts/enum_string.h"
#include "platform/widgets/text_input.h"
#include "realtime/web_socket_protocol.h"
#include "ui/buttons/button_event.h"
#include "ui/buttons/sort_buttons.h"
#include "ui/buttons/toggle_button.h"
#include "ui/dialogs/list_sort_dialogs.h"
#include "ui/icons/title_icon.h"
#include "ui/lists/simple_scroll.h"
#include "ui/popups/popup.h"
#include "ui/slides/slide_ui.h"
#include "ui/text/input_ext.h"
#include "ui/text/label_ext.h"
#include "userdata/rooms/room_data.h"

namespace kelm {

namespace {

/// Kept for the whole run, so that the order chosen holds on the next visit.
RoomSortData sortData;

} // namespace

// Puts the sort choice back to its defaults, since closing the page does not.
KELM_SCREEN_CALL(CoopRoomSelectDoor::resetSortData, [] { sortData = {}; });

namespace coop_room_select {

/// One room found: its live, its owner and how many have joined.
class RoomItemUI : public ScrollItemBehaviour, public IUISimpleScrollItem<Ptr<RoomSummaryData>> {
public:
    Action<> mReleased;

    void UpdateDisp() override {
        // A refresh before SetDisp has given the cell a room changes nothing.
        if (!m_data) return;
        // A room whose live has no master entry gets an empty one, so the row can still show its
        // owner and member count.
        const CoopLiveMst& live = OrEmpty(m_data->RoomSettingData()->LiveMst());
        m_liveTitleLabelUI->SetText(live.Name());
        m_ownerLevelLabelUI->SetText(SYSTEM_TEXT_ID::COMMON_LEVEL, m_data->OwnerLevel());
        m_ownerNameLabelUI->SetText(m_data->OwnerName());
        m_memberCountLabelUI->SetText(SYSTEM_TEXT_ID::COMMON_SLASH, m_data->UserNum(),
                                      KelmUtils::MAX_COOP_ROOM_USER_NUM);
        m_titleIconUI->SetDisp(m_data->TitleData(), m_data->FavoriteCardID());
        m_difficultyLabelUI->SetText(fmt::to_string(live.DifficultLevel()));
    }
    void SetDisp(const Ptr<RoomSummaryData>& room) override {
        m_data = room;
        UpdateDisp();
    }

private:
    void OnCreateCell() override {
        m_itemButtonUI->mReleased = Weak(this, [this] { mReleased(); });
    }

    Ref<UIButtonEvent> m_itemButtonUI;
    Ref<Label> m_liveTitleLabelUI, m_ownerNameLabelUI, m_ownerLevelLabelUI, m_difficultyLabelUI,
        m_memberCountLabelUI;
    Ref<UITitleIcon> m_titleIconUI;
    Ptr<RoomSummaryData> m_data;
    KELM_MORE_FIELDS(ScrollItemBehaviour, m_itemButtonUI, m_liveTitleLabelUI, m_ownerNameLabelUI,
                     m_ownerLevelLabelUI, m_difficultyLabelUI, m_memberCountLabelUI, m_titleIconUI)
};
KELM_COMPONENT(RoomItemUI)

class RoomScrollUI : public MultilineScrollUI<RoomItemUI> {};

class RoomListUI : public UIReleasedScrollBase<RoomItemUI, Ptr<RoomSummaryData>, RoomScrollUI> {};
KELM_COMPONENT(RoomListUI)

/// Asks for a locked room's password, above the on-screen keyboard.
class PasswordCheckUI : public Popup {
public:
    // Clears the last entry and puts the length limit on the box, then rewires the decide button,
    // so that it answers to this opening's callback and no earlier one.
    void Open(const Ptr<RoomSummaryData>&, Action<string> onDecide) {
        Show();
        const u32 limit = GetValue(CONST_ID::MAX_ROOM_PASSWORD_LENGTH);
        m_passwordInputUI->SetEmpty();
        UIInputExt::SetCharacterLimit(m_passwordInputUI, CONST_ID::MAX_ROOM_PASSWORD_LENGTH);
        m_titleLabelUI->SetText(SYSTEM_TEXT_ID::COOP_ROOM_SELECT_PASSWORD_CHECK_TITLE);
        m_infoLabelUI->SetText(SYSTEM_TEXT_ID::COOP_ROOM_SELECT_PASSWORD_CHECK_INFO);
        m_warningLabelUI->SetText(SYSTEM_TEXT_ID::COOP_ROOM_SELECT_PASSWORD_CHECK_WARNING, limit);
        m_decideButtonUI->mReleased = Weak(this, [this, onDecide] {
            // The text is read at the tap and carried into the close callback, so onDecide gets
            // what was entered then, after the dialog has closed.
            Close([onDecide, text = m_passwordInputUI->Value()] { onDecide(text); });
        });
    }

private:
    /// Keeps the body above the on-screen keyboard.
    void OnUpdate() override {
        // Follows the keyboard as its height changes: at 120 the body sits at 120, at 300 it stops
        // at the default limit of 186, and at 0 it goes back to 0. Only y changes.
        const Vec3 position = m_baseUI->LocalPosition();
        m_baseUI->SetLocalPosition(
            {position.x, std::min(m_maxPosY, float(SoftwareKeyboaryArea::Height())), position.z});
    }

    Ref<SceneObject> m_baseUI;
    Ref<Label> m_titleLabelUI, m_infoLabelUI, m_warningLabelUI;
    Ref<TextInput> m_passwordInputUI;
    Ref<UIButtonEvent> m_decideButtonUI;
    /// The highest the body rises, in local units.
    float m_maxPosY = 186;
    KELM_MORE_FIELDS(Popup, m_baseUI, m_titleLabelUI, m_infoLabelUI, m_warningLabelUI, m_passwordInputUI,
                     m_decideButtonUI, m_maxPosY)
};
KELM_COMPONENT(PasswordCheckUI)

/// A room's live, style and comment, and the way in.
class RoomDetailUI : public Popup {
public:
    /// Gets the password to join with.
    Action<string> mCompleted;

    // The room must be non-null and carry setting data. A live or song missing from the master
    // data is replaced by an empty entry for its name.
    void Open(const Ptr<RoomSummaryData>& room) {
        Show();
        const RoomSettingData& setting = *room->RoomSettingData();
        m_titleLabelUI->SetText(SYSTEM_TEXT_ID::COOP_ROOM_SELECT_CHECK_TITLE);
        m_infoLabelUI->SetText(SYSTEM_TEXT_ID::COOP_ROOM_SELECT_CHECK_INFO);
        m_liveNameLabelUI->SetText(OrEmpty(setting.LiveMst()).Name());
        m_musicNameLabelUI->SetText(OrEmpty(setting.MusicMst()).MusicName());
        m_guidanceLabelUI->SetText(ToText(setting.RoomGuidanceType()));
        m_commentLabelUI->SetText(setting.RoomComment());
        m_passwordLabelUI->SetText(room->IsLock() ? SYSTEM_TEXT_ID::MULTI_PLAY_ENABLE_PASSWORD
                                                  : SYSTEM_TEXT_ID::MULTI_PLAY_DISABLE_PASSWORD);
        // Set on each opening so that it holds the room shown. An open room completes at once; a
        // locked one goes through the password dialog, which completes with the text entered. The
        // detail itself stays up until the room page has loaded.
        m_enterButtonUI->mReleased = Weak(this, [this, room] {
            if (!room->IsLock()) return mCompleted("");
            m_passwordCheckUI->Open(room, Weak(this, [this](const string& text) { mCompleted(text); }));
        });
    }

private:
    // The page's callback holds the room, so it is let go with the popup.
    void OnDestroy() override { mCompleted = {}; }

    Ref<Label> m_titleLabelUI, m_infoLabelUI, m_liveNameLabelUI, m_musicNameLabelUI, m_guidanceLabelUI,
        m_passwordLabelUI, m_commentLabelUI;
    Ref<UIButtonEvent> m_enterButtonUI;
    Ref<PasswordCheckUI> m_passwordCheckUI;
    KELM_MORE_FIELDS(Popup, m_titleLabelUI, m_infoLabelUI, m_liveNameLabelUI, m_musicNameLabelUI,
                     m_guidanceLabelUI, m_passwordLabelUI, m_commentLabelUI, m_enterButtonUI,
                     m_passwordCheckUI)
};
KELM_COMPONENT(RoomDetailUI)

/// Leaves the link it had for the room's own server.
class JoinTask : public Component {
public:
    // The old link is taken down before the new one opens: the connect waits for the disconnect to
    // call back, and onCompleted runs after the connect has done so.
    void Play(const Ptr<RoomSummaryData>& room, Action<> onCompleted) {
        m_data = room;
        SingleTask task;
        task.Add([](Action<> next) { WebSocketProtocol::Disconnect(next); });
        task.Add([url = room->ServerUrl()](Action<> next) {
            WebSocketProtocol::ConnectWithoutCacheCheck(url, next);
        });
        task.Play(std::move(onCompleted));
    }

private:
    Ptr<RoomSummaryData> m_data;
};
KELM_COMPONENT(JoinTask)

class CoopRoomSelectScene : public MenuSceneBase {
    // Sets the page up in one pass and reports ready at the end. If the door holds no data,
    // default data are put in first, so that the read below has something to point at; the list
    // and the way back are then those of the defaults.
    void DoLoadContent(Action<> onCompleted) override {
        m_slideUI->ReadySlideIn();
        m_slideUI->PlaySlideIn(true);
        // The data stay in the door while the page lives.
        if (!CoopRoomSelectDoor::door.HasData()) CoopRoomSelectDoor::door.Put({});
        const CoopRoomSelectSceneData& data = *CoopRoomSelectDoor::door.Pending();
        m_onBack = data.m_onBack;
        m_list = data.m_roomList;
        UpdateList();
        RegisterEvent();
        UpdateDisp();
        onCompleted();
    }

    void DoOnDestroy() override {
        m_onBack = {};
        CoopRoomSelectDoor::door.Release();
    }

    bool DoOnReleasedBackButtonUI() override {
        // Nothing happens while the back button cannot be tapped; otherwise the page slides out
        // first and leaves once that is done.
        if (m_backButtonUI->CannotTapSelf()) return false;
        DoPreMove(Weak(this, &CoopRoomSelectScene::Back));
        return true;
    }

    void DoPreMove(Action<> onCompleted) override { m_slideUI->PlaySlideOut(std::move(onCompleted)); }

    void Back() {
        // The search page passes a callback that slides it in again; without one, the matching top
        // page is loaded instead.
        if (m_onBack) return m_onBack();
        MatchingTopDoor::door.LoadByType();
    }

    // Sorts for display and leaves m_list as it came, so each new order starts from the same list.
    PtrList<RoomSummaryData> SortList() const { return SortAtData(m_list, sortData); }

    void UpdateList() {
        m_roomListUI->ClearAndCreate(SortList());
        m_emptyLabelUI->SetActive(m_list.empty());
        m_emptyLabelUI->SetText(SYSTEM_TEXT_ID::COOP_ROOM_SELECT_EMPTY);
        m_sortButtonUI->SetGrayOut(m_list);
        m_ascButtonUI->SetGrayOut(m_list);
    }

    void UpdateDisp() {
        m_titleLabelUI->SetText(SYSTEM_TEXT_ID::COOP_ROOM_SELECT_TITLE);
        m_ascButtonUI->SetDisp(sortData.IsDesc());
        m_roomListUI->UpdateDisp();
    }

    void RegisterEvent() {
        m_backButtonUI->mReleased = Weak(this, [this] { OnReleasedBackButtonUI(); });
        m_sortButtonUI->mReleased = Weak(this, [this] {
            m_sortDialogUI->Open(sortData, Weak(this, [this](const Ptr<RoomSortData>& decided) {
                                     // The choice goes into the kept sort data before the list is
                                     // rebuilt, since SortList reads it from there; UpdateDisp
                                     // then brings the direction button in line.
                                     sortData.SetSortType(decided->SortType());
                                     sortData.SetIsDesc(decided->IsDesc());
                                     UpdateList();
                                     UpdateDisp();
                                 }));
        });
        m_ascButtonUI->mReleased = Weak(this, [this] {
            sortData.Reverse();
            // Reversing keeps the same rooms, so the list is handed the new order without going
            // through UpdateList; the empty text does not change.
            m_roomListUI->ResetPosition(SortList());
            UpdateDisp();
        });
        m_roomListUI->mReleased = Weak(this, [this](const Ptr<RoomSummaryData>& room) {
            m_roomDetailUI->Open(room);
            // Set after Open, which is soon enough, as the detail reads it only when the player
            // enters. The room is bound here, since the callback brings just the password.
            m_roomDetailUI->mCompleted =
                Weak(this, [this, room](const string& password) { Join(room, password); });
        });
    }

    void Join(const Ptr<RoomSummaryData>& room, const string& password) {
        // Runs once the link to the room's server has been made, and gives the room page the id
        // and password to join with.
        m_joinTask->Play(room, Weak(this, [this, room, password] {
                             CoopRoomSceneData data{false, room->RoomId(), password, nullptr,
                                                    Weak(this, &CoopRoomSelectScene::OnBackFromRoom)};
                             CoopRoomGuestDoor::door.OpenOver(ShowOrHide(), std::move(data));
                         }));
    }

    /// For the room's door: once the room is in, the room's detail goes and this page hides under it.
    Action<bool> ShowOrHide() {
        return Weak(this, [this](bool isShown) {
            if (!isShown) m_roomDetailUI->Close();
            SetActive(isShown);
        });
    }

    /// The list is stale by then: back to the search.
    void OnBackFromRoom() {
        // The page was hidden when the room opened, so it is shown again before the room's scene
        // is unloaded and the slide starts. Back is called directly, not through DoPreMove, so no
        // slide out comes first.
        SetActive(true);
        SceneTypeExt::Unload(SceneType::CoopRoomGuestScene);
        m_slideUI->PlaySlideIn();
        BgmTypeExt::Play(BgmType::HOME);
        Back();
    }

    Ref<UIButtonEvent> m_backButtonUI;
    Ref<RoomListUI> m_roomListUI;
    Ref<Label> m_titleLabelUI, m_emptyLabelUI;
    Ref<JoinTask> m_joinTask;
    Ref<SortButtonUI> m_sortButtonUI;
    Ref<AscButtonUI> m_ascButtonUI;
    Ref<RoomSortDialogUI> m_sortDialogUI;
    Ref<RoomDetailUI> m_roomDetailUI;
    Ref<SlideUIBase> m_slideUI;
    PtrList<RoomSummaryData> m_list;
    Action<> m_onBack;
    KELM_MORE_FIELDS(MenuSceneBase, m_backButtonUI, m_roomListUI, m_titleLabelUI, m_emptyLabelUI, m_joinTask,
                     m_sortButtonUI, m_ascButtonUI, m_sortDialogUI, m_roomDetailUI, m_slideUI)
};
KELM_COMPONENT(CoopRoomSelectScene)

} // namespace coop_room_select
} // namespace kelm
