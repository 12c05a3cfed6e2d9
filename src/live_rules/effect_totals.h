#pragma once

#include "core/enums/param_type.h"

#include <array>

namespace kelm {

/// The kinds of skill come in runs of three: vocal, dance, style. Gives the one of `type` in such a run.
template <class Kind>
constexpr Kind KindForParam(Kind vocalKind, PARAM_TYPE type) {
    return static_cast<Kind>(static_cast<int>(vocalKind) + static_cast<int>(type) - 1);
}

/// Sums by kind of effect, for the values that a side reads in every frame. They wrap at 32 bits. A table may
/// hold a number that is no kind; nothing is kept for it.
template <class Kind>
class EffectTotals {
public:
    void Add(Kind kind, u32 value) {
        if (static_cast<u32>(kind) < m_totals.size()) m_totals[static_cast<u32>(kind)] += value;
    }
    u32 operator[](Kind kind) const {
        return static_cast<u32>(kind) < m_totals.size() ? m_totals[static_cast<u32>(kind)] : 0;
    }

private:
    std::array<u32, 64> m_totals{};
};

} // namespace kelm
