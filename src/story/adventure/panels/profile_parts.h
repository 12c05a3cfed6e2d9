#pragma once

#include "platform/tween/tween.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "story/adventure/stage/resource_loader.h"

namespace kelm {
class StandingCharacterUI;
struct CharaClothesMst;
} // namespace kelm

namespace kelm::adventure {

class MessageWriteEffect;
class TweenAnimationUI;

// The four parts of an idol's profile. Each starts hidden (`Init`) and has its entrance; the reverse steps
// bring a part from its shown to its hidden value over its fade-out or slide-out time, linear. The
// presentation leaves with one fade of the whole, so it uses only the entrances.

/// The dimmed backdrop.
class ProfileBackgroundUI : public Component {
public:
    void Init();
    Tween Show();
    Tween Hide();

private:
    Ref<TweenAnimationUI> m_backgorundAnimationUI;
    float m_bgShowAlpha = 1;
    float m_bgHideAlpha = 0;
    float m_bgFadeInDuration = 0.25f;
    float m_bgFadeOutDuration = 0.25f;
    KELM_FIELDS(m_backgorundAnimationUI, m_bgShowAlpha, m_bgHideAlpha, m_bgFadeInDuration,
                m_bgFadeOutDuration)
};

/// The idol's standing picture, which slides in as it fades in.
class ProfileCharaUI : public Component {
public:
    void Init();
    /// Her picture in those clothes (`body` may be empty) with that face, shown; nothing without clothes.
    void Setup(const Ptr<CharaClothesMst>& clothes, const string& expressionName, const Ptr<Texture>& body);
    Tween Show();
    Tween Hide();

private:
    Ref<StandingCharacterUI> m_standingCharaUI;
    Ref<TweenAnimationUI> m_charaAnimationUI;
    Vec3 m_charaStartPosition{};
    Vec3 m_charaEndPosition{};
    float m_charaShowAlpha = 1;
    float m_charaHideAlpha = 0;
    float m_charaSlideInDuration = 0.5f;
    float m_charaFadeInDuration = 0.3f;
    float m_charaFadeOutDuration = 0.25f;
    KELM_FIELDS(m_standingCharaUI, m_charaAnimationUI, m_charaStartPosition, m_charaEndPosition,
                m_charaShowAlpha, m_charaHideAlpha, m_charaSlideInDuration, m_charaFadeInDuration,
                m_charaFadeOutDuration)
};

/// The name plate: a window that slides in, and the idol's name picture, which pops up on it.
class ProfileNameUI : public Component {
public:
    static constexpr string_view TEXTURE_PATH_BASE = NAME_TEXTURE_PATH_BASE;
    /// The id has at least three digits: 7 gives "charaname_text_007.png".
    static string GetNameTexPath(u32 charaId) { return NameKey(charaId); }

    void Init();
    /// The name picture of another idol; the same idol keeps the picture she has.
    void Setup(u32 charaId, const Ptr<Texture>& texture);
    Tween ShowWindow();
    /// Grows to its size as it fades in, the fade a little longer and slow to start.
    Tween ShowName();
    Tween HideWindow();
    Tween HideName();

private:
    Ref<Picture> m_nameTextureUI;
    Ref<TweenAnimationUI> m_nameAnimationUI;
    Ref<TweenAnimationUI> m_windowAnimationUI;
    Vec3 m_windowSlideInPosition{};
    Vec3 m_windowShowPosition{};
    Vec3 m_windowSlideOutPosition{};
    float m_windowSlideInDuration = 0.25f;
    float m_windowSlideOutDuration = 0.25f;
    Vec3 m_nameShowScale{1, 1, 1};
    Vec3 m_nameHideScale{0, 0, 0};
    float m_nameShowAlpha = 1;
    float m_nameHideAlpha = 0;
    float m_nameFadeInDuration = 0.25f;
    float m_nameFadeOutDuration = 0.25f;
    /// Whose name the picture shows; it stays from one presentation to the next.
    u32 m_charaId = 0;
    KELM_FIELDS(m_nameTextureUI, m_nameAnimationUI, m_windowAnimationUI, m_windowSlideInPosition,
                m_windowShowPosition, m_windowSlideOutPosition, m_windowSlideInDuration,
                m_windowSlideOutDuration, m_nameShowScale, m_nameHideScale, m_nameShowAlpha, m_nameHideAlpha,
                m_nameFadeInDuration, m_nameFadeOutDuration)
};

/// The message window, in which the profile's words are written letter by letter.
class ProfileMessageUI : public Component {
public:
    void Init();
    Tween ShowWindow();
    /// From the beginning of `text`; `onCompleted` once it is all written.
    void ShowMessage(const string& text, Action<> onCompleted);
    /// Writes the rest at once.
    void SkipMessage();
    Tween HideWindow();
    Tween HideMessage();

private:
    Ref<TweenAnimationUI> m_messageAnimationUI;
    Ref<TweenAnimationUI> m_windowAnimationUI;
    Ref<Label> m_messageLabelUI;
    Ref<MessageWriteEffect> m_messageWriteEffect;
    Vec3 m_windowSlideInPosition{};
    Vec3 m_windowShowPosition{};
    Vec3 m_windowSlideOutPosition{};
    float m_windowSlideInDuration = 0.25f;
    float m_windowSlideOutDuration = 0.25f;
    float m_messageShowAlpha = 1;
    float m_messageHideAlpha = 0;
    float m_messageFadeOutDuration = 0.25f;
    KELM_FIELDS(m_messageAnimationUI, m_windowAnimationUI, m_messageLabelUI, m_messageWriteEffect,
                m_windowSlideInPosition, m_windowShowPosition, m_windowSlideOutPosition,
                m_windowSlideInDuration, m_windowSlideOutDuration, m_messageShowAlpha, m_messageHideAlpha,
                m_messageFadeOutDuration)
};

} // namespace kelm::adventure
