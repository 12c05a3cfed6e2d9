#pragma once

#include "base/error.h"
#include "base/list.h"
#include "base/types.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <ranges>
#include <tuple>
#include <unordered_set>
#include <utility>

// The lazy sequences behind core/sequence.h. A view does nothing when it is made: it walks its source while
// it is walked, afresh at every `begin`, so each walk sees the source and the callbacks as they are then. A
// named source is referred to and must outlive the view (`ToList` keeps what a view shows); a temporary
// source is moved into the view, so a loop over a call on one stays sound. A walk's own state (the keys seen
// so far, a position) lives in its iterator. Nothing may change a source while a walk over it is under way.

namespace kelm {

/// An element with its position in the walk, from 0.
template <class T>
struct SourceWithIndex {
    SourceWithIndex(T value, int index) : Value(std::move(value)), Index(index) {}

    T Value;
    int Index = 0;
};

/// Equality of elements through their keys, with the key's own hash: the comparer behind `Distinct`.
template <class T, class F>
class CompareSelector {
public:
    explicit CompareSelector(F selector) : m_selector(std::move(selector)) {}

    /// The key of `x` is asked first. An empty handle as the key of `x` throws.
    bool Equals(const T& x, const T& y) const {
        const auto& kx = std::invoke(m_selector, x);
        RefuseAbsent(kx);
        const auto& ky = std::invoke(m_selector, y);
        return kx == ky;
    }
    /// An empty handle as the key throws.
    size_t GetHashCode(const T& obj) const {
        const auto& key = std::invoke(m_selector, obj);
        RefuseAbsent(key);
        return std::hash<Key>()(key);
    }

    bool operator()(const T& x, const T& y) const { return Equals(x, y); }
    size_t operator()(const T& obj) const { return GetHashCode(obj); }

private:
    using Key = std::remove_cvref_t<std::invoke_result_t<const F&, const T&>>;

    // Handles (a `Ref`, a `Ptr`) test as false when empty; numbers, enums and texts are never absent.
    static void RefuseAbsent(const Key& key) {
        if constexpr (!std::is_arithmetic_v<Key> && !std::is_enum_v<Key> &&
                      std::is_constructible_v<bool, const Key&>)
            if (!static_cast<bool>(key)) Throw(ErrorKind::NullReference, "a key is absent");
    }

    F m_selector;
};

namespace detail {

/// A function object that can be assigned, as views must be; a lambda cannot.
template <class F>
class Boxed {
public:
    explicit Boxed(F f) : m_f(std::move(f)) {}
    Boxed(const Boxed&) = default;
    Boxed(Boxed&&) = default;
    Boxed& operator=(const Boxed& other) {
        if (this != &other) m_f.emplace(*other.m_f);
        return *this;
    }
    Boxed& operator=(Boxed&& other) {
        if (this != &other) m_f.emplace(std::move(*other.m_f));
        return *this;
    }
    const F& operator*() const { return *m_f; }

private:
    std::optional<F> m_f;
};

/// What a view keeps of its source: a reference to a named one, a temporary itself.
template <class R>
auto Hold(R&& items) {
    if constexpr (std::is_lvalue_reference_v<R>) {
        return std::ranges::ref_view(std::as_const(items));
    } else {
        return std::views::all(std::remove_cvref_t<R>(std::forward<R>(items)));
    }
}
template <class R>
using HeldOf = decltype(Hold(std::declval<R>()));

/// A step shows the element itself unless it has a `Show` of its own.
template <class Step, class State, class Ref>
concept Shows = requires(const Step& step, const State& state, Ref item) {
    step.Show(state, item);
};
template <class Step, class State, class Ref>
struct ShownOf {
    using type = Ref;
};
template <class Step, class State, class Ref>
requires Shows<Step, State, Ref>
struct ShownOf<Step, State, Ref> {
    using type =
        decltype(std::declval<const Step&>().Show(std::declval<const State&>(), std::declval<Ref>()));
};

/// What the forward iterators of these views share: their types and the step that hands back a copy.
template <class Derived, class Ref>
struct ForwardWalk {
    using iterator_concept = std::forward_iterator_tag;
    using iterator_category = std::input_iterator_tag;
    using difference_type = std::ptrdiff_t;
    using reference = Ref;
    using value_type = std::remove_cvref_t<Ref>;

