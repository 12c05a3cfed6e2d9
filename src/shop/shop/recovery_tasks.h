#pragma once

#include "core/task.h"
#include "menu_kit/gems/gem_actions.h"

namespace kelm {
class BillingLackUI;
} // namespace kelm

// The shop's two recoveries for gems, each with the shop's own dialogs. Each chain is built on the first
// press and run anew from its limit check on every press; a run that stops on the way calls nothing.
namespace kelm::shop {

/// A whole bar of stamina, never past what anyone may hold.
class RecoveryStaminaTask {
public:
    void Play(Action<> onCompleted = {});
    static u32 UseBilling();
    static u32 HaveBilling();

private:
    Ref<BillingLackUI> m_billingLackUI;
    Ref<RecoveryStaminaUI> m_recoveryStaminaUI;
    optional<SingleTaskReusable> m_task;
    KELM_FIELDS(m_billingLackUI, m_recoveryStaminaUI)
};

/// Every battle point back.
class RecoveryBattlePointTask {
public:
    void Play(Action<> onCompleted = {});
    static u32 UseBilling();
    static u32 HaveBilling();
    static u32 BattlePoint();
    static u32 BattlePointMax();

private:
    Ref<BillingLackUI> m_billingLackUI;
    Ref<RecoveryBattlePointUI> m_recoveryBattlePointUI;
    optional<SingleTaskReusable> m_task;
    KELM_FIELDS(m_billingLackUI, m_recoveryBattlePointUI)
};

} // namespace kelm::shop
