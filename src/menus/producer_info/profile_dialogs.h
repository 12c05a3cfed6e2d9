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
    /// The input's limit, of the constants table, which the warning names.
    virtual CONST_ID CharacterLimit() const = 0;
    virtual string Warning() const = 0;
    virtual bool CanDecide(const string& text) const = 0;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void UpdateDecideButton();

    Ref<UIDialog> m_uiDialog;
    Ref<SceneObject> m_baseUI;
    Ref<TextInput> m_inputUI;
    Ref<Label> m_warningLabelUI;
    Ref<UIButtonEvent> m_decideButtonUI;
    /// The close button of the name, the cancel button of the comment.
    Ref<UIButtonEvent> m_closeButtonUI;
    float m_maxPosY = 186;
    KELM_FIELDS(m_uiDialog, m_baseUI, m_inputUI, m_warningLabelUI, m_decideButtonUI, m_closeButtonUI,
                m_maxPosY)
};

/// A name of white space alone cannot be decided.
class ChangeNameUI : public ChangeTextUI {
    CONST_ID CharacterLimit() const override { return CONST_ID::MAX_PLAYER_NAME; }
    string Warning() const override;
    bool CanDecide(const string& text) const override;
};

/// Any comment can be decided, an empty one too.
class ChangeCommentUI : public ChangeTextUI {
    CONST_ID CharacterLimit() const override { return CONST_ID::MAX_PLAYER_FREE_COMMENT; }
    string Warning() const override;
    bool CanDecide(const string&) const override { return true; }
};

/// One button per main idol. A choice is handed over with the dialog still open.
class ChangeFavoriteCharaUI : public CachableBehaviour {
public:
    /// `onCancel` runs when the player closes the dialog instead.
    void Open(Action<Ptr<CharaMst>> onChosen, Action<> onCancel);
    void Close(Action<> onClosed = {});

private:
    Ref<UIDialog> m_uiDialog;
    Ref<UIButtonEvent> m_fadeUI, m_closeButtonUI;
    Ref<CharaButtonUIList> m_charaButtonUIList;
    KELM_FIELDS(m_uiDialog, m_fadeUI, m_closeButtonUI, m_charaButtonUIList)
};

} // namespace producer_info
} // namespace kelm
