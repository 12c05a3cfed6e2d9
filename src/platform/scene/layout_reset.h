#pragma once

namespace kelm {

/// A component that a layout resets as it places it, as a scene editor does when it adds one: once, when the
/// whole layout is built and bound, parents first, before any other hook, and never on a clone. A preset
/// stamps its style on its object here.
class ILayoutReset {
public:
    virtual void OnReset() = 0;

protected:
    ~ILayoutReset() = default;
};

} // namespace kelm
