/*
 * Runs the co-op room for its host: the base's room logic plus the password, the removal of
 * members and the start of the live. Pushes and taps change the base's list and state, and the
 * base calls back into the overrides here after a redraw, after a ready change and on each frame.
 * A kick goes from the button to KickSelectUI, whose pick is handed to UserKickTask, which
 * confirms it and sends it. The live start is either asked of the host or sent without a question,
 * as ToLiveStartWay decides from the members and the time limit.
 */
#include "core/enums/position_type_text.h"
#include "core/kelm_utils.h"
#include "core/task.h"
#include "master/texts/enum_string.h"
#include "multiplay/coop_room/coop_room_scene_base.h"
#include "platform/widgets/sprite.h"
#include "realtime/messages/coop_live.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/info_bar.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/layout/layout_helpers.h"
#include "ui/popups/popup.h"
#include "ui/text/label_ext.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/rooms/room_requests.h"

namespace kelm::coop_room {

/// A seat that the host may empty: its member's name, or nothing to pick.
class KickItemUI : public CachableBehaviour {
public:
    // Replaced at each opening of the popup, since it carries the member picked by this row.
    Action<> mReleased;

    void SetDisp(const Ptr<CoopRoomUserData>& member, POSITION_TYPE position) {
        m_memberBaseUI->SetActive(bool(member));
        m_emptyBaseUI->SetActive(!member);
        for (const Ref<Sprite>& icon : m_positionIconUIList)
            icon->SetSpriteName(ToSortIconSpriteName(position));
        // For an empty seat the old name stays in the label, which is meant for the member view
        // that was just hidden.
        if (member) m_nameLabelUI->SetText(member->Name());
    }

private:
    void OnCreate() override {
        // The action is read at the tap and not here, so the one that KickSelectUI::Open sets
        // later is the one that runs.
        m_memberBaseUI->mReleased = Weak(this, [this] { mReleased(); });
    }

    Ref<UIButtonEvent> m_memberBaseUI;
    Ref<SceneObject> m_emptyBaseUI;
    List<Ref<Sprite>> m_positionIconUIList;
    Ref<Label> m_nameLabelUI;
    KELM_FIELDS(m_memberBaseUI, m_emptyBaseUI, m_positionIconUIList, m_nameLabelUI)
};
KELM_COMPONENT(KickItemUI)

/// The four seats besides the host's, to pick the member to remove.
class KickSelectUI : public Popup {
public:
    /// `candidates` has one entry, or null, for each position from the centre on.
    void Open(const PtrList<CoopRoomUserData>& candidates, Action<Ptr<CoopRoomUserData>> onPicked) {
        Show();
        m_titleLabelUI->SetText(SYSTEM_TEXT_ID::COOP_ROOM_KECK_TITLE);
        for (int k = 0; k < m_itemList.Count(); ++k) {
            // Positions count from 1 and the first one is skipped: row 0 shows position 2 and,
            // with the default count of 4, row 3 shows position 5.
            const POSITION_TYPE position = static_cast<POSITION_TYPE>(k + 2);
            // The search goes by the member's own position and not by the index in the list, so
            // the nulls can be dropped first.
            const Ptr<CoopRoomUserData> member = FindAtPositionType(ToList(NotNull(candidates)), position);
            m_itemList[k]->SetDisp(member, position);
            // The row keeps the member found at the opening. It may have left by the time of the
            // tap, which is why UserKickTask looks it up again.
            m_itemList[k]->mReleased = [onPicked, member] { onPicked(member); };
        }
    }

private:
    void OnCreate() override { Init(); }
    void Init() {
        // The rows are instantiated once and reused by later openings.
        if (std::exchange(m_isInit, true)) return;
        m_itemList = m_containerUI.Instantiate<KickItemUI>(m_count);
    }

    Ref<Label> m_titleLabelUI;
    ContainerUI m_containerUI;
    int m_count = 4;
    List<Ref<KickItemUI>> m_itemList;
    bool m_isInit = false;
    KELM_MORE_FIELDS(Popup, m_titleLabelUI, m_containerUI, m_count)
};
KELM_COMPONENT(KickSelectUI)

/// Confirms and removes a member. The member leaves the host's list only by the leave push that follows.
/// Its steps are made once and played again for each pick.
class UserKickTask {
public:
    using Members = SelectableList<Ptr<CoopRoomUserData>>;

