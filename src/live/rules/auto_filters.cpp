/*
 * Turns the kinds in an AI setting row into filters for the automatic player, and answers two
 * timing questions for it. Each `GetPriority` returns a `Priority` around a lambda, and that
 * lambda runs only when `Think` has more than one candidate. The lambdas hold shared pointers to
 * the deck and the voltage, so they judge by the state at the moment of choice, not at creation.
 */
#include "live/rules/auto_filters.h"

#include "core/random_utils.h"
#include "live/rules/live_clock.h"

namespace kelm {

namespace AiFilterCreater {
namespace {

using Slots = List<DeckCardType>;
using Params = List<PARAM_TYPE>;

// Reads an element without a check, so it needs a list that isn't empty. `Think` sees to that.
constexpr auto ANY_ONE = []<class T>(const List<T>& candidates) {
    return List<T>{ElementAtRandom(candidates)};
};

/// One candidate after another, starting from the first (`step` +1) or the last (-1).
auto InTurn(int step) {
    // `position` is kept between calls, as an index and not as a candidate. With four candidates,
    // step +1 gives 0, 1, 2, 3, 0 and step -1 gives 3, 2, 1, 0, 3. Adding the count keeps the left
    // side of `%` from going negative, and the modulo also fits an old index into a list that has
    // become shorter.
    return [step, position = step > 0 ? -1 : 0]<class T>(const List<T>& candidates) mutable {
        position = (candidates.Count() + position + step) % candidates.Count();
        return List<T>{candidates[position]};
    };
}

/// The candidates with the highest key, or else the lowest.
auto Extreme(bool highest, auto key) {
    return [=](const auto& candidates) {
        return highest ? MaxElementsBy(candidates, key) : MinElementsBy(candidates, key);
    };
}

auto ByRate(bool highest, const Ptr<VoltageData>& voltage) {
    return Extreme(highest, [voltage](PARAM_TYPE type) { return voltage->GetRate(type); });
}

// Reads the card of each slot, so empty slots must be filtered out beforehand.
Slots SlotsAimedAt(const Slots& slots, const AppealDeckData& deck, PARAM_TYPE type) {
    return FindAll(slots, [&](DeckCardType slot) {
        return ToParamType(deck.GetCard(slot)->EffectiveAbility(), PARAM_TYPE::NONE) == type;
    });
}

} // namespace

Priority<DeckCardType> GetPriority(AI_APPEAL_FIRST_PRIORITY_TYPE kind, Ptr<AppealDeckData> deck,
                                   Ptr<VoltageData> voltage) {
    using enum AI_APPEAL_FIRST_PRIORITY_TYPE;
    switch (kind) {
    case LOW_MOST_AP:
    case HIGH_MOST_AP:
        return Extreme(kind == HIGH_MOST_AP,
                       [deck](DeckCardType slot) { return deck->GetCard(slot)->ConsumptionAp(); });
    case RIGHT_TO_LEFT:
    case LEFT_TO_RIGHT: return InTurn(kind == RIGHT_TO_LEFT ? +1 : -1);
    case LOSE_VOLTEGE:
    case WIN_VOLTEGE:
        // Picks one param first, then the cards for it: with won params at 60 and 70,
        // `WIN_VOLTEGE` looks for cards aimed at the one at 70. If no card is, the result is empty
        // and `Think` keeps all slots.
        return [deck, voltage, isWin = kind == WIN_VOLTEGE](const Slots& slots) {
            const Params params = FindAll(
                PARAM_TYPES, [&](PARAM_TYPE type) { return voltage->IsWinningWithVoltage(type) == isWin; });
            return params.empty() ? slots : SlotsAimedAt(slots, *deck, ByRate(isWin, voltage)(params)[0]);
        };
    default: return ANY_ONE;
    }
}

Priority<DeckCardType> GetPriority(AI_APPEAL_SECOND_PRIORITY_TYPE kind, Ptr<AppealDeckData> deck) {
    using enum AI_APPEAL_SECOND_PRIORITY_TYPE;
    const auto aimedAt = [&](PARAM_TYPE type) {
        // The deck is captured by value because this filter outlives the call.
        return [deck, type](const Slots& slots) { return SlotsAimedAt(slots, *deck, type); };
    };
    switch (kind) {
    case RIGHT_MOST:
    case LEFT_MOST: return Extreme(kind == LEFT_MOST, std::identity());
    case VOCAL: return aimedAt(PARAM_TYPE::VOCAL);
    case DANCE: return aimedAt(PARAM_TYPE::DANCE);
    case STYLE: return aimedAt(PARAM_TYPE::STYLE);
    default: return ANY_ONE;
    }
}

Priority<PARAM_TYPE> GetPriority(AI_TARGET_PRIORITY_TYPE kind, Ptr<VoltageData> voltage) {
    using enum AI_TARGET_PRIORITY_TYPE;
    switch (kind) {
    case LOW_MOST:
    case HIGH_MOST: return ByRate(kind == HIGH_MOST, voltage);
    case ORDER: return InTurn(+1);
    default: return ANY_ONE;
    }
}

bool WantsSpAppeal(AI_SP_APPEAL_TRIGGER_TYPE kind, const VoltageData& voltage) {
    using enum AI_SP_APPEAL_TRIGGER_TYPE;
    switch (kind) {
    case PROMPT: return true;
    case LOSE: return !voltage.IsWinningWithGame();
    // Two of the three params make a game won, so `LOSE` holds with one or none.
    case WIN: return voltage.IsWinningWithGame();
    case TEN_SEC_BEFORE_END: return LiveTimeManager::RemainingTime() <= 10;
    default: return false;
    }
}

float DrawTargetInterval(AI_TARGET_SELECT_TRIGGER_TYPE kind, int param) {
    using enum AI_TARGET_SELECT_TRIGGER_TYPE;
    switch (kind) {
    // No elapsed time reaches infinity, so the comparison in `LiveAutoSystem::Update` stays false.
    case VOLTAGE_CHANGED: return std::numeric_limits<float>::infinity();
    case TIMER: return static_cast<float>(param);
    case RANDOM_TIMER: return RandomUtils::Range(8.f, 12.f);
    default: return 10;
    }
}

} // namespace AiFilterCreater

} // namespace kelm
