#include "produce/campus/talk_balloon.h"

#include "content/sound/voice_player.h"
#include "core/strings.h"
#include "master/texts/system_text.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"

namespace kelm::campus {

KELM_COMPONENT(TalkBalloonUI)
KELM_COMPONENT(TalkBalloonController)

void TalkBalloonUI::OnCreate() {
    m_defaultPosition = LocalPosition();
    m_frameX = m_frameUI->LocalPosition().x;
    m_frameScaleX = m_frameUI->LocalScale().x;
    m_textX = m_textLabelUI->LocalPosition().x;
    m_textBottom = m_textLabelUI->LocalPosition().y + m_textLabelUI->LocalRect().Min().y;
}

Vec2 TalkBalloonUI::FrameSpan() const {
    const Rect frame = m_frameUI->LocalRect();
    return Vec2(frame.Min().x, frame.Max().x) * m_frameScaleX + m_frameX;
}

void TalkBalloonUI::SetMirrored(bool isMirrored) {
    const float side = isMirrored ? -1 : 1;
    m_frameUI->SetLocalPositionX(side * m_frameX);
    m_frameUI->SetLocalScale({side * m_frameScaleX, m_frameUI->LocalScale().y, 1});
    // The text keeps its place within the frame.
    const Vec2 span = FrameSpan();
    m_textLabelUI->SetLocalPositionX(isMirrored ? m_textX - (span.x + span.y) : m_textX);
}

void TalkBalloonUI::FitOnScreen() {
    SetMirrored(false);
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    if (!canvas) return;
    const auto onCanvas = [&](float x) { return canvas->InverseTransformPoint(TransformPoint({x, 0, 0})).x; };
    const float halfWidth = Canvas::ScreenExtent().x / 2, right = FrameSpan().y;
    const float pastRight = onCanvas(right) - halfWidth;
    const float pastLeftMirrored = -halfWidth - onCanvas(-right);
    if (pastRight > 0 && pastLeftMirrored < pastRight) SetMirrored(true);
}

void TalkBalloonUI::ShowMessage(const string& message, float x, float y, Action<> onCompleted) {
    m_textLabelUI->SetText({});
    SetLocalScale(m_initialScale);
    SetLocalPosition(m_defaultPosition + Vec3{x, y, 0});
    FitOnScreen();
    m_tween.Kill();
    m_tween = TweenUtils::To(
                  this,
                  [this](float t) {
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
}

void TalkBalloonController::OnDestroy() {
    VoicePlayer::Stop();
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
    if (IsPlaying()) return m_playingUI->Complete();
    if (m_playingUI) m_playingUI->SetActive(false);
    m_playingUI = GetTargetBalloonUI(type);
    m_playingUI->SetActive(true);
    m_playingUI->ShowMessage(message, x, y, std::move(onCompleted));
    VoicePlayer::Stop();
    if (!Trim(voiceName).empty()) VoicePlayer::Play(voiceName);
    onNext();
}

} // namespace kelm::campus
