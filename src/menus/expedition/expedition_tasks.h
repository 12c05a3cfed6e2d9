#pragma once

#include "core/task.h"
#include "ui/popups/billing_dialogs.h"
#include "userdata/quests/expedition_data.h"

namespace kelm::expedition {

/// Receives a finished expedition's rewards, asking first when the present box would overflow. The scene
/// holds it; a cancel or a refused request ends the run, and the next `Play` starts again from the check.
class ReceiveTask : public Object {
public:
    /// `onCompleted` runs once the rewards are in the present box.
    void Play(const Ptr<ExpeditionData>& data, Action<> onCompleted);

private:
    void Check(Action<> next);
    void Confirm(Action<> next);
    void Receive(Action<> next);
    /// Tells the player that the rewards are in the present box.
    void ShowCompleteMessage(Action<> next);

    Ptr<ExpeditionData> m_data;
    /// Built at the first `Play`.
    optional<SingleTaskReusable> m_task;
    /// The server's word that the present box cannot take all the rewards.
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
