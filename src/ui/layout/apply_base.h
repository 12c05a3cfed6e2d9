#pragma once

#include "core/scene/cachable_behaviour.h"

namespace kelm {

/// A widget preset: `Apply` sets up its object the way the preset says. The game itself does not apply them:
/// screens are laid out with the result stored, or with a preset that stamps itself in `OnReset` as the
/// layout places it.
class UIApplyBase : public CachableBehaviour {
public:
    void Apply() { DoApply(); }
    void FindBase() { DoFindBase(); }

protected:
    virtual void DoApply() = 0;
    virtual void DoFindBase() {}
};

} // namespace kelm
