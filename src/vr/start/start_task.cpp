#include "vr/start/start_task.h"

#include "core/kelm_utils.h"
#include "master/vr/vr.h"
#include "protocol/messages/misc.h"
#include "ui/dialogs/ok_dialog.h"
#include "userdata/items/item_data.h"
#include "userdata/managers/mng_item_data.h"
#include "userdata/managers/mng_mission_data.h"
#include "vr/start/start_dialogs.h"
#include "vr/start/vr_ready_ui.h"

namespace kelm::vr {

StartTask::StartTask(Ref<LastConfirmUI> lastConfirmUI, Ref<VrModeSelectUI> vrModeSelectUI,
                     Ref<VrReadyUI> vrReadyUI)
    : m_state(std::make_shared<State>(
          State{std::move(lastConfirmUI), std::move(vrModeSelectUI), std::move(vrReadyUI)})) {}

void StartTask::Play(u32 charaId, VR_MODE vrMode, Action<VR_CONTROL_MODE> onCompleted) {
    m_state->m_charaId = charaId;
    m_state->m_vrMode = vrMode;
    if (!m_task) Init();
    m_task->Play(
        [state = m_state, onCompleted = std::move(onCompleted)] { onCompleted(state->m_vrCtrlMode); });
}

void StartTask::Init() {
    const std::shared_ptr<State> state = m_state;
    m_task.emplace();
    m_task->Add("ticket check", [state](Action<> next) {
        const i64 have = MngItemData::HaveVrTicketCount(), cost = GetUseTicket(state->m_vrMode);
        if (have < cost) return OpenOk(DIALOG_TEXT_ID::FREE_LIVE_SETUP_LACK_VR_TICKET);
        next();
    });
    m_task->Add("ticket confirmation",
                [state](Action<> next) { state->m_lastConfirmUI->Open(state->m_vrMode, std::move(next)); });
    m_task->Add("control mode", [state](Action<> next) {
        state->m_vrModeSelectUI->Open([state, next = std::move(next)](VR_CONTROL_MODE mode) {
            state->m_vrCtrlMode = mode;
            next();
        });
    });
    m_task->Add("ready screen",
                [state](Action<> next) { state->m_vrReadyUI->Open(state->m_vrCtrlMode, std::move(next)); });
    m_task->Add("request", [state](Action<> next) {
        MngMissionData::SetIsEnable(false);
        Protocol::send_vr_mode_start(state->m_vrMode, state->m_charaId, std::move(next));
    });
}

void StartTask::Close() {
    m_state->m_vrModeSelectUI->Close();
    m_state->m_vrReadyUI->Close();
}

void StartTask::Use() const {
    if (KelmUtils::IsOnline()) return;
    const PtrList<ItemData>& items = MngItemData::List();
    const auto stack =
        std::ranges::find_if(items, [](const Ptr<ItemData>& item) { return item->IsVrTicket(); });
    if (stack == items.end()) return;
    const u32 cost = GetUseTicket(m_state->m_vrMode), amount = (*stack)->Amount();
    (*stack)->SetAmount(amount > cost ? amount - cost : 0);
}

} // namespace kelm::vr
