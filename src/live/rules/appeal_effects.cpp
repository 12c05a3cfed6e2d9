/*
 * Turns an appeal's rows into effects and keeps those in force on a side until they end. Adding an
 * effect hands it to this manager or to the connected rival's, and the receiver recomputes its
 * side totals at once. Listeners wait for `Update`, which drops ended effects and raises
 * `OnChanged` at most once per call, however many changes came before.
 */
#include "live/rules/appeal_effects.h"

#include "core/sequence.h"
#include "live/rules/live_clock.h"

namespace kelm {

List<LiveAppealEffectData> LiveAppealEffectData::ListOf(const Ptr<LiveAppealMst>& appeal,
                                                        const Ptr<LiveCardData>& owner) {
    if (!appeal) return {};
    return Select(LiveAppealEffectTable::FindEach(&LiveAppealEffectMst::EffectId, appeal->AppealEffectIdList),
                  [&](const Ptr<LiveAppealEffectMst>& row) {
                      return LiveAppealEffectData{appeal, row, owner};
                  });
}

bool LiveAppealEffectData::AppliesToCardAt(POSITION_TYPE position) const {
    return EffectMst->EffectRange == APPEAL_EFFECT_RANGE::DECK_CARD ||
           (EffectMst->EffectTarget == APPEAL_EFFECT_TARGET::SELF && Owner->PositionType() == position);
}

LiveAppealEffectData::Playback::Playback(const LiveAppealEffectData& effect)
    : LiveAppealEffectData(effect), m_startTime(LiveTimeManager::MusicTime()) {}

bool LiveAppealEffectData::Playback::CheckEnd() {
    switch (EffectMst->EndTrigger) {
    case APPEAL_EFFECT_END_TRIGGER::NONE: return false;
    case APPEAL_EFFECT_END_TRIGGER::TIMER:
        // A timer of 10 started at music time 42.5 ends at the first check made at 52.5 or later.
        return static_cast<float>(EffectMst->EndTriggerParam) <= LiveTimeManager::MusicTime() - m_startTime;
    // The first check sets the flag and answers false, the second answers true.
    default: return std::exchange(m_wasChecked, true);
    }
}

void LiveAppealEffectManager::Connect(const Ptr<LiveAppealEffectManager>& a,
                                      const Ptr<LiveAppealEffectManager>& b) {
    a->m_rival = b;
    b->m_rival = a;
}

void LiveAppealEffectManager::AddEffectList(const List<LiveAppealEffectData>& effects) {
    for (const LiveAppealEffectData& effect : effects) {
        // Set for effects aimed at the rival too, so this side's listeners also hear of an appeal
        // that leaves nothing here.
        m_isChanged = true;
        if (effect.EffectMst->EffectTarget != APPEAL_EFFECT_TARGET::RIVAL)
            Start(effect);
        else if (m_rival)
            m_rival->Start(effect);
    }
}

void LiveAppealEffectManager::Start(const LiveAppealEffectData& effect) {
    m_active.emplace_back(effect);
    OnListChanged();
}

void LiveAppealEffectManager::Update() {
    // Runs backwards so that a removal does not shift entries still to be checked. Each effect
    // must be asked just once per update, because `CheckEnd` changes its state.
    for (int i = m_active.Count() - 1; i >= 0; --i) {
        if (!m_active[i].CheckEnd()) continue;
        m_active.RemoveAt(i);
        OnListChanged();
    }
    // The flag is cleared before the listeners run, so an effect that one of them adds is reported
    // by the next update.
    if (std::exchange(m_isChanged, false)) OnChanged();
}

void LiveAppealEffectManager::OnListChanged() {
    m_isChanged = true;
    // Rebuilt from zero on each change of the list. Only side-wide effects enter the totals; card
    // values are summed on request.
    m_sideTotals = {};
    for (const Playback& effect : m_active)
        if (effect.AppliesToSide())
            m_sideTotals.Add(effect.EffectMst->AppealEffect, effect.EffectMst->EffectValue);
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
