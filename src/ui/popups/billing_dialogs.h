#pragma once

#include "master/texts/dialog_text.h"
#include "ui/popups/popup.h"
#include "ui/text/text_argument.h"

namespace kelm {

class Label;

/// The shared dialog that asks before gems are spent. It spends nothing itself.
namespace BillingCheckUI {
/// `onYes` runs once it has closed; a refusal calls nothing.
void Open(const TextArgument& title, const TextArgument& message, u32 useBilling, Action<> onYes);
void Close(Action<> onClosed = {});
} // namespace BillingCheckUI

/// Asks with the wording of a dialog text before `useBilling` gems are spent.
inline void OpenBillingCheck(const IDialogTextMst& text, u32 useBilling, Action<> onYes) {
    BillingCheckUI::Open(text.Title(), text.Message(), useBilling, std::move(onYes));
}

/// The shared list of the bonuses that spending gems earns.
namespace BillingBuffInfoUI {
void Open();
} // namespace BillingBuffInfoUI

/// Says how many gems are missing: the `BillingLack` piece, of which a screen has its own.
class BillingLackUI : public Popup {
public:
    /// Calls `onEnough` at once if the player has that many. Otherwise opens, with the shortfall as the "{0}"
    /// of `format`, and never calls it.
    void Open(const TextArgument& format, u32 needBilling, const Action<>& onEnough);
    void CompleteClose() { m_uiDialog->CompleteClose(); }

private:
    Ref<Label> m_infoLabelUI, m_haveBillingUI, m_needBillingUI;
    KELM_MORE_FIELDS(Popup, m_infoLabelUI, m_haveBillingUI, m_needBillingUI)
};

} // namespace kelm
