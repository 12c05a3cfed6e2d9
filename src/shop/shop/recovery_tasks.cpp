/*
 * Passes each gem recovery to its GemAction, which fills the task's chain of steps, and answers
 * prices, gems and battle points by asking the master data and managers on every call.
 */
#include "shop/shop/recovery_tasks.h"

#include "master/items/billing.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm::shop {

void RecoveryStaminaTask::Play(Action<> onCompleted) {
    // The steps are added only when the chain is created; adding them on each press would run them
    // repeatedly. The dialogs are handed over here too.
    if (!m_task) GemAction::RECOVERY_STAMINA.AddSteps(m_task.emplace(), m_billingLackUI, m_recoveryStaminaUI);
    m_task->Play(std::move(onCompleted));
}

u32 RecoveryStaminaTask::UseBilling() {
    return GetPrice(BILLING_ACTION_ID::STAMINA_RECOVERY);
}

u32 RecoveryStaminaTask::HaveBilling() {
    return MngCurrencyData::Billing();
}

void RecoveryBattlePointTask::Play(Action<> onCompleted) {
    if (!m_task)
        GemAction::RECOVERY_BATTLE_POINT.AddSteps(m_task.emplace(), m_billingLackUI, m_recoveryBattlePointUI);
    m_task->Play(std::move(onCompleted));
}

u32 RecoveryBattlePointTask::UseBilling() {
    return GetPrice(BILLING_ACTION_ID::BATTLE_POINT_RECOVERY);
}

u32 RecoveryBattlePointTask::HaveBilling() {
    return MngCurrencyData::Billing();
}

u32 RecoveryBattlePointTask::BattlePoint() {
    return MngPlayerData::BattlePoint();
}

u32 RecoveryBattlePointTask::BattlePointMax() {
    return MngPlayerData::BattlePointMax();
}

} // namespace kelm::shop
