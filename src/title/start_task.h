#pragma once

#include "base/action.h"
#include "base/object.h"
#include "base/ref.h"

namespace kelm {
class CachableBehaviour;
}

namespace kelm::title {

class FirstDownloadTask;
class OnlineLoginTask;

/// From the tap on the title to a logged-in player with all content at hand. The first download replaces the
/// title scene on the way, and the chain goes on without it, so the task is made with `New` and its steps
/// keep it.
class StartTask : public Object {
public:
    StartTask(Ref<OnlineLoginTask> onlineTask, Ref<CachableBehaviour> calledSceneObject,
              Ref<FirstDownloadTask> downloadTask);

    void Play(Action<> onCompleted);
    /// What a first start's data transfer that is given up runs: the title goes back to waiting for a tap.
    void mCancel(Action<> onCancel);

private:
    // The offline login and the common scenes' task keep nothing but static flags, so they are called, not
    // held.
    Ref<OnlineLoginTask> m_onlineTask;
    /// What the movie list loads on.
    Ref<CachableBehaviour> m_calledSceneObject;
    Ref<FirstDownloadTask> m_downloadTask;
    /// The login found no player for this account. Offline it stays false.
    bool m_isNewUser = false;
};

} // namespace kelm::title