    Derived operator++(int) {
        Derived was = static_cast<Derived&>(*this);
        ++static_cast<Derived&>(*this);
        return was;
    }
};

} // namespace detail

/// A walk over a source that passes over what `Step::Keep` turns down. `Keep` sees every element once per
/// walk, in order, with the walk's state that `Step::Start` made.
template <std::ranges::view V, class Step>
class WalkView : public std::ranges::view_interface<WalkView<V, Step>> {
    using Source = std::ranges::iterator_t<const V>;
    using SourceRef = std::ranges::range_reference_t<const V>;
    using State = typename Step::State;

public:
    using Shown = typename detail::ShownOf<Step, State, SourceRef>::type;

    WalkView(V source, Step step) : m_source(std::move(source)), m_step(std::move(step)) {}

    class Iterator : public detail::ForwardWalk<Iterator, Shown> {
    public:
        using detail::ForwardWalk<Iterator, Shown>::operator++;

        Iterator() = default;
        Iterator(const WalkView* view, Source at)
            : m_view(view), m_at(std::move(at)), m_state(view->m_step.Start()) {
            Skip();
        }

        Shown operator*() const {
            if constexpr (detail::Shows<Step, State, SourceRef>) {
                return m_view->m_step.Show(m_state, *m_at);
            } else {
                return *m_at;
            }
        }
        Iterator& operator++() {
            ++m_at;
            Skip();
            return *this;
        }
        bool operator==(const Iterator& other) const { return m_at == other.m_at; }
        bool operator==(std::default_sentinel_t) const { return m_at == std::ranges::end(m_view->m_source); }

    private:
        void Skip() {
            while (!(*this == std::default_sentinel) && !m_view->m_step.Keep(m_state, *m_at)) ++m_at;
        }

        const WalkView* m_view = nullptr;
        Source m_at{};
        State m_state{};
    };

    Iterator begin() const { return Iterator(this, std::ranges::begin(m_source)); }
    auto end() const {
        if constexpr (std::ranges::common_range<const V>) {
            return Iterator(this, std::ranges::end(m_source));
        } else {
            return std::default_sentinel;
        }
    }

private:
    V m_source;
    Step m_step;
};

namespace detail {

/// The elements that `match` accepts, or with `isKept` false those it turns down.
template <class F>
struct Matching {
    struct State {};
    Boxed<F> match;
    bool isKept = true;

    State Start() const { return {}; }
    bool Keep(State&, const auto& item) const {
        return static_cast<bool>(std::invoke(*match, item)) == isKept;
    }
};

/// The first element of every key, unless `isOn` is false.
template <class T, class F>
struct FirstOfKey {
    using Compare = CompareSelector<T, F>;
    struct Hash {
        const Compare* compare = nullptr;
        size_t operator()(const T& item) const { return compare->GetHashCode(item); }
    };
    struct Equal {
        const Compare* compare = nullptr;
        bool operator()(const T& x, const T& y) const { return compare->Equals(x, y); }
    };
    using State = std::unordered_set<T, Hash, Equal>;
    Boxed<Compare> compare;
    bool isOn = true;

    State Start() const { return State(0, Hash{&*compare}, Equal{&*compare}); }
    bool Keep(State& seen, const T& item) const { return !isOn || seen.insert(item).second; }
};

/// Every element, paired with its position.
struct Positions {
    struct State {
        int next = 0;
        int shown = 0;
    };

    State Start() const { return {}; }
    bool Keep(State& at, const auto&) const {
        at.shown = at.next++;
        return true;
    }
    template <class E>
    SourceWithIndex<std::remove_cvref_t<E>> Show(const State& at, E&& item) const {
        return {std::forward<E>(item), at.shown};
    }
};

} // namespace detail

/// The elements of each source in turn, the first source first.
template <std::ranges::view... V>
class ConcatView : public std::ranges::view_interface<ConcatView<V...>> {
    static constexpr size_t COUNT = sizeof...(V);

public:
    using Shown = std::common_reference_t<std::ranges::range_reference_t<const V>...>;

    explicit ConcatView(V... sources) : m_sources(std::move(sources)...) {}

    class Iterator : public detail::ForwardWalk<Iterator, Shown> {
    public:
        using detail::ForwardWalk<Iterator, Shown>::operator++;