    UserKickTask() = default;
    // A copy would share m_request, and the end of either one would clear the list for both.
    UserKickTask(const UserKickTask&) = delete;
    UserKickTask& operator=(const UserKickTask&) = delete;
    /// A confirmation still open once the room has gone sends nothing.
    ~UserKickTask() { m_request->m_userList = nullptr; }

    /// `members` is the room's own list, read again when the kick is confirmed.
    void Play(const Members& members, const Ptr<CoopRoomUserData>& member, Action<> onKick,
              Action<> onCompleted = {}) {
        *m_request = {&members, member, std::move(onKick)};
        if (!std::exchange(m_isInit, true)) {
            const Ptr<Request> request = m_request;
            m_task.Add("DoCheck", [request](Action<> next) {
                OpenOkCancel(FormatMessage(DIALOG_TEXT_ID::COOP_ROOM_KICK_CHECK, request->m_data->Name()),
                             next);
            });
            m_task.Add("DoSendKick", [request](Action<> next) {
                // The steps own the request and not the task, so they can outlive it. The
                // destructor's null is what they find then, and the list is not touched.
                if (!request->m_userList) return;
                const Ptr<CoopRoomUserData> member = request->m_data;
                // The member may have left while the dialog was open. In that case `next` is not
                // called, so nothing is sent and no success is shown.
                if (!FindAtUserId(request->m_userList->Items(), member->UserID()))
                    return OkDialogUI::OpenWithoutTitle(
                        FormatWith(SYSTEM_TEXT_ID::COOP_ROOM_KICK_ALREADY_LEAVE, member->Name()));
                // Runs once the member is known to be present and before the request goes out; the
                // scene closes the selection here without waiting for an answer.
                if (request->m_onKick) request->m_onKick();
                WebSocketProtocol::SendUserKick(member->UserID(), next);
            });
            m_task.Add("OnSuccess", [request](Action<>) {
                // The name is still available if the leave push came first, because the request
                // holds the member itself.
                InfoBarUI::Open(SYSTEM_TEXT_ID::COOP_ROOM_KICK_COMPLETE_MESSAGE, request->m_data->Name());
            });
        }
        m_task.Play("UserKickTask.Play", std::move(onCompleted));
    }

private:
    /// What the steps read: that of the latest pick.
    struct Request {
        // Not owned. It points at the scene's list, which belongs to the base class and so is
        // destroyed after the scene's m_kickTask.
        const Members* m_userList = nullptr;
        Ptr<CoopRoomUserData> m_data;
        Action<> m_onKick;
    };

    Ptr<Request> m_request = New<Request>();
    SingleTaskReusable m_task;
    bool m_isInit = false;
};

class CoopRoomHostScene : public CoopRoomSceneBase {
    void DoLoadContent(Action<> onCompleted) override {
        // The data stay in the door while the room lives.
        if (!CoopRoomHostDoor::door.HasData())
            CoopRoomHostDoor::door.Put(CoopRoomSceneData{true, m_dummyUserCount, m_debugMyPositon});
        const CoopRoomSceneData& data = *CoopRoomHostDoor::door.Pending();
        m_onBack = data.m_onBack;
        // No join is needed, as the door's data already hold the room. OpenRoom calls the
        // completion after the first redraw.
        OpenRoom(data.m_roomData, onCompleted);
    }

    void DoOnDestroy() override {
        CoopRoomSceneBase::DoOnDestroy();
        CoopRoomHostDoor::door.Release();
    }

    SceneType RoomSceneType() const override { return SceneType::CoopRoomHostScene; }
    bool IsTimeStop() const override { return m_isTimeStop; }

