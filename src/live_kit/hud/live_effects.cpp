/*
 * Runs the small effects of the live screen, by tweens, by animation players or by work done on
 * each frame. The parts do not call each other. The synchronised animators meet in a static table
 * by type, which they join when enabled and leave when disabled. The extra-live text and the stun
 * do their set-up once, on whichever call comes first, and the verdict effects come from pools
 * filled at creation.
 */
#include "live_kit/hud/live_effects.h"

#include "platform/render/renderer.h"
#include "platform/scene/time.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/sprite.h"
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

void ExtraLiveUI::OnUpdate(float alpha) {
    m_extraLiveTextUI->SetAlpha(alpha);
}

void ExtraLiveUI::Show() {
    // Uses up the one-time hiding before the object is activated; otherwise an `OnCreate` that ran
    // later would hide the text just shown.
    Init();
    m_tweener.Kill();
    // Alpha swings between 0.5 and 1, half a second each way. The tween has no end of its own, so
    // the previous one has to be killed before this one replaces it.
    m_tweener = Tweens::To(Weak(this, [this](float alpha) { OnUpdate(alpha); }), 0.5f, 1, 0.5f)
                    .SetEase(Ease::Linear)
                    .SetLoops(Tween::ENDLESS, LoopType::Yoyo);
    SetActive(true);
}

MultiDictionary<SYNC_EFFECT_TYPE, Ref<Animator>> SyncAnimationUI::m_table;

void SyncAnimationUI::Clear() {
    // Walks a copy of the keys, so the loop does not depend on the table's own iteration while the
    // lists are emptied.
    for (const SYNC_EFFECT_TYPE type : List<SYNC_EFFECT_TYPE>(m_table.Keys().begin(), m_table.Keys().end()))
        m_table[type].clear();
    m_table.Clear();
}

const List<Ref<Animator>>* SyncAnimationUI::TypeList() const {
    Ptr<List<Ref<Animator>>> list;
    return m_table.TryGetValue(m_syncEffectType, list) ? &*list : nullptr;
}

void SyncAnimationUI::OnCreate() {
    m_animator = GetComponent<Animator>();
    if (!m_animator) DestroyComponent();
}

void SyncAnimationUI::OnEnable() {
    if (!m_animator) return;
    // Joins the table before looking the list up, so `front` has an element. The first of a type
    // gets itself as base, a later one the earliest still enabled.
    m_table.Add(m_syncEffectType, m_animator);
    m_list = TypeList();
    m_baseAnimator = m_list->front();
    m_animatorCount = m_list->Count();
}

void SyncAnimationUI::OnDisable() {
    // After a `Clear` the type may be gone, hence the check of the key. An emptied list stays in
    // the table until `OnDestroy` drops it.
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
    // The count serves as a cheap sign that the list has changed. When one of three is disabled,
    // the count goes from 3 to 2 and the others take the front of the list anew.
    const bool keepsBase = m_baseAnimator && m_baseAnimator->IsActiveAndEnabled() && count == m_animatorCount;
    if (!keepsBase) {
        m_baseAnimator = count > 0 ? m_list->front() : nullptr;
        m_animatorCount = count;
    }
    // The base plays at its own pace; only the others copy its time.
    if (m_baseAnimator && m_baseAnimator != m_animator)
        m_animator->SetPlaybackTime(m_baseAnimator->PlaybackTime());
}

void UVScrollUI::OnUpdate() {
    Rect uv = m_textureUI->UvRect();
    // Wrapping keeps the offset small, so it does not lose precision over a long song: 0.95 plus
    // 0.1 becomes 0.05. `fmod` keeps the sign, so a negative speed runs from 0 towards -1.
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
    // Leaves the renderer alone while alpha is unchanged. As the remembered alpha starts at 0, the
    // first `OnEnable` turns the renderer off until a late update finds alpha above 0.
    if (alpha == m_lastFinalAlpha) return;
    m_lastFinalAlpha = alpha;
    SetEnable(alpha > 0);
}

void StunUI::Init() {
    if (std::exchange(m_isInit, true)) return;
    m_animeEventHandler->mOnCommon =
        Weak(this, [this] { PlayIfNotNull(m_charaFaceShaker, m_charaFaceShakeData); });
}

void StunUI::Play() {
    // The face's shake must be bound before the replay, or the animation could raise its event
    // with nothing listening.
    Init();
    PlayIfNotNull(m_screenShaker, m_screenShakeData);
    m_animeEventHandler->Replay();
}

void StunUI::Stop() {
    Init();
    m_animeEventHandler->Stop();
}

void CallTimingUI::OnCreate() {
    // The better verdicts lie lower, so that a good one shows over a perfect one that is still fading.
    m_perfectEffectUIList = CreateStock(m_perfectEffectUI, m_numberOfStock);
    m_greatEffectUIList = CreateStock(m_greatEffectUI, m_numberOfStock);
    m_goodEffectUIList = CreateStock(m_goodEffectUI, m_numberOfStock);
}

CallTimingUI::Pool CallTimingUI::CreateStock(const Ref<AnimationPlayer>& original, int count) {
    Pool pool;
    // A count of 0 gives an empty pool, for which `Play` shows nothing.
    for (int i = 0; i < count; ++i) {
        const Ref<AnimationPlayer> copy = Instantiate(original, this);
        copy->Init();
        pool.push_back(copy);
    }
    return pool;
}

void CallTimingUI::Play(float position_x, float position_y, TimingResult timing) {
    switch (timing) {
    case TimingResult::Perfect: return Play(m_perfectEffectUIList, position_x, position_y);
    case TimingResult::Great: return Play(m_greatEffectUIList, position_x, position_y);
    case TimingResult::Good: return Play(m_goodEffectUIList, position_x, position_y);
    default: return;
    }
}

void CallTimingUI::Play(const Pool& pool, float position_x, float position_y) {
    if (pool.empty()) return;
    // The loop does not stop at the first idle copy. With five idle copies the one at index 4 is
    // taken, then index 3 while that one plays; with all five busy, index 0 is used again.
    Ref<AnimationPlayer> chosen = pool.front();
    for (const Ref<AnimationPlayer>& copy : pool)
        if (!copy->IsPlaying()) chosen = copy;
    chosen->SetPosition(position_x, position_y);
    chosen->Play();
}

} // namespace kelm