        Iterator() = default;
        explicit Iterator(const ConcatView* view) : m_view(view) {
            Start(std::integral_constant<size_t, 0>());
            Settle();
        }

        Shown operator*() const {
            return AtPart([&](auto part) -> Shown { return *std::get<part>(m_at); });
        }
        Iterator& operator++() {
            AtPart([&](auto part) { ++std::get<part>(m_at); });
            Settle();
            return *this;
        }
        bool operator==(const Iterator& other) const {
            if (m_part != other.m_part) return false;
            return m_part == COUNT ||
                   AtPart([&](auto part) { return std::get<part>(m_at) == std::get<part>(other.m_at); });
        }
        bool operator==(std::default_sentinel_t) const { return m_part == COUNT; }

    private:
        /// Calls `act` with the current part's number as a constant; the walk has not ended.
        template <size_t I = 0, class F>
        decltype(auto) AtPart(F&& act) const {
            if constexpr (I + 1 == COUNT) {
                return act(std::integral_constant<size_t, I>());
            } else {
                return m_part == I ? act(std::integral_constant<size_t, I>()) : AtPart<I + 1>(act);
            }
        }
        template <size_t I>
        void Start(std::integral_constant<size_t, I>) {
            m_part = I;
            if constexpr (I < COUNT) std::get<I>(m_at) = std::ranges::begin(std::get<I>(m_view->m_sources));
        }
        /// Moves past the parts that have ended.
        void Settle() {
            while (m_part < COUNT && AtPart([&](auto part) {
                       return std::get<part>(m_at) == std::ranges::end(std::get<part>(m_view->m_sources));
                   }))
                AtPart(
                    [&](auto part) { Start(std::integral_constant<size_t, decltype(part)::value + 1>()); });
        }

        const ConcatView* m_view = nullptr;
        std::tuple<std::ranges::iterator_t<const V>...> m_at{};
        size_t m_part = COUNT;
    };

    Iterator begin() const { return Iterator(this); }
    std::default_sentinel_t end() const { return {}; }

private:
    std::tuple<V...> m_sources;
};

/// The elements of a source in a stable order by its keys, the first key deciding first; the sort runs at the
/// start of every walk, over the source as it is then.
template <std::ranges::view V, class... Keys>
class OrderedView : public std::ranges::view_interface<OrderedView<V, Keys...>> {
public:
    using Element = std::ranges::range_value_t<const V>;

    OrderedView(V source, detail::Boxed<Keys>... keys)
        : m_source(std::move(source)), m_keys(std::move(keys)...) {}

    /// A further key, deciding among elements equal in all the keys before it.
    template <class K>
    auto ThenBy(K key) const& requires std::copyable<V> {
        return std::apply(
            [&](const auto&... keys) {
                return OrderedView<V, Keys..., K>(m_source, keys..., detail::Boxed<K>(std::move(key)));
            },
            m_keys);
    }
    template <class K>
    auto ThenBy(K key) && {
        return std::apply(
            [&](auto&... keys) {
                return OrderedView<V, Keys..., K>(std::move(m_source), std::move(keys)...,
                                                  detail::Boxed<K>(std::move(key)));
            },
            m_keys);
    }

    class Iterator : public detail::ForwardWalk<Iterator, Element> {
    public:
        using detail::ForwardWalk<Iterator, Element>::operator++;

        Iterator() = default;
        Iterator(std::shared_ptr<const List<Element>> sorted, size_t at)
            : m_sorted(std::move(sorted)), m_at(at) {}

        /// A copy: the sorted elements belong to the walk, which may end before what it handed out.
        Element operator*() const { return (*m_sorted)[m_at]; }
        Iterator& operator++() {
            ++m_at;
            return *this;
        }
        bool operator==(const Iterator& other) const { return m_at == other.m_at; }
        bool operator==(std::default_sentinel_t) const { return m_at == m_sorted->size(); }

    private:
        std::shared_ptr<const List<Element>> m_sorted;
        size_t m_at = 0;
    };