    void OnRegisterEvent() override {
        // Takes the place of the handler that the base's RegisterEvent has just set, so it must
        // redraw as well. An open question is closed because it may name a member who left or
        // count the members wrongly.
        m_userList.mChanged = Weak(this, [this] {
            UpdateDisp();
            OkCancelDialogUI::Close();
        });
        m_kickButtonUI->mCanRelease =
            Weak(this, [this] { return m_selectableState.Value() != State::START; });
        m_kickButtonUI->mReleased = Weak(this, &CoopRoomHostScene::OnReleaseKick);
        m_passwordButtonUI->mReleased = Weak(this, [this] {
            OkDialogUI::OpenWithoutTitle(FormatWith(SYSTEM_TEXT_ID::COOP_ROOM_PASSWORD_CHECK,
                                                    m_roomData->RoomSettingData()->Password()));
        });
    }

    void OnUpdateDisp() override {
        m_passwordButtonUI->SetActive(m_roomData->RoomSettingData()->IsLock());
        m_staminaLabelUI->SetText(
            fmt::to_string(OrEmpty(m_roomData->RoomSettingData()->LiveMst()).UseStamina()));
    }

    /// The host pages through her own under cards; a guest's detail shows the one card.
    PtrList<CardData> UnderCardPages() const override {
        const Ptr<CoopRoomUserData> me = MyData();
        return me ? me->UnderCardListWithoutNull() : PtrList<CardData>{};
    }

    void OnReadyApplied() override {
        // Checked after each applied ready change. When the answer is no longer ASK, for instance
        // because a member took the ready back, the question still open is closed below.
        if (ToLiveStartWay(m_userList.Items(), IsTimeLimit()) == LiveStartWay::ASK)
            return OpenOkCancel2(FormatMessage(DIALOG_TEXT_ID::COOP_ROOM_CHECK_LIVE_START, m_userList.size()),
                                 Weak(this, &CoopRoomHostScene::SendLiveStart));
        OkCancelDialogUI::Close();
    }

    void OnUpdateRoom() override {
        // Evaluated on each frame while the condition holds; m_isSendStart keeps that from sending
        // a request per frame.
        if (ToLiveStartWay(m_userList.Items(), IsTimeLimit()) == LiveStartWay::START) SendLiveStart();
    }

    void SendLiveStart() {
        // Shared by the confirmed question and the per-frame check, so whichever comes second is
        // ignored while a request is pending.
        if (m_isSendStart || m_isRoomBreak) return;
        m_isSendStart = true;
        // The start itself arrives as the room server's notice to every member.
        WebSocketProtocol::SendCoopRoomReadyComplete({}, Weak(this, [this] { m_isSendStart = false; }));
    }

    void OnReleaseKick() {
        const PtrList<CoopRoomUserData> others =
            FindAllAtWithoutUserID(m_userList.Items(), MngPlayerData::UserId());
        PtrList<CoopRoomUserData> candidates;
        // Seats without another member give null, the host's own included. With the host at 1 and
        // one member at 3, the entry for 3 alone is filled.
        for (const POSITION_TYPE position : PositionTypeUtils::ListWithoutNone())
            candidates.push_back(FindAtPositionType(others, position));
        m_kickSelectUI->Open(candidates, Weak(this, [this](const Ptr<CoopRoomUserData>& member) {
                                 m_kickTask.Play(m_userList, member,
                                                 Weak(this, [this] { m_kickSelectUI->Close(); }));
                             }));
    }

    Ref<UIButtonEvent> m_kickButtonUI, m_passwordButtonUI;
    Ref<KickSelectUI> m_kickSelectUI;
    Ref<Label> m_staminaLabelUI;
    UserKickTask m_kickTask;
    bool m_isSendStart = false;
    /// While set, the per-frame room logic does nothing.
    bool m_isTimeStop = false;
    // Used when the scene is opened with no data in the door.
    POSITION_TYPE m_debugMyPositon = POSITION_TYPE::CENTER;
    KELM_MORE_FIELDS(CoopRoomSceneBase, m_kickButtonUI, m_passwordButtonUI, m_kickSelectUI, m_staminaLabelUI,
                     m_isTimeStop, m_debugMyPositon)
};
KELM_COMPONENT(CoopRoomHostScene)

} // namespace kelm::coop_room
