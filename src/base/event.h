#pragma once

#include "base/action.h"

#include <vector>

namespace kelm {

/// Names one subscription. The default one names none.
enum class EventToken : u64 {};

namespace detail {

/// The part of `Event` that does not depend on its arguments.
class Subscribers {
public:
    void Remove(EventToken token);
    /// Removes every handler that was bound to `owner` with `Weak` or `Keep`.
    void Remove(const Object* owner);
    /// Removes the latest subscription of this very callback, or of a copy of it.
    void Remove(const Callback& handler);
    void Clear() { m_entries = nullptr; }

    /// Handlers whose owner is destroyed do not count.
    int Count() const;
    bool IsEmpty() const { return Count() == 0; }

protected:
    struct Entry {
        EventToken token;
        Callback handler;
    };
    using Entries = std::vector<Entry>;

    EventToken Insert(const Callback& handler);

    /// Copied before a change while a raise shares it.
    Ptr<Entries> m_entries;

private:
    template <class Predicate>
    void RemoveIf(Predicate predicate);
};

} // namespace detail

/// A multicast event. Handlers run in the order added. A raise calls those that were subscribed when
/// it began, so a handler may change or destroy the event. Raising allocates nothing.
template <class... Args>
class Event : public detail::Subscribers {
public:
    using Handler = Action<Args...>;

    EventToken Add(const Handler& handler) { return Insert(handler); }
    EventToken operator+=(const Handler& handler) { return Insert(handler); }

    /// Makes `handler` the only subscriber.
    void Set(const Handler& handler) {
        const Handler kept = handler;
        Clear();
        Insert(kept);
    }

    void operator()(detail::Param<Args>... args) const {
        ForEach([&](const Handler& handler) { handler(args...); });
    }

    /// Moves the subscribers out: `m_once.Take()(result);` raises a one-shot event.
    Event Take() { return std::move(*this); }

    /// Visits the living handlers, for a caller that guards or sequences them itself.
    template <class Visit>
    void ForEach(Visit visit) const {
        const Ptr<Entries> entries = m_entries;
        if (!entries) return;
        for (const Entry& entry : *entries) {
            Handler handler;
            static_cast<detail::Callback&>(handler) = entry.handler;
            if (handler) visit(handler);
        }
    }
};

} // namespace kelm
