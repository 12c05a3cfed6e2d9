#pragma once

#include "base/action.h"
#include "base/list.h"
#include "base/ptr.h"

namespace kelm {

class RandomGenerator;

/// When something that runs in a live is over: an effect, a buff, a pause of the automatic player. Its owner
/// asks once a frame, and calls `Init` to use it again.
class ICondition {
public:
    virtual ~ICondition() = default;
    virtual void Init() = 0;
    virtual bool CheckCondition() = 0;
};

namespace Conditions {

/// Seconds read from the owner's clock; a missing getter reads 0.
using TimeGetter = Func<float()>;

/// Holds once `time` seconds have passed since it was made or restarted.
class Timer : public ICondition {
public:
    Timer(float time, TimeGetter timeGetter);
    void Init() override { m_startTime = m_timeGetter(); }
    bool CheckCondition() override { return m_time <= m_timeGetter() - m_startTime; }

protected:
    float m_time, m_startTime = 0;
    TimeGetter m_timeGetter;
};

/// A `Timer` whose length is drawn afresh from `dice`, between both ends, at every start.
class RandomTimer : public Timer {
public:
    RandomTimer(float minTime, float maxTime, TimeGetter timeGetter, Ptr<RandomGenerator> dice);
    void Init() override;

private:
    float m_maxTime, m_minTime;
    Ptr<RandomGenerator> m_dice;
};

/// Holds once the frame times summed since the start reach `time`.
class DeltaTimer : public ICondition {
public:
    DeltaTimer(float time, TimeGetter deltaTimeGetter)
        : m_time(time), m_deltaTimeGetter(std::move(deltaTimeGetter)) {}
    void Init() override { m_elapsedTime = 0; }
    bool CheckCondition() override {
        m_elapsedTime += m_deltaTimeGetter();
        return m_elapsedTime >= m_time;
    }

private:
    float m_time, m_elapsedTime = 0;
    TimeGetter m_deltaTimeGetter;
};

/// Never holds.
class Endless : public ICondition {
public:
    void Init() override {}
    bool CheckCondition() override { return false; }
};

/// Holds from the second question on, for good: `Init` does not bring it back.
class Prompt : public ICondition {
public:
    void Init() override {}
    bool CheckCondition() override { return std::exchange(m_isEnd, true); }

private:
    bool m_isEnd = false;
};

/// Holds when the checker says so; a missing checker says no.
class Event : public ICondition {
public:
    explicit Event(Func<bool()> conditionChecker) : m_conditionChecker(std::move(conditionChecker)) {}
    void Init() override {}
    bool CheckCondition() override { return m_conditionChecker(); }

private:
    Func<bool()> m_conditionChecker;
};

} // namespace Conditions

/// Choices by weight and by chance, drawn from the live's generator.
namespace RandomSelector {

/// The index of a weight, drawn in proportion to the weights; -1 when they add up to 0.
int Choice(const List<int>& weightTable, RandomGenerator& dice);
/// Whether a chance of `probability` (0 to 1) comes up.
bool DecisionByProbability(float probability, RandomGenerator& dice);

} // namespace RandomSelector

} // namespace kelm
