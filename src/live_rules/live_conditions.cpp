/*
 * Starts the timed conditions and makes the weighted and plain random choices. The draws come from
 * the generator passed in, so their order affects later results.
 */
#include "live_rules/live_conditions.h"

#include "platform/scene/random.h"

#include <algorithm>

namespace kelm {

Conditions::Timer::Timer(float time, TimeGetter timeGetter)
    : m_time(time), m_timeGetter(std::move(timeGetter)) {
    // Virtual calls in a constructor do not reach a derived class, so `RandomTimer` calls its own
    // `Init` again to draw its length.
    Timer::Init();
}

Conditions::RandomTimer::RandomTimer(float minTime, float maxTime, TimeGetter timeGetter,
                                     Ptr<RandomGenerator> dice)
    : Timer(0, std::move(timeGetter)), m_maxTime(maxTime), m_minTime(minTime), m_dice(std::move(dice)) {
    RandomTimer::Init();
}

void Conditions::RandomTimer::Init() {
    m_time = m_dice->Range(m_minTime, m_maxTime);
    Timer::Init();
}

int RandomSelector::Choice(const List<int>& weightTable, RandomGenerator& dice) {
    i64 sum = 0;
    for (const int weight : weightTable) sum += weight;
    // The upper end is exclusive. Weights 2, 0, 3 draw 1 to 5: a 3 becomes 1 after the first
    // weight, passes the 0 and picks index 2.
    i64 draw = dice.Range(1, static_cast<int>(sum) + 1);
    for (int index = 0; index < weightTable.Count(); ++index) {
        if (weightTable[index] >= draw) return index;
        draw -= weightTable[index];
    }
    return -1;
}

bool RandomSelector::DecisionByProbability(float probability, RandomGenerator& dice) {
    return std::clamp(probability, 0.f, 1.f) >= dice.Value();
}

} // namespace kelm
