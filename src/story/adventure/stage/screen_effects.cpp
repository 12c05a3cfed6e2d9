#include "story/adventure/stage/screen_effects.h"

#include "core/scene/color_utils.h"
#include "platform/scene/random.h"
#include "ui/effects/animation_players.h"

namespace kelm::adventure {

KELM_COMPONENT(ScreenEffectManager)
KELM_COMPONENT(FadeUI)
KELM_COMPONENT(AdvFadeManager)

namespace {

constexpr float SYSTEM_FADE_DURATION = 0.25f;
/// Radians that a wave runs through, however long it lasts.
constexpr float SHAKE_CYCLE = 100;

Vec2 ShakeOffset(ShakeType type, float share) {
    const float wave = std::sin(share * SHAKE_CYCLE);
    switch (type) {
    case ShakeType::RANDOM: return {Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)};
    case ShakeType::HORAIZONTAL: return {wave, 0};
    case ShakeType::VERTICAL: return {0, wave};
    }
    return Vec2(0);
}

/// "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a name.
optional<Color> ParseHtmlColor(string_view text) {
    if (!text.starts_with('#')) {
        const Color named = ColorUtils::ToColor(text);
        return named != Color::White() || text == "white" ? optional(named) : std::nullopt;
    }
    string spelled = "#";
    for (const char digit : text.substr(1)) spelled.append(text.size() <= 5 ? 2 : 1, digit);
    Color color;
    return ParseText(TypeOf<Color>(), spelled, &color) ? optional(color) : std::nullopt;
}

} // namespace

Finish Shake(const Cue& cue, const Ref<SceneNode>& target, ShakeType type, float seconds, float power) {
    if (cue.isSkip || seconds <= 0) return cue.End();
    return cue.Follow(Glide(target, seconds, [=](float share) {
        target->SetLocalPosition(ShakeOffset(type, share) * power * (1 - share));
    }));
}

Finish ScreenEffectManager::ShakeScreen(const Cue& cue, ShakeType type, float seconds, float power) {
    return Shake(cue, m_screenRoot, type, seconds, power);
}

Finish ScreenEffectManager::Play(const Cue& cue) {
    if (cue.isSkip) return cue.End();
    Stop();
    m_ripple->Play(cue.onEnded);
    return Weak(this, &ScreenEffectManager::Stop);
}

void ScreenEffectManager::Stop() {
    m_ripple->Stop();
}

void FadeUI::Init(bool isIn) {
    m_fade.Kill();
    m_isIn = isIn;
    m_filterUI->SetColor(Color::Black());
    m_filterUI->SetAlpha(isIn ? 0 : 1);
    SetActive(!isIn);
}

Finish FadeUI::FadeInOut(const Cue& cue, bool fadeIn, float seconds, string_view hexColor) {
    if (cue.isSkip) Init(fadeIn);
    if (fadeIn == m_isIn) return cue.End();
    m_fade.Complete();
    m_isIn = fadeIn;
    if (const optional<Color> color = ParseHtmlColor(hexColor)) m_filterUI->SetColor(*color);
    SetActive(true);
    m_fade =
        Glide(this, seconds, [=, this](float share) { m_filterUI->SetAlpha(fadeIn ? 1 - share : share); });
    return cue.Follow(m_fade, Weak(this, [this] { SetActive(!m_isIn); }));
}

void AdvFadeManager::Init() {
    m_frontFadeUI->Init(false);
    m_backFadeUI->Init(true);
    m_systemFadeUI->Init(true);
}

Finish AdvFadeManager::FadeIn(const Cue& cue, float seconds, const string& hexColor, LayerType layer) {
    return FadeInOut(cue, true, seconds, hexColor, layer);
}

Finish AdvFadeManager::FadeOut(const Cue& cue, float seconds, const string& hexColor, LayerType layer) {
    return FadeInOut(cue, false, seconds, hexColor, layer);
}

Finish AdvFadeManager::FadeInOut(const Cue& cue, bool fadeIn, float seconds, const string& hexColor,
                                 LayerType layer) {
    if (layer != LayerType::FRONT && layer != LayerType::BACK) return cue.End();
    return (layer == LayerType::FRONT ? m_frontFadeUI : m_backFadeUI)
        ->FadeInOut(cue, fadeIn, seconds, hexColor);
}

void AdvFadeManager::SystemFadeInOut(bool isFadeIn, Action<> onCompleted) {
    m_systemFadeUI->FadeInOut({.onEnded = std::move(onCompleted)}, isFadeIn, SYSTEM_FADE_DURATION);
}

} // namespace kelm::adventure