    Iterator begin() const {
        auto sorted = std::make_shared<List<Element>>();
        for (const auto& item : m_source) sorted->push_back(item);
        const auto keysOf = [&](const Element& item) {
            return std::apply([&](const auto&... keys) { return std::tuple(std::invoke(*keys, item)...); },
                              m_keys);
        };
        std::ranges::stable_sort(*sorted,
                                 [&](const Element& a, const Element& b) { return keysOf(a) < keysOf(b); });
        return Iterator(std::move(sorted), 0);
    }
    std::default_sentinel_t end() const { return {}; }

private:
    V m_source;
    std::tuple<detail::Boxed<Keys>...> m_keys;
};

/// Page `page` (from 0) of pages of `count` elements: each walk skips page × count elements (the product
/// wraps; none when it is negative) and yields at most the next `count`, asking for no element after the
/// last. Empty past the end, and for a `count` of 0 or less. Every walk starts again from the source's
/// first element, so a page walked after its source changed shows the source as it is then.
template <std::ranges::view V>
class PagerView : public std::ranges::view_interface<PagerView<V>> {
    using Source = std::ranges::iterator_t<const V>;
    using SourceRef = std::ranges::range_reference_t<const V>;

public:
    PagerView(V source, int skip, int count)
        : m_source(std::move(source)), m_skip(std::max(skip, 0)), m_count(std::max(count, 0)) {}

    class Iterator : public detail::ForwardWalk<Iterator, SourceRef> {
    public:
        using detail::ForwardWalk<Iterator, SourceRef>::operator++;

        Iterator() = default;
        explicit Iterator(const PagerView* view) : m_view(view), m_at(std::ranges::begin(view->m_source)) {
            if (m_view->m_count == 0) return;
            for (int skipped = 0; skipped < m_view->m_skip && !AtSourceEnd(); ++skipped) ++m_at;
        }

        SourceRef operator*() const { return *m_at; }
        /// The source moves on only while the page wants another element.
        Iterator& operator++() {
            if (++m_taken < m_view->m_count) ++m_at;
            return *this;
        }
        bool operator==(const Iterator& other) const { return m_taken == other.m_taken; }
        bool operator==(std::default_sentinel_t) const { return m_taken >= m_view->m_count || AtSourceEnd(); }

    private:
        bool AtSourceEnd() const { return m_at == std::ranges::end(m_view->m_source); }

        const PagerView* m_view = nullptr;
        Source m_at{};
        int m_taken = 0;
    };

    Iterator begin() const { return Iterator(this); }
    std::default_sentinel_t end() const { return {}; }

private:
    V m_source;
    int m_skip;
    int m_count;
};

template <std::ranges::viewable_range R>
auto Pager(R&& items, int page, int count) {
    const auto skip = static_cast<i32>(static_cast<u32>(page) * static_cast<u32>(count));
    return PagerView(std::views::all(std::forward<R>(items)), skip, count);
}

/// The consecutive chunks of a source, each a `Pager` page of it, made as the walk reaches it.
template <std::ranges::view V>
class ChunksView : public std::ranges::view_interface<ChunksView<V>> {
public:
    ChunksView(V source, int size) : m_source(std::move(source)), m_size(size) {}

    /// A chunk refers to the source itself where the view does, and so outlives the view; a temporary source
    /// lives in the view, and its chunks with it.
    auto Chunk(int index) const {
        if constexpr (std::copyable<V>) {
            return Pager(m_source, index, m_size);
        } else {
            return Pager(std::ranges::ref_view(m_source), index, m_size);
        }
    }

    class Iterator {
    public:
        using iterator_concept = std::input_iterator_tag;
        using difference_type = std::ptrdiff_t;
        using value_type = decltype(std::declval<const ChunksView&>().Chunk(0));

        Iterator() = default;
        explicit Iterator(const ChunksView* view) : m_view(view) {}

        value_type operator*() const { return m_view->Chunk(m_index); }
        Iterator& operator++() {
            ++m_index;
            return *this;
        }
        void operator++(int) { ++m_index; }
        /// Past the end once chunk `m_index` has no first element.
        bool operator==(std::default_sentinel_t) const { return std::ranges::empty(**this); }

    private:
        const ChunksView* m_view = nullptr;
        int m_index = 0;
    };

    Iterator begin() const { return Iterator(this); }
    std::default_sentinel_t end() const { return {}; }

private:
    V m_source;
    int m_size;
};

} // namespace kelm
