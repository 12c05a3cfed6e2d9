#include "live_rules/live_conditions.h"

#include "platform/scene/random.h"

#include <algorithm>

namespace kelm {

Conditions::Timer::Timer(float time, TimeGetter timeGetter)
    : m_time(time), m_timeGetter(std::move(timeGetter)) {
    Timer::Init();
}

Conditions::RandomTimer::RandomTimer(float minTime, float maxTime, TimeGetter timeGetter)
    : Timer(0, std::move(timeGetter)), m_maxTime(maxTime), m_minTime(minTime) {
    RandomTimer::Init();
}

void Conditions::RandomTimer::Init() {
    m_time = Random::Range(m_minTime, m_maxTime);
    Timer::Init();
}

int RandomSelector::Choice(const List<int>& weightTable) {
    i64 sum = 0;
    for (const int weight : weightTable) sum += weight;
    if (sum <= 0) return -1;
    i64 draw = Random::Range(1, static_cast<int>(sum) + 1);
    for (int index = 0; index < weightTable.Count(); ++index) {
        if (weightTable[index] >= draw) return index;
        draw -= weightTable[index];
    }
    return -1;
}

bool RandomSelector::DecisionByProbability(float probability) {
    return std::clamp(probability, 0.f, 1.f) >= Random::Value();
}

} // namespace kelm
