/*
 * Lets the player enter another player's game id and joins that player's battle room. The page
 * owns a task that looks the room up, moves the link to its server and joins; the room and its
 * host, gathered in the task's fields along the way, then go to the room page opened over this
 * one. On return the page slides in again, ready for another search. Back slides it out and runs
 * the callback it was opened with, or else loads the matching top page.
 */
#include "doors/game_id_search_scene.h"

#include "app/scene_base.h"
#include "app/scene_loader.h"
#include "content/sound/bgm_player.h"
#include "core/strings.h"
#include "core/task.h"
#include "doors/battle_room_scene.h"
#include "doors/matching_top_scene.h"
#include "model3d/background/three_d_background_scene.h"
#include "platform/widgets/text_input.h"
#include "realtime/web_socket_protocol.h"
#include "ui/buttons/button_event.h"
#include "ui/layout/page_header.h"
#include "ui/slides/slide_ui.h"
#include "ui/text/input_custom.h"
#include "ui/text/label_ext.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/requests/lobby_requests.h"
#include "userdata/rooms/battle_room_data.h"
#include "userdata/rooms/room_requests.h"

namespace kelm::matching_top {

/// Finds the battle room of the player with a game id and joins it: the server names the room and its
/// server, the link is opened afresh to that server, and the room lets the player in with its host. A refused
/// search or join is told in its dialog and ends the task there.
class GameIDSearchTask : public Object {
public:
    void Play(string playerID, Action<Ptr<BattleUserData>, Ptr<BattleRoomData>> onCompleted) {
        m_playerId = std::move(playerID);
        SingleTaskWithLog task;
        task.Add("SendSearch", Weak(this, &GameIDSearchTask::SendSearch));
        task.Add("Disconnect", [](Action<> next) { WebSocketProtocol::Disconnect(std::move(next)); });
        // Reads the address when the step runs, not when it is added: SendSearch fills m_roomData,
        // so while the chain is being built it is still null or that of an earlier search.
        task.Add("Connect",
                 Weak(this, [this](Action<> next) { WebSocketProtocol::Connect(m_roomData->Url(), next); }));
        task.Add("SendJoin", Weak(this, &GameIDSearchTask::SendJoin));
        task.Play("GameIDSearchTask.Play",
                  Weak(this, [this, onCompleted] { onCompleted(m_userData, m_roomData); }));
    }

    void SendSearch(Action<> onCompleted) {
        Protocol::SendPlayerIdRoomSearch(m_playerId,
                                         Weak(this, [this, onCompleted](u32 roomId, const string& url) {
                                             // Each answer makes a new room object, so nothing of
                                             // an earlier search carries over; the expiry time is
                                             // set later, by the join.
                                             m_roomData = New<BattleRoomData>(url, roomId, false, 0);
                                             onCompleted();
                                         }));
    }

    void SendJoin(Action<> onCompleted) {
        // Goes over the web socket, so it needs the link that the connect step opened, as well as
        // the room id from the search.
        WebSocketProtocol::SendPlayerIdMatchRoomJoin(
            m_roomData->RoomID(),
            Weak(this, [this, onCompleted](const Ptr<BattleUserData>& host, u32 expire) {
                m_userData = host;
                m_roomData->SetExpireTime(expire);
                onCompleted();
            }));
    }

private:
    string m_playerId;
    Ptr<BattleUserData> m_userData;
    Ptr<BattleRoomData> m_roomData;
};

} // namespace kelm::matching_top

namespace kelm::game_id_search {

using matching_top::GameIDSearchTask;

class GameIDSearchScene : public MenuSceneBase {
    void DoLoadContent(Action<> onCompleted) override {
        m_slideUI->ReadySlideIn();
        m_slideUI->PlaySlideIn(true);
        // The callback is taken out of the door and held by the page, as the back button needs it
        // long after loading.
        m_onBack = GameIDSearchDoor::door.Take().m_onBack;
        ThreeDBackgroundScene::SetTypeOr(m_backgroundType, false);
        m_backButtonUI->mReleased(Weak(this, [this] { OnReleasedBackButtonUI(); }));
        // An edit can turn the text blank or back, so each one refreshes the search button.
        m_gameIdInputCustomUI->mChanged = Weak(this, [this](int /*limit*/) { UpdateDisp(); });
        m_searchButtonUI->mReleased = Weak(this, &GameIDSearchScene::OnReleaseSearch);
        UpdateDisp();
        onCompleted();
    }

    void DoOnDestroy() override {
        GameIDSearchDoor::door.Release();
        m_onBack = {};
    }

    void UpdateDisp() {
        m_myGameIdUI->SetText(MngPlayerData::PlayerId());
        const string& text = m_gameIdInputUI->Value();
        // Blank text is nothing to search for: an empty box, or one with just spaces, greys the
        // button.
        m_searchButtonUI->SetGrayOut(IsNullOrWhiteSpace(text));
    }

    /// The search holds every tap while it is sent.
    void OnReleaseSearch() {
        m_searchTask.Play(
            m_gameIdInputUI->Value(),
            Weak(this, [this](const Ptr<BattleUserData>& host, const Ptr<BattleRoomData>& room) {
                BattleRoomDoor::LoadAdditive(this, room, host, false, Weak(this, &GameIDSearchScene::OnBack));
            }));
    }

    void OnBack() {
        // The background and music are set again on return, whatever the room page left them at,
        // so the page comes back as it was first shown.
        ThreeDBackgroundScene::SetTypeOr(m_backgroundType, false);
        m_slideUI->PlaySlideIn(false);
        BgmTypeExt::Play(BgmType::HOME);
    }

    bool DoOnReleasedBackButtonUI() override {
        if (m_backButtonUI->CannotTapSelf()) return false;
        DoPreMove(Weak(this, [this] {
            // Looked up once the slide out is over; the opener's callback goes before the default
            // page.
            if (m_onBack) return m_onBack();
            MatchingTopDoor::door.LoadByType();
        }));
        return true;
    }

    void DoPreMove(Action<> onCompleted) override { m_slideUI->PlaySlideOut(std::move(onCompleted)); }

    Ref<UIPageBackButton> m_backButtonUI;
    Ref<UIButtonEvent> m_searchButtonUI;
    Ref<TextInput> m_gameIdInputUI;
    /// On the same input: tells of every change.
    Ref<UIInputCustom> m_gameIdInputCustomUI;
    Ref<Label> m_myGameIdUI;
    Ref<SlideUIBase> m_slideUI;
    ThreeDBackgroundType m_backgroundType = ThreeDBackgroundType::MATCHING_TOP;
    Action<> m_onBack;
    // Held by the page, not made for each search, as its steps call back into it after
    // OnReleaseSearch has returned.
    GameIDSearchTask m_searchTask;
    KELM_MORE_FIELDS(MenuSceneBase, m_backButtonUI, m_searchButtonUI, m_gameIdInputUI, m_gameIdInputCustomUI,
                     m_myGameIdUI, m_slideUI, m_backgroundType)
};
KELM_COMPONENT(GameIDSearchScene)

} // namespace kelm::game_id_search
