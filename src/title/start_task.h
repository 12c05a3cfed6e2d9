#pragma once

#include "app/boot.h"
#include "base/fields.h"
#include "base/object.h"
#include "base/ref.h"
#include "title/login/offline_login_task.h"
#include "title/login/online_login_task.h"

namespace kelm {
class SceneObject;
}

namespace kelm::title {

class FirstDownloadTask;

/// From the tap on the title to a logged-in player with all content at hand. The title holds one, and its
/// layout gives the references. The first download replaces the title on the way, and the chain goes on
/// without it: the caller's completion keeps the title, and this task with it, until the chain ends.
class StartTask : public Object {
public:
    void Play(Action<> onCompleted);
    /// What a first start's data transfer that is given up runs: the title goes back to waiting for a tap.
    void mCancel(Action<> onCancel);

private:
    OnlineLoginTask m_onlineTask;
    OfflineLoginTask m_offlineTask;
    /// What the movie list loads on.
    Ref<SceneObject> m_calledSceneObject;
    Ref<FirstDownloadTask> m_downloadTask;
    LoadCommonSceneTask m_loadCommonSceneTask;
    /// The login found no player for this account. Offline it stays false.
    bool m_isNewUser = false;
    KELM_FIELDS(m_onlineTask, m_calledSceneObject, m_downloadTask)
};

} // namespace kelm::title
