/*
 * Lets the player set up a co-op room, confirms the settings in a dialog, creates the room and
 * opens the host scene over this page. The create button checks the choice and freezes it in one
 * setting object, which then travels through the dialog, the creation task and the room data. The
 * task passes its results from step to step through its members and reports the room id and expiry
 * at the end. The page is only hidden while the room is open, so coming back shows it again
 * instead of loading it anew.
 */
#include "doors/coop_room_create_scene.h"

#include "app/fade_manager.h"
#include "app/scene_base.h"
#include "app/scene_loader.h"
#include "content/sound/bgm_player.h"
#include "core/kelm_utils.h"
#include "core/settings/mng_server_info.h"
#include "core/task.h"
#include "doors/coop_room_scene.h"
#include "master/player/const.h"
#include "master/texts/enum_string.h"
#include "menu_kit/stamina/stamina_recovery_ui.h"
#include "multiplay/coop_room_create/live_choice_page.h"
#include "platform/widgets/text_input.h"
#include "realtime/web_socket_protocol.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/slides/slide_ui.h"
#include "ui/text/input_ext.h"
#include "ui/text/label_ext.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/requests/lobby_requests.h"
#include "userdata/rooms/coop_room_data.h"
#include "userdata/rooms/room_requests.h"

namespace kelm {

namespace coop_room_create {

/// Shows the settings of the room about to be created, and creates it on decide.
class RoomCreateUI : public Popup {
public:
    void Open(const Ptr<RoomSettingData>& data, Action<> onDecide) {
        m_data = data;
        Show();
        m_titleLabelUI->SetText(SYSTEM_TEXT_ID::COOP_ROOM_CREATE_CHECK_TITLE);
        m_infoLabelUI->SetText(SYSTEM_TEXT_ID::COOP_ROOM_CREATE_CHECK_INFO);
        // The live or the song may be absent from the tables; `OrEmpty` then supplies a blank
        // record, so the labels are still written and no null pointer is read.
        const CoopLiveMst& live = OrEmpty(data->LiveMst());
        m_liveNameLabelUI->SetText(live.Name());
        m_musicNameLabelUI->SetText(OrEmpty(data->MusicMst()).MusicName());
        m_guidanceLabelUI->SetText(ToText(data->RoomGuidanceType()));
        if (data->IsLock()) {
            m_passwordLabelUI->SetText(data->Password());
        } else {
            m_passwordLabelUI->SetText(SYSTEM_TEXT_ID::MULTI_PLAY_NON_PASSWORD);
        }
        m_commentLabelUI->SetText(data->RoomComment());
        // The action is replaced at each opening, so the button acts on the setting now shown and
        // not on one from an earlier opening.
        m_decideButtonUI->mReleased = std::move(onDecide);
    }
    void CompleteClose() { m_uiDialog->CompleteClose(); }

private:
    Ref<Label> m_titleLabelUI, m_infoLabelUI, m_liveNameLabelUI, m_musicNameLabelUI, m_guidanceLabelUI,
        m_passwordLabelUI, m_commentLabelUI;
    Ref<UIButtonEvent> m_decideButtonUI;
    Ptr<RoomSettingData> m_data;
    KELM_MORE_FIELDS(Popup, m_titleLabelUI, m_infoLabelUI, m_liveNameLabelUI, m_musicNameLabelUI,
                     m_guidanceLabelUI, m_passwordLabelUI, m_commentLabelUI, m_decideButtonUI)
};
KELM_COMPONENT(RoomCreateUI)

/// Pays for the live if need be, then has the matching server open the room. A refusal shows its dialog and
/// ends the chain, so that decide can be tapped again.
class CoopRoomCreateTask : public Component {
public:
    // Runs the steps in the order they are added and calls back only if every one of them calls
    // `next`. The steps take no arguments from each other, so the address, room id and expiry wait
    // in members, which a second run overwrites.
    void Play(const Ptr<RoomSettingData>& data, Action<u32, u32> onCompleted) {
        m_data = data;
        SingleTask task;
        // The stamina step comes before any network step: until it calls `next`, no link is opened
        // and no room is made.
        task.Add(Weak(this, [this](Action<> next) {
            m_staminaRecoverUI->Open(OrEmpty(m_data->LiveMst()).UseStamina(), next);
        }));
        // The branch is taken while the chain is being built. Offline it has two steps, stamina
        // and expiry; online it has five, stamina, disconnect, address, connect and create.
        if (KelmUtils::IsOffline()) {
            task.Add(Weak(this, [this](Action<> next) {
                // With no server to give an expiry, one is made up from the current time: a clock
                // of 1000000 gives 1003600. The room id is not touched here and stays 0 if no
                // online run has set it.
                m_expireTime = MngServerInfo::NowUt() + OFFLINE_ROOM_SECONDS;
                next();
            }));
        } else {
            // An earlier link is closed before the address is requested, so that the connect step
            // below starts from a disconnected state.
            task.Add([](Action<> next) { WebSocketProtocol::Disconnect(next); });
            task.Add(Weak(this, [this](Action<> next) {
                Protocol::SendGetMatchingServer(Weak(this, [this, next](const string& url) {
                    m_serverUrl = url;
                    next();
                }));
            }));
            task.Add(Weak(this, [this](Action<> next) {
                WebSocketProtocol::ConnectWithoutCacheCheck(m_serverUrl, next);
            }));
            task.Add(Weak(this, [this](Action<> next) {
                // The room id and expiry are stored before `next`, because the final callback
                // reads them from the members. The last handler drops the link and does not call
                // `next`, so on that path the chain stops here and `onCompleted` never runs.
                WebSocketProtocol::SendCoopRoomCreate(*m_data,
                                                      Weak(this,
                                                           [this, next](u32 roomId, u32 expire) {
                                                               m_roomID = roomId;
                                                               m_expireTime = expire;
                                                               next();
                                                           }),
                                                      {}, [] { WebSocketProtocol::Disconnect(); });
            }));
        }
        task.Play(Weak(this, [this, onCompleted] { onCompleted(m_roomID, m_expireTime); }));
    }

private:
    static constexpr u32 OFFLINE_ROOM_SECONDS = 3600;

