#include "live_kit/hud/player_parts.h"

#include "content/sound/se_player.h"
#include "core/names/additive_atlas.h"
#include "core/names/live_atlas.h"
#include "live_rules/voltage_data.h"
#include "platform/widgets/sprite.h"
#include "ui/effects/animation_players.h"

namespace kelm {
namespace {

/// The sprite of the family whose name has the param's two letters; empty for anything but the three params.
string SpriteOf(const NamePattern& pattern, PARAM_TYPE type) {
    constexpr PerParam<string_view> LETTERS{"vo", "da", "st"};
    return IsParam(type) ? pattern(LETTERS.Get(type)) : "";
}

/// The param's word on the type marker; empty for anything but the three params.
string TextOf(PARAM_TYPE type) {
    constexpr PerParam<const char*> TEXTS{LiveAtlas::text_vo, LiveAtlas::text_da, LiveAtlas::text_st};
    return IsParam(type) ? TEXTS.Get(type) : "";
}

} // namespace

string TargetTypeChangeEffectUI::GetFrameSpriteName(PARAM_TYPE type) {
    return IsParam(type) ? SpriteOf(LiveAtlas::get_ef_main_frame_base, type) : "none";
}

string TargetTypeChangeEffectUI::GetGaugeSpriteName(PARAM_TYPE type) {
    return IsParam(type) ? SpriteOf(LiveAtlas::get_ef_baseline, type) : "none";
}

string TargetTypeUI::GetTextSpriteName(PARAM_TYPE type) {
    return TextOf(type);
}

string TargetTypeUI::GetAdditiveSpriteName(PARAM_TYPE type) {
    return SpriteOf(AdditiveAtlas::get_ef_live_typechange_add, type);
}

KELM_COMPONENT(TargetTypeChangeEffectUI)
KELM_COMPONENT(TargetTypeUI)
KELM_COMPONENT(LifeIconUI)
KELM_COMPONENT(LifeUI)
KELM_COMPONENT(DangerTextUI)
KELM_COMPONENT(OverKillEffectUI)

void TargetTypeChangeEffectUI::Play(PARAM_TYPE type, Action<> onCompleted) {
    m_tweener.Complete();
    m_targetColorFrameUI->SetSpriteName(GetFrameSpriteName(type));
    m_targetColorGaugeUI->SetSpriteName(GetGaugeSpriteName(type));
    SetAlpha(1);
    const auto fade = [this](float progress) { SetAlpha(m_alphaAnimeCurve.Evaluate(progress)); };
    m_tweener = TweenUtils::To(this, fade, 0, 1, m_duration).OnComplete(Weak(this, [this, onCompleted] {
        SetActive(false);
        onCompleted();
    }));
    SetActive(true);
}

void TargetTypeChangeEffectUI::SetAlpha(float alpha) {
    m_targetColorFrameUI->SetAlpha(alpha);
    m_targetColorGaugeUI->SetAlpha(alpha);
}

void TargetTypeUI::OnCreate() {
    m_additiveSpriteUI->SetActive(false);
}

void TargetTypeUI::SetDisp(PARAM_TYPE type) {
    m_additiveSpriteUI->SetSpriteNameOrEnabled(GetAdditiveSpriteName(type));
    m_textUI->SetSpriteNameOrEnabled(GetTextSpriteName(type));
    m_targetChangeEffectUI->Play(type);
}

void TargetTypeUI::PlayEffect(Action<> onCompleted) {
    m_tweener.Complete();
    m_additiveSpriteUI->SetActive(true);
    const auto swell = [this](float progress) {
        m_additiveSpriteUI->SetAlpha(1 - progress);
        m_additiveSpriteUI->SetLocalScale(glm::mix(Vec3(1), m_maxScale, progress));
    };
    m_tweener = TweenUtils::To(this, swell, 0, 1, m_normalAppealDuration)
                    .SetEase(Ease::Linear)
                    .OnComplete(Weak(this, [this, onCompleted] {
                        m_additiveSpriteUI->SetActive(false);
                        onCompleted();
                    }));
}

void LifeIconUI::Hide() {
    if (!m_lifeIconUI->IsActiveSelf()) return;
    PlayIfNotNull(m_breakEffectUI);
    m_lifeIconUI->SetActive(false);
}

int LifeUIData::Damage() const {
    return static_cast<int>(std::ranges::count(m_breakedVoltageData, false, &VoltageBreakData::IsGet));
}

void LifeUI::SetDisp(Ptr<LifeUIData> data) {
    m_data = std::move(data);
    if (!m_data) return;
    for (int i = 0; i < m_data->Damage() && i < m_lifeIconUIList.Count(); ++i) m_lifeIconUIList[i]->Hide();
}

void DangerTextUI::PlayOrStop(bool isPlay) {
    m_tweener.Kill();
    if (isPlay) {
        m_tweener = Tweens::To(Weak(m_additiveUI, &Widget::SetAlpha), 0, 1, 0.5f)
                        .SetLoops(Tween::ENDLESS, LoopType::Yoyo);
    }
    SetActive(isPlay);
}

void OverKillEffectUI::Play() {
    m_effectUI->mOnCommon = Weak(this, &OverKillEffectUI::ChangeBaseUI);
    m_effectUI->mOnCommon2 = [] { SeTypeExt::Play(SeType::LIVE_DAMAGE_L); };
    m_effectUI->Play();
}

void OverKillEffectUI::ShowBase(bool isLost) {
    m_normalBaseUI->SetActive(!isLost);
    m_loseBaseUI->SetActive(isLost);
}

} // namespace kelm
