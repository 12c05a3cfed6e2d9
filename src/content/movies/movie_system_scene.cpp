#include "content/movies/movie_system_scene.h"

#include "core/kelm_utils.h"
#include "platform/render/texture.h"
#include "platform/scene/time.h"
#include "platform/video/video_player.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/pointer.h"

namespace kelm {

KELM_COMPONENT(MovieSystemScene)

void MovieSystemScene::Clear() {
    if (s_instance) std::exchange(s_instance, {})->DestroySceneObject();
}

void MovieSystemScene::Play(const string& file, Action<> onCompleted) {
    Complete();
    m_onCompleted = std::move(onCompleted);
    m_defaultFrameRate = KelmUtils::TargetFrameRate();
    KelmUtils::SetTargetFrameRate(m_targetFrameRate);
    KelmUtils::SleepTimeoutToLive();
    m_mediaPlayer->Play(file);
    m_screenUI->SetTexture(m_mediaPlayer->GetTexture());
}

void MovieSystemScene::OnCreate() {
    if (s_instance) return DestroySceneObject();
    s_instance = this;
    m_skipButtonUI->SetActive(false);
    m_hitUI->OnClicked += Weak(this, [this] {
        m_skipButtonUI->SetActive(m_mediaPlayer->IsPlaying() && !m_skipButtonUI->IsActiveSelf());
        m_skipButtonHideTime = Time::UnscaledNow() + m_skipButtonVisibleTime;
    });
    m_skipButtonUI->OnClicked += Weak(this, &MovieSystemScene::Complete);
    m_mediaPlayer->OnEnd = Weak(this, &MovieSystemScene::Complete);
}

void MovieSystemScene::OnUpdate() {
    if (Time::UnscaledNow() >= m_skipButtonHideTime) m_skipButtonUI->SetActive(false);
}

void MovieSystemScene::OnDestroy() {
    Stop();
}

void MovieSystemScene::Complete() {
    Stop();
    m_onCompleted.Take()();
}

void MovieSystemScene::Stop() {
    if (!m_defaultFrameRate) return;
    KelmUtils::SetTargetFrameRate(*std::exchange(m_defaultFrameRate, {}));
    KelmUtils::SleepTimeoutToDefault();
    m_mediaPlayer->Stop();
    m_screenUI->SetTexture(nullptr);
    m_skipButtonUI->SetActive(false);
}

} // namespace kelm
