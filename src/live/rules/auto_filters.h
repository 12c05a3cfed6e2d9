#pragma once

#include "live/rules/appeal_deck.h"
#include "live/rules/voltage_data.h"
#include "master/live/ai_setting.h"

namespace kelm {

/// Narrows the automatic player's candidates, hand slots or params, to the ones it prefers.
template <class Candidate>
class Priority {
public:
    using Candidates = List<Candidate>;

    Priority(std::invocable<const Candidates&> auto prefer) : m_prefer(std::move(prefer)) {}

    /// Keeps the order. All candidates stay when there is nothing to choose, or none is preferred.
    Candidates Think(const Candidates& candidates) const {
        const Candidates preferred = candidates.size() > 1 ? m_prefer(candidates) : Candidates();
        return preferred.empty() ? candidates : preferred;
    }

private:
    Func<Candidates(const Candidates&)> m_prefer;
};

/// The filters and conditions that the kinds in an AI setting row stand for. An unknown priority is random.
namespace AiFilterCreater {

Priority<DeckCardType> GetPriority(AI_APPEAL_FIRST_PRIORITY_TYPE kind, Ptr<AppealDeckData> deck,
                                   Ptr<VoltageData> voltage);
Priority<DeckCardType> GetPriority(AI_APPEAL_SECOND_PRIORITY_TYPE kind, Ptr<AppealDeckData> deck);
Priority<PARAM_TYPE> GetPriority(AI_TARGET_PRIORITY_TYPE kind, Ptr<VoltageData> voltage);

/// Whether now is the time for an SP appeal. Kinds that wait for a skill or a reversal never hold.
bool WantsSpAppeal(AI_SP_APPEAL_TRIGGER_TYPE kind, const VoltageData& voltage);

/// The seconds of music time until the next change of target. With `VOLTAGE_CHANGED` none ever comes.
float DrawTargetInterval(AI_TARGET_SELECT_TRIGGER_TYPE kind, int param);

} // namespace AiFilterCreater

} // namespace kelm
