#pragma once

#include "base/action.h"
#include "base/list.h"

namespace kelm {

/// Conditions that must all hold. It is open while it has none; one whose owner is destroyed no longer
/// counts.
class Gate {
public:
    /// Replaces all conditions.
    Gate& operator=(Func<bool()> condition) {
        m_conditions.clear();
        return *this += std::move(condition);
    }
    Gate& operator+=(Func<bool()> condition) {
        m_conditions.push_back(std::move(condition));
        return *this;
    }

    bool operator()() const {
        for (const Func<bool()>& condition : List<Func<bool()>>(m_conditions)) {
            if (condition && !condition()) return false;
        }
        return true;
    }

private:
    List<Func<bool()>> m_conditions;
};

} // namespace kelm
