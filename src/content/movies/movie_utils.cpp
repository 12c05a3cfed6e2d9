#include "content/movies/movie_utils.h"

#include "base/files.h"
#include "content/bundles/asset_bundle_accesor.h"
#include "content/content_events.h"
#include "content/downloads/file_download.h"
#include "content/movies/movie_system_scene.h"
#include "core/settings/config_manager.h"
#include "core/strings.h"
#include "core/task.h"
#include "platform/device/folders.h"
#include "platform/net/fetch.h"
#include "platform/scene/frame.h"
#include "platform/scene/scenes.h"
#include "platform/video/movie_file.h"

namespace kelm {
namespace {

namespace fs = std::filesystem;

constexpr const char* SCENE_NAME = "MovieSystemScene";

int g_downloadCount = 0;
const FrameHook clearOnReset(FramePhase::Reset, [] { g_downloadCount = 0; });

fs::path StorageFolder() {
    return Folders::Data() / MovieConst::FOLDER_NAME;
}

string WithExtension(string_view fileName) {
    if (!IsSafeRelativePath(fileName)) Throw(ErrorKind::Argument, "\"{}\" is no movie name", fileName);
    return SafeAddExtension(fileName, MovieConst::MP4_EXTENSION);
}

void Store(const string& fileName, const Bytes& movie) {
    const string path = StorageFolder() / WithExtension(fileName), unchecked = path + ".part";
    WriteFileAtomically(unchecked, movie);
    try {
        const MovieFile checked(unchecked);
    } catch (const Error&) {
        fs::remove(unchecked);
        throw;
    }
    fs::rename(unchecked, path);
}

void RunOrSkip(const Step& step, Action<> next) {
    step ? step(next) : next();
}

} // namespace

namespace MovieUtils {

string DownloadPath() {
    return JoinAddress(ConfigManager::AssetBundleURL(), MovieConst::FOLDER_NAME);
}

string ToStoragePath(string_view fileName) {
    return fs::path(Fetch::LocalPath(DownloadPath()).value_or(StorageFolder())) / WithExtension(fileName);
}

bool IsDownloaded(string_view fileName) {
    return IsSafeRelativePath(fileName) && FileExists(ToStoragePath(fileName));
}

void Download(const string& fileName, Action<> onCompleted, Action<> onError, Action<float> onUpdate) {
    if (fileName.empty()) return onCompleted();
    const string address = WithTimeStamp(JoinAddress(DownloadPath(), WithExtension(fileName)));
    const auto onEnded = [=](bool isStored) {
        --g_downloadCount;
        isStored ? onCompleted() : onError();
    };
    ++g_downloadCount;
    Routines::Start(kelm::Download({.Address = address,
                                    .Accept = [fileName](const Bytes& movie) { Store(fileName, movie); },
                                    .OnProgress = onUpdate,
                                    .OnEnded = onEnded}));
}

void DownloadWithOpenErrorDialog(const string& fileName, Action<> onCompleted, Action<float> onUpdate) {
    Download(fileName, onCompleted, ContentEvents::OpenDownloadError, onUpdate);
}

bool IsDownloading() {
    return g_downloadCount > 0;
}

void CleanCache() {
    Folders::Recreate(StorageFolder());
}

void LoadScene(Action<> onCompleted) {
    if (MovieSystemScene::Instance()) return onCompleted();
    AssetBundleAccesor::LoadLevel(SCENE_NAME, true, onCompleted, {}, ContentEvents::OpenDownloadError);
}

void UnloadScene() {
    MovieSystemScene::Clear();
    Scenes::Unload(SCENE_NAME);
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
        MovieUtils::IsDownloaded(fileName) ? next() : MovieUtils::Download(fileName, next, next);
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
