/*
 * Connects the buttons of the pause dialog and of the yes/no dialog for leaving a live to
 * callbacks that their owner sets. A release plays its sound and runs the callback but closes
 * nothing by itself; closing is left to the callback. The back event takes the harmless choice,
 * resume or no, by calling that callback directly. The pause dialog also has a sub button, whose
 * look and meaning follow the type given to Open.
 */
#include "live_kit/dialogs/pause_dialog_ui.h"

#include "content/sound/se_player.h"
#include "core/format.h"
#include "core/names/live_atlas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/dialog.h"

namespace kelm {

KELM_COMPONENT(PauseDialogUI)
KELM_COMPONENT(RetireDialogUI)
KELM_COMPONENT(SkipDialogUI)

namespace {

struct SubButtonLook {
    string_view caption, base;
};

/// By `PauseDialogSubButtonType`; anything else looks as `NONE`.
SubButtonLook LookOf(PauseDialogSubButtonType type) {
    switch (type) {
    case PauseDialogSubButtonType::RETIRE:
        return {LiveAtlas::buttontabtext_retire, LiveAtlas::button_default_red};
    case PauseDialogSubButtonType::SKIP: return {LiveAtlas::buttontext_skip, LiveAtlas::button_default_01};
    default: return {"none", LiveAtlas::button_default_rightblue};
    }
}

/// The button calls the dialog's callback as it is at the time of the release.
template <class Dialog>
void Connect(Dialog* dialog, const Ref<UIButtonEvent>& button, SeType sound, Action<> Dialog::*onReleased) {
    // The member pointer is followed only on release, so the owner may set or replace the callback
    // after OnCreate has connected the button.
    button->mReleased = Weak(dialog, [dialog, onReleased] { (dialog->*onReleased)(); });
    button->mReleasedForSound.Set([sound] { SeTypeExt::Play(sound); });
}

} // namespace

void PauseDialogUI::SubButtonUI::OnReleased(Action<> onReleased) {
    // Assigned, not added: a later call replaces the earlier handler.
    m_buttonUI->mReleased = std::move(onReleased);
}

void PauseDialogUI::SubButtonUI::OnReleasedForSound(Action<> onReleased) {
    m_buttonUI->mReleasedForSound.Set(std::move(onReleased));
}

void PauseDialogUI::SubButtonUI::SetTextSprite(string_view name) {
    m_textSpriteUI->SetSpriteNameAndSnap(name);
}

void PauseDialogUI::SubButtonUI::SetButtonSprite(string_view name) {
    m_buttonSpriteUI->SetSpriteNameAndSnap(name);
}

string_view PauseDialogUI::GetSubButtonTextSpriteName(PauseDialogSubButtonType type) {
    return LookOf(type).caption;
}

string_view PauseDialogUI::GetSubButtonBaseSpriteName(PauseDialogSubButtonType type) {
    return LookOf(type).base;
}

void PauseDialogUI::OnCreate() {
    Connect(this, m_resumeButtonUI, SeType::LIVE_CANCEL_01, &PauseDialogUI::OnReleasedResumeButtonUI);
    Connect(this, m_uiShoeButtonUI, SeType::LIVE_DECISION_01, &PauseDialogUI::OnReleasedUIShowButtonUI);
    Connect(this, m_uiHideButtonUI, SeType::LIVE_DECISION_01, &PauseDialogUI::OnReleasedUIHideButtonUI);
    // Not made with Connect, because this callback takes an argument. The type is read on release,
    // so one handler serves whatever type the latest Open has set.
    m_subButtonUI.OnReleased(Weak(this, [this] { OnReleasedSubButtonUI(m_subButtonType); }));
    m_subButtonUI.OnReleasedForSound([] { SeTypeExt::Play(SeType::LIVE_DECISION_01); });
    // The help button is optional; the other buttons are used unchecked and must be assigned.
    if (m_helpButtonUI)
        Connect(this, m_helpButtonUI, SeType::LIVE_DECISION_01, &PauseDialogUI::OnReleasedHelpButtonUI);
}

void PauseDialogUI::SetText(const PauseDialogTextData& text) {
    m_musicNameLabelUI->SetText(FormatWith(m_musicNameFormat, text.m_musicName));
    m_noteOfCautionLabelUI->SetText(text.m_noteOfCaution);
}

void PauseDialogUI::Open(PauseDialogSubButtonType subButtonType, Action<> onEnded) {
    // Type and sprites are set before the dialog opens, so it does not appear with the look of an
    // earlier type. The other Open changes neither.
    m_subButtonType = subButtonType;
    m_subButtonUI.SetTextSprite(GetSubButtonTextSpriteName(subButtonType));
    m_subButtonUI.SetButtonSprite(GetSubButtonBaseSpriteName(subButtonType));
    Open(std::move(onEnded));
}

void PauseDialogUI::Open(Action<> onEnded) {
    m_dialogUI->Open(std::move(onEnded));
    m_dialogUI->SetBackEvent(Func<bool()>(Weak(this, [this] {
        // While Show(false) hides the dialog it is still open, and back must not resume the live
        // unseen. The handler then answers false, and true once it has resumed.
        if (!m_baseUI->IsActiveInHierarchy()) return false;
        OnReleasedResumeButtonUI();
        return true;
    })));
}

void PauseDialogUI::Close(Action<> onEnded) {
    // Cleared before the closing starts, so a sub button released during it reports NONE and not
    // the old choice.
    m_subButtonType = PauseDialogSubButtonType::NONE;
    m_dialogUI->Close(std::move(onEnded));
}

void PauseDialogUI::Show(bool isShow) {
    // Hides the window and its fade without closing: the sub button type and the callbacks stay as
    // they are for the next Show(true).
    m_baseUI->SetActive(isShow);
    m_fadeUI->SetActive(isShow);
}

Ref<UIButtonEvent> PauseDialogUI::GetButtonUI(PauseDialogButtonType type) const {
    switch (type) {
    case PauseDialogButtonType::RESUME_BUTTON: return m_resumeButtonUI;
    case PauseDialogButtonType::UI_HIDE_BUTTON: return m_uiHideButtonUI;
    case PauseDialogButtonType::SUB_BUTTON: return m_subButtonUI.ButtonUI();
    // The show and help buttons have no case above, so they cannot be reached this way, and
    // SetGrayOutButton quietly does nothing for a type that ends up here.
    default: return nullptr;
    }
}

void PauseDialogUI::SetGrayOutButton(PauseDialogButtonType type, bool isGrayOut) {
    // Neither Open nor Close here resets the gray-out, so it can be set once before the dialog is
    // first opened.
    if (const Ref<UIButtonEvent> button = GetButtonUI(type)) button->SetGrayOut(isGrayOut);
}

void LeaveLiveDialogUI::OnCreate() {
    Connect(this, m_yesButtonUI, SeType::LIVE_DECISION_01, &LeaveLiveDialogUI::OnReleasedYesButtonUI);
    Connect(this, m_noButtonUI, SeType::LIVE_DECISION_01, &LeaveLiveDialogUI::OnReleasedNoButtonUI);
}

void LeaveLiveDialogUI::SetText(const LeaveLiveDialogTextData& text) {
    m_noteOfCautionLabelUI->SetText(text.m_noteOfCaution);
}

void LeaveLiveDialogUI::Open(Action<> onEnded) {
    m_dialogUI->Open(std::move(onEnded));
    // Back counts as no. It skips the button, so the sound connected to the button is not raised
    // by it.
    m_dialogUI->SetBackEvent(Weak(this, [this] { OnReleasedNoButtonUI(); }));
}

void LeaveLiveDialogUI::Close(Action<> onEnded) {
    m_dialogUI->Close(std::move(onEnded));
}

} // namespace kelm
