#pragma once

#include "core/selectable.h"
#include "core/sequence.h"

// Pages, tabs and badges of which exactly one shows. `items` is a list (chosen by index or enum number) or a
// dictionary (chosen by key) of handles to anything with `SetActive` or `SetAlpha`. Every item is hidden
// first, so the chosen one's hooks run even when it was showing; a key that names none then throws. Every
// item must be there, but for a component that is gone, which nothing shows or hides.

namespace kelm {

class Component;

namespace detail {

template <class R>
concept Keyed = requires {
    typename R::mapped_type;
};

/// The handle of a list's item, a dictionary's entry or a layout's pair.
template <class Item>
const auto& HandleOf(const Item& item) {
    if constexpr (requires { item.second; })
        return item.second;
    else if constexpr (requires { item.Value(); })
        return item.Value();
    else
        return item;
}

/// Whether the handle is of a component that is gone. A component shows and hides through its scene object,
/// which does nothing once either has vanished; anything else must be there, and following it throws.
template <class H>
bool IsVanishedComponent(const H& handle) {
    if constexpr (std::is_base_of_v<Component, std::remove_cvref_t<decltype(*handle)>>) {
        return !handle;
    } else {
        return false;
    }
}

template <class R, class F>
void ForEachHandle(const R& items, F visit) {
    for (const auto& item : items) visit(HandleOf(item));
}

template <class R, class Key>
auto ChosenHandle(const R& items, const Key& key) {
    if constexpr (requires { key.Value(); }) {
        return ChosenHandle(items, key.Value());
    } else if constexpr (Keyed<R>) {
        if (!items.contains(key)) Throw(ErrorKind::KeyNotFound, "there is no page for that key");
        return items.at(key);
    } else {
        const auto index = static_cast<size_t>(key);
        if (index >= std::size(items)) ThrowIndex(index, std::size(items));
        return items[index];
    }
}

} // namespace detail

/// Something that fades as a whole, for `DictionaryExtensions::SetAlpha` over a list of them.
class ISetAlpha {
public:
    virtual void SetAlpha(float alpha) = 0;

protected:
    ~ISetAlpha() = default;
};

namespace DictionaryExtensions {

template <Sequence R>
void SetActiveAll(const R& items, bool active) {
    detail::ForEachHandle(items, [&](const auto& item) {
        if (!detail::IsVanishedComponent(item)) item->SetActive(active);
    });
}

template <Sequence R>
void SetAlphaAll(const R& items, float alpha) {
    detail::ForEachHandle(items, [&](const auto& item) { item->SetAlpha(alpha); });
}

/// `key` may be a `Selectable`, whose present value is taken.
template <Sequence R, class Key>
void SetActive(const R& items, const Key& key) {
    SetActiveAll(items, false);
    const auto chosen = detail::ChosenHandle(items, key);
    if (!detail::IsVanishedComponent(chosen)) chosen->SetActive(true);
}

template <Sequence R, class Key>
void SetAlpha(const R& items, const Key& key) {
    SetAlphaAll(items, 0);
    detail::ChosenHandle(items, key)->SetAlpha(1);
}

} // namespace DictionaryExtensions

/// The debug menu's panels, one of which shows.
namespace HierarchyUIBaseExtensions {
using DictionaryExtensions::SetActive;
}

/// A layout's pairs of key and scene object, one of which shows.
namespace SerializableDictionaryExt {
using DictionaryExtensions::SetActive;
}

} // namespace kelm
