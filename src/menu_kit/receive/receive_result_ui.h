#pragma once

#include "ui/buttons/button_event.h"
#include "ui/dialogs/dialog.h"
#include "ui/lists/reward_list.h"
#include "userdata/record.h"

namespace kelm {

/// The dialog that lists what a receipt gave, over a line of information. OK and the back key close it.
class ReceiveResultUIBase : public CachableBehaviour {
protected:
    /// Once it has closed, `onClosing` runs, then its list is emptied, then `onClosed` runs.
    void Show(const string& info, const PtrList<RewardData>& rewards, Action<> onClosed,
              Action<> onClosing = {});

private:
    Ref<UIDialog> m_uiDialog;
    Ref<Label> m_infoLabelUI;
    Ref<FirstRewardListUI> m_rewardListUI;
    Ref<UIButtonEvent> m_okButtonUI;
    KELM_FIELDS(m_uiDialog, m_infoLabelUI, m_rewardListUI, m_okButtonUI)
};

/// The step of a receipt that follows its result: the notice of the costumes that it brought.
void ShowNewCostumes(Action<> next);

} // namespace kelm