    Ref<StaminaRecoveryUI> m_staminaRecoverUI;
    Ptr<RoomSettingData> m_data;
    string m_serverUrl;
    u32 m_expireTime = 0;
    u32 m_roomID = 0;
    KELM_FIELDS(m_staminaRecoverUI)
};
KELM_COMPONENT(CoopRoomCreateTask)

class CoopRoomCreateScene : public LiveChoicePage {
    void DoLoadContent(Action<> onCompleted) override {
        // The slide is put at its start before loading begins, since the choices may have to be
        // fetched; `LoadChoices` plays it in once they are there.
        m_slideUI->ReadySlideIn();
        UIInputExt::SetCharacterLimit(m_passwordInputUI, CONST_ID::MAX_ROOM_PASSWORD_LENGTH);
        // The data stay in the door while the page lives.
        LoadChoices(CoopRoomCreateDoor::door.Pending(), std::move(onCompleted));
    }

    void RegisterActionEvent() override {
        m_createButtonUI->mReleased = Weak(this, &CoopRoomCreateScene::OnReleasedCreate);
    }

    void DoOnDestroy() override {
        CoopRoomCreateDoor::door.Release();
        LiveChoicePage::DoOnDestroy();
    }

    SYSTEM_TEXT_ID TitleText() const override { return SYSTEM_TEXT_ID::COOP_ROOM_CREATE_TITLE; }

    void OnReleasedCreate() {
        const Ptr<CoopLiveData>& live = SelectedLive();
        if (!live) return OkDialogUI::OpenWithoutTitle(SYSTEM_TEXT_ID::MULTI_PLAY_LIVE_NOT_SELECT);
        // The cost is held against the larger of current stamina and its maximum, because recovery
        // can help only up to what the player can hold. With 10 of 60, a cost of 50 passes and is
        // left to the recovery step, while 70 is refused. With 80 of 60, a cost of 70 passes.
        if (live->UseStamina() > std::max(MngPlayerData::Stamina(), MngPlayerData::StaminaMax()))
            return OpenOk(DIALOG_TEXT_ID::COOP_ROOM_CREATE_LACK_STAMINA_MAX);
        // The inputs are read once, here. The dialog, the request and the room data all share this
        // object, so what the player confirmed is what gets created.
        const Ptr<RoomSettingData> setting = RoomSettingData::CreateSetting(
            live->LiveId(), SelectedGuidance(), m_passwordInputUI->Value(), m_commentInputUI->Value());
        m_roomCreateUI->Open(setting, Weak(this, [this, setting] {
                                 m_createTask->Play(setting,
                                                    Weak(this, [this, setting](u32 roomId, u32 expire) {
                                                        OpenHostRoom(setting, roomId, expire);
                                                    }));
                             }));
    }

    void OpenHostRoom(const Ptr<RoomSettingData>& setting, u32 roomId, u32 expire) {
        CoopRoomSceneData data{true, 0, "", CoopRoomData::CreateMyRoom(setting, roomId, expire),
                               Weak(this, &CoopRoomCreateScene::OnBackFromRoom)};
        // Once the room is in, the creation dialog goes and this page hides under it.
        const Action<bool> setShown = Weak(this, [this](bool isShown) {
            if (!isShown) m_roomCreateUI->CompleteClose();
            SetActive(isShown);
        });
        CoopRoomHostDoor::door.OpenOver(setShown, std::move(data));
    }

    /// The page comes back as it was left, with its choices and inputs.
    void OnBackFromRoom() {
        // Undoes the deactivation made when the room opened, and does so before the slide so that
        // the motion can be seen. The room scene is unloaded without waiting for the slide to end.
        SetActive(true);
        m_slideUI->PlaySlideIn();
        SceneTypeExt::Unload(SceneType::CoopRoomHostScene);
        BgmTypeExt::Play(BgmType::HOME);
    }

    Ref<UIButtonEvent> m_createButtonUI;
    Ref<TextInput> m_passwordInputUI, m_commentInputUI;
    Ref<RoomCreateUI> m_roomCreateUI;
    Ref<CoopRoomCreateTask> m_createTask;
    KELM_MORE_FIELDS(LiveChoicePage, m_createButtonUI, m_passwordInputUI, m_commentInputUI, m_roomCreateUI,
                     m_createTask)
};
KELM_COMPONENT(CoopRoomCreateScene)

} // namespace coop_room_create
} // namespace kelm
