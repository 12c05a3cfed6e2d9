/*
 * Runs the single movie scene: the player draws into a texture that the screen shows, and both the
 * player's end and a new `Play` go through `Complete`. Destruction only calls `Stop`, so it does
 * not reach `EndMovie`.
 */
#include "content/movies/movie_system_scene.h"

#include "platform/render/texture.h"
#include "platform/video/video_player.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/pointer.h"

namespace kelm {

KELM_COMPONENT(MovieSystemScene)

void MovieSystemScene::SetActive(bool isActive) {
    if (s_instance) s_instance->GetSceneObject()->SetActive(isActive);
}

void MovieSystemScene::Clear() {
    // The instance is emptied before the destruction starts, so `IsValid` is already false while
    // it runs.
    if (s_instance) std::exchange(s_instance, {})->DestroySceneObject();
}

void MovieSystemScene::Play(const string& file, Action<> onCompleted) {
    // The earlier movie has to be closed before `BeginMovie` takes the new callback.
    Complete();
    BeginMovie(std::move(onCompleted));
    m_mediaPlayer->Play(file);
    m_screenUI->SetTexture(m_mediaPlayer->GetTexture());
}

void MovieSystemScene::OnCreate() {
    // A second scene removes itself and leaves the first as the instance.
    if (s_instance) return DestroySceneObject();
    s_instance = this;
    MovieScreen::OnCreate();
    m_mediaPlayer->OnEnd = Weak(this, &MovieSystemScene::Complete);
}

void MovieSystemScene::OnDestroy() {
    Stop();
}

bool MovieSystemScene::IsPlaying() const {
    return m_mediaPlayer->IsPlaying();
}

void MovieSystemScene::Complete() {
    Stop();
    HideSkipButton();
    EndMovie();
}

void MovieSystemScene::Stop() {
    m_mediaPlayer->Stop();
    m_screenUI->SetTexture(nullptr);
}

} // namespace kelm
