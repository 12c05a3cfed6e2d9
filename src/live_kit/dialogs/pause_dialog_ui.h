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

struct PauseDialogTextData {
    string m_musicName;
    string m_noteOfCaution;
};

/// The note of caution of a dialog that asks before the live is left.
struct LeaveLiveDialogTextData {
    string m_noteOfCaution;
};
using RetireDialogTextData = LeaveLiveDialogTextData;
using SkipDialogTextData = LeaveLiveDialogTextData;

class PauseDialogUI : public Component {
public:
    /// The button that leads on to retiring or skipping: its base and its caption are sprites.
    class SubButtonUI {
    public:
        const Ref<UIButtonEvent>& ButtonUI() const { return m_buttonUI; }
        void OnReleased(Action<> onReleased);
        void OnReleasedForSound(Action<> onReleased);
        void SetTextSprite(string_view name);
        void SetButtonSprite(string_view name);

    private:
        Ref<UIButtonEvent> m_buttonUI;
        Ref<Sprite> m_buttonSpriteUI, m_textSpriteUI;
        KELM_FIELDS(m_buttonUI, m_buttonSpriteUI, m_textSpriteUI)
    };

    /// The buttons call these as they are when released. Also the back key, while the window shows.
    Action<> OnReleasedResumeButtonUI;
    Action<> OnReleasedUIShowButtonUI;
    Action<> OnReleasedUIHideButtonUI;
    /// With the type that the dialog was last opened with, `NONE` after a `Close`.
    Action<PauseDialogSubButtonType> OnReleasedSubButtonUI;
    /// Ignored when the layout gives no help button.
    Action<> OnReleasedHelpButtonUI;

    /// The caption and the base of the sub button; those of `NONE` for any other type.
    static string_view GetSubButtonTextSpriteName(PauseDialogSubButtonType type);
    static string_view GetSubButtonBaseSpriteName(PauseDialogSubButtonType type);

    void SetText(const PauseDialogTextData& text);
    void Open(PauseDialogSubButtonType subButtonType, Action<> onEnded = {});
    /// Leaves the sub button as it looks.
    void Open(Action<> onEnded = {});
    void Close(Action<> onEnded = {});
    /// Hides the window and the dimming, so that the stage can be seen. The dialog stays open.
    void Show(bool isShow);
    /// Empty for a type out of the enum.
    Ref<UIButtonEvent> GetButtonUI(PauseDialogButtonType type) const;
    void SetGrayOutButton(PauseDialogButtonType type, bool isGrayOut);

private:
    void OnCreate() override;
    void OnDestroy() override { OnReleasedResumeButtonUI = {}; }

    Ref<UIDialog> m_dialogUI;
    Ref<SceneObject> m_baseUI;
    Ref<SceneObject> m_fadeUI;
    Ref<UIButtonEvent> m_resumeButtonUI, m_uiShoeButtonUI, m_uiHideButtonUI;
    OptionalRef<UIButtonEvent> m_helpButtonUI;
    SubButtonUI m_subButtonUI;
    Ref<Label> m_musicNameLabelUI, m_noteOfCautionLabelUI;
    string m_musicNameFormat = "演奏曲 : {0}";
    PauseDialogSubButtonType m_subButtonType = PauseDialogSubButtonType::NONE;
    KELM_FIELDS(m_dialogUI, m_baseUI, m_fadeUI, m_resumeButtonUI, m_uiShoeButtonUI, m_uiHideButtonUI,
                m_subButtonUI, m_helpButtonUI, m_musicNameLabelUI, m_noteOfCautionLabelUI, m_musicNameFormat)
};

/// Asks before the live is left. Neither answer closes it.
class LeaveLiveDialogUI : public Component {
public:
    Action<> OnReleasedYesButtonUI;
    /// Also the back key.
    Action<> OnReleasedNoButtonUI;

    void SetText(const LeaveLiveDialogTextData& text);
    void Open(Action<> onEnded = {});
    void Close(Action<> onEnded = {});

private:
    void OnCreate() override;
    void OnDestroy() override { OnReleasedNoButtonUI = {}; }

    Ref<UIDialog> m_dialogUI;
    Ref<UIButtonEvent> m_yesButtonUI, m_noButtonUI;
    Ref<Label> m_noteOfCautionLabelUI;
    KELM_FIELDS(m_dialogUI, m_yesButtonUI, m_noButtonUI, m_noteOfCautionLabelUI)
};

class RetireDialogUI : public LeaveLiveDialogUI {};
class SkipDialogUI : public LeaveLiveDialogUI {};

} // namespace kelm
