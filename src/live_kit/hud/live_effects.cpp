#include "live_kit/hud/live_effects.h"

#include "platform/render/renderer.h"
#include "platform/scene/time.h"
#include "platform/widgets/picture.h"
#include "ui/effects/animation_players.h"

namespace kelm {

KELM_COMPONENT(ExtraLiveUI)
KELM_COMPONENT(SyncAnimationUI)
KELM_COMPONENT(UVScrollUI)
KELM_COMPONENT(LiveParticleUI)
KELM_COMPONENT(StunUI)
KELM_COMPONENT(CallTimingUI)

void ExtraLiveUI::Init() {
    if (std::exchange(m_isInit, true)) return;
    SetActive(false);
}

void ExtraLiveUI::Show() {
    Init();
    m_tweener.Kill();
    m_tweener = Tweens::To(Weak(this, [this](float alpha) { OnUpdate(alpha); }), 0.5f, 1, 0.5f)
                    .SetEase(Ease::Linear)
                    .SetLoops(Tween::ENDLESS, LoopType::Yoyo);
    SetActive(true);
}

MultiDictionary<SYNC_EFFECT_TYPE, Ref<Animator>> SyncAnimationUI::m_table;

void SyncAnimationUI::Clear() {
    for (const SYNC_EFFECT_TYPE type : List<SYNC_EFFECT_TYPE>(m_table.Keys().begin(), m_table.Keys().end()))
        m_table[type].clear();
    m_table.Clear();
}

const List<Ref<Animator>>* SyncAnimationUI::TypeList() const {
    const List<Ref<Animator>>* list = nullptr;
    m_table.TryGetValue(m_syncEffectType, list);
    return list;
}

void SyncAnimationUI::OnCreate() {
    m_animator = GetComponent<Animator>();
    if (!m_animator) DestroyComponent();
}

void SyncAnimationUI::OnEnable() {
    if (!m_animator) return;
    m_table.Add(m_syncEffectType, m_animator);
    m_list = TypeList();
    m_baseAnimator = m_list->front();
    m_animatorCount = m_list->Count();
}

void SyncAnimationUI::OnDisable() {
    if (m_animator && m_table.ContainsKey(m_syncEffectType))
        std::erase(m_table[m_syncEffectType], m_animator);
    m_baseAnimator = nullptr;
    m_list = nullptr;
    m_animatorCount = 0;
}

void SyncAnimationUI::OnDestroy() {
    if (m_table.ContainsKey(m_syncEffectType) && m_table[m_syncEffectType].empty())
        m_table.Remove(m_syncEffectType);
}

void SyncAnimationUI::OnUpdate() {
    if (!m_animator) return;
    m_list = TypeList();
    const int count = m_list ? m_list->Count() : 0;
    const bool keepsBase = m_baseAnimator && m_baseAnimator->IsActiveAndEnabled() && count == m_animatorCount;
    if (!keepsBase) {
        m_baseAnimator = count > 0 ? m_list->front() : nullptr;
        m_animatorCount = count;
    }
    if (m_baseAnimator && m_baseAnimator != m_animator)
        m_animator->SetPlaybackTime(m_baseAnimator->PlaybackTime());
}

void UVScrollUI::OnUpdate() {
    Rect uv = m_textureUI->UvRect();
    uv.x = std::fmod(uv.x + m_scrollUV.x * Time::DeltaTime(), 1.f);
    uv.y = std::fmod(uv.y + m_scrollUV.y * Time::DeltaTime(), 1.f);
    m_textureUI->SetUvRect(uv);
}

void LiveParticleUI::OnCreate() {
    Widget::OnCreate();
    m_renderer = GetComponent<Renderer>();
    if (!m_renderer) DestroyComponent();
}

void LiveParticleUI::SetEnable(bool enable) {
    if (m_renderer) m_renderer->SetEnabled(enable);
}

void LiveParticleUI::OnLateUpdate() {
    const float alpha = FinalAlpha();
    if (alpha == m_lastFinalAlpha) return;
    m_lastFinalAlpha = alpha;
    SetEnable(alpha > 0);
}

void StunUI::Play() {
    m_animeEventHandler->mOnCommon =
        Weak(this, [this] { PlayIfNotNull(m_charaFaceShaker, m_charaFaceShakeData); });
    PlayIfNotNull(m_screenShaker, m_screenShakeData);
    m_animeEventHandler->Replay();
}

void StunUI::Stop() {
    m_animeEventHandler->Stop();
}

void CallTimingUI::OnCreate() {
    for (const Ref<AnimationPlayer>& original : {m_perfectEffectUI, m_greatEffectUI, m_goodEffectUI}) {
        List<Ref<AnimationPlayer>>& pool = m_pools.emplace_back();
        for (int i = 0; i < m_numberOfStock; ++i) pool.push_back(Instantiate(original, this));
    }
}

void CallTimingUI::Play(float x, float y, TimingResult timing) {
    const auto index = static_cast<size_t>(timing);
    if (index >= m_pools.size() || m_pools[index].empty()) return;
    Ref<AnimationPlayer> chosen = m_pools[index].front();
    for (const Ref<AnimationPlayer>& copy : m_pools[index])
        if (!copy->IsPlaying()) chosen = copy;
    chosen->SetPosition(x, y);
    chosen->Play();
}

} // namespace kelm
