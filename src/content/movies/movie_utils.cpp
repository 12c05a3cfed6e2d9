#include "content/movies/movie_utils.h"

#include "content/bundles/asset_bundle_accesor.h"
#include "content/content_events.h"
#include "content/content_lists.h"
#include "content/movies/movie_store.h"
#include "content/movies/movie_system_scene.h"
#include "core/task.h"
#include "platform/device/folders.h"
#include "platform/scene/frame.h"
#include "platform/scene/scenes.h"

namespace kelm {
namespace {

constexpr const char* SCENE_NAME = "MovieSystemScene";

MovieStore& Store() {
    static MovieStore store([] { return Folders::Data() / MovieConst::FOLDER_NAME; },
                            MovieConst::MP4_EXTENSION);
    return store;
}

const FrameHook clearOnReset(FramePhase::Reset, [] { Store().ForgetDownloads(); });

void RunOrSkip(const Step& step, Action<> next) {
    step ? step(next) : next();
}

} // namespace

namespace MovieUtils {

string DownloadPath() {
    return MovieStore::DownloadPath();
}

string ToStoragePath(string_view fileName) {
    return Store().ToStoragePath(fileName);
}

string ToDownloadPath(string_view fileName) {
    return Store().ToDownloadPath(fileName);
}

bool IsValid() {
    return MovieSystemScene::IsValid();
}

bool IsDownloaded(string_view fileName) {
    return Store().IsDownloaded(fileName);
}

void Download(const string& fileName, Action<> onCompleted, Action<> onError, Action<float> onUpdate,
              float timeout) {
    Store().Download(fileName, std::move(onCompleted), std::move(onError), std::move(onUpdate), timeout);
}

void DownloadWithOpenErrorDialog(const string& fileName, Action<> onCompleted, Action<float> onUpdate,
                                 float timeout) {
    Download(fileName, onCompleted, ContentEvents::OpenDownloadError, onUpdate, timeout);
}

bool IsDownloading() {
    return Store().IsDownloading();
}

void Delete(string_view fileName) {
    Store().Delete(fileName);
}

void CleanCache() {
    Store().CleanCache();
}

void LoadScene(Action<> onCompleted) {
    if (MovieSystemScene::Instance()) return onCompleted();
    AssetBundleAccesor::LoadLevel(SCENE_NAME, true, onCompleted, {}, ContentEvents::OpenDownloadError);
}

void UnloadScene() {
    MovieSystemScene::Clear();
    Scenes::Unload(SCENE_NAME);
}

void SetEnable(bool isEnable) {
    MovieSystemScene::SetActive(isEnable);
}

void Play(const string& fileName, Action<> onCompleted) {
    const Ref<MovieSystemScene> scene = MovieSystemScene::Instance();
    scene && !fileName.empty() ? scene->Play(ToStoragePath(fileName), onCompleted) : onCompleted();
}

} // namespace MovieUtils

void MoviePlayTask::Play(const string& fileName, Action<Action<>> onStart, Action<> onCompleted) {
    SingleTask task;
    task.Add("load the scene", MovieUtils::LoadScene);
    task.Add("download", [fileName](Action<> next) {
        MovieUtils::IsDownloaded(fileName) ? next() : MovieUtils::Download(fileName, next, next, {}, 30);
    });
    task.Add("play", [=](Action<> next) {
        if (!MovieUtils::IsDownloaded(fileName)) return next();
        RunOrSkip(onStart, [=] { MovieUtils::Play(fileName, next); });
    });
    task.Play(onCompleted);
}

void OpMoviePlayer::Play(Action<> onCompleted) {
    MoviePlayTask::Play(FILE_NAME, ContentEvents::FadeIn, [onCompleted] {
        RunOrSkip(ContentEvents::FadeOut, [onCompleted] {
            MovieUtils::UnloadScene();
            onCompleted();
        });
    });
}

} // namespace kelm
