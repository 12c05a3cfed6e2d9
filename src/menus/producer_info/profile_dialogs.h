#pragma once

#include "core/enums/const_id.h"
#include "core/scene/cachable_behaviour.h"

namespace kelm {

class CharaButtonUIList;
class Label;
class TextInput;
class UIButtonEvent;
class UIDialog;
class UIInputCustom;
struct CharaMst;

namespace producer_info {

/// A dialog that edits one line of the profile. Decide hands over the text as typed and leaves the dialog
/// open; the task that sends it closes it. The body rises above an on-screen keyboard.
class ChangeTextUI : public CachableBehaviour {
public:
    void Open(const string& current, Action<const string&> onDecided);
    void Close(Action<> onClosed = {});

protected:
    virtual const Ref<TextInput>& InputUI() const = 0;
    /// The way out beside the dialog's back event.
    virtual const Ref<UIButtonEvent>& LeaveButtonUI() const = 0;
    virtual string Warning() const = 0;
    virtual bool CanDecide(const string& text) const = 0;
    void UpdateDecideButton();

private:
    void OnUpdate() override;

    Ref<UIDialog> m_uiDialog;
    Ref<SceneObject> m_baseUI;
    Ref<Label> m_warningLabelUI;
    Ref<UIButtonEvent> m_decideButtonUI;
    float m_maxPosY = 186;
    KELM_FIELDS(m_uiDialog, m_baseUI, m_warningLabelUI, m_decideButtonUI, m_maxPosY)
};

/// A name of white space alone cannot be decided; the input's own change listener says when to look again.
class ChangeNameUI : public ChangeTextUI {
    void OnCreate() override;
    const Ref<TextInput>& InputUI() const override { return m_nameInputUI; }
    const Ref<UIButtonEvent>& LeaveButtonUI() const override { return m_closeButtonUI; }
    string Warning() const override;
    bool CanDecide(const string& text) const override;

    Ref<UIButtonEvent> m_closeButtonUI;
    Ref<TextInput> m_nameInputUI;
    Ref<UIInputCustom> m_customInputUI;
    KELM_MORE_FIELDS(ChangeTextUI, m_closeButtonUI, m_nameInputUI, m_customInputUI)
};

/// Any comment can be decided, an empty one too.
class ChangeCommentUI : public ChangeTextUI {
    const Ref<TextInput>& InputUI() const override { return m_commentInputUI; }
    const Ref<UIButtonEvent>& LeaveButtonUI() const override { return m_cancelButtonUI; }
    string Warning() const override;
    bool CanDecide(const string&) const override { return true; }

    Ref<TextInput> m_commentInputUI;
    Ref<UIButtonEvent> m_cancelButtonUI;
    KELM_MORE_FIELDS(ChangeTextUI, m_commentInputUI, m_cancelButtonUI)
};

/// One button per main idol. A choice is handed over with the dialog still open.
class ChangeFavoriteCharaUI : public CachableBehaviour {
public:
    /// A close by the player calls nothing.
    void Open(Action<Ptr<CharaMst>> onChosen);
    void Close(Action<> onClosed = {});

private:
    Ref<UIDialog> m_uiDialog;
    Ref<UIButtonEvent> m_fadeUI, m_closeButtonUI;
    Ref<CharaButtonUIList> m_charaButtonUIList;
    KELM_FIELDS(m_uiDialog, m_fadeUI, m_closeButtonUI, m_charaButtonUIList)
};

} // namespace producer_info
} // namespace kelm
