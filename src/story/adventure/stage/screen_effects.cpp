/*
 * Plays overlay effects one at a time, and fades sheets of colour in and out.
 * `ScreenEffectManager` looks up the effect for a type and holds the caller's callback until the
 * effect ends or is stopped. A `FadeUI` remembers in `m_isIn` the state it is in or heading for,
 * and `AdvFadeManager` picks the sheet that a script's fade goes to. Its `Init` sets the states
 * from which the first fades start.
 */
#include "story/adventure/stage/screen_effects.h"

#include "core/scene/color_utils.h"
#include "core/strings.h"
#include "ui/effects/animation_players.h"

namespace kelm::adventure {

KELM_COMPONENT(ScreenEffectManager)
KELM_COMPONENT(FadeUI)
KELM_COMPONENT(AdvFadeManager)

namespace {

/// "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a name.
optional<Color> ParseHtmlColor(string_view text) {
    if (!text.starts_with('#')) {
        const Color named = ColorUtils::ToColor(text);
        // White counts as found only if the text itself says "white"; any other text that comes
        // out white is taken as unknown.
        return named != Color::White() || EqualsIgnoreCase(text, "white") ? optional(named) : std::nullopt;
    }
    string spelled = "#";
    // Short forms have at most five characters with the "#", and each digit is doubled: "#f80"
    // becomes "#ff8800".
    for (const char digit : text.substr(1)) spelled.append(text.size() <= 5 ? 2 : 1, digit);
    Color color;
    return ParseText(TypeOf<Color>(), spelled, &color) ? optional(color) : std::nullopt;
}

} // namespace

void ScreenEffectManager::Data::Play(Action<> onCompleted) const {
    m_effectUI->Stop();
    m_effectUI->Play(std::move(onCompleted));
}

void ScreenEffectManager::Data::Stop() const {
    m_effectUI->Stop();
}

void ScreenEffectManager::Play(ScreenEffectType type, Action<> onCompleted) {
    const auto entry =
        std::ranges::find_if(m_table, [type](const Data& data) { return data.IsEquals(type); });
    // Returns before `Stop`, so a type without an effect leaves a running one alone.
    if (entry == m_table.end() || type == ScreenEffectType::NONE) return onCompleted();
    // Must come before the new callback is stored, since it runs whatever `m_onComplted` holds.
    Stop();
    m_onComplted = std::move(onCompleted);
    m_plauingData = &*entry;
    m_plauingData->Play(Weak(this, &ScreenEffectManager::OnCompleted));
}

void ScreenEffectManager::Stop() {
    if (!m_plauingData) return;
    OnCompleted();
    std::exchange(m_plauingData, nullptr)->Stop();
}

void ScreenEffectManager::OnCompleted() {
    // Taken out before it is called, so a `Stop` after a natural end does not run it again.
    m_onComplted.Take()();
}

void FadeUI::Init(bool isIn) {
    m_isIn = isIn;
    m_filterUI->SetColor(Color::Black());
    SetAlpha(isIn ? 0 : 1);
    SetActive(!isIn);
}

void FadeUI::SetColor(string_view hexColor) {
    if (const optional<Color> color = ParseHtmlColor(hexColor)) m_filterUI->SetColor(*color);
}

void FadeUI::SetAlpha(float value) {
    m_filterUI->SetAlpha(value);
}

Finish FadeUI::FadeInOut(float time, string_view hexColor, bool fadeIn, Action<> onEnded) {
    if (fadeIn == m_isIn) {
        onEnded();
        return {};
    }
    // One that is still running goes on: each sets the alpha on its steps and its own target at its end.
    m_isIn = fadeIn;
    // Alpha 1 covers the screen, so a fade in runs from 1 to 0.
    const float from = fadeIn ? 1 : 0;
    const float to = 1 - from;
    SetColor(hexColor);
    SetAlpha(from);
    SetActive(true);
    const Tween fade = TweenUtils::To(
                           this, [this](float alpha) { SetAlpha(alpha); }, from, to, time)
                           .SetEase(Ease::Linear)
                           .OnCompleteSafe(this, [this, to, onEnded] {
                               SetAlpha(to);
                               // Reads the sheet's latest state, not this fade's. If a fade out
                               // began while a fade in was running, the end of the fade in leaves
                               // the sheet active.
                               SetActive(!m_isIn);
                               onEnded();
                           });
    return [fade] { fade.Complete(); };
}

void AdvFadeManager::Init() {
    // The front sheet counts as faded out already, so a fade out there ends at once until a fade
    // in has begun.
    m_frontFadeUI->Init(false);
    m_backFadeUI->Init(true);
    m_systemFadeUI->Init(true);
}

Finish AdvFadeManager::FadeInOut(const Cue& cue, float time, const string& hexColor, LayerType layerType,
                                 bool fadeIn) {
    const Ref<FadeUI> layer = GetFadeUI(layerType);
    if (!layer) return cue.End();
    if (!cue.isSkip) return layer->FadeInOut(time, hexColor, fadeIn, cue.onEnded);
    layer->Init(fadeIn);
    return cue.End();
}

// The scene's own sheet has no layer type, so script fades cannot reach it.
Ref<FadeUI> AdvFadeManager::GetFadeUI(LayerType layerType) const {
    switch (layerType) {
    case LayerType::BACK: return m_backFadeUI;
    case LayerType::FRONT: return m_frontFadeUI;
    }
    return {};
}

void AdvFadeManager::SystamFadeInOut(float time, bool isFadeIn, Action<> onCompleted) {
    // The finish is dropped, so callers cannot cut this fade short.
    m_systemFadeUI->FadeInOut(time, SYSTEM_FADE_COLOR_CODE, isFadeIn, std::move(onCompleted));
}

} // namespace kelm::adventure
