#pragma once

#include "core/enums/system_text_id.h"
#include "master/texts/dialog_text.h"
#include "ui/layout/layout_helpers.h"
#include "ui/popups/popup.h"
#include "ui/shared_instance.h"
#include "ui/text/text_argument.h"

namespace kelm {

class BillingBuffItemUI;
class Label;
class UIDialog;

/// The shared dialog that asks before gems are spent: the gems owned now and after. It spends nothing itself.
/// The persistent system scene holds the one that the static functions reach.
class BillingCheckUI : public CachableBehaviour, public SharedInstance<BillingCheckUI> {
public:
    /// `onCompleted` runs once it has closed after yes; no and the back key close it and call nothing; the
    /// backdrop only holds off taps.
    static void Open(const string& title, const string& message, u32 useBilling, Action<> onCompleted);
    static void Open(SYSTEM_TEXT_ID title, SYSTEM_TEXT_ID message, u32 useBilling, Action<> onCompleted);
    static void Close(Action<> onCompleted = {});

private:
    void OnDestroy() override;
    void Show(const string& title, const string& message, u32 useBilling, Action<> onCompleted);

    Ref<UIDialog> m_uiDialog;
    Ref<Label> m_titleLabelUI, m_infoLabelUI, m_beforeBillingUI, m_afterBillingUI;
    Ref<UIButtonEvent> m_noButtonUI, m_yesButtonUI;
    KELM_FIELDS(m_uiDialog, m_titleLabelUI, m_infoLabelUI, m_beforeBillingUI, m_afterBillingUI, m_noButtonUI,
                m_yesButtonUI)
};

namespace DialogTextIdExt {
/// Asks with the wording of a dialog text before `useBilling` gems are spent.
inline void OpenBillingCheck(const IDialogTextMst& text, u32 useBilling, Action<> onCompleted) {
    BillingCheckUI::Open(text.Title(), text.Message(), useBilling, std::move(onCompleted));
}
} // namespace DialogTextIdExt
using DialogTextIdExt::OpenBillingCheck;

/// The shared list of the bonuses that spending gems earns, with the player's own marked. The persistent
/// system scene holds the one that `Open` reaches.
class BillingBuffInfoUI : public Popup, public SharedInstance<BillingBuffInfoUI> {
public:
    static void Open();

private:
    void OnDestroy() override;
    void Show();
    /// One item per bonus, each keeping its row, made on the first opening.
    void Init();

    Ref<Label> m_titleLabelUI;
    ContainerUI m_billingBuffContainerUI;
    List<Ref<BillingBuffItemUI>> m_billingBuffItemUIList;
    bool m_isInit = false;
    KELM_MORE_FIELDS(Popup, m_titleLabelUI, m_billingBuffContainerUI)
};

/// Says how many gems are missing: the `BillingLack` piece, of which a screen has its own.
class BillingLackUI : public Popup {
public:
    /// Calls `onCompleted` at once if the player has that many. Otherwise opens, with the shortfall as the
    /// "{0}" of `format`, and never calls it: the back key, the backdrop and the close button only close it.
    void Open(const TextArgument& format, u32 needBilling, const Action<>& onCompleted);
    void CompleteClose() { m_uiDialog->CompleteClose(); }

private:
    Ref<Label> m_infoLabelUI, m_haveBillingUI, m_needBillingUI;
    KELM_MORE_FIELDS(Popup, m_infoLabelUI, m_haveBillingUI, m_needBillingUI)
};

} // namespace kelm
