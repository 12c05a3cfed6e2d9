#pragma once

#include "core/scene/cachable_behaviour.h"

namespace kelm {
class Label;
class TextInput;
class UIButtonEvent;
class UIDialog;
class UIInputCustom;
} // namespace kelm

namespace kelm::title {

/// Asks a new player's name. The rules for a name are the server's, so it stays open until it is closed.
class ProducerNameUI : public CachableBehaviour {
public:
    /// Calls back at each tap on the decide button, with the text as it was typed.
    void Open(Action<const string&> onDecided);
    void Close();

private:
    void OnUpdate() override;
    /// A name of white space only cannot be sent.
    void RefreshDecideButton();

    Ref<UIDialog> m_uiDialog;
    /// What the dialog holds above its button.
    Ref<SceneObject> m_baseUI;
    Ref<Label> m_titleLabelUI;
    Ref<Label> m_infoLabelUI;
    Ref<TextInput> m_nameInputUI;
    /// Reports every change of `m_nameInputUI`.
    Ref<UIInputCustom> m_customInputUI;
    Ref<Label> m_warningLabelUI;
    Ref<Label> m_warning2LabelUI;
    Ref<UIButtonEvent> m_decideButtonUI;
    /// The highest local y of `m_baseUI`, in layout units.
    float m_maxPosY = 186;
    KELM_FIELDS(m_uiDialog, m_baseUI, m_titleLabelUI, m_infoLabelUI, m_nameInputUI, m_customInputUI,
                m_warningLabelUI, m_warning2LabelUI, m_decideButtonUI, m_maxPosY)
};

} // namespace kelm::title
