/*
 * Runs the start of a VR communication as a chain of four steps, each of which hands on by calling
 * `next`. `Play` fills a shared `State` and starts the chain, which `Init` builds once; the steps
 * read that state when they run. The last step gives the door two callbacks, one to show or hide
 * the caller and one for the way back, which ends in `Return`.
 */
#include "vr/start/vr_communication_start_task.h"

#include "app/fade_manager.h"
#include "content/sound/bgm_player.h"
#include "core/scene/frame_wait_utils.h"
#include "doors/vr_lesson_scenes.h"
#include "master/vr/vr.h"
#include "protocol/messages/misc.h"
#include "userdata/cards/card_data.h"
#include "userdata/cards/vr_communication_release.h"
#include "userdata/managers/mng_mission_data.h"
#include "vr/start/start_dialogs.h"
#include "vr/start/vr_ready_ui.h"

namespace kelm::vr {

VrCommunicationStartTask::VrCommunicationStartTask(Ref<VrModeSelectUI> vrModeSelectUI,
                                                   Ref<VrReadyUI> vrReadyUI)
    : m_vrModeSelectUI(std::move(vrModeSelectUI)), m_vrReadyUI(std::move(vrReadyUI)) {}

void VrCommunicationStartTask::Play(const Ref<SceneNode>& sceneObject, Ptr<CardData> cardData,
                                    Ptr<VrCommunicationSceneMst> vrMst, Action<bool> onSetActive,
                                    Action<> onBack, Action<> onCompleted) {
    // The pick needs the card's idol, so it has to come before `cardData` is moved into the state.
    if (!vrMst) vrMst = FindReleasedVrMstAtRandom(VrCommunicationSceneTable::List(), cardData->CharaId());
    State& state = *m_state;
    // Copied on each `Play`, not at construction, because a default-constructed task gets its
    // dialogs only later, from its scene.
    state.m_vrModeSelectUI = m_vrModeSelectUI;
    state.m_vrReadyUI = m_vrReadyUI;
    state.m_sceneObject = sceneObject;
    state.m_cardData = std::move(cardData);
    state.m_vrMst = std::move(vrMst);
    state.m_onSetActive = std::move(onSetActive);
    state.m_onBack = std::move(onBack);
    // The steps capture the state's pointer and not its values, so one chain serves later calls
    // with other cards and callbacks.
    if (!m_task) Init();
    m_task->Play(std::move(onCompleted));
}

namespace {

/// The VR scene has gone, and the door has shown the caller again: it comes back faded in, with the home
/// music.
void Return(const std::shared_ptr<VrCommunicationStartTask::State>& state) {
    if (state->m_onBack) state->m_onBack();
    SingleTask task;
    task.Add([](Action<> next) { FadeManager::FadeIn(next); });
    task.Add([caller = state->m_sceneObject](Action<> next) {
        FrameWaitUtils::CallWaitForEndOfFrame(caller, next);
    });
    // Undoes what the chain did on the way in: "request" switched the missions off and "move"
    // stopped the music. Both come back only after the fade and the end of a frame.
    task.Play([] {
        MngMissionData::SetIsEnable(true);
        BgmTypeExt::Play(BgmType::HOME);
    });
}

} // namespace

void VrCommunicationStartTask::Init() {
    // The steps hold this pointer and never `this`, so a pending step can still read its data
    // after the task has gone.
    const std::shared_ptr<State> state = m_state;
    m_task.emplace();
    m_task->Add("control mode", [state](Action<> next) {
        state->m_vrModeSelectUI->Open([state, next = std::move(next)](VR_CONTROL_MODE mode) {
            // Stored before `next`, since the ready screen reads the mode as soon as its step
            // runs.
            state->m_vrCtrlMode = mode;
            next();
        });
    });
    m_task->Add("ready screen",
                [state](Action<> next) { state->m_vrReadyUI->Open(state->m_vrCtrlMode, std::move(next)); });
    m_task->Add("request", [state](Action<> next) {
        MngMissionData::SetIsEnable(false);
        Protocol::send_vr_mode_start(VR_MODE::COMMUNICATION, state->m_cardData->CharaId(), std::move(next));
    });
    m_task->Add("move", [state](Action<> next) {
        BgmPlayer::Stop();
        // The door's callbacks hold the state weakly, so they don't keep it alive for as long as
        // the VR scene lasts; once it has gone, they do nothing.
        const std::weak_ptr<State> weak = state;
        // Once the VR scene is in, the start's dialogs go and the caller hides under it.
        const Action<bool> setShown = [weak](bool isShown) {
            const auto alive = weak.lock();
            if (!alive) return;
            // Only hiding closes the dialogs. When the caller is shown again, just `m_onSetActive`
            // is told.
            if (!isShown) {
                alive->m_vrModeSelectUI->Close();
                alive->m_vrReadyUI->Close();
            }
            if (alive->m_onSetActive) alive->m_onSetActive(isShown);
        };
        VrCommunicationDoor::LoadAdditiveWithFade(setShown,
                                                  {.m_ctrlMode = state->m_vrCtrlMode,
                                                   .m_cardData = state->m_cardData,
                                                   .m_vrMst = state->m_vrMst,
                                                   .m_onBack =
                                                       [weak] {
                                                           if (const auto alive = weak.lock()) Return(alive);
                                                       }},
                                                  std::move(next));
    });
}

} // namespace kelm::vr
