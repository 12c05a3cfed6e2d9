/*
 * Keeps the appeal effects in force on one side and adds up what they give to the side or to a
 * card. A played record becomes a `Playback` with an end condition of its own; one aimed at the
 * rival leaves through `SendRivalTargetEffect` instead of joining this list. `Update` checks each
 * condition, removes what has ended and then raises `OnChanged` once for everything since the last
 * update. Values are summed from the list whenever they are asked for, so no total has to be kept
 * in step.
 */
#include "live_rules/appeal_effects.h"

#include "core/sequence.h"
#include "live_rules/live_clock.h"
#include "live_rules/live_conditions.h"

namespace kelm {

List<LiveAppealEffectData> LiveAppealEffectData::ListOf(const Ptr<LiveAppealMst>& appeal,
                                                        const Ptr<LiveCardData>& owner) {
    if (!appeal) return {};
    return Select(
        LiveAppealEffectTable::FindEach(&LiveAppealEffectMst::EffectId, appeal->AppealEffectIdList()),
        [&](const Ptr<LiveAppealEffectMst>& row) {
            return LiveAppealEffectData{appeal, row, owner};
        });
}

bool LiveAppealEffectData::IsFilter(EffectTargetType targetType, POSITION_TYPE position) const {
    // This test does not look at `targetType`. Readers for the whole side ask at `NONE`, which
    // keeps them from matching an owner who has a position.
    if (EffectTarget() == APPEAL_EFFECT_TARGET::SELF && PositionType() == position) return true;
    if (targetType == EffectTargetType::CARD && EffectRange() == APPEAL_EFFECT_RANGE::DECK_CARD) return true;
    return targetType == EffectTargetType::PLAYER && EffectRange() == APPEAL_EFFECT_RANGE::PLAYER;
}

Ptr<ICondition> LiveAppealEffectData::CreateCondition() const {
    switch (m_effectMst->EndTrigger()) {
    case APPEAL_EFFECT_END_TRIGGER::NONE: return New<Conditions::Endless>();
    case APPEAL_EFFECT_END_TRIGGER::TIMER:
        return New<Conditions::Timer>(static_cast<float>(m_effectMst->EndTriggerParam()),
                                      &LiveTimeManager::MusicTime);
    // Every trigger not named above ends up here, so a newly added one lasts a single update until
    // it gets its own case.
    default: return New<Conditions::Prompt>();
    }
}

Ptr<LiveAppealEffectData::Playback> LiveAppealEffectData::Execute() const {
    // Each call makes a new condition, so a record played twice runs on two separate clocks.
    return New<Playback>(*this, CreateCondition());
}

void LiveAppealEffectData::Playback::UpdateCondition() {
    // The check itself counts for a `Prompt` condition: calling this twice in one update would end
    // the effect too early.
    m_isEnd = m_condition->CheckCondition();
}

namespace {

using Playback = LiveAppealEffectData::Playback;

bool IsOf(const Playback& effect, APPEAL_EFFECT kind, EffectTargetType targetType, POSITION_TYPE position) {
    return effect.EffectType() == kind && effect.IsFilter(targetType, position);
}

/// The values of the effects of the kind that reach that reader, added with wrap-around.
u32 SumOf(const List<Ptr<Playback>>& effects, APPEAL_EFFECT kind, EffectTargetType targetType,
          POSITION_TYPE position) {
    u32 sum = 0;
    for (const Ptr<Playback>& effect : effects)
        if (IsOf(*effect, kind, targetType, position)) sum += effect->EffectValue();
    return sum;
}

} // namespace

u32 LiveAppealEffectAccessor::GetValue(APPEAL_EFFECT effectType) const {
    return SumOf(m_mng->ActiveEffectList(), effectType, m_targetType, m_position);
}

bool LiveAppealEffectAccessor::IsActive(APPEAL_EFFECT effectType) const {
    // Tells an effect whose value is 0 from no effect at all, which `GetValue` cannot.
    return Any(m_mng->ActiveEffectList(), [&](const Ptr<Playback>& effect) {
        return IsOf(*effect, effectType, m_targetType, m_position);
    });
}

void LiveAppealEffectManager::AddEffct(const LiveAppealEffectData& effect) {
    // Set for an effect on the rival too, so the next update raises `OnChanged` here although this
    // side's list has not grown.
    m_isChanged = true;
    if (effect.EffectTarget() != APPEAL_EFFECT_TARGET::RIVAL)
        m_activeEffectList.push_back(effect.Execute());
    else if (SendRivalTargetEffect)
        SendRivalTargetEffect(effect.Execute());
}

void LiveAppealEffectManager::AddEffectList(const List<LiveAppealEffectData>& effects) {
    for (const LiveAppealEffectData& effect : effects) AddEffct(effect);
}

void LiveAppealEffectManager::RecvActiveEffct(Ptr<Playback> effect) {
    m_isChanged = true;
    effect->SetIsRivalAppealEffect(true);
    m_activeEffectList.push_back(std::move(effect));
}

void LiveAppealEffectManager::Dispose() {
    OnChanged.Clear();
    SendRivalTargetEffect = nullptr;
}

List<Ptr<Playback>> LiveAppealEffectManager::GetActiveEffectList(const LiveCardData& card) const {
    return FindAll(m_activeEffectList, [&](const Ptr<Playback>& effect) { return effect->IsFilter(card); });
}

u32 LiveAppealEffectManager::GetValue(APPEAL_EFFECT kind) const {
    // Adding in 64 bits and keeping the low 32 wraps just as `SumOf` does: 4294967295 and 2 come
    // to 1 either way.
    const u64 sum = Sum(m_activeEffectList, [&](const Ptr<Playback>& effect) {
        return effect->EffectType() == kind ? u64{effect->EffectValue()} : u64{0};
    });
    return static_cast<u32>(sum);
}

void LiveAppealEffectManager::Update() {
    for (const Ptr<Playback>& effect : m_activeEffectList) {
        effect->UpdateCondition();
        // Ended effects are only noted here, because removing one would disturb the list that the
        // loop is walking.
        if (effect->IsEnd()) m_deactiveEffectList.push_back(effect);
    }
    m_isChanged |= !m_deactiveEffectList.empty();
    // Compares the pointers, not the contents, so when the same record is in force twice only the
    // playback that ended goes.
    for (const Ptr<Playback>& ended : m_deactiveEffectList)
        RemoveFirst(m_activeEffectList, [&](const Ptr<Playback>& effect) { return effect == ended; });
    m_deactiveEffectList.clear();
    // A listener that adds an effect here does not raise the next update: the change is told by this one.
    if (m_isChanged) OnChanged();
    m_isChanged = false;
}

u32 LiveAppealEffectManager::GetPlayerValue(APPEAL_EFFECT kind) const {
    return SumOf(m_activeEffectList, kind, EffectTargetType::PLAYER, POSITION_TYPE::NONE);
}

u32 LiveAppealEffectManager::GetCardValue(const LiveCardData& card, APPEAL_EFFECT kind) const {
    return SumOf(m_activeEffectList, kind, EffectTargetType::CARD, card.PositionType());
}

} // namespace kelm
