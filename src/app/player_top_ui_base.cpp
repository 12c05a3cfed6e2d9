/*
 * Collects the steps that screens subscribe and plays them as one task, so that each waits for the
 * one before.
 */
#include "app/player_top_ui_base.h"

#include <ranges>

namespace kelm {

void PlayerTopUIBase::PreReleasedEvent::Add(const Object* owner, Step step) {
    m_entries.push_back({owner, std::move(step)});
}

void PlayerTopUIBase::PreReleasedEvent::Remove(const Object* owner) {
    // Removes every entry of this owner, and does nothing when there is none.
    std::erase_if(m_entries, [owner](const Entry& entry) { return entry.Owner == owner; });
}

void PlayerTopUIBase::PreReleasedEvent::Run(Action<> onCompleted) const {
    SingleTask task;
    for (const Entry& entry : m_entries | std::views::reverse) task.Add(entry.Body);
    task.Play(std::move(onCompleted));
}

} // namespace kelm
