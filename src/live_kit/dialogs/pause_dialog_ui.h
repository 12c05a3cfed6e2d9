#pragma once

#include "platform/scene/component.h"

// The dialogs of a running live. They only show and report; the live's screen pauses, retires and skips.
// Their pieces are in Layouts/Live/dialogs.xml.
namespace kelm {

class Label;
class Sprite;
class UIButtonEvent;
class UIDialog;

KELM_ENUM(PauseDialogButtonType, RESUME_BUTTON, UI_HIDE_BUTTON, SUB_BUTTON);
KELM_ENUM(PauseDialogSubButtonType, NONE, RETIRE, SKIP);

class PauseDialogUI : public Component {
public:
    /// Also the back key, while the window shows.
    Action<> OnReleasedResumeButtonUI;
    Action<> OnReleasedUIShowButtonUI;
    Action<> OnReleasedUIHideButtonUI;
    Action<PauseDialogSubButtonType> OnReleasedSubButtonUI;
    /// The help button shows only while this is set.
    Action<> OnReleasedHelpButtonUI;

    void SetText(string_view musicName, string_view noteOfCaution);
    void Open(PauseDialogSubButtonType subButtonType, Action<> onEnded = {});
    /// Leaves the sub button as it looks.
    void Open(Action<> onEnded = {});
    void Close(Action<> onEnded = {});
    /// Hides the window and the dimming, so that the stage can be seen. The dialog stays open.
    void Show(bool isShow);
    void SetGrayOutButton(PauseDialogButtonType type, bool isGrayOut);

private:
    Ref<UIDialog> m_dialogUI;
    Ref<SceneObject> m_baseUI;
    Ref<SceneObject> m_fadeUI;
    Ref<UIButtonEvent> m_resumeButtonUI, m_uiShowButtonUI, m_uiHideButtonUI, m_subButtonUI, m_helpButtonUI;
    Ref<Sprite> m_subTextUI;
    Ref<Label> m_musicNameLabelUI, m_noteOfCautionLabelUI;
    string m_musicNameFormat = "演奏曲 : {0}";
    PauseDialogSubButtonType m_subButtonType = PauseDialogSubButtonType::NONE;
    KELM_FIELDS(m_dialogUI, m_baseUI, m_fadeUI, m_resumeButtonUI, m_uiShowButtonUI, m_uiHideButtonUI,
                m_subButtonUI, m_helpButtonUI, m_subTextUI, m_musicNameLabelUI, m_noteOfCautionLabelUI,
                m_musicNameFormat)
};

/// Asks before the live is left. Neither answer closes it.
class LeaveLiveDialogUI : public Component {
public:
    Action<> OnReleasedYesButtonUI;
    /// Also the back key.
    Action<> OnReleasedNoButtonUI;

    void SetText(string_view noteOfCaution);
    void Open(Action<> onEnded = {});
    void Close(Action<> onEnded = {});

private:
    Ref<UIDialog> m_dialogUI;
    Ref<UIButtonEvent> m_yesButtonUI, m_noButtonUI;
    Ref<Label> m_noteOfCautionLabelUI;
    KELM_FIELDS(m_dialogUI, m_yesButtonUI, m_noButtonUI, m_noteOfCautionLabelUI)
};

class RetireDialogUI : public LeaveLiveDialogUI {};
class SkipDialogUI : public LeaveLiveDialogUI {};

} // namespace kelm
