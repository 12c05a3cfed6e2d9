/*
 * Offers the ".mp4" store and the movie scene as free functions, and builds the whole course of
 * showing a movie on them. The scene is reached through `SceneHooks` alone, so this code does not
 * depend on the scene's class. `MoviePlayTask` runs three steps in order, loading, downloading and
 * playing, each going on by calling `next`. `OpMoviePlayer` wraps that task in fades for the
 * opening movie.
 */
#include "content/movies/movie_utils.h"

#include "content/content_events.h"
#include "content/content_lists.h"
#include "content/movies/movie_store.h"
#include "core/task.h"
#include "platform/device/folders.h"
#include "platform/scene/frame.h"

namespace kelm {
namespace {

// Built on first use and kept until the program ends, as the callbacks of running downloads need.
// The folder function captures nothing, since the store takes a plain function pointer.
MovieStore& Store() {
    static MovieStore store([] { return Folders::Data() / MovieConst::FOLDER_NAME; },
                            MovieConst::MP4_EXTENSION, true);
    return store;
}

// Only the count of downloads is dropped at a reset; the files on the device stay.
const FrameHook clearOnReset(FramePhase::Reset, [] { Store().ForgetDownloads(); });

// An unset step must still call `next`, or the chain would stop there.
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
    return SceneHooks::IsValid();
}

bool IsDownloaded(string_view fileName) {
    return Store().IsDownloaded(fileName);
}

void Download(const string& fileName, Action<> onCompleted, Action<> onError, Action<float> onUpdate,
              float timeout) {
    if (fileName.empty()) return onCompleted();
    Store().Download(fileName, std::move(onCompleted), std::move(onError), std::move(onUpdate), timeout);
}

void DownloadWithOpenErrorDialog(const string& fileName, Action<> onCompleted, Action<float> onUpdate,
                                 float timeout) {
    // After a failure only the dialog opens; `onCompleted` is not called.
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
    if (IsValid()) return onCompleted();
    SceneHooks::LoadAdditive(std::move(onCompleted));
}

void UnloadScene() {
    SceneHooks::Clear();
    ContentEvents::UnloadScene(SceneType::MovieSystemScene);
}

void SetEnable(bool isEnable) {
    SceneHooks::SetActive(isEnable);
}

void Play(const string& fileName, Action<> onCompleted) {
    SceneHooks::Play(fileName, std::move(onCompleted));
}

void ForgetDownloads() {
    Store().ForgetDownloads();
}

void CreateStorageFolder() {
    Store().CreateFolder();
}

} // namespace MovieUtils

void MoviePlayTask::Play(const string& fileName, Action<Action<>> onStart, Action<> onCompleted) {
    m_state->m_fileName = fileName;
    // The default passes straight on, so `PlayMovie` can call `m_onStart` without testing it.
    m_state->m_onStart = onStart ? std::move(onStart) : [](const Action<>& next) { next(); };
    if (!m_task) Init();
    m_task->Play("MoviePlayTask", std::move(onCompleted));
}

void MoviePlayTask::Init() {
    // The steps hold the shared state and not `this`, because the task object may be a temporary,
    // as in `OpMoviePlayer::Play`.
    const std::shared_ptr<State> state = m_state;
    m_task.emplace();
    m_task->Add("LoadAdditiveScene", LoadAdditiveScene);
    m_task->Add("DoDownload", [state](Action<> next) { DoDownload(*state, std::move(next)); });
    m_task->Add("PlayMovie", [state](Action<> next) { PlayMovie(state, std::move(next)); });
}

void MoviePlayTask::LoadAdditiveScene(Action<> next) {
    MovieUtils::LoadScene(std::move(next));
}

void MoviePlayTask::DoDownload(const State& state, Action<> next) {
    if (MovieUtils::IsDownloaded(state.m_fileName)) return next();
    // A failed download goes on as well: the next step then skips the movie.
    MovieUtils::Download(state.m_fileName, next, next, {}, DOWNLOAD_STALL_SECONDS);
}

void MoviePlayTask::PlayMovie(const std::shared_ptr<State>& state, Action<> next) {
    // The file on the device decides, not the outcome of the download. A skipped movie does not
    // run `onStart` either.
    if (MovieUtils::IsNotDownloaded(state->m_fileName)) return next();
    // The name is read again once `onStart` has gone on: a later `Play` may have changed it meanwhile.
    state->m_onStart([state, next] { MovieUtils::Play(state->m_fileName, next); });
}

// `FadeIn` runs only if there is a movie to show, while `FadeOut` runs in both cases. The scene is
// unloaded after the fade-out, so that its removal happens behind the cover, and the caller is
// told last.
void OpMoviePlayer::Play(Action<> onCompleted) {
    MoviePlayTask().Play(FILE_NAME, ContentEvents::FadeIn, [onCompleted] {
        RunOrSkip(ContentEvents::FadeOut, [onCompleted] {
            MovieUtils::UnloadScene();
            onCompleted();
        });
    });
}

} // namespace kelm
