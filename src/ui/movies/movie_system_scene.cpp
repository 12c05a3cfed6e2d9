/*
 * Keeps one movie scene whose single media player is used again for each movie. File work goes to
 * MovieUtils, and playback goes through s_instance. DoPlay ends the movie before, switches the
 * player's object on and gives its texture to the screen; the player's OnEnd and the skip button
 * both lead to Complete, which stops it and runs the completion. Callers wait in
 * s_onInitializeCompleted until OnCreate's task has finished.
 */
#include "ui/movies/movie_system_scene.h"

#include "platform/render/material.h"

#include "content/content_events.h"
#include "content/movies/movie_utils.h"
#include "core/task.h"
#include "platform/device/folders.h"
#include "platform/net/fetch.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/scene/frame.h"
#include "platform/video/video_player.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/pointer.h"

namespace kelm {

KELM_COMPONENT(MovieSystemScene)

namespace {
/// A reset of the frame drops the scene with everything else, and those who waited for it.
const FrameHook clearOnReset(FramePhase::Reset, [] { MovieSystemScene::Clear(); });
} // namespace

bool MovieSystemScene::IsDownloading() {
    return MovieUtils::IsDownloading();
}

string MovieSystemScene::DownloadPath() {
    return MovieUtils::DownloadPath();
}

string MovieSystemScene::StoragePath() {
    return (Folders::Data() / MOVIE_FOLDER_NAME).string();
}

string MovieSystemScene::ToDownloadPath(string_view fileName) {
    return MovieUtils::ToDownloadPath(fileName);
}

string MovieSystemScene::ToStoragePath(string_view fileName) {
    return MovieUtils::ToStoragePath(fileName);
}

bool MovieSystemScene::IsDownloaded(string_view fileName) {
    return MovieUtils::IsDownloaded(fileName);
}

void MovieSystemScene::Download(const string& fileName, Action<> onCompleted, Action<> onError,
                                Action<float> onUpdate, float timeout) {
    MovieUtils::Download(fileName, std::move(onCompleted), std::move(onError), std::move(onUpdate), timeout);
}

void MovieSystemScene::Delete(string_view fileName) {
    MovieUtils::Delete(fileName);
}

void MovieSystemScene::CacheClear() {
    MovieUtils::CleanCache();
}

void MovieSystemScene::Play(const string& fileName, Action<> onCompleted) {
    s_instance ? s_instance->DoPlay(fileName, std::move(onCompleted)) : onCompleted();
}

void MovieSystemScene::LoadAdditive(Action<> onCompleted) {
    ContentEvents::LoadSceneAdditive(SceneType::MovieSystemScene, std::move(onCompleted));
}

void MovieSystemScene::SetActive(bool isActive) {
    if (s_instance) s_instance->GetSceneObject()->SetActive(isActive);
}

void MovieSystemScene::Clear() {
    // Emptied first, so that scene's OnDestroy returns at its check and does not call Forget
    // later, when a new scene may be registered.
    if (s_instance) std::exchange(s_instance, {})->DestroySceneObject();
    Forget();
}

void MovieSystemScene::Forget() {
    s_instance = {};
    MovieUtils::ForgetDownloads();
    s_isInitialized = false;
    // Those still waiting are dropped without being called.
    s_onInitializeCompleted.clear();
}

// The error callback is ignored: the one step of preparation, Setup, has no failure path and calls
// on in each case.
void MovieSystemScene::CallOrAdd(Action<> onSuccess, Action<>) {
    if (s_isInitialized) return onSuccess();
    s_onInitializeCompleted.push_back(std::move(onSuccess));
}

void MovieSystemScene::DoPlay(const string& fileName, Action<> onCompleted) {
    if (fileName.empty()) return onCompleted();
    // Runs even when nothing plays. It has to precede BeginMovie, or EndMovie would take the new
    // movie's completion and call it at once.
    Complete();
    BeginMovie(std::move(onCompleted));
    // Stop switches this object off, so it is switched on again before Play.
    m_mediaPlayer->GetSceneObject()->SetActive(true);
    m_filePath = "file://" + ToStoragePath(fileName);
    m_mediaPlayer->Play(*Fetch::LocalPath(m_filePath));
    m_screenUI->SetTexture(m_mediaPlayer->GetTexture());
}

void MovieSystemScene::OnCreate() {
    if (s_instance) return DestroySceneObject();
    s_instance = this;
    MovieUtils::CreateStorageFolder();
    MovieScreen::OnCreate();
    m_material->SetMainTexture(m_dummyTex);
    m_screenUI->SetMaterial(m_material);
    m_mediaPlayer->OnEnd = Weak(this, &MovieSystemScene::Complete);

    SingleTaskWithLog task;
    task.Add("ムービー機能の準備", Weak(this, &MovieSystemScene::Setup));
    task.Play("MovieSystemScene.initTask", [] {
        s_isInitialized = true;
        // s_isInitialized is already true and the list is taken out whole, so a callback may use
        // CallOrAdd without changing the list being walked.
        for (const Action<>& waiting : std::exchange(s_onInitializeCompleted, {})) waiting();
    });
}

void MovieSystemScene::Setup(Action<> onCompleted) {
    if (!s_isInitialized) {
        SetUpScreen();
        m_mediaPlayer->GetSceneObject()->SetActive(false);
        HideSkipButton();
    }
    onCompleted();
}

void MovieSystemScene::OnDestroy() {
    // A second scene that destroyed itself in OnCreate ends here, before it touches the state of
    // the first.
    if (s_instance != this) return;
    Stop();
    ForgetMaterial();
    Forget();
}

bool MovieSystemScene::IsPlaying() const {
    return m_mediaPlayer->IsPlaying();
}

void MovieSystemScene::Complete() {
    // Stopped first, so the completion that EndMovie calls finds the player's object off and its
    // picture gone from the screen.
    Stop();
    EndMovie(true);
}

void MovieSystemScene::Stop() {
    m_mediaPlayer->Stop();
    m_mediaPlayer->GetSceneObject()->SetActive(false);
    m_screenUI->SetTexture(nullptr);
}

} // namespace kelm
