#pragma once

#include "core/enums/local_system_text_id.h"
#include "core/scene/cachable_behaviour.h"

namespace kelm {
class Label;
class UIButtonEvent;
class UIDialog;
} // namespace kelm

namespace kelm::title {

/// A question of the first start, with two answers and no way to dismiss it. Each question names its own
/// buttons and texts.
class ChoiceDialogUI : public CachableBehaviour {
public:
    void Close(Action<> onCompleted = {});

protected:
    /// Opens the dialog with these texts, leaving the buttons as they are.
    void Show(LOCAL_SYSTEM_TEXT_ID title, LOCAL_SYSTEM_TEXT_ID message);
    /// `button` closes the dialog, and then calls back.
    void CloseOn(const Ref<UIButtonEvent>& button, Action<> onClosed) const;

    Ref<UIDialog> m_uiDialog;
    Ref<Label> m_titleLabelUI;
    Ref<Label> m_messageLabelUI;
    KELM_FIELDS(m_uiDialog, m_titleLabelUI, m_messageLabelUI)
};

/// The terms of use. OK goes on; declining starts the title over.
class PolicyCheckUI : public ChoiceDialogUI {
public:
    void Open(Action<> onCompleted);

private:
    /// Opens the terms over the question, which stays.
    Ref<UIButtonEvent> m_policyButtonUI;
    /// Declines: the title starts over.
    Ref<UIButtonEvent> m_cancelButtonUI;
    Ref<UIButtonEvent> m_okButtonUI;
    KELM_MORE_FIELDS(ChoiceDialogUI, m_policyButtonUI, m_cancelButtonUI, m_okButtonUI)
};

/// How a new installation begins.
enum class GameStartType { BACKUP = 0, CREATE = 1 };

/// Take over the data of another device, or start a new game.
class BackupCheckUI : public ChoiceDialogUI {
public:
    /// Calls back once the dialog has closed.
    void Open(Action<GameStartType> onCompleted);

private:
    /// Takes over the data of another device.
    Ref<UIButtonEvent> m_backupButtonUI;
    /// Starts a new game.
    Ref<UIButtonEvent> m_createButtonUI;
    KELM_MORE_FIELDS(ChoiceDialogUI, m_backupButtonUI, m_createButtonUI)
};

/// Everything at once, or what play needs first. It asks only a new player.
class AllDownloadCheckUI : public ChoiceDialogUI {
public:
    /// Calls back once the dialog has closed: true for everything.
    void Open(Action<bool> onCompleted);

private:
    Ref<UIButtonEvent> m_allButtonUI;
    /// Only what play needs first.
    Ref<UIButtonEvent> m_defaultButtonUI;
    KELM_MORE_FIELDS(ChoiceDialogUI, m_allButtonUI, m_defaultButtonUI)
};

} // namespace kelm::title
