#pragma once

#include "core/task.h"

// The title menu's own tasks. Each asks first; a cancel ends it without a call.
namespace kelm::title {

/// Asks, deletes the downloaded content, and says so.
class CacheClearTask {
public:
    /// `onCompleted` runs only once the player has closed the report.
    void Play(Action<> onCompleted = {});

    static void OpenCheckDialog(Action<> next);
    static void CleanCache(Action<> next);
    static void OpenCompleteDialog(Action<> next);

private:
    /// Built on the first `Play`, and played again by each later one.
    optional<SingleTaskReusable> m_task;
};

/// Asks, and opens the account-link service's page in the browser.
class RecommendTask {
public:
    /// `onCompleted` runs once the page is asked for; nothing waits for the browser.
    void Play(Action<> onCompleted = {});

    static void OpenCheckDialog(Action<> next);
    static void OnSuccess(Action<> next);

private:
    /// Built on the first `Play`, and played again by each later one.
    optional<SingleTaskReusable> m_task;
};

} // namespace kelm::title
