#include "live_kit/hud/player_parts.h"

#include "content/sound/se_player.h"
#include "core/names/additive_atlas.h"
#include "core/names/live_atlas.h"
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
