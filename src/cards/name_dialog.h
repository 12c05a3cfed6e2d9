#pragma once

#include "core/scene/cachable_behaviour.h"

namespace kelm {
class Label;
class TextInput;
class UIButtonEvent;
class UIDialog;
} // namespace kelm

namespace kelm::cards {

/// A dialog that renames a saved thing. It rises with the on-screen keyboard, up to `m_maxPosY`.
class NameDialogUI : public CachableBehaviour {
public:
    struct Request {
        string name{}, title{}, info{};
        /// In UTF-16 units, as the warning says.
        u32 maxLength = 0;
        /// Sends a new name; calls back once the server has taken it. A refusal leaves the dialog open.
        Action<string, Action<>> send{};
        /// The completion message for a name.
        Func<string(const string&)> doneText{};
        /// Tells the completion as soon as the name is decided, before the server has answered; otherwise
        /// once the dialog closes on it.
        bool isToldAtDecide = false;
    };

    /// `onCompleted` runs once the dialog has closed on a new name; the same name closes it without a
    /// request.
    void Open(Request request, Action<> onCompleted);

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    void UpdateDecideButton();

    Ref<UIDialog> m_uiDialog;
    Ref<SceneNode> m_baseUI;
    Ref<UIButtonEvent> m_fadeUI, m_closeButtonUI;
    Ref<Label> m_titleLabelUI;
    OptionalRef<Label> m_infoLabelUI;
    Ref<TextInput> m_inputUI;
    Ref<Label> m_warningLabelUI;
    Ref<UIButtonEvent> m_decideButtonUI;
    float m_maxPosY = 186;
    KELM_FIELDS(m_uiDialog, m_baseUI, m_fadeUI, m_closeButtonUI, m_titleLabelUI, m_infoLabelUI, m_inputUI,
                m_warningLabelUI, m_decideButtonUI, m_maxPosY)
};

} // namespace kelm::cards
