#pragma once

#include "core/task.h"
#include "ui/popups/billing_dialogs.h"
#include "userdata/quests/expedition_data.h"

namespace kelm::expedition {

/// Receives a finished expedition's rewards, asking first when the present box would overflow.
class ReceiveTask : public Component {
public:
    void Play(const Ptr<ExpeditionData>& data, Action<> onCompleted);

private:
    void Check(Action<> next);
    void Confirm(Action<> next);
    void Receive(Action<> next);
    /// Tells the player that the rewards are in the present box.
    void ShowCompleteMessage(Action<> next);

    Ptr<ExpeditionData> m_data;
    optional<SingleTaskReusable> m_task;
    bool m_isOver = false;
};

/// Ends a running expedition at once for gems: the shortfall, the confirmation, the request.
class SkipTask : public Component {
public:
    void Play(const Ptr<ExpeditionData>& data, Action<> onCompleted);
    /// The price, the same for every expedition.
    static u32 UseBilling();

private:
    void CheckBilling(Action<> next);
    void Confirm(Action<> next);
    void Send(Action<> next);
    /// Tells the player that the expedition is complete.
    void ShowCompleteMessage(Action<> next);

    Ref<BillingLackUI> m_billingLackUI;
    Ptr<ExpeditionData> m_data;
    optional<SingleTaskReusable> m_task;
    KELM_FIELDS(m_billingLackUI)
};

} // namespace kelm::expedition
