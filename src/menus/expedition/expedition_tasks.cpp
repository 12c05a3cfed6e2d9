#include "menus/expedition/expedition_tasks.h"

#include "master/items/billing.h"
#include "ui/dialogs/info_bar.h"
#include "ui/dialogs/ok_dialog.h"
#include "userdata/managers/mng_expedition_data.h"

namespace kelm::expedition {

KELM_COMPONENT(SkipTask)

void ReceiveTask::Play(const Ptr<ExpeditionData>& data, Action<> onCompleted) {
    m_data = data;
    m_isOver = false;
    if (!m_task) {
        m_task.emplace();
        m_task->Add("check", Weak(this, &ReceiveTask::Check));
        m_task->Add("confirm", Weak(this, &ReceiveTask::Confirm));
        m_task->Add("receive", Weak(this, &ReceiveTask::Receive));
        m_task->Add("message", Weak(this, &ReceiveTask::ShowCompleteMessage));
    }
    m_task->Play(std::move(onCompleted));
}

void ReceiveTask::Check(Action<> next) {
    MngExpeditionData::SendExpeditionRewardReceiveCheck(m_data, Weak(this, [this, next](bool isOver) {
                                                            m_isOver = isOver;
                                                            next();
                                                        }));
}

void ReceiveTask::Confirm(Action<> next) {
    if (!m_isOver) return next();
    OpenOkCancel(DIALOG_TEXT_ID::EXPEDITION_RECEIVE_OVER_CHECK, std::move(next));
}

void ReceiveTask::Receive(Action<> next) {
    MngExpeditionData::SendExpeditionRewardReceive(m_data, std::move(next));
}

void ReceiveTask::ShowCompleteMessage(Action<> next) {
    OpenInfoBarUI(SYSTEM_TEXT_ID::EXPEDITION_RECEIVE_COMPLETE_MESSAGE);
    next();
}

u32 SkipTask::UseBilling() {
    return GetPrice(BILLING_ACTION_ID::EXPEDITION_IMMEDIATE_COMPLETE);
}

void SkipTask::Play(const Ptr<ExpeditionData>& data, Action<> onCompleted) {
    m_data = data;
    if (!m_task) {
        m_task.emplace();
        m_task->Add("billing", Weak(this, &SkipTask::CheckBilling));
        m_task->Add("confirm", Weak(this, &SkipTask::Confirm));
        m_task->Add("send", Weak(this, &SkipTask::Send));
        m_task->Add("message", Weak(this, &SkipTask::ShowCompleteMessage));
    }
    m_task->Play(std::move(onCompleted));
}

void SkipTask::CheckBilling(Action<> next) {
    m_billingLackUI->Open(ToText(SYSTEM_TEXT_ID::EXPEDITION_BILLING_LACK_FORMAT), UseBilling(), next);
}

void SkipTask::Confirm(Action<> next) {
    OpenBillingCheck(FormatMessage(DIALOG_TEXT_ID::EXPEDITION_SKIP_CHECK, UseBilling()), UseBilling(),
                     std::move(next));
}

void SkipTask::Send(Action<> next) {
    MngExpeditionData::SendExpeditionImmediateComplete(m_data, std::move(next));
}

void SkipTask::ShowCompleteMessage(Action<> next) {
    OpenInfoBarUI(SYSTEM_TEXT_ID::EXPEDITION_SKIP_COMPLETE_MESSAGE);
    next();
}

} // namespace kelm::expedition
