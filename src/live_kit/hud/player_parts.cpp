/*
 * Drives the small animated parts of a side's panel: target marker, lives, danger warning and
 * shatter effect. Binding a target picks its sprites from one table and starts the colour flash,
 * while the glow is started separately. The lives are recounted from a shared list of breaks at
 * each update. Tweens are completed or killed before their successors start, so that two never
 * drive the same sprite.
 */
#include "live_kit/hud/player_parts.h"

#include "content/sound/se_player.h"
#include "core/names/additive_atlas.h"
#include "core/names/live_atlas.h"
#include "core/sequence.h"
#include "live_rules/voltage_data.h"
#include "platform/widgets/sprite.h"
#include "ui/effects/animation_players.h"

namespace kelm {
namespace {

/// The sprites that show a param: the marker's word and glow, and the change effect's frame and baseline.
struct ParamSprites {
    const char* text;
    const char* additive;
    const char* frame;
    const char* gauge;
};

// Rows are found by param and filled by position, so their values must keep the field order of
// ParamSprites.
constexpr PerParam<ParamSprites> PARAM_SPRITES{
    {LiveAtlas::text_vo, AdditiveAtlas::ef_live_typechange_vo_add, LiveAtlas::ef_main_frame_base_vo,
     LiveAtlas::ef_baseline_vo},
    {LiveAtlas::text_da, AdditiveAtlas::ef_live_typechange_da_add, LiveAtlas::ef_main_frame_base_da,
     LiveAtlas::ef_baseline_da},
    {LiveAtlas::text_st, AdditiveAtlas::ef_live_typechange_st_add, LiveAtlas::ef_main_frame_base_st,
     LiveAtlas::ef_baseline_st},
};

/// The param's sprite of that column; `other` for anything but the three params.
string SpriteOf(const char* ParamSprites::*column, PARAM_TYPE type, const char* other = "") {
    // With the `frame` column, DANCE gives ef_main_frame_base_da, while NONE gives `other`.
    return IsParam(type) ? PARAM_SPRITES[type].*column : other;
}

} // namespace

string TargetTypeChangeEffectUI::GetFrameSpriteName(PARAM_TYPE type) {
    return SpriteOf(&ParamSprites::frame, type, "none");
}

string TargetTypeChangeEffectUI::GetGaugeSpriteName(PARAM_TYPE type) {
    return SpriteOf(&ParamSprites::gauge, type, "none");
}

string TargetTypeUI::GetTextSpriteName(PARAM_TYPE type) {
    return SpriteOf(&ParamSprites::text, type);
}

string TargetTypeUI::GetAdditiveSpriteName(PARAM_TYPE type) {
    return SpriteOf(&ParamSprites::additive, type);
}

KELM_COMPONENT(TargetTypeChangeEffectUI)
KELM_COMPONENT(TargetTypeUI)
KELM_COMPONENT(LifeIconUI)
KELM_COMPONENT(LifeUI)
KELM_COMPONENT(DangerTextUI)
KELM_COMPONENT(OverKillEffectUI)

void TargetTypeChangeEffectUI::Init() {
    // The exchange returns the old flag, so only the first call gets past. Play calls this too, so
    // an OnCreate that runs later cannot hide a flash already begun.
    if (std::exchange(m_isInit, true)) return;
    SetActive(false);
}

void TargetTypeChangeEffectUI::Play(PARAM_TYPE type, Action<> onCompleted) {
    Init();
    // Completing the old flash runs its callback, which hides the widget. This must come before
    // SetActive(true), or the new flash would be hidden.
    m_tweener.Complete();
    m_targetColorFrameUI->SetSpriteName(GetFrameSpriteName(type));
    m_targetColorGaugeUI->SetSpriteName(GetGaugeSpriteName(type));
    SetAlpha(1);
    SetActive(true);
    m_tweener = TweenUtils::To(this, Weak(this, &TargetTypeChangeEffectUI::OnUpdate), 0, 1, m_duration)
                    .OnComplete(Weak(this, [this, onCompleted] {
                        // Hidden before the callback, so that a callback which plays the next
                        // flash is not undone.
                        SetActive(false);
                        onCompleted();
                    }));
}

void TargetTypeChangeEffectUI::OnUpdate(float progress) {
    SetAlpha(m_alphaAnimeCurve.Evaluate(progress));
}

void TargetTypeChangeEffectUI::SetAlpha(float alpha) {
    m_targetColorFrameUI->SetAlpha(alpha);
    m_targetColorGaugeUI->SetAlpha(alpha);
}

void TargetTypeUI::OnCreate() {
    m_additiveSpriteUI->SetActive(false);
}

void TargetTypeUI::SetDisp(Ptr<const Selectable<PARAM_TYPE>> data) {
    m_data = std::move(data);
    // Without data the sprites keep showing the last target.
    if (!m_data) return;
    const PARAM_TYPE type = m_data->Value();
    m_additiveSpriteUI->SetSpriteNameOrEnabled(GetAdditiveSpriteName(type));
    m_textUI->SetSpriteNameOrEnabled(GetTextSpriteName(type));
    m_targetChangeEffectUI->Play(type);
}

void TargetTypeUI::PlayEffect(Action<> onCompleted) {
    // The old glow's completion switches the sprite off, so it has to run before the sprite is
    // switched on below.
    m_tweener.Complete();
    m_additiveSpriteUI->SetActive(true);
    const auto swell = [this](float progress) {
        m_additiveSpriteUI->SetAlpha(1 - progress);
        // With a maximum scale of (2, 2, 1), half way gives scale (1.5, 1.5, 1) and alpha 0.5.
        m_additiveSpriteUI->SetLocalScale(Vec3(1) + progress * (m_maxScale - Vec3(1)));
    };
    m_tweener = TweenUtils::To(this, swell, 0, 1, m_normalAppealDuration)
                    .SetEase(Ease::Linear)
                    .OnComplete(Weak(this, [this, onCompleted] {
                        m_additiveSpriteUI->SetActive(false);
                        onCompleted();
                    }));
}

void LifeIconUI::Hide() {
    if (std::exchange(m_isHide, true)) return;
    PlayIfNotNull(m_breakEffectUI);
    m_lifeIconUI->SetActive(false);
}

int LifeUIData::Damage() const {
    // Breaks whose IsGet is false are the lost ones. Two of them leave no life; a third makes 3 >
    // 2, an over-kill.
    return static_cast<int>(std::ranges::count(*m_breakedVoltageData, false, &VoltageBreakData::IsGet));
}

void LifeUI::SetDisp(Ptr<LifeUIData> data) {
    m_data = std::move(data);
    if (!m_data) return;
    // Damage can exceed the number of icons: with two icons and three lost breaks, index 2 finds
    // none and is skipped. Icons already hidden ignore the repeated call.
    for (int i = 0; i < m_data->Damage(); ++i)
        LifeIconUIExt::HideIfNotNull(ElementAtOrDefault(m_lifeIconUIList, i));
}

void DangerTextUI::Init() {
    if (std::exchange(m_init, true)) return;
    StartFlash();
    SetActive(false);
}

void DangerTextUI::StartFlash() {
    // Killed rather than completed, because an endless tween has no end to reach.
    m_tweener.Kill();
    m_tweener =
        Tweens::To(Weak(this, &DangerTextUI::OnUpdate), 0, 1, 0.5f).SetLoops(Tween::ENDLESS, LoopType::Yoyo);
}

void DangerTextUI::PlayOrStop(bool isPlay) {
    // Must come first: the first Init hides the widget and would otherwise undo the SetActive
    // below.
    Init();
    SetActive(isPlay);
    if (isPlay) StartFlash();
}

void DangerTextUI::OnUpdate(float alpha) {
    m_additiveUI->SetAlpha(alpha);
}

void OverKillEffectUI::OnCreate() {
    ShowBase(false);
    m_effectUI->mOnCommon = Weak(this, &OverKillEffectUI::ChangeBaseUI);
    // Captures nothing of this component, so it needs no weak binding.
    m_effectUI->mOnCommon2 = [] { SeTypeExt::Play(SeType::LIVE_DAMAGE_L); };
}

void OverKillEffectUI::OnDestroy() {
    // The effect may already be gone when the panel is torn down.
    if (!m_effectUI) return;
    m_effectUI->mOnCommon = {};
    m_effectUI->mOnCommon2 = {};
}

void OverKillEffectUI::Play() {
    m_effectUI->Play();
}

void OverKillEffectUI::ShowBase(bool isLost) {
    m_normalBaseUI->SetActive(!isLost);
    m_loseBaseUI->SetActive(isLost);
}

} // namespace kelm
