/*
 * Runs the steps between OK on a lesson setting scene and the lesson itself: ticket check,
 * confirmation, control mode, ready screen and server request. Each step receives the next one as
 * a callback, so a step that doesn't call it leaves the chain there. The steps share their data
 * through members: Play sets the character and lesson mode, and the mode dialog sets the control
 * mode that later steps and the final callback read.
 */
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
    : m_lastConfirmUI(std::move(lastConfirmUI)), m_vrModeSelectUI(std::move(vrModeSelectUI)),
      m_vrReadyUI(std::move(vrReadyUI)) {}

void StartTask::Play(u32 charaId, VR_MODE vrMode, Action<VR_CONTROL_MODE> onCompleted) {
    m_charaId = charaId;
    m_vrMode = vrMode;
    // The steps are built once and reused. They read the members when they run, so the values set
    // just above apply to a repeated start too.
    if (!m_task) Init();
    m_task->Play(Weak(this, [this, onCompleted = std::move(onCompleted)] { onCompleted(m_vrCtrlMode); }));
}

void StartTask::Init() {
    m_task.emplace();
    m_task->Add("ticket check", Weak(this, [this](Action<> next) {
                    const i64 have = MngItemData::HaveVrTicketCount(), cost = GetUseTicket(m_vrMode);
                    // Having exactly the cost is enough: with a cost of 2, 2 tickets pass, while 1
                    // opens the notice and ends the chain.
                    if (have < cost) return OpenOk(DIALOG_TEXT_ID::FREE_LIVE_SETUP_LACK_VR_TICKET);
                    next();
                }));
    m_task->Add("ticket confirmation",
                Weak(this, [this](Action<> next) { m_lastConfirmUI->Open(m_vrMode, std::move(next)); }));
    m_task->Add("control mode", Weak(this, [this](Action<> next) {
                    m_vrModeSelectUI->Open(Weak(this, [this, next = std::move(next)](VR_CONTROL_MODE mode) {
                        // Stored before the next step, since the ready screen opens with it.
                        m_vrCtrlMode = mode;
                        next();
                    }));
                }));
    m_task->Add("ready screen",
                Weak(this, [this](Action<> next) { m_vrReadyUI->Open(m_vrCtrlMode, std::move(next)); }));
    m_task->Add("request", Weak(this, [this](Action<> next) {
                    // Missions stay off during the lesson; the setting scene turns them on again
                    // once it is back.
                    MngMissionData::SetIsEnable(false);
                    Protocol::send_vr_mode_start(m_vrMode, m_charaId, std::move(next));
                }));
}

void StartTask::Close() {
    // The confirmation isn't closed here because its Yes button has already done so.
    m_vrModeSelectUI->Close();
    m_vrReadyUI->Close();
}

void StartTask::Use() const {
    // Online, the local item list is left untouched; offline, the cost is taken from it here.
    if (KelmUtils::IsOnline()) return;
    const PtrList<ItemData>& items = MngItemData::List();
    const auto stack =
        std::ranges::find_if(items, [](const Ptr<ItemData>& item) { return item->IsVrTicket(); });
    if (stack == items.end()) return;
    // Both numbers are unsigned, so the subtraction is guarded: 5 tickets less a cost of 2 leave
    // 3, but 1 less 2 gives 0 and doesn't wrap round. Only the first ticket stack found is
    // charged.
    const u32 cost = GetUseTicket(m_vrMode), amount = (*stack)->Amount();
    (*stack)->SetAmount(amount > cost ? amount - cost : 0);
}

} // namespace kelm::vr
