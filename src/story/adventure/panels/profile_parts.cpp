/*
 * Builds the entrance and exit steps of an idol's profile: backdrop, standing picture, name plate
 * and message window. Init puts a part in its starting state, Setup gives the picture and the name
 * their content, and the Show and Hide methods return tweens for the caller to put in order. The
 * message window leaves its writing to MessageWriteEffect, so its text runs beside the tweens and
 * reports its end through a callback.
 */
#include "story/adventure/panels/profile_parts.h"

#include "story/adventure/panels/message_ui.h"
#include "story/adventure/stage/object_base.h"
#include "ui/idols/standing_character.h"

namespace kelm::adventure {

KELM_COMPONENT(ProfileBackgroundUI)
KELM_COMPONENT(ProfileCharaUI)
KELM_COMPONENT(ProfileNameUI)
KELM_COMPONENT(ProfileMessageUI)

namespace {

/// The name fades in for longer than it grows.
constexpr float NAME_FADE_EXTRA = 0.25f;

/// Side by side; the step ends with the longer.
Tween Together(Tween first, Tween second) {
    return Tweens::Sequence().Append(std::move(first)).Join(std::move(second));
}

/// From one value to the other, linear.
Tween Fade(TweenAnimationUI& ui, float from, float to, float seconds) {
    // The start value is set when the tween is made, not when it plays, so a step built in advance
    // changes the part at once. Slide does the same with the position.
    ui.SetAlpha(from);
    return ui.SetAlpha(to, seconds, Ease::Linear);
}

Tween Slide(TweenAnimationUI& ui, Vec3 from, Vec3 to, float seconds) {
    ui.SetPosition(from);
    return ui.SetPosition(to, seconds, Ease::Linear);
}

} // namespace

void ProfileBackgroundUI::Init() {
    m_backgorundAnimationUI->SetAlpha(m_bgHideAlpha);
}

Tween ProfileBackgroundUI::Show() {
    return Fade(*m_backgorundAnimationUI, m_bgHideAlpha, m_bgShowAlpha, m_bgFadeInDuration);
}

Tween ProfileBackgroundUI::Hide() {
    return Fade(*m_backgorundAnimationUI, m_bgShowAlpha, m_bgHideAlpha, m_bgFadeOutDuration);
}

void ProfileCharaUI::Init() {
    m_charaAnimationUI->SetAlpha(m_charaHideAlpha);
    m_charaAnimationUI->SetPosition(m_charaStartPosition);
}

void ProfileCharaUI::Setup(const Ptr<CharaClothesMst>& clothes, const string& expressionName,
                           const Ptr<Texture>& body) {
    // Without clothes the picture is switched off, so that the previous one does not stay in view.
    m_standingCharaUI->SetActive(bool(clothes));
    if (!clothes) return;
    // The row puts her face, and shows it only over a picture that has no faces drawn in.
    m_standingCharaUI->Init(clothes);
    m_standingCharaUI->SetClothes(clothes, body);
    m_standingCharaUI->SetExpression(expressionName);
    m_standingCharaUI->Show(true);
}

Tween ProfileCharaUI::Show() {
    Init();
    // By default the fade takes 0.3 s and the slide 0.5 s, so she is fully opaque before she
    // stops, and the step lasts 0.5 s.
    return Together(
        m_charaAnimationUI->SetAlpha(m_charaShowAlpha, m_charaFadeInDuration, Ease::Linear),
        m_charaAnimationUI->SetPosition(m_charaEndPosition, m_charaSlideInDuration, Ease::Linear));
}

Tween ProfileCharaUI::Hide() {
    return Fade(*m_charaAnimationUI, m_charaShowAlpha, m_charaHideAlpha, m_charaFadeOutDuration);
}

void ProfileNameUI::Init() {
    m_nameAnimationUI->SetScale(m_nameHideScale);
    m_nameAnimationUI->SetAlpha(m_nameHideAlpha);
    m_windowAnimationUI->SetPosition(m_windowSlideInPosition);
}

void ProfileNameUI::Setup(u32 charaId, const Ptr<Texture>& texture) {
    // The stored id starts at 0, so Setup with 0 on a fresh plate leaves the picture alone; a
    // different texture for the same id is ignored too.
    if (charaId == m_charaId) return;
    m_charaId = charaId;
    m_nameTextureUI->SetTextureAndSnap(texture);
}

Tween ProfileNameUI::ShowWindow() {
    return Slide(*m_windowAnimationUI, m_windowSlideInPosition, m_windowShowPosition,
                 m_windowSlideInDuration);
}

Tween ProfileNameUI::ShowName() {
    m_nameAnimationUI->SetScale(m_nameHideScale);
    m_nameAnimationUI->SetAlpha(m_nameHideAlpha);
    // By default the scale is full after 0.25 s and the fade after 0.5 s. With quadratic easing
    // the alpha has come only a quarter of its way when the picture reaches its size.
    return Together(
        m_nameAnimationUI->SetScale(m_nameShowScale, m_nameFadeInDuration, Ease::Linear),
        m_nameAnimationUI->SetAlpha(m_nameShowAlpha, m_nameFadeInDuration + NAME_FADE_EXTRA, Ease::InQuad));
}

Tween ProfileNameUI::HideWindow() {
    return Slide(*m_windowAnimationUI, m_windowShowPosition, m_windowSlideOutPosition,
                 m_windowSlideOutDuration);
}

Tween ProfileNameUI::HideName() {
    m_nameAnimationUI->SetScale(m_nameShowScale);
    m_nameAnimationUI->SetAlpha(m_nameShowAlpha);
    return Together(m_nameAnimationUI->SetScale(m_nameHideScale, m_nameFadeOutDuration, Ease::Linear),
                    m_nameAnimationUI->SetAlpha(m_nameHideAlpha, m_nameFadeOutDuration, Ease::Linear));
}

void ProfileMessageUI::Init() {
    // Finish comes first because it runs the pending completion callback, which Clear alone would
    // drop.
    m_messageWriteEffect->Finish();
    m_messageWriteEffect->Clear(); // empties the label
    // The emptied label can stay opaque. This also undoes HideMessage, since ShowMessage does not
    // touch the alpha.
    m_messageAnimationUI->SetAlpha(m_messageShowAlpha);
    m_windowAnimationUI->SetPosition(m_windowSlideInPosition);
}

Tween ProfileMessageUI::ShowWindow() {
    return Slide(*m_windowAnimationUI, m_windowSlideInPosition, m_windowShowPosition,
                 m_windowSlideInDuration);
}

void ProfileMessageUI::ShowMessage(const string& text, Action<> onCompleted) {
    m_messageWriteEffect->Play(text, false, std::move(onCompleted));
}

void ProfileMessageUI::SkipMessage() {
    // The completion callback runs within this call; nothing happens when no write is running.
    m_messageWriteEffect->Finish();
}

Tween ProfileMessageUI::HideWindow() {
    return Slide(*m_windowAnimationUI, m_windowShowPosition, m_windowSlideOutPosition,
                 m_windowSlideOutDuration);
}

Tween ProfileMessageUI::HideMessage() {
    return Fade(*m_messageAnimationUI, m_messageShowAlpha, m_messageHideAlpha, m_messageFadeOutDuration);
}

} // namespace kelm::adventure
