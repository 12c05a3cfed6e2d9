#pragma once

#include "core/scene/cachable_behaviour.h"

namespace kelm {

/// A widget preset: `Apply` sets up its object the way the preset says. Screens are laid out with the result
/// stored, so the game itself does not apply them.
class UIApplyBase : public CachableBehaviour {
public:
    void Apply() { DoApply(); }
    void FindBase() { DoFindBase(); }

protected:
    virtual void DoApply() = 0;
    virtual void DoFindBase() {}
};

} // namespace kelm
