#include "live_kit/dialogs/pause_dialog_ui.h"

#include "content/sound/se_player.h"
#include "core/format.h"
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

/// By `PauseDialogSubButtonType`.
constexpr SubButtonLook SUB_BUTTON_LOOKS[] = {
    {"none", "button_default_rightblue"},
    {"buttontabtext_retire", "button_default_red"},
    {"buttontext_skip", "button_default_01"},
};

void Connect(const Ref<UIButtonEvent>& button, SeType sound, Action<> onReleased) {
    button->mReleased = std::move(onReleased);
    button->mReleasedForSound.Set([sound] { SeTypeExt::Play(sound); });
}

} // namespace

void PauseDialogUI::SetText(string_view musicName, string_view noteOfCaution) {
    m_musicNameLabelUI->SetText(Format(m_musicNameFormat, musicName));
    m_noteOfCautionLabelUI->SetText(noteOfCaution);
}

void PauseDialogUI::Open(PauseDialogSubButtonType subButtonType, Action<> onEnded) {
    m_subButtonType = subButtonType;
    const SubButtonLook& look = SUB_BUTTON_LOOKS[static_cast<int>(subButtonType)];
    m_subTextUI->SetSpriteNameAndSnap(look.caption);
    m_subButtonUI->SetSpriteName(look.base);
    Open(std::move(onEnded));
}

void PauseDialogUI::Open(Action<> onEnded) {
    m_dialogUI->Open(std::move(onEnded));
    m_dialogUI->SetBackEvent(Func<bool()>(Weak(this, [this] {
        if (!m_baseUI->IsActiveInHierarchy()) return false;
        OnReleasedResumeButtonUI();
        return true;
    })));
    Connect(m_resumeButtonUI, SeType::LIVE_CANCEL_01, OnReleasedResumeButtonUI);
    Connect(m_uiShowButtonUI, SeType::LIVE_DECISION_01, OnReleasedUIShowButtonUI);
    Connect(m_uiHideButtonUI, SeType::LIVE_DECISION_01, OnReleasedUIHideButtonUI);
    Connect(m_subButtonUI, SeType::LIVE_DECISION_01,
            Weak(this, [this] { OnReleasedSubButtonUI(m_subButtonType); }));
    if (!m_helpButtonUI) return; // not every layout has one
    Connect(m_helpButtonUI, SeType::LIVE_DECISION_01, OnReleasedHelpButtonUI);
    m_helpButtonUI->SetActive(bool(OnReleasedHelpButtonUI));
}

void PauseDialogUI::Close(Action<> onEnded) {
    m_subButtonType = PauseDialogSubButtonType::NONE;
    m_dialogUI->Close(std::move(onEnded));
}

void PauseDialogUI::Show(bool isShow) {
    m_baseUI->SetActive(isShow);
    m_fadeUI->SetActive(isShow);
    m_uiShowButtonUI->SetActive(!isShow);
}

void PauseDialogUI::SetGrayOutButton(PauseDialogButtonType type, bool isGrayOut) {
    switch (type) {
    case PauseDialogButtonType::RESUME_BUTTON: return m_resumeButtonUI->SetGrayOut(isGrayOut);
    case PauseDialogButtonType::UI_HIDE_BUTTON: return m_uiHideButtonUI->SetGrayOut(isGrayOut);
    case PauseDialogButtonType::SUB_BUTTON: return m_subButtonUI->SetGrayOut(isGrayOut);
    }
}

void LeaveLiveDialogUI::SetText(string_view noteOfCaution) {
    m_noteOfCautionLabelUI->SetText(noteOfCaution);
}

void LeaveLiveDialogUI::Open(Action<> onEnded) {
    m_dialogUI->Open(std::move(onEnded));
    m_dialogUI->SetBackEvent(OnReleasedNoButtonUI);
    Connect(m_yesButtonUI, SeType::LIVE_DECISION_01, OnReleasedYesButtonUI);
    Connect(m_noButtonUI, SeType::LIVE_DECISION_01, OnReleasedNoButtonUI);
}

void LeaveLiveDialogUI::Close(Action<> onEnded) {
    m_dialogUI->Close(std::move(onEnded));
}

} // namespace kelm
