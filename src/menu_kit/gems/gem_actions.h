#pragma once

#include "core/enums/billing_action_id.h"
#include "core/enums/dialog_text_id.h"
#include "core/enums/system_text_id.h"
#include "core/scene/cachable_behaviour.h"
#include "core/task.h"
#include "net/result_code.h"

namespace kelm {

class BillingLackUI;
class Label;
class UIButtonEvent;
class GemActionUI;
class UIDialog;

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
    void (*send)(Action<> onSuccess, Action<RESULT_CODE> onError);
    /// What a refusal shows.
    void (*onError)(RESULT_CODE code);
    /// Whether the confirmation writes a shortfall after payment as 0 rather than below it.
    bool isAfterBillingAtLeastZero = false;

    static const GemAction ADD_MAX_CARD, RECOVERY_BATTLE_POINT, RECOVERY_STAMINA;

    /// Adds the six steps to `task`, with a screen's own dialogs. A step that stops, at the limit, the
    /// shortfall or the confirmation, or on a refusal, leaves the run unfinished.
    void AddSteps(Task& task, const Ref<BillingLackUI>& billingLackUI, const Ref<GemActionUI>& dialog) const;
};

/// Asks before gems are spent on an action: the gems and what the action changes, before and after. The back
/// key and the cancel button close it; the decide button calls back and leaves it open.
class GemActionUI : public CachableBehaviour {
public:
    /// `onCompleted` is called by the decide button.
    virtual void Open(Action<> onCompleted) = 0;
    void Close(Action<> onCompleted);
    /// Gives the decide button of the open dialog another callback: after a refusal it asks again.
    void SetOnDecided(Action<> onDecided);

protected:
    struct Buttons {
        Ref<UIButtonEvent> cancel, decide;
    };
    void Open(const GemAction& row, const Ref<Label>& beforeUI, const Ref<Label>& afterUI,
              const Buttons& buttons, Action<> onCompleted);

    Ref<UIDialog> m_uiDialog;
    Ref<Label> m_infoLabelUI, m_beforeBillingUI, m_afterBillingUI;
    KELM_FIELDS(m_uiDialog, m_infoLabelUI, m_beforeBillingUI, m_afterBillingUI)

private:
    /// The decide button of the last opening.
    Ref<UIButtonEvent> m_decideButtonUI;
};

// One confirmation: its labels of what changes and its buttons, under the names that its layout binds.
#define KELM_DETAIL_GEM_ACTION_UI(Name, row, before, after, cancel, decide)                                  \
    class Name : public GemActionUI {                                                                        \
    public:                                                                                                  \
        void Open(Action<> onCompleted) override {                                                           \
            GemActionUI::Open(GemAction::row, before, after, {cancel, decide}, std::move(onCompleted));      \
        }                                                                                                    \
                                                                                                             \
    private:                                                                                                 \
        Ref<Label> before, after;                                                                            \
        Ref<UIButtonEvent> cancel, decide;                                                                   \
        KELM_MORE_FIELDS(GemActionUI, before, after, cancel, decide)                                         \
    }

/// The card box's room.
KELM_DETAIL_GEM_ACTION_UI(AddMaxCardUI, ADD_MAX_CARD, m_beforeMaxCardUI, m_afterMaxCardUI, m_noButtonUI,
                          m_yesButtonUI);
KELM_DETAIL_GEM_ACTION_UI(RecoveryStaminaUI, RECOVERY_STAMINA, m_beforeStaminaUI, m_afterStaminaUI,
                          m_cancelButtonUI, m_decideButtonUI);
KELM_DETAIL_GEM_ACTION_UI(RecoveryBattlePointUI, RECOVERY_BATTLE_POINT, m_beforeBattlePointUI,
                          m_afterBattlePointUI, m_cancelButtonUI, m_decideButtonUI);

/// The card box's room for gems, as a screen that offers it holds it: the screen's own dialogs and the chain
/// of `GemAction::ADD_MAX_CARD`, built on the first press and run anew from its first step on each.
class AddMaxCardTask {
public:
    /// `onCompleted` once the room is added; a run that stops before calls nothing.
    void Play(Action<> onCompleted = {});
    static u32 UseBilling();

private:
    Ref<BillingLackUI> m_billingLackUI;
    Ref<AddMaxCardUI> m_addMaxCardUI;
    optional<SingleTaskReusable> m_task;
    KELM_FIELDS(m_billingLackUI, m_addMaxCardUI)
};

} // namespace kelm
