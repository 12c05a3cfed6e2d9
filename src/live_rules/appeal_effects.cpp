#include "live_rules/appeal_effects.h"

#include "core/sequence.h"
#include "live_rules/live_clock.h"
#include "live_rules/live_conditions.h"

namespace kelm {

List<LiveAppealEffectData> LiveAppealEffectData::ListOf(const Ptr<LiveAppealMst>& appeal,
                                                        const Ptr<LiveCardData>& owner) {
    if (!appeal) return {};
    return Select(LiveAppealEffectTable::FindEach(&LiveAppealEffectMst::EffectId, appeal->AppealEffectIdList),
                  [&](const Ptr<LiveAppealEffectMst>& row) {
                      return LiveAppealEffectData{appeal, row, owner};
                  });
}

bool LiveAppealEffectData::IsFilter(EffectTargetType targetType, POSITION_TYPE position) const {
    if (EffectMst->EffectTarget == APPEAL_EFFECT_TARGET::SELF && Owner && Owner->PositionType() == position)
        return true;
    if (targetType == EffectTargetType::CARD && EffectMst->EffectRange == APPEAL_EFFECT_RANGE::DECK_CARD)
        return true;
    return targetType == EffectTargetType::PLAYER && EffectMst->EffectRange == APPEAL_EFFECT_RANGE::PLAYER;
}

Ptr<ICondition> LiveAppealEffectData::CreateCondition() const {
    switch (EffectMst->EndTrigger) {
    case APPEAL_EFFECT_END_TRIGGER::NONE: return New<Conditions::Endless>();
    case APPEAL_EFFECT_END_TRIGGER::TIMER:
        return New<Conditions::Timer>(static_cast<float>(EffectMst->EndTriggerParam),
                                      &LiveTimeManager::MusicTime);
    default: return New<Conditions::Prompt>();
    }
}

LiveAppealEffectData::Playback LiveAppealEffectData::Execute() const {
    return Playback(*this, CreateCondition());
}

LiveAppealEffectData::Playback::Playback(const LiveAppealEffectData& effect, Ptr<ICondition> condition)
    : LiveAppealEffectData(effect), m_condition(std::move(condition)) {}

void LiveAppealEffectData::Playback::UpdateCondition() {
    m_isEnd = m_condition->CheckCondition();
}

u32 LiveAppealEffectAccessor::GetValue(APPEAL_EFFECT effectType) const {
    u32 sum = 0;
    for (const auto& effect : m_mng->ActiveEffectList())
        if (effect.EffectMst->AppealEffect == effectType && effect.IsFilter(m_targetType, m_position))
            sum += effect.EffectMst->EffectValue;
    return sum;
}

bool LiveAppealEffectAccessor::IsActive(APPEAL_EFFECT effectType) const {
    return Any(m_mng->ActiveEffectList(), [&](const LiveAppealEffectData::Playback& effect) {
        return effect.EffectMst->AppealEffect == effectType && effect.IsFilter(m_targetType, m_position);
    });
}

void LiveAppealEffectManager::AddEffct(const LiveAppealEffectData& effect) {
    m_isChanged = true;
    if (effect.EffectMst->EffectTarget != APPEAL_EFFECT_TARGET::RIVAL)
        m_active.push_back(effect.Execute());
    else if (SendRivalTargetEffect)
        SendRivalTargetEffect(effect.Execute());
}

void LiveAppealEffectManager::AddEffectList(const List<LiveAppealEffectData>& effects) {
    for (const LiveAppealEffectData& effect : effects) AddEffct(effect);
}

void LiveAppealEffectManager::RecvActiveEffct(Playback effect) {
    m_isChanged = true;
    effect.m_isRivalAppealEffect = true;
    m_active.push_back(std::move(effect));
}

void LiveAppealEffectManager::Dispose() {
    OnChanged.Clear();
    SendRivalTargetEffect = nullptr;
}

List<LiveAppealEffectManager::Playback>
LiveAppealEffectManager::GetActiveEffectList(const LiveCardData& card) const {
    return FindAll(m_active, [&](const Playback& effect) { return effect.IsFilter(card); });
}

u32 LiveAppealEffectManager::GetValue(APPEAL_EFFECT kind) const {
    const u64 sum = Sum(m_active, [&](const Playback& effect) {
        return effect.EffectMst->AppealEffect == kind ? u64{effect.EffectMst->EffectValue} : u64{0};
    });
    return static_cast<u32>(sum);
}

void LiveAppealEffectManager::Update() {
    for (int i = m_active.Count() - 1; i >= 0; --i) {
        if (!m_active[i].CheckEnd()) continue;
        m_active.RemoveAt(i);
        m_isChanged = true;
    }
    if (std::exchange(m_isChanged, false)) OnChanged();
}

u32 LiveAppealEffectManager::GetPlayerValue(APPEAL_EFFECT kind) const {
    return Sum(m_active, [&](const Playback& effect) {
        return effect.EffectMst->AppealEffect == kind && effect.AppliesToSide()
                   ? effect.EffectMst->EffectValue
                   : 0;
    });
}

bool LiveAppealEffectManager::IsActiveForPlayer(APPEAL_EFFECT kind) const {
    return Any(m_active, [&](const Playback& effect) {
        return effect.EffectMst->AppealEffect == kind && effect.AppliesToSide();
    });
}

u32 LiveAppealEffectManager::GetCardValue(const LiveCardData& card, APPEAL_EFFECT kind) const {
    return Sum(m_active, [&](const Playback& effect) {
        const bool counts =
            effect.EffectMst->AppealEffect == kind && effect.AppliesToCardAt(card.PositionType());
        return counts ? effect.EffectMst->EffectValue : 0;
    });
}

} // namespace kelm
