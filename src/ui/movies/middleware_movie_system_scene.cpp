/*
 * Keeps one movie scene, prepares it once sound is ready, and plays installed movies on its
 * screen. Static calls go to s_instance or to the shared MovieStore, which does the work on files.
 * DoPlay makes a VideoPlayer for each movie; FollowThePlayer then watches it each frame, puts its
 * texture on the screen and calls Complete when it no longer plays. Callers that come before the
 * scene is ready wait in s_onInitializeCompleted, which the end of OnCreate's task empties.
 */
#include "ui/movies/middleware_movie_system_scene.h"

#include "content/content_events.h"
#include "content/content_lists.h"
#include "content/movies/movie_store.h"
#include "content/sound/middleware_sound_manager.h"
#include "core/task.h"
#include "platform/device/folders.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/scene/frame.h"
#include "platform/video/video_player.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/pointer.h"

namespace kelm {
namespace {

/// In the middleware's install target folder, whose "Sounds" holds the installed sounds.
MovieStore& Store() {
    // Built at the first call, not at program start; the folder is passed as a function rather
    // than as a fixed path.
    static MovieStore store([] { return Folders::Data() / MovieConst::FOLDER_NAME; },
                            MiddlewareMovieSystemScene::USME_EXTENTION);
    return store;
}

const FrameHook clearOnReset(FramePhase::Reset, [] { Store().ForgetDownloads(); });

} // namespace

KELM_COMPONENT(MiddlewareMovieSystemScene)

bool MiddlewareMovieSystemScene::IsDownloading() {
    return Store().IsDownloading();
}

string MiddlewareMovieSystemScene::DownloadPath() {
    return MovieStore::DownloadPath();
}

string MiddlewareMovieSystemScene::StoragePath() {
    return (Folders::Data() / MovieConst::FOLDER_NAME).string();
}

string MiddlewareMovieSystemScene::ToDownloadPath(string_view fileName) {
    return Store().ToDownloadPath(fileName);
}

string MiddlewareMovieSystemScene::ToStoragePath(string_view fileName) {
    return Store().ToStoragePath(fileName);
}

bool MiddlewareMovieSystemScene::IsDownloaded(string_view fileName) {
    return Store().IsDownloaded(fileName);
}

void MiddlewareMovieSystemScene::Install(const string& fileName, Action<> onCompleted, Action<> onError,
                                         Action<float> onUpdate, float timeout) {
    Store().Download(fileName, std::move(onCompleted), std::move(onError), std::move(onUpdate), timeout);
}

void MiddlewareMovieSystemScene::CacheClear() {
    Store().CleanCache();
}

void MiddlewareMovieSystemScene::LoadAdditive(Action<> onCompleted) {
    ContentEvents::LoadSceneAdditive(SceneType::MiddlewareMovieSystemScene, std::move(onCompleted));
}

void MiddlewareMovieSystemScene::Clear() {
    // s_instance is emptied first, so this scene's OnDestroy returns at its check and cannot reset
    // what a newer scene has set up since.
    if (s_instance) std::exchange(s_instance, {})->DestroySceneObject();
    Store().ForgetDownloads();
    s_isInitialized = false;
    s_onInitializeCompleted.clear();
}

void MiddlewareMovieSystemScene::SetActive(bool isActive) {
    if (s_instance) s_instance->GetSceneObject()->SetActive(isActive);
}

void MiddlewareMovieSystemScene::CallOrAdd(Action<> onSuccess, Action<> onError) {
    if (s_isInitialized) return onSuccess();
    s_onInitializeCompleted.push_back(std::move(onSuccess));
    if (onError) m_onInitializeFailure.push_back(std::move(onError));
}

void MiddlewareMovieSystemScene::Play(const string& fileName, Action<> onCompleted) {
    s_instance ? s_instance->DoPlay(fileName, std::move(onCompleted)) : onCompleted();
}

void MiddlewareMovieSystemScene::DoPlay(const string& fileName, Action<> onCompleted) {
    if (fileName.empty()) return onCompleted();
    // Must come before BeginMovie, which overwrites the completion that the running movie still
    // has to call.
    Complete();
    m_screenUI->SetActive(true);
    m_handle = m_screenUI->GetSceneObject()->AddComponent<VideoPlayer>();
    m_handle->Play(ToStoragePath(fileName));
    BeginMovie(std::move(onCompleted));
    m_isPlaying = true;
    // Needs m_isPlaying and the completion in place: if the player is not playing even now, the
    // movie is completed at once.
    FollowThePlayer();
}

void MiddlewareMovieSystemScene::OnCreate() {
    // Leaves before registering, so OnDestroy of this second scene sees another s_instance and
    // leaves the shared state alone.
    if (s_instance) return DestroySceneObject();
    s_instance = this;
    Store().CreateFolder();
    MovieScreen::OnCreate();
    m_screenUI->SetActive(false);

    SingleTaskWithLog task;
    task.Add("sound", [](Action<> next) {
        MiddlewareSoundManager::CallOrAdd(next, [] {
            // The list is taken out first, so a handler that calls CallOrAdd adds to a new list,
            // not to the one being walked. As next is not called here, the scene stays not ready.
            for (const Action<>& onError : std::exchange(m_onInitializeFailure, {})) onError();
        });
    });
    task.Add("ムービー機能の準備", Weak(this, &MiddlewareMovieSystemScene::Setup));
    task.Play("MovieSystemScene.initTask", Weak(this, [] {
                  // Set before the waiting calls, so a CallOrAdd made from one of them is answered
                  // at once.
                  s_isInitialized = true;
                  for (const Action<>& waiting : std::exchange(s_onInitializeCompleted, {})) waiting();
              }));
}

void MiddlewareMovieSystemScene::Setup(Action<> onCompleted) {
    if (!s_isInitialized) {
        SetUpScreen();
        m_screenUI->SetActive(false);
        HideSkipButton();
    }
    onCompleted();
}

void MiddlewareMovieSystemScene::OnUpdate() {
    MovieScreen::OnUpdate();
    FollowThePlayer();
}

void MiddlewareMovieSystemScene::FollowThePlayer() {
    if (!m_isPlaying) return;
    // The screen keeps its look until the movie has a picture.
    if (!m_screenUI->GetTexture() && m_handle->GetTexture()) {
        m_screenUI->SetTexture(m_handle->GetTexture());
        m_screenUI->SetMaterial(m_material);
    }
    if (!m_handle->IsPlaying()) Complete();
}

void MiddlewareMovieSystemScene::OnDestroy() {
    if (s_instance != this) return;
    Stop();
    ForgetMaterial();
    s_instance = {};
    Store().ForgetDownloads();
    s_isInitialized = false;
    s_onInitializeCompleted.clear();
}

void MiddlewareMovieSystemScene::Complete() {
    Stop();
    EndMovie(false);
}

void MiddlewareMovieSystemScene::Stop() {
    // After a stop m_handle is empty, so a second stop must not reach it.
    if (!m_isPlaying) return;
    m_isPlaying = false;
    m_handle->Stop();
    std::exchange(m_handle, {})->DestroyComponent();
    // FollowThePlayer takes a movie's picture only while the screen has no texture, so the next
    // movie depends on this.
    m_screenUI->SetTexture(nullptr);
    m_screenUI->SetMaterial(nullptr);
}

} // namespace kelm
