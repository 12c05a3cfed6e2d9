#pragma once

#include "core/enums/local_system_text_id.h"
#include "core/scene/cachable_behaviour.h"

namespace kelm {
class Label;
class UIButtonEvent;
class UIDialog;
} // namespace kelm

namespace kelm::title {

/// A question of the first start, with two answers and no way to dismiss it. The layout gives its texts.
class ChoiceDialogUI : public CachableBehaviour {
public:
    /// Calls back once the dialog has closed: true for the yes button.
    void Open(Action<bool> onAnswered);
    void Close(Action<> onCompleted = {});

protected:
    /// Opens the dialog with its texts, leaving the buttons as they are.
    void Show();

    LOCAL_SYSTEM_TEXT_ID m_titleText{};
    LOCAL_SYSTEM_TEXT_ID m_messageText{};
    Ref<UIDialog> m_uiDialog;
    Ref<Label> m_titleLabelUI;
    Ref<Label> m_messageLabelUI;
    Ref<UIButtonEvent> m_yesButtonUI;
    Ref<UIButtonEvent> m_noButtonUI;
    KELM_FIELDS(m_titleText, m_messageText, m_uiDialog, m_titleLabelUI, m_messageLabelUI, m_yesButtonUI,
                m_noButtonUI)
};

/// The terms of use. OK goes on; declining starts the title over.
class PolicyCheckUI : public ChoiceDialogUI {
public:
    void Open(Action<> onCompleted);

private:
    /// Opens the terms over the question, which stays.
    Ref<UIButtonEvent> m_policyButtonUI;
    KELM_MORE_FIELDS(ChoiceDialogUI, m_policyButtonUI)
};

/// How a new installation begins.
enum class GameStartType { BACKUP = 0, CREATE = 1 };

/// Take over the data of another device, or start a new game.
class BackupCheckUI : public ChoiceDialogUI {
public:
    /// Calls back once the dialog has closed.
    void Open(Action<GameStartType> onCompleted);

private:
    /// Takes over the data of another device: the question's "no".
    Ref<UIButtonEvent> m_backupButtonUI;
    /// Starts a new game: the question's "yes".
    Ref<UIButtonEvent> m_createButtonUI;
    KELM_MORE_FIELDS(ChoiceDialogUI, m_backupButtonUI, m_createButtonUI)
};

/// Everything at once, or what play needs first. It asks only a new player.
class AllDownloadCheckUI : public ChoiceDialogUI {
public:
    /// Calls back once the dialog has closed: true for everything.
    void Open(Action<bool> onCompleted) { ChoiceDialogUI::Open(std::move(onCompleted)); }
};

} // namespace kelm::title
