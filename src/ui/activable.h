#pragma once

namespace kelm {

/// A widget that its owner shows or hides as a whole, whatever it holds.
class IActivable {
public:
    virtual void SetActive(bool isActive) = 0;

protected:
    ~IActivable() = default;
};

} // namespace kelm
