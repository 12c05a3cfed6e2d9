/*
 * Sets up the connection, then runs the start as one chain, from the version requests through the
 * login to the download and the common scenes. A step that does not call `next` holds up
 * everything behind it. The login leaves its finding in `m_isNewUser` for the download step, so
 * those two must keep their order.
 */
#include "title/start_task.h"

#include "app/boot.h"
#include "app/system/local_system_scene.h"
#include "content/bundles/loading_manager.h"
#include "content/movies/movie_data_loader.h"
#include "content/sound/middleware_sound_manager.h"
#include "core/settings/config_manager.h"
#include "protocol/protocol.h"
#include "title/first_download/first_download_task.h"
#include "title/login/online_login_task.h"
#include "userdata/managers/mng_version_data.h"

namespace kelm::title {

void StartTask::mCancel(Action<> onCancel) {
    m_onlineTask.mCancel = std::move(onCancel);
}

void StartTask::Play(Action<> onCompleted) {
    Protocol::Init(ConfigManager::HttpURL());
    SingleTaskWithTimeLog task;
    task.Add("version", MngVersionData::SendGetVersion);
    task.Add("bundle list", [](Action<> next) { LoadingManager::InitVersion(next); });
    task.Add("sound list", [](Action<> next) { MiddlewareSoundManager::InitVersion(next); });
    task.Add("login", Weak(this, [this](Action<> next) {
                 // Bound before the login loads, so that the answer finds its receiver: `isExist`
                 // false makes `m_isNewUser` true.
                 m_onlineTask.mRecvPlayerExist = Weak(this, [this](bool isExist) { m_isNewUser = !isExist; });
                 LocalSystemScene::Load(m_onlineTask, m_offlineTask, next);
             }));
    task.Add("movie list",
             Weak(this, [this](Action<> next) { MovieDataLoader::Load(m_calledSceneObject, next); }));
    task.Add("download", Weak(this, [this](Action<> next) { m_downloadTask->Play(m_isNewUser, next); }));
    task.Add("common scenes", Weak(this, [this](Action<> next) { m_loadCommonSceneTask.Play(next); }));
    task.Play("TitleScene.StartTask", std::move(onCompleted));
}

} // namespace kelm::title
