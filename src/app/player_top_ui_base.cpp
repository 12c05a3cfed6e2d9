#include "app/player_top_ui_base.h"

#include <ranges>

namespace kelm {

List<PlayerTopUIBase::PreReleasedStep> PlayerTopUIBase::mPreReleasedButtonUI;

void PlayerTopUIBase::AddPreReleasedButtonUI(const void* owner, Step step) {
    mPreReleasedButtonUI.push_back({owner, std::move(step)});
}

void PlayerTopUIBase::RemovePreReleasedButtonUI(const void* owner) {
    std::erase_if(mPreReleasedButtonUI,
                  [owner](const PreReleasedStep& entry) { return entry.owner == owner; });
}

void PlayerTopUIBase::OnReleased(Action<> onCompleted) {
    if (mPreReleasedButtonUI.empty()) return onCompleted();
    SingleTask task;
    for (const PreReleasedStep& entry : mPreReleasedButtonUI | std::views::reverse) task.Add(entry.step);
    task.Play(std::move(onCompleted));
}

} // namespace kelm
