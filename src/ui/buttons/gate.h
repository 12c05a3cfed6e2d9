#pragma once

#include "core/callbacks.h"

namespace kelm {

/// Conditions that must all hold, asked in the order added until one fails. It is open while it has none;
/// one whose owner is destroyed no longer counts.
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

    bool operator()() const { return IsNullOrEmpty(m_conditions) || All(m_conditions); }

private:
    Predicates<> m_conditions;
};

} // namespace kelm
