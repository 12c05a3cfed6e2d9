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
class ITransparent {
public:
    virtual void SetAlpha(float alpha) = 0;

protected:
    ~ITransparent() = default;
};

/// A cell of a recycling list: the index of the item that it shows, and its alpha.
class IScrollItem : public virtual IActivable {
public:
    virtual int Index() const = 0;
    virtual void SetIndex(int index) = 0;
    virtual float Alpha() = 0;
    virtual void SetAlpha(float alpha) = 0;

protected:
    ~IScrollItem() = default;
};

/// A list that scrolls by so much, shows or hides and fades as a whole.
class IScrollUI : public virtual IActivable, public ITransparent {
public:
    virtual void Scroll(float delta) = 0;

protected:
    ~IScrollUI() = default;
};

/// A list that can go back to its start.
class IResettablePosition : public virtual IActivable {
public:
    virtual void ResetPosition() = 0;

protected:
    ~IResettablePosition() = default;
};

} // namespace kelm
