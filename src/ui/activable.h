#pragma once

namespace kelm {

/// A widget that its owner shows or hides as a whole, whatever it holds.
class IActivable {
public:
    virtual void SetActive(bool isActive) = 0;

protected:
    ~IActivable() = default;
};

/// Something that fades as a whole; `DictionaryExtensions::SetAlpha` shows one of a set of them.
class ISetAlpha {
public:
    virtual void SetAlpha(float alpha) = 0;

protected:
    ~ISetAlpha() = default;
};

} // namespace kelm
