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

void StartTask::Play(const Ref<OnlineLoginTask>& login, const Ref<FirstDownloadTask>& download,
                     Action<> onCompleted) {
    Protocol::Init(ConfigManager::HttpURL());
    SingleTask task;
    task.Add("version", MngVersionData::SendGetVersion);
    task.Add("bundle list", [](Action<> next) { LoadingManager::InitVersion(next); });
    task.Add("sound list", [](Action<> next) { MiddlewareSoundManager::InitVersion(next); });
    task.Add("login", [login](Action<> next) {
        if (login) LocalSystemScene::Load(Weak(login, &OnlineLoginTask::Play), LoginSteps::PlayOffline, next);
    });
    task.Add("movie list", [login](Action<> next) { MovieDataLoader::Load(login, next); });
    task.Add("download", [login, download](Action<> next) { download->Play(login->IsNewUser(), next); });
    task.Add("common scenes", LoadCommonSceneTask::Play);
    task.Play("TitleScene.StartTask", std::move(onCompleted));
}

} // namespace kelm::title
