/*
 * Keeps the handlers of an event in a shared vector that a raise may hold while they change.
 * Adding copies the vector if it is shared and removal builds a new one, so a running raise keeps
 * walking the list it began with.
 */
#include "base/event.h"

#include <algorithm>

namespace kelm::detail {

template <class Predicate>
void Subscribers::RemoveIf(Predicate predicate) {
    if (!m_entries || std::ranges::none_of(*m_entries, predicate)) return;
    // Releasing a handler can run destructors that come back here, so the old list goes last.
    const Ptr<Entries> old = m_entries;
    m_entries = New<Entries>();
    std::ranges::remove_copy_if(*old, std::back_inserter(*m_entries), predicate);
}

EventToken Subscribers::Insert(const Callback& handler) {
    // Incremented before use, so the first token on a thread is 1 and differs from the default
    // token, 0, that an empty handler gets.
    static thread_local u64 lastToken = 0;
    if (!handler) return {};
    RemoveIf([](const Entry& entry) { return !entry.handler; });
    if (m_entries.UseCount() != 1) m_entries = m_entries ? New<Entries>(*m_entries) : New<Entries>();
    m_entries->push_back({EventToken(++lastToken), handler});
    return m_entries->back().token;
}

void Subscribers::Remove(EventToken token) {
    RemoveIf([token](const Entry& entry) { return entry.token == token; });
}

void Subscribers::Remove(const Object* owner) {
    RemoveIf([owner](const Entry& entry) { return owner && entry.handler.Owner() == owner; });
}

void Subscribers::Remove(const Callback& handler) {
    if (!m_entries) return;
    // Searching from the back finds the latest match: with one handler under tokens 4 and 7, only
    // 7 goes.
    const auto found = std::find_if(m_entries->rbegin(), m_entries->rend(),
                                    [&](const Entry& entry) { return entry.handler.IsSame(handler); });
    if (found != m_entries->rend()) Remove(found->token);
}

int Subscribers::Count() const {
    if (!m_entries) return 0;
    return static_cast<int>(
        std::ranges::count_if(*m_entries, [](const Entry& entry) { return bool(entry.handler); }));
}

} // namespace kelm::detail
