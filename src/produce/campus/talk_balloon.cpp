/*
 * Opens a speech balloon, writes the line into it and plays its voice. The controller picks one of
 * three balloons by type, hides the one before and starts the voice while the new one unfolds; the
 * text appears only when the unfolding tween completes. A call that comes during the unfolding
 * just finishes it, so the caller has to ask again for its own line.
 */
#include "produce/campus/talk_balloon.h"

#include "content/sound/cue_sheet.h"
#include "content/sound/voice_handle.h"
#include "core/strings.h"
#include "master/texts/system_text.h"
#include "platform/widgets/label.h"

namespace kelm::campus {

KELM_COMPONENT(TalkBalloonUI)
KELM_COMPONENT(TalkBalloonController)

void TalkBalloonUI::OnCreate() {
    // Kept from before any move: each line is placed from here, so offsets do not add up from one
    // line to the next.
    m_defaultPosition = LocalPosition();
    m_textBottom = m_textLabelUI->LocalPosition().y + m_textLabelUI->LocalRect().Min().y;
}

void TalkBalloonUI::ShowMessage(const string& message, float x, float y, Action<> onCompleted) {
    // Emptied first, or the previous line would be seen stretching with the balloon.
    m_textLabelUI->SetText({});
    SetLocalScale(m_initialScale);
    SetLocalPosition(m_defaultPosition + Vec3{x, y, 0});
    m_tween.Kill();
    m_tween = TweenUtils::To(
                  this,
                  [this](float t) {
                      // With the default start of (1, 0, 1), t = 0.5 gives (1, 0.5, 1): only the
                      // height grows.
                      SetLocalScale(m_initialScale + (Vec3{1, 1, 1} - m_initialScale) * t);
                  },
                  0, 1, m_duration)
                  .SetEase(m_easeType)
                  .OnCompleteSafe(this, [this, message, onCompleted] {
                      // A line that breaks hangs from its top; a single one sits in the middle.
                      m_textLabelUI->SetPivot(message.find("<br>") != string::npos ||
                                                      message.find('\n') != string::npos
                                                  ? Pivot::TopLeft
                                                  : Pivot::Left);
                      // The pivot moves within the text's box, and the box stays where the layout put it.
                      m_textLabelUI->SetLocalPositionY(m_textBottom - m_textLabelUI->LocalRect().Min().y);
                      m_textLabelUI->SetText(FormatWith(SYSTEM_TEXT_ID::COMMON_BLUE, message));
                      onCompleted();
                  });
}

void TalkBalloonController::OnCreate() {
    for (const Ref<TalkBalloonUI>& balloon : {m_normalBalloonUI, m_shoutBalloonUI, m_recallBalloonUI})
        balloon->SetActive(false);
    m_commonVoiceHandle = CueSheetTypeExt::GetVoiceHandle(CueSheetType::ADV_COMMON_VOICE);
    VoiceHandleExt::AddCueSheetIfNotNull(m_commonVoiceHandle);
}

void TalkBalloonController::OnDestroy() {
    VoiceHandleExt::StopIfNotNll(m_commonVoiceHandle);
    // The member is emptied as the handle is passed on, so nothing can play through it afterwards.
    VoiceHandleExt::RemoveCueSheetIfNotNull(std::exchange(m_commonVoiceHandle, nullptr));
}

const Ref<TalkBalloonUI>& TalkBalloonController::GetTargetBalloonUI(BALLOON_TYPE type) const {
    switch (type) {
    case BALLOON_TYPE::RECALL: return m_recallBalloonUI;
    case BALLOON_TYPE::SHOUT: return m_shoutBalloonUI;
    default: return m_normalBalloonUI;
    }
}

void TalkBalloonController::ShowMessage(const string& message, float x, float y, const string& voiceName,
                                        BALLOON_TYPE type, Action<> onNext, Action<> onCompleted) {
    // Returns without onNext, so a caller that advances there stays on the same line.
    if (IsPlaying()) return m_playingUI->Complete();
    if (m_playingUI) m_playingUI->SetActive(false);
    m_playingUI = GetTargetBalloonUI(type);
    m_playingUI->SetActive(true);
    m_playingUI->ShowMessage(message, x, y, std::move(onCompleted));
    // Stopped before the name is looked at, so a line without a voice also silences the one
    // before.
    VoiceHandleExt::StopIfNotNll(m_commonVoiceHandle);
    if (m_commonVoiceHandle && !Trim(voiceName).empty()) m_commonVoiceHandle->Play(voiceName);
    onNext();
}

} // namespace kelm::campus
