#pragma once

#include "base/action.h"
#include "core/task.h"
#include "ui/layout/layout_helpers.h"
#include "userdata/record.h"

namespace kelm {

class CardData;
class Label;
class UIButtonEvent;
class UICardIconSimple;
class UIDialog;
class WarningCheckBoxUI;

namespace transfer {

/// Asks before cards are transferred: which, and the coins before and after.
class SellCheckUI : public CachableBehaviour {
public:
    /// `onCompleted` runs on Yes, with the dialog still open.
    void Open(const PtrList<CardData>& list, Action<> onCompleted);
    void Close(Action<> onCompleted);

private:
    void UpdateYesButton();

    Ref<UIDialog> m_uiDialog;
    Ref<Label> m_infoLabelUI, m_addCoinLabelUI, m_beforeCoinLabelUI, m_afterCoinLabelUI, m_rareWarningLabelUI;
    ContainerUI m_containerUI;
    Ref<WarningCheckBoxUI> m_warningCheckBoxUI;
    Ref<UIButtonEvent> m_noButtonUI, m_yesButtonUI;
    /// Icons for as many cards, at most, as can be picked.
    int m_count = 10;
    List<Ref<UICardIconSimple>> m_iconList;
    bool m_isInit = false;
    KELM_FIELDS(m_uiDialog, m_infoLabelUI, m_addCoinLabelUI, m_beforeCoinLabelUI, m_afterCoinLabelUI,
                m_rareWarningLabelUI, m_containerUI, m_warningCheckBoxUI, m_noButtonUI, m_yesButtonUI,
                m_count)
};

/// Asks, transfers the cards and tells what they brought. A refusal leaves the dialog open.
class SellTask {
public:
    explicit SellTask(Ref<SellCheckUI> dialog) : m_sellCheckUI(std::move(dialog)) {}

    void Play(PtrList<CardData> list, Action<> onCompleted);
    /// Of the cards being transferred.
    u32 Price() const;

private:
    Ref<SellCheckUI> m_sellCheckUI;
    /// What the steps read: the cards of the latest run.
    Ptr<PtrList<CardData>> m_list = New<PtrList<CardData>>();
    SingleTaskReusable m_task;
    bool m_isInit = false;
};

} // namespace transfer
} // namespace kelm
