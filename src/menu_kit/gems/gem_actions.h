#pragma once

#include "core/enums/billing_action_id.h"
#include "core/enums/dialog_text_id.h"
#include "core/enums/system_text_id.h"
#include "core/scene/cachable_behaviour.h"

namespace kelm {

class BillingLackUI;
class Label;
class UIButtonEvent;
class UIDialog;

/// Asks before gems are spent on an action: the gems and what the action changes, before and after.
class GemActionUI : public CachableBehaviour {
public:
    void Open(const string& info, const string& before, const string& after, Action<> onCompleted);
    void Close(Action<> onClosed);
    void SetPrice(u32 price) { m_price = price; }

private:
    Ref<UIDialog> m_uiDialog;
    Ref<Label> m_infoLabelUI, m_beforeBillingUI, m_afterBillingUI, m_beforeValueUI, m_afterValueUI;
    Ref<UIButtonEvent> m_cancelButtonUI, m_decideButtonUI;
    u32 m_price = 0;
    KELM_FIELDS(m_uiDialog, m_infoLabelUI, m_beforeBillingUI, m_afterBillingUI, m_beforeValueUI,
                m_afterValueUI, m_cancelButtonUI, m_decideButtonUI)
};

/// The confirmations of the card box's room, stamina and battle points.
using AddMaxCardUI = GemActionUI;
using RecoveryStaminaUI = GemActionUI;
using RecoveryBattlePointUI = GemActionUI;

/// One of the things that gems buy: the card box's room, stamina and battle points. They share one chain:
/// the limit, the shortfall, the confirmation, the request, the close and the message. A row says what
/// differs.
struct GemAction {
    BILLING_ACTION_ID action;
    bool (*isAtLimit)();
    DIALOG_TEXT_ID limitDialog;
    SYSTEM_TEXT_ID lackMessage, info, completeMessage;
    /// What the action changes, now and after it, as the dialog writes them.
    std::pair<string, string> (*values)();
    void (*send)(Action<> onSuccess);

    static const GemAction ADD_MAX_CARD, RECOVERY_BATTLE_POINT, RECOVERY_STAMINA;

    /// Runs the chain with a screen's own dialogs. `onCompleted` after the message; a chain that stops at the
    /// limit, the shortfall or the confirmation, or is refused, calls nothing.
    void Play(const Ref<BillingLackUI>& billingLackUI, const Ref<GemActionUI>& dialog,
              Action<> onCompleted = {}) const;
};

/// The card box's room for gems, as a screen that offers it holds it: the screen's own dialogs and the chain
/// of `GemAction::ADD_MAX_CARD`.
class AddMaxCardTask {
public:
    /// `onCompleted` once the room is added; a chain that stops before calls nothing.
    void Play(Action<> onCompleted = {}) const {
        GemAction::ADD_MAX_CARD.Play(m_billingLackUI, m_addMaxCardUI, std::move(onCompleted));
    }

private:
    Ref<BillingLackUI> m_billingLackUI;
    Ref<AddMaxCardUI> m_addMaxCardUI;
    KELM_FIELDS(m_billingLackUI, m_addMaxCardUI)
};

} // namespace kelm
